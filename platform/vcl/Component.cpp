/*
 * Maintains two relations between components. Ownership is kept on both sides, in the owner's
 * components_ and the component's owner_, and the owner deletes what it still holds. Free
 * notification is a mutual link, dissolved by whichever side is destroyed first.
 */
#include "vcl/Component.h"

#include <algorithm>

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameText(const AnsiString& a, const AnsiString& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

TComponent::TComponent(TComponent* AOwner)
{
    if (AOwner != nullptr) AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    // Before what it owns goes: those of them linked with this one find no
    // link back as they go, to an owner of which only this much is left.
    while (!freeNotifies_.empty()) {
        TComponent* linked = freeNotifies_.back();
        freeNotifies_.pop_back();
        // The link back goes before the call, so the other component, destroyed later, does not
        // reach for this one.
        std::erase(linked->freeNotifies_, this);
        linked->Notification(this, opRemove);
    }
    DestroyComponents();
    if (owner_ != nullptr) owner_->RemoveComponent(this);
}

// The last entry is read afresh each round, because one component's destructor may free others on
// the list.
void TComponent::DestroyComponents()
{
    // Each component takes itself off the list as it goes.
    while (!components_.empty()) delete components_.back();
}

TComponent* TComponent::FindComponent(const AnsiString& name) const
{
    // Components start out unnamed, so an empty name would otherwise find the first of those.
    if (name.empty()) return nullptr;
    const auto found = std::find_if(components_.begin(), components_.end(),
                                    [&](const TComponent* c) { return SameText(c->name_, name); });
    return found == components_.end() ? nullptr : *found;
}

void TComponent::InsertComponent(TComponent* component)
{
    // Leaving the former owner first keeps a component on one list only; on two it would be
    // deleted twice.
    if (component->owner_ != nullptr) component->owner_->RemoveComponent(component);
    components_.push_back(component);
    component->owner_ = this;
}

void TComponent::FreeNotification(TComponent* AComponent)
{
    if (AComponent == nullptr || AComponent == this) return;
    // Both sides are entered together, so finding one entry proves the other and a repeated call
    // adds nothing.
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), AComponent) != freeNotifies_.end()) return;
    freeNotifies_.push_back(AComponent);
    AComponent->freeNotifies_.push_back(this);
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::RemoveComponent(TComponent* component)
{
    const auto found = std::find(components_.begin(), components_.end(), component);
    // A component that this one does not own keeps its owner.
    if (found == components_.end()) return;
    components_.erase(found);
    component->owner_ = nullptr;
}

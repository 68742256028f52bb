/*
 * Keeps the tree of menu items and runs their click handlers. Parent and child refer to each
 * other, and Add and Remove change both sides together.
 */
#include <algorithm>

#include "vcl/EventDispatch.h"
#include "vcl/Menus.h"

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem()
{
    // Without this the parent would keep a dangling pointer and delete the item again.
    if (parent_ != nullptr) parent_->Remove(this);
    // Each item takes itself off the list as it goes.
    while (!items_.empty()) delete items_.back();
}

void TMenuItem::Click()
{
    if (!OnClick) return;
    // The copy stays valid if the handler replaces OnClick or frees the item.
    const TNotifyEvent handler = OnClick;
    DispatchEvent(this, [&] { handler(this); });
}

void TMenuItem::Add(TMenuItem* item)
{
    // An item has one parent at most; adding it again moves it to the end.
    if (item->parent_ != nullptr) item->parent_->Remove(item);
    items_.push_back(item);
    item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item)
{
    const auto found = std::find(items_.begin(), items_.end(), item);
    if (found == items_.end()) return;
    items_.erase(found);
    item->parent_ = nullptr;
}

TMenuItem* NewItem(const AnsiString& caption, TShortCut shortCut, bool checked, bool enabled, TNotifyEvent onClick,
                   int /*helpContext: no help system*/, const AnsiString& name)
{
    auto* item = new TMenuItem(nullptr);
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    item->SetChecked(checked);
    item->SetEnabled(enabled);
    item->OnClick = std::move(onClick);
    item->SetName(name);
    return item;
}

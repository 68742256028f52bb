#pragma once
#include <vector>

#include "rtl/AnsiString.h"
#include "rtl/Exceptions.h"

class TObject {
public:
    virtual ~TObject() = default;
};

// The type-tested conversion: the object as a T, or EInvalidCast when it is
// of another class or there is none.
template <class T>
T* ObjectAs(TObject* object)
{
    T* result = dynamic_cast<T*>(object);
    if (result == nullptr) throw EInvalidCast();
    return result;
}

// What a Notification reports of the component it names.
enum TOperation { opRemove };

// An object with an owner: the owner frees what it owns, last first.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    AnsiString Name() const { return name_; }
    void SetName(const AnsiString& name) { name_ = name; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)); }
    // An owned component by name, comparing ASCII letters without regard to case.
    TComponent* FindComponent(const AnsiString& name) const;

    // Takes the component over from its former owner.
    void InsertComponent(TComponent* component);
    // Afterwards nobody frees the component.
    void RemoveComponent(TComponent* component);

    // For a component that keeps a reference to this one: it is told, by
    // Notification, when this one is freed, and this one is told when it is.
    // The link goes both ways and once, so whichever goes first, the other
    // forgets it.
    void FreeNotification(TComponent* AComponent);

protected:
    // For owners whose components still need them while they go.
    void DestroyComponents();

    // AComponent, linked by FreeNotification, is being freed: a reference to
    // it is to be cleared, and nothing else of it used.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

private:
    TComponent* owner_ = nullptr;
    AnsiString name_;
    int tag_ = 0;
    std::vector<TComponent*> components_;
    // The components linked with this one by FreeNotification.
    std::vector<TComponent*> freeNotifies_;
};

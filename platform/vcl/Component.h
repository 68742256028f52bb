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

protected:
    // For owners whose components still need them while they go.
    void DestroyComponents();

private:
    TComponent* owner_ = nullptr;
    AnsiString name_;
    int tag_ = 0;
    std::vector<TComponent*> components_;
};

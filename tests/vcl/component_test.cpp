/*
 * Checks how components own, name and refer to each other: who frees whom and in what order, how
 * names are looked up, and which links are cleared when one end goes. Ownership tests build small
 * trees, free or detach a part, and then look at the counts, the links or a log written by the
 * destructors. Later tests pair controls with popup menus and try the checked class cast. Locals
 * are destroyed in reverse order, so each log is declared before the components that write to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vcl/Component.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

namespace {

using Log = std::vector<std::string>;

// A component of its kind that writes its name to the log when it is freed.
template <class Kind>
class Logged : public Kind {
public:
    // The base constructor is given only the owner, so the name is set afterwards in the body.
    Logged(TComponent* owner, const char* name, Log& log) : Kind(owner), log_(log) { this->SetName(name); }
    // Runs before the destructor of Kind, so the name can still be read and the entry precedes
    // those of components the base destructor frees.
    ~Logged() override { log_.push_back(this->Name()); }

private:
    Log& log_;
};

using Probe = Logged<TComponent>;
using ProbeItem = Logged<TMenuItem>;

TEST(Ownership, OwnerFreesWhatItOwnsLastFirst)
{
    Log freed;
    auto* owner = new TComponent(nullptr);
    auto* first = new Probe(owner, "first", freed);
    // Owned by "first", so it goes during the destruction of "first" and is logged last, although
    // it was made second.
    new Probe(first, "grandchild", freed);
    new Probe(owner, "second", freed);
    new Probe(owner, "third", freed);
    ASSERT_EQ(owner->ComponentCount(), 3);
    EXPECT_EQ(owner->Components(0), first);
    EXPECT_EQ(first->Owner(), owner);

    // Each probe notes itself before what it owns goes.
    delete owner;
    EXPECT_EQ(freed, (Log{"third", "second", "first", "grandchild"}));
}

TEST(Ownership, FreedComponentLeavesItsOwnersList)
{
    Log freed;
    TComponent owner(nullptr);
    auto* a = new Probe(&owner, "a", freed);
    auto* b = new Probe(&owner, "b", freed);
    // The owner must drop its pointer here, or it would free "a" again at the end of the test. "b"
    // then moves from index 1 to 0.
    delete a;
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), b);
}

TEST(Ownership, RemovedComponentIsNoLongerFreedByItsOwner)
{
    Log freed;
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* kept = new Probe(owner.get(), "kept", freed);
    new Probe(owner.get(), "owned", freed);

    // Detaches without freeing: from here on the test itself must delete "kept".
    owner->RemoveComponent(kept);
    EXPECT_EQ(kept->Owner(), nullptr);
    EXPECT_EQ(owner->ComponentCount(), 1);
    owner.reset();
    EXPECT_EQ(freed, Log{"owned"});
    delete kept;
    EXPECT_EQ(freed, (Log{"owned", "kept"}));
}

TEST(Ownership, InsertComponentTakesItOverFromTheFormerOwner)
{
    Log freed;
    TComponent former(nullptr);
    auto later = std::make_unique<TComponent>(nullptr);
    auto* moved = new Probe(&former, "moved", freed);

    later->InsertComponent(moved);
    EXPECT_EQ(former.ComponentCount(), 0);
    EXPECT_EQ(moved->Owner(), later.get());
    // The former owner is still alive here. Had it kept its pointer, it would free "moved" a
    // second time when it goes out of scope.
    later.reset();
    EXPECT_EQ(freed, Log{"moved"});
}

TEST(Ownership, FindComponentIgnoresTheCaseOfAsciiLetters)
{
    Log freed;
    TComponent owner(nullptr);
    new Probe(&owner, "Label1", freed);
    auto* month = new Probe(&owner, "MenuMonth_12", freed);

    EXPECT_EQ(owner.FindComponent("MenuMonth_12"), month);
    EXPECT_EQ(owner.FindComponent("menumonth_12"), month);
    EXPECT_EQ(owner.FindComponent("MENUMONTH_12"), month);
    // A name must match as a whole: this one is only the beginning of "MenuMonth_12".
    EXPECT_EQ(owner.FindComponent("MenuMonth_1"), nullptr);
    EXPECT_EQ(owner.FindComponent(""), nullptr);
}

TEST(Ownership, FindComponentLooksOnlyAtWhatTheOwnerOwnsDirectly)
{
    Log freed;
    TComponent owner(nullptr);
    auto* child = new Probe(&owner, "child", freed);
    new Probe(child, "grandchild", freed);
    EXPECT_EQ(owner.FindComponent("grandchild"), nullptr);
}

TEST(Ownership, MenuItemsGoWithTheItemTheyAreAppendedTo)
{
    Log freed;
    auto* popup = new TPopupMenu(nullptr);
    // The items have no owner, so only the menu they are added to can free them.
    auto* group = new ProbeItem(nullptr, "group", freed);
    popup->Items()->Add(group);
    group->Add(new ProbeItem(nullptr, "year1", freed));
    group->Add(new ProbeItem(nullptr, "year2", freed));
    EXPECT_EQ(group->Count(), 2);
    EXPECT_EQ(group->Items(1)->Parent(), group);
    EXPECT_EQ(group->Parent(), popup->Items());

    delete popup;
    EXPECT_EQ(freed, (Log{"group", "year2", "year1"}));
}

TEST(Ownership, ItemFreedByItsOwnerLeavesTheMenu)
{
    Log freed;
    TComponent frame(nullptr);
    TPopupMenu popup(nullptr);
    auto* month = new ProbeItem(&frame, "month", freed);
    popup.Items()->Add(month);
    ASSERT_EQ(popup.Items()->Count(), 1);

    // The item hangs on two lists, that of its owner and that of the menu. Both must let go of it,
    // since both outlive it and would otherwise hold a dangling pointer.
    delete month;
    EXPECT_EQ(popup.Items()->Count(), 0);
    EXPECT_EQ(frame.ComponentCount(), 0);
}

TEST(Ownership, NewItemHasNoOwnerAndCarriesItsSettings)
{
    int clicks = 0;
    // Without an owner the item belongs to the caller, hence the unique_ptr.
    std::unique_ptr<TMenuItem> item(NewItem("1901", 0, false, true, [&](TObject*) { ++clicks; }, 0, "MenuYear_1901"));
    EXPECT_EQ(item->Owner(), nullptr);
    EXPECT_EQ(item->Caption(), "1901");
    EXPECT_EQ(item->Name(), "MenuYear_1901");
    EXPECT_FALSE(item->Checked());
    EXPECT_TRUE(item->Enabled());
    EXPECT_EQ(item->ShortCut(), 0);
    item->Click();
    EXPECT_EQ(clicks, 1);
}

TEST(Ownership, ControlsLeaveTheirParentWhenEitherIsFreed)
{
    TForm form(nullptr);
    // Made without owners, so that the parent is the only link tested. A parent does not free its
    // controls: the label outlives the panel below and is deleted by hand.
    auto* panel = new TPanel(nullptr);
    panel->SetParent(&form);
    auto* label = new TLabel(nullptr);
    label->SetParent(panel);
    auto* other = new TLabel(nullptr);
    other->SetParent(panel);
    ASSERT_EQ(panel->ControlCount(), 2);

    delete other;
    ASSERT_EQ(panel->ControlCount(), 1);
    EXPECT_EQ(panel->Controls(0), label);

    delete panel;
    EXPECT_EQ(form.ControlCount(), 0);
    EXPECT_EQ(label->Parent(), nullptr);
    delete label;
}

// A control names a popup menu; either may be freed first, by hand or by an
// owner, and the control names no menu once its menu is gone.
TEST(FreeNotification, AControlAndItsPopupMenuGoInEitherOrder)
{
    // The values index the names below, so both lists must keep the same order.
    enum Goes { MenuFirst, ControlFirst, WithTheirOwnerMenuMadeFirst, WithTheirOwnerControlMadeFirst, WithTheControl };
    const char* const names[] = {"MenuFirst", "ControlFirst", "WithTheirOwnerMenuMadeFirst",
                                 "WithTheirOwnerControlMadeFirst", "WithTheControl"};
    for (Goes goes : {MenuFirst, ControlFirst, WithTheirOwnerMenuMadeFirst, WithTheirOwnerControlMadeFirst,
                      WithTheControl}) {
        for (bool windowed : {false, true}) {
            SCOPED_TRACE(std::string(names[goes]) + (windowed ? ", a panel" : ", a label"));
            const auto makeControl = [windowed](TComponent* owner) -> TControl* {
                if (windowed) return new TPanel(owner);
                return new TLabel(owner);
            };
            // Made in every round, even where it owns nothing, so that one delete at the end
            // serves all five cases.
            auto* owner = new TComponent(nullptr);
            TPopupMenu* menu = nullptr;
            TControl* control = nullptr;
            // An owner frees last first, so the order of making sets the order of freeing: a menu
            // made before the control goes after it, and one made later goes before it.
            if (goes == WithTheirOwnerMenuMadeFirst) menu = new TPopupMenu(owner);
            control = makeControl(goes == MenuFirst || goes == ControlFirst ? nullptr : owner);
            // The control owns the menu it names, so the menu goes in the middle of the control's
            // own destruction.
            if (goes == WithTheControl) menu = new TPopupMenu(control);
            if (goes == WithTheirOwnerControlMadeFirst) menu = new TPopupMenu(owner);
            if (menu == nullptr) menu = new TPopupMenu(nullptr);
            // Named twice: one link all the same.
            control->SetPopupMenu(menu);
            control->SetPopupMenu(menu);
            ASSERT_EQ(control->PopupMenu(), menu);

            // The three cases with an owner need no step here, as deleting the owner frees both
            // objects.
            if (goes == MenuFirst) {
                delete menu;
                EXPECT_EQ(control->PopupMenu(), nullptr);
                delete control;
            } else if (goes == ControlFirst) {
                delete control;
                delete menu;
            }
            delete owner;
        }
    }
}

TEST(FreeNotification, AMenuFreedLeavesOnlyTheControlsThatNamedIt)
{
    TLabel kept(nullptr);
    TLabel changed(nullptr);
    TPopupMenu stays(nullptr);
    auto* goes = new TPopupMenu(nullptr);
    kept.SetPopupMenu(&stays);
    changed.SetPopupMenu(goes);
    // Changing the menu must also end the link to the old one, or freeing "goes" would clear a
    // name that now stands for "stays".
    changed.SetPopupMenu(&stays);
    auto* other = new TLabel(nullptr);
    other->SetPopupMenu(goes);

    delete goes;
    EXPECT_EQ(kept.PopupMenu(), &stays);
    EXPECT_EQ(changed.PopupMenu(), &stays);
    EXPECT_EQ(other->PopupMenu(), nullptr);
    delete other;
}

TEST(ObjectAs, GivesTheObjectAsItsOwnClassOrABaseClass)
{
    TLabel label(nullptr);
    TObject* sender = &label;
    EXPECT_EQ(ObjectAs<TLabel>(sender), &label);
    EXPECT_EQ(ObjectAs<TControl>(sender), &label);
}

// A failed cast raises, for a null pointer too, so a caller need not check the result for null.
TEST(ObjectAs, RaisesInvalidCastForAnotherClassOrNone)
{
    TPanel panel(nullptr);
    EXPECT_THROW(ObjectAs<TLabel>(&panel), EInvalidCast);
    EXPECT_THROW(ObjectAs<TForm>(&panel), EInvalidCast);
    EXPECT_THROW(ObjectAs<TForm>(nullptr), EInvalidCast);
}

}  // namespace

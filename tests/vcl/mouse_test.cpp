#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <algorithm>
#include <iterator>
#include <memory>

#include "SampleForm.h"
#include "rtl/Cp950.h"
#include "support/MenuInput.h"
#include "support/MessageBoxWatcher.h"
#include "support/OnceABoxIsShown.h"
#include "support/WindowInput.h"
#include "vcl/Dialogs.h"

namespace {

class MouseInput : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<SampleForm>(nullptr);
        ShowAndWait(*form);
    }

    void TearDown() override
    {
        if (QMenu* open = form->Menu->Menu()) open->close();
    }

    TControl& Control(const char* name) { return *ObjectAs<TControl>(form->FindComponent(name)); }

    std::unique_ptr<SampleForm> form;
};

struct PressCase {
    const char* at;  // the control whose local point is pressed
    QPoint local;
    TMouseButton button;
    const char* received;
};

TEST_F(MouseInput, ThePressGoesToTheTopmostVisibleControlUnderIt)
{
    const PressCase cases[] = {
        {"Title", {5, 6}, mbLeft, "Title left 5,6"},
        {"Title", {5, 6}, mbRight, "Title right 5,6"},
        {"Title", {5, 6}, mbMiddle, "Title middle 5,6"},
        // A hidden label lets the press through to its parent.
        {"Hidden", {5, 5}, mbLeft, "Header left 125,15"},
        // The bit button has a window of its own: it lies above a label parented later.
        {"UnderOk", {30, 5}, mbMiddle, "Ok middle 10,10"},
        // A later control lies over an earlier one.
        {"Opaque", {5, 5}, mbRight, "Opaque right 5,5"},
        {"Clear", {5, 5}, mbLeft, "Clear left 5,5"},
        {"Box", {95, 35}, mbLeft, "Box left 95,35"},
        {"Arrow", {17, 11}, mbLeft, "Arrow left 17,11"},
        {"Body", {200, 150}, mbMiddle, "Body middle 200,150"},
    };
    for (const PressCase& c : cases) {
        form->Log.clear();
        const QPoint point = PointOf(Control(c.at), c.local);
        PressAt(*form, point, c.button);
        ReleaseAt(*form, point, c.button);
        std::vector<std::string> presses;
        std::copy_if(form->Log.begin(), form->Log.end(), std::back_inserter(presses),
                     [](const std::string& entry) { return !entry.ends_with(" click"); });
        EXPECT_EQ(presses, std::vector<std::string>{c.received}) << "only the topmost control";
        if (QMenu* open = form->Menu->Menu()) open->close();
    }
}

TEST_F(MouseInput, AControlShownAgainReceivesPressesAgain)
{
    form->Hidden->SetVisible(true);
    ClickAt(*form, PointOf(*form->Hidden, {5, 5}));
    ASSERT_FALSE(form->Log.empty());
    EXPECT_EQ(form->Log.front(), "Hidden left 5,5");
}

TEST_F(MouseInput, MouseDownComesBeforeTheClick)
{
    ClickAt(*form, PointOf(*form->Title, {5, 6}));
    EXPECT_EQ(form->Log, (std::vector<std::string>{"Title left 5,6", "Title click"}));
}

TEST_F(MouseInput, TheBitButtonReportsPressThenClick)
{
    ClickAt(*form, PointOf(*form->Ok, {50, 20}));
    EXPECT_EQ(form->Log, (std::vector<std::string>{"Ok left 50,20", "Ok click"}));
}

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const Key kReturn{"Return", Qt::Key_Return, {}};
const Key kEnter{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier};
const Key kSpace{"Space", Qt::Key_Space, {}};

// As on a desktop dialog: a plain Return, keypad Enter or Space presses the
// focused push button, Return and Enter at once. With Ctrl, Alt or Shift,
// Return and Enter are other keys, not the button's.
TEST_F(MouseInput, APlainReturnEnterOrSpacePressesTheFocusedPushButton)
{
    ASSERT_TRUE(FocusAndWait(*form->Ok));
    const struct {
        Key key;
        bool clicks;
    } cases[] = {
        {kReturn, true},
        {kEnter, true},
        {kSpace, true},
        {{"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier}, false},
        {{"Alt+Return", Qt::Key_Return, Qt::AltModifier}, false},
        {{"Shift+Return", Qt::Key_Return, Qt::ShiftModifier}, false},
        {{"Ctrl+Enter", Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier}, false},
        {{"Alt+Enter", Qt::Key_Enter, Qt::KeypadModifier | Qt::AltModifier}, false},
        {{"Shift+Enter", Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.name);
        const std::vector<std::string> clicked =
            c.clicks ? std::vector<std::string>{"Ok click"} : std::vector<std::string>{};
        form->Log.clear();
        QTest::keyPress(WindowOf(*form), c.key.key, c.key.modifiers);
        if (c.key.key != Qt::Key_Space) {
            EXPECT_EQ(form->Log, clicked) << "on the press";
        }
        QTest::keyRelease(WindowOf(*form), c.key.key, c.key.modifiers);
        EXPECT_EQ(form->Log, clicked);
    }
}

// Keys as the window system sends them. A key held on an X server repeats
// as a release and a press, which Qt marks as repeats when it catches the
// pair; under detectable auto-repeat the server sends bare presses instead,
// which Qt leaves unmarked, and one release as the key goes up.
enum class Repeats { MarkedPairs, BarePresses };

struct Hold {
    Key key;
    Repeats repeats;
    const char* name;
};

const Hold kHolds[] = {
    {kReturn, Repeats::MarkedPairs, "Return, Qt's repeats"},
    {kEnter, Repeats::MarkedPairs, "keypad Enter, Qt's repeats"},
    {kSpace, Repeats::MarkedPairs, "Space, Qt's repeats"},
    {kReturn, Repeats::BarePresses, "Return, the server's presses"},
    {kEnter, Repeats::BarePresses, "keypad Enter, the server's presses"},
    {kSpace, Repeats::BarePresses, "Space, the server's presses"},
};

void SendKey(QWindow* window, const Key& k, bool press, bool repeat = false)
{
    const QString text = k.key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    QTest::simulateEvent(window, press, k.key, k.modifiers, text, repeat);
}

void SendRepeats(QWindow* window, const Hold& hold, int repeats)
{
    for (int i = 0; i < repeats; ++i) {
        if (hold.repeats == Repeats::MarkedPairs) {
            SendKey(window, hold.key, false, true);
            SendKey(window, hold.key, true, true);
        } else {
            SendKey(window, hold.key, true);
        }
    }
}

// A key held down clicks the button once, however long it is held; Space
// clicks as it comes up.
TEST_F(MouseInput, AKeyHeldDownClicksTheFocusedButtonOnce)
{
    ASSERT_TRUE(FocusAndWait(*form->Ok));
    QWindow* window = WindowOf(*form);
    for (const Hold& hold : kHolds) {
        form->Log.clear();
        SendKey(window, hold.key, true);
        SendRepeats(window, hold, 3);
        if (hold.key.key == Qt::Key_Space) {
            EXPECT_EQ(form->Log, std::vector<std::string>{}) << hold.name << ": not while down";
        }
        SendKey(window, hold.key, false);
        EXPECT_EQ(form->Log, std::vector<std::string>{"Ok click"}) << hold.name;
    }
}

// Escape takes back a press of Space; the server's presses while the key is
// held must not press the button again, or its release would click after all.
TEST_F(MouseInput, SpaceTakenBackByEscapeStaysTakenBackWhileHeld)
{
    ASSERT_TRUE(FocusAndWait(*form->Ok));
    QWindow* window = WindowOf(*form);
    SendKey(window, kSpace, true);
    QTest::keyClick(window, Qt::Key_Escape);
    SendRepeats(window, {kSpace, Repeats::BarePresses, "Space"}, 3);
    SendKey(window, kSpace, false);
    EXPECT_EQ(form->Log, std::vector<std::string>{});
}

// Return or Enter held on a button whose click opens a box: the box opens
// once, the key's repeats, which now go to the box, leave it open, and once
// it is closed by other means, the repeats that reach the button again open
// no other.
TEST_F(MouseInput, AHeldReturnOpensTheButtonsBoxOnceAndLeavesItOpen)
{
    ASSERT_TRUE(FocusAndWait(*form->Ok));
    int boxes = 0;
    form->Ok->OnClick = [&](TObject*) {
        ++boxes;
        ShowMessage("box");
    };
    for (const Hold& hold : kHolds) {
        if (hold.key.key == Qt::Key_Space) continue;
        boxes = 0;
        bool openAfterRepeats = false;
        // Dismisses the box, and any other that opens, by its OK button.
        std::unique_ptr<MessageBoxWatcher> watcher;
        OnceABoxIsShown opened([&](QMessageBox& box) {
            SendRepeats(box.windowHandle(), hold, 3);
            openAfterRepeats = box.isVisible();
            watcher = std::make_unique<MessageBoxWatcher>();
        });

        SendKey(WindowOf(*form), hold.key, true);
        ASSERT_TRUE(FocusAndWait(*form->Ok)) << hold.name;
        SendRepeats(WindowOf(*form), hold, 3);
        SendKey(WindowOf(*form), hold.key, false);
        EXPECT_EQ(boxes, 1) << hold.name;
        EXPECT_TRUE(openAfterRepeats) << hold.name;
    }
}

// A key that goes up while another program has the keyboard sends no
// release: once the program has the keyboard again, its next press is a
// press, not a repeat.
TEST_F(MouseInput, AKeyReleasedWhileAnotherProgramHasTheKeyboardPressesAgain)
{
    ASSERT_TRUE(FocusAndWait(*form->Ok));
    QWindow* window = WindowOf(*form);
    for (const Key& k : {kReturn, kEnter}) {
        form->Log.clear();
        SendKey(window, k, true);
        // As Qt's X platform reports another program's window taking the focus.
        QWindowSystemInterface::handleWindowActivated(nullptr);
        QWindowSystemInterface::flushWindowSystemEvents();
        ASSERT_NE(QGuiApplication::applicationState(), Qt::ApplicationActive) << k.name;
        ASSERT_TRUE(FocusAndWait(*form->Ok)) << k.name;
        SendKey(window, k, true);
        SendKey(window, k, false);
        EXPECT_EQ(form->Log, (std::vector<std::string>{"Ok click", "Ok click"})) << k.name;
    }
}

// A key that clicks the button while the mouse holds it down takes it from
// the mouse: the mouse's release afterwards clicks no more.
TEST_F(MouseInput, AKeyWhileTheMouseHoldsTheButtonClicksItOnce)
{
    ASSERT_TRUE(FocusAndWait(*form->Ok));
    const QPoint point = CentreOf(*form->Ok);
    for (const Key& k : {kReturn, kEnter, kSpace}) {
        form->Log.clear();
        PressAt(*form, point);
        QTest::keyClick(WindowOf(*form), k.key, k.modifiers);
        ReleaseAt(*form, point);
        EXPECT_EQ(form->Log, (std::vector<std::string>{"Ok left 50,20", "Ok click"})) << k.name;
        EXPECT_FALSE(static_cast<QPushButton*>(form->Ok->Widget())->isDown()) << k.name;
    }
}

TEST_F(MouseInput, AReleaseElsewhereMakesNoClick)
{
    PressAt(*form, PointOf(*form->Title, {5, 6}));
    ReleaseAt(*form, PointOf(*form->Body, {200, 150}));
    EXPECT_EQ(form->Log, std::vector<std::string>{"Title left 5,6"});
}

TEST_F(MouseInput, OnlyTheLeftButtonClicks)
{
    ClickAt(*form, PointOf(*form->Opaque, {5, 5}), mbRight);
    ClickAt(*form, PointOf(*form->Opaque, {5, 5}), mbMiddle);
    EXPECT_EQ(form->Log, (std::vector<std::string>{"Opaque right 5,5", "Opaque middle 5,5"}));
}

TEST_F(MouseInput, TheSecondPressOfADoubleClickIsADoubleMouseDownWithoutAClick)
{
    std::vector<bool> doubles;
    int clicks = 0;
    form->Box->OnMouseDown = [&](TObject*, TMouseButton, TShiftState shift, int, int) {
        doubles.push_back(shift.Contains(ssDouble));
        EXPECT_TRUE(shift.Contains(ssLeft));
    };
    form->Box->OnClick = [&](TObject*) { ++clicks; };
    QTest::mouseDClick(WindowOf(*form), Qt::LeftButton, {}, PointOf(*form->Box, {90, 30}));
    EXPECT_EQ(doubles, (std::vector<bool>{false, true}));
    EXPECT_EQ(clicks, 1);
}

// A speed button takes the second press of a double click as a press of its
// own, so two quick clicks are two clicks.
TEST_F(MouseInput, EveryPressAndReleaseOnASpeedButtonIsAClick)
{
    QTest::mouseDClick(WindowOf(*form), Qt::LeftButton, {}, PointOf(*form->Arrow, {17, 11}));
    EXPECT_EQ(form->Log,
              (std::vector<std::string>{"Arrow left 17,11", "Arrow click", "Arrow left 17,11", "Arrow click"}));
    std::vector<bool> doubles;
    form->Arrow->OnMouseDown = [&](TObject*, TMouseButton, TShiftState shift, int, int) {
        doubles.push_back(shift.Contains(ssDouble));
    };
    QTest::mouseDClick(WindowOf(*form), Qt::LeftButton, {}, PointOf(*form->Arrow, {17, 11}));
    EXPECT_EQ(doubles, (std::vector<bool>{false, false}));
}

TEST_F(MouseInput, ARightClickOpensThePopupMenuAtTheMousePosition)
{
    const QPoint point = PointOf(*form->Title, {20, 10});
    ClickAt(*form, point, mbRight);
    QMenu* open = form->Menu->Menu();
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->isVisible());
    EXPECT_EQ(open->pos(), WindowOf(*form)->mapToGlobal(point));
    EXPECT_EQ(form->Log, std::vector<std::string>{"Title right 20,10"});
}

// Only a left press keeps the mouse: a right release goes to the control
// under the pointer, whose popup menu opens if it has one.
TEST_F(MouseInput, ARightReleaseOpensThePopupMenuOfTheControlItLandsOn)
{
    QWindow* window = WindowOf(*form);
    struct Drag {
        const char* what;
        QPoint from;
        QPoint to;
        bool opens;
    };
    const Drag drags[] = {
        {"from the label with the menu to a control in another window", PointOf(*form->Title, {20, 10}),
         PointOf(*form->Opaque, {5, 5}), false},
        {"from the label with the menu to outside the window", PointOf(*form->Title, {20, 10}),
         QPoint(form->Widget()->width() + 40, 30), false},
        {"from a label without a menu to the one with it", PointOf(*form->Opaque, {5, 5}),
         PointOf(*form->Title, {20, 10}), true},
    };
    for (const Drag& drag : drags) {
        form->Log.clear();
        QTest::mousePress(window, Qt::RightButton, {}, drag.from);
        QTest::mouseMove(window, drag.to);
        QTest::mouseRelease(window, Qt::RightButton, {}, drag.to);
        QMenu* open = form->Menu->Menu();
        EXPECT_EQ(open != nullptr, drag.opens) << drag.what;
        if (open != nullptr) {
            EXPECT_EQ(open->pos(), window->mapToGlobal(drag.to)) << drag.what;
            open->close();
        }
        EXPECT_EQ(form->Log.size(), 1u) << drag.what << ": the press alone makes an event";
    }
}

TEST_F(MouseInput, ARightClickWithoutAPopupMenuOpensNone)
{
    ClickAt(*form, PointOf(*form->Opaque, {5, 5}), mbRight);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(MouseInput, ThePopupShowsCaptionsAsTheyStand)
{
    ClickAt(*form, PointOf(*form->Title, {20, 10}), mbRight);
    ASSERT_NE(form->Menu->Menu(), nullptr);
    const QList<QAction*> actions = form->Menu->Menu()->actions();
    ASSERT_EQ(actions.size(), 2);
    // What the menu shows: the '&' itself, no accelerator letter.
    EXPECT_EQ(actions[0]->iconText().toStdString(), "甲 & 乙");
    EXPECT_EQ(actions[1]->iconText().toStdString(), "丙");
    ASSERT_NE(actions[1]->menu(), nullptr);
    EXPECT_EQ(actions[1]->menu()->actions().size(), 2);
}

TEST_F(MouseInput, ChoosingAnItemReachesItsOnClickWithTheItemAsSender)
{
    for (TMenuItem* item : {form->Plain, form->GroupFirst, form->GroupSecond}) {
        std::vector<TObject*> senders;
        for (TMenuItem* each : {form->Plain, form->GroupFirst, form->GroupSecond}) {
            each->OnClick = [&](TObject* Sender) { senders.push_back(Sender); };
        }
        ClickAt(*form, PointOf(*form->Title, {20, 10}), mbRight);
        ChooseMenuItem(*form->Menu, *item);
        EXPECT_EQ(senders, std::vector<TObject*>{item}) << item->Name();
        ProcessEvents();
        EXPECT_EQ(form->Menu->Menu(), nullptr) << "the menu closes once an item is chosen";
    }
}

// Tab follows each parent's order of Tab, not the order the buttons were made
// in; a place past the end is the last, and the others make room.
TEST_F(MouseInput, TabFollowsTheTabOrder)
{
    TBitBtn* made[3];
    for (int i = 0; i < 3; ++i) {
        made[i] = new TBitBtn(form.get());
        made[i]->SetName("Made" + std::to_string(i));
        made[i]->SetParent(form->Body);
        made[i]->SetBounds(10 + 70 * i, 120, 60, 30);
    }
    EXPECT_EQ(made[2]->TabOrder(), 2) << "a new button comes last";
    made[2]->SetTabOrder(0);
    made[0]->SetTabOrder(7);
    // The window's order: the header's button, then the body's.
    const TWinControl* const expected[] = {made[2], made[1], made[0], form->Ok, made[2]};
    EXPECT_EQ(made[2]->TabOrder(), 0);
    EXPECT_EQ(made[1]->TabOrder(), 1);
    EXPECT_EQ(made[0]->TabOrder(), 2);
    ASSERT_TRUE(FocusAndWait(*expected[0]));
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(expected[i]->Widget()->hasFocus()) << "Tab " << i << " should reach " << expected[i]->Name();
    }
    TBitBtn loose(nullptr);
    loose.SetTabOrder(3);
    EXPECT_EQ(loose.TabOrder(), -1) << "without a parent there is no order";
}

}  // namespace

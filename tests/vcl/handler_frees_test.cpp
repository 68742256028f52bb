/*
 * Runs event handlers that free a control, a menu or the whole form while the event that called
 * them is still being handled, then checks that the program still takes input. Each case in the
 * table names the event, the handler and what should be gone. The test shows a form, raises the
 * event, lets pending work run, and ends with a click on a form: the same one if it was left, a
 * new one if it was freed. A counter owned by the form tells how often the form was freed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "SampleForm.h"
#include "support/MessageBoxWatcher.h"
#include "support/Pixels.h"
#include "support/WindowInput.h"
#include "vcl/Dialogs.h"

namespace {

// How often the form of the case was freed; handlers read it too.
int formFrees = 0;

// Counts the frees of the form that owns it.
class FreeCounter : public TComponent {
public:
    explicit FreeCounter(TComponent* owner) : TComponent(owner) {}
    ~FreeCounter() override { ++formFrees; }
};

// Where the handler runs.
enum class Input {
    TitleClick,
    OkRightPress,
    OkSpace,
    // A timer's, while the popup menu is open; its first item is chosen afterwards.
    MenuOpen,
};

// The form is still there when Close returns, as its freeing is put off, so a handler may go on
// using it afterwards.
void CloseAndFree(SampleForm& form)
{
    form.OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    form.Close();
}

// The table is the only place to add a case: the name becomes part of the test's name, so it must
// be unique and made of letters, digits or underscores.
struct Freeing {
    const char* name;
    Input input;
    std::function<void(SampleForm&)> handler;
    // The form's component that is gone afterwards, or null: the form is.
    const char* freed;
    // What else holds afterwards, when the form is left.
    std::function<void(SampleForm&)> afterwards = nullptr;
};

std::ostream& operator<<(std::ostream& out, const Freeing& f) { return out << f.name; }

const Freeing kFreeings[] = {
    {"TheMiddleOfThreeButtons", Input::TitleClick,
     [](SampleForm& f) {
         // The buttons get the tab orders 0, 1 and 2. Once the middle one is freed the last must
         // move from 2 to 1, with no gap left.
         TBitBtn* buttons[3];
         for (TBitBtn*& button : buttons) {
             button = new TBitBtn(&f);
             button->SetParent(f.Body);
         }
         buttons[1]->SetName("Middle");
         delete buttons[1];
         EXPECT_EQ(buttons[2]->TabOrder(), 1);
         buttons[2]->SetTabOrder(0);
         EXPECT_EQ(buttons[2]->TabOrder(), 0);
     },
     "Middle"},
    {"APanelBeforeAButtonComes", Input::TitleClick,
     [](SampleForm& f) {
         delete f.Body;
         (new TBitBtn(&f))->SetParent(&f);
     },
     "Body"},
    {"TheButtonWhoseGlyphItChanged", Input::TitleClick,
     [](SampleForm& f) {
         f.Ok->Glyph().Image() = ArrowPicture();
         delete f.Ok;
     },
     "Ok"},
    {"TheFormItClosed", Input::TitleClick,
     [](SampleForm& f) {
         // Close has already arranged for the form to be freed, so deleting it by hand must cancel
         // that: the test expects one free, not two.
         CloseAndFree(f);
         delete &f;
     },
     nullptr},
    {"TheButtonFromATimerWhileItsRightPressShowsABox", Input::OkRightPress,
     [](SampleForm& f) {
         // The timer fires inside the box's own event loop, so the button is gone before its mouse
         // handler returns.
         QTimer::singleShot(0, [&f] { delete f.Ok; });
         ShowMessage("box");
     },
     "Ok"},
    {"TheFormThroughCloseWhileSpaceShowsABox", Input::OkSpace,
     [](SampleForm& f) {
         CloseAndFree(f);
         ShowMessage("box");
     },
     nullptr},
    {"TheMenuItemToBeChosen", Input::MenuOpen, [](SampleForm& f) { delete f.Plain; }, "Plain"},
    {"ThePopupMenuThatALabelAndAButtonName", Input::TitleClick,
     [](SampleForm& f) {
         // The title names this menu already, so two controls must now forget it.
         f.Ok->SetPopupMenu(f.Menu);
         delete f.Menu;
     },
     "Menu",
     [](SampleForm& f) {
         for (TControl* named : {static_cast<TControl*>(f.Title), static_cast<TControl*>(f.Ok)}) {
             EXPECT_EQ(named->PopupMenu(), nullptr) << named->Name();
             ClickAt(f, CentreOf(*named), mbRight);
             EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << named->Name();
         }
     }},
    {"TheFormClosedTwiceTheSecondCloseShowingABox", Input::TitleClick,
     [](SampleForm& f) {
         // The handler replaces itself while it runs, so it sets its action first and reads
         // nothing captured after the assignment.
         f.OnClose = [&f](TObject*, TCloseAction& first) {
             first = caFree;
             f.OnClose = [](TObject*, TCloseAction& second) {
                 second = caFree;
                 ShowMessage("box");
                 EXPECT_EQ(formFrees, 0) << "not within the box's loop, while its close goes on";
             };
         };
         // The first close puts off the freeing, and the second then runs an event loop in its
         // box. The pending free must not happen in that loop, where a close of the same form is
         // still under way.
         f.Close();
         f.Close();
         EXPECT_EQ(formFrees, 0) << "not within its handler's click";
     },
     nullptr},
};

// The form may be gone once the input has been sent, so no branch uses it after that.
void RunTheHandler(SampleForm& form, const Freeing& freeing)
{
    QWindow* window = WindowOf(form);
    const auto handler = [&form, &freeing](TObject*) { freeing.handler(form); };
    switch (freeing.input) {
    case Input::TitleClick:
        form.Title->OnClick = handler;
        ClickAt(form, CentreOf(*form.Title));
        break;
    case Input::OkRightPress:
        form.Ok->OnMouseDown = [handler](TObject* sender, TMouseButton, TShiftState, int, int) { handler(sender); };
        ClickAt(form, CentreOf(*form.Ok), mbRight);
        break;
    case Input::OkSpace:
        form.Ok->OnClick = handler;
        ASSERT_TRUE(FocusAndWait(*form.Ok));
        QTest::keyClick(window, Qt::Key_Space);
        break;
    case Input::MenuOpen: {
        ClickAt(form, CentreOf(*form.Title), mbRight);
        QMenu* menu = form.Menu->Menu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        bool ran = false;
        // Captures locals by reference, which holds only because the wait below keeps this
        // function running until the handler has run.
        QTimer::singleShot(0, [&] {
            handler(nullptr);
            ran = true;
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }));
        // Looked up after the handler ran, so this is the first action the menu holds at that
        // point.
        QAction* first = menu->actions().at(0);
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(first).center());
        break;
    }
    }
}

class AHandlerFrees : public testing::TestWithParam<Freeing> {};

TEST_P(AHandlerFrees, AndTheProgramGoesOn)
{
    const Freeing& freeing = GetParam();
    // The count is shared by all cases, so each one starts it again from zero.
    formFrees = 0;
    auto* form = new SampleForm(nullptr);
    new FreeCounter(form);
    ShowAndWait(*form);
    {
        // By the keyboard: a click would go to the window that the right press holds.
        MessageBoxWatcher watcher(MessageBoxWatcher::Dismiss::PressReturn);
        RunTheHandler(*form, freeing);
        // Freeing that was put off needs the event loop, and one round may queue work for the
        // next.
        for (int round = 0; round < 3; ++round) ProcessEvents();
    }

    std::unique_ptr<SampleForm> next;
    if (freeing.freed == nullptr) {
        ASSERT_EQ(formFrees, 1) << "freed once";
        next = std::make_unique<SampleForm>(nullptr);
        ShowAndWait(*next);
    } else {
        // Takes the form over before the checks, so that it is freed even if one of them ends the
        // test.
        next.reset(form);
        ASSERT_EQ(formFrees, 0);
        EXPECT_EQ(form->FindComponent(freeing.freed), nullptr) << "the handler ran";
        if (freeing.afterwards) freeing.afterwards(*form);
    }
    next->Log.clear();
    ClickAt(*next, CentreOf(*next->Arrow));
    EXPECT_EQ(next->Log, (std::vector<std::string>{"Arrow left 17,11", "Arrow click"}));
    EXPECT_TRUE(ShowsAsDrawn(*next));
}

INSTANTIATE_TEST_SUITE_P(Cases, AHandlerFrees, testing::ValuesIn(kFreeings),
                         [](const testing::TestParamInfo<Freeing>& info) { return std::string(info.param.name); });

}  // namespace

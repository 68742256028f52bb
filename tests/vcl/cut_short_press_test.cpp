#include <gtest/gtest.h>

#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "SampleForm.h"
#include "rtl/Exceptions.h"
#include "support/MessageBoxWatcher.h"
#include "support/Pixels.h"
#include "support/WindowInput.h"
#include "vcl/Dialogs.h"
#include "vcl/Menus.h"

namespace {

// The edge pixel of the arrow's face: light when it is up, shadow when held down.
constexpr TColor kRaisedEdge = 0xE3E3E3;

// What a press handler does that takes the release from the press; what the
// test then does to make the button usable again.
using Step = std::function<void(SampleForm&, TControl&)>;

void Nothing(SampleForm&, TControl&) {}

struct CutShort {
    const char* name;
    Step during;
    Step after = Nothing;
    bool frees = false;
};

const CutShort kCutsShort[] = {
    {"OpensAModalBox", [](SampleForm&, TControl&) { ShowMessage("box"); }},
    {"Throws", [](SampleForm&, TControl&) { throw EConvertError("thrown"); }},
    {"HidesTheButton", [](SampleForm&, TControl& button) { button.SetVisible(false); },
     [](SampleForm&, TControl& button) { button.SetVisible(true); }},
    {"GivesItAnotherParent", [](SampleForm& form, TControl& button) { button.SetParent(form.Body); }},
    {"FreesIt", [](SampleForm&, TControl& button) { delete &button; }, Nothing, true},
    {"OpensAPopupMenu", [](SampleForm& form, TControl&) { form.Menu->Popup(100, 100); },
     [](SampleForm& form, TControl&) { form.Menu->Menu()->close(); }},
    {"IconifiesTheWindow", [](SampleForm& form, TControl&) { form.Widget()->showMinimized(); },
     [](SampleForm& form, TControl&) {
         form.Widget()->showNormal();
         ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
     }},
};

struct Case {
    CutShort cut;
    const char* button;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.button << " " << c.cut.name; }

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (const char* button : {"Arrow", "Ok"}) {
        for (const CutShort& cut : kCutsShort) cases.push_back({cut, button});
    }
    return cases;
}

class PressCutShort : public testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        form = std::make_unique<SampleForm>(nullptr);
        ShowAndWait(*form);
        button = ObjectAs<TControl>(form->FindComponent(GetParam().button));
    }

    bool HeldDown() const
    {
        if (auto* bit = dynamic_cast<TBitBtn*>(button)) return static_cast<QPushButton*>(bit->Widget())->isDown();
        return PixelAt(Grab(*button), 0, 10) != kRaisedEdge;
    }

    std::unique_ptr<SampleForm> form;
    TControl* button = nullptr;
};

TEST_P(PressCutShort, LeavesTheButtonUpAndTheNextClickWorking)
{
    const CutShort& cut = GetParam().cut;
    int clicks = 0;
    bool cutDone = false;
    button->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        if (std::exchange(cutDone, true)) return;
        cut.during(*form, *button);
    };
    button->OnClick = [&](TObject*) { ++clicks; };
    MessageBoxWatcher watcher;

    QWindow* window = WindowOf(*form);
    const QPoint point = CentreOf(*button);
    QTest::mousePress(window, Qt::LeftButton, {}, point);
    if (!cut.frees && button->Visible()) {
        EXPECT_FALSE(HeldDown()) << "as soon as the press is cut short";
    }
    // The release comes only once the handler is done: after the box, on the
    // window shown again.
    cut.after(*form, *button);
    QTest::mouseRelease(window, Qt::LeftButton, {}, point);
    EXPECT_EQ(clicks, 0) << "a press cut short makes no click";
    EXPECT_TRUE(ShowsAsDrawn(*form));

    form->Log.clear();
    if (cut.frees) {
        ClickAt(*form, CentreOf(*form->Title));
        EXPECT_EQ(form->Log.back(), "Title click");
        return;
    }
    EXPECT_FALSE(HeldDown());
    ClickAt(*form, CentreOf(*button));
    EXPECT_EQ(clicks, 1) << "the next click";
    EXPECT_FALSE(HeldDown());
}

INSTANTIATE_TEST_SUITE_P(Cases, PressCutShort, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.button) + info.param.cut.name;
                         });

// Qt gave the release to some other window: the next press shows the left
// button came up, and ends the press that was held.
TEST(PressCutShortElsewhere, TheNextPressEndsIt)
{
    SampleForm form(nullptr);
    ShowAndWait(form);
    int arrowClicks = 0;
    form.Arrow->OnClick = [&](TObject*) { ++arrowClicks; };
    QWindow* window = WindowOf(form);
    QTest::mousePress(window, Qt::LeftButton, {}, CentreOf(*form.Arrow));
    const QPoint title = CentreOf(*form.Title);
    QTest::mousePress(window, Qt::LeftButton, {}, title);
    EXPECT_EQ(PixelAt(Grab(*form.Arrow), 0, 10), kRaisedEdge);
    QTest::mouseRelease(window, Qt::LeftButton, {}, title);
    EXPECT_EQ(arrowClicks, 0);
    EXPECT_EQ(form.Log.back(), "Title click");
}

// The box opened from the focused push button's keyboard press while an
// arrow is held takes the release from the arrow.
TEST(PressCutShortByTheKeyboard, AnArrowHeldWhileSpaceOpensABoxComesUp)
{
    SampleForm form(nullptr);
    ShowAndWait(form);
    form.Ok->OnClick = [](TObject*) { ShowMessage("box"); };
    int arrowClicks = 0;
    form.Arrow->OnClick = [&](TObject*) { ++arrowClicks; };
    MessageBoxWatcher watcher;

    QWindow* window = WindowOf(form);
    const QPoint arrow = CentreOf(*form.Arrow);
    QTest::mousePress(window, Qt::LeftButton, {}, arrow);
    QTest::keyClick(form.Ok->Widget(), Qt::Key_Space);
    ASSERT_EQ(watcher.Count(), 1);
    EXPECT_EQ(PixelAt(Grab(*form.Arrow), 0, 10), kRaisedEdge);
    QTest::mouseRelease(window, Qt::LeftButton, {}, arrow);
    EXPECT_EQ(arrowClicks, 0);
    EXPECT_TRUE(ShowsAsDrawn(form));
}

// A handler may free the control it runs for, or the window that holds it,
// on a right press as on a left one (the table above): Qt still has the
// press to finish on that window, and follows it with a context menu event.
struct Freeing {
    const char* pressed;
    const char* freed;
};

std::ostream& operator<<(std::ostream& out, const Freeing& f) { return out << f.pressed << " frees " << f.freed; }

class RightPressFrees : public testing::TestWithParam<Freeing> {};

TEST_P(RightPressFrees, AndTheProgramGoesOn)
{
    const Freeing& freeing = GetParam();
    SampleForm form(nullptr);
    ShowAndWait(form);
    auto& pressed = *ObjectAs<TControl>(form.FindComponent(freeing.pressed));
    TComponent* freed = form.FindComponent(freeing.freed);
    const QPoint point = CentreOf(pressed);
    pressed.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { delete std::exchange(freed, nullptr); };

    PressAt(form, point, mbRight);
    ReleaseAt(form, point, mbRight);
    ProcessEvents();
    ASSERT_EQ(freed, nullptr) << "the handler ran";
    EXPECT_EQ(form.FindComponent(freeing.freed), nullptr);
    EXPECT_TRUE(ShowsAsDrawn(form));
    form.Log.clear();
    ClickAt(form, CentreOf(*form.Opaque));
    EXPECT_EQ(form.Log, (std::vector<std::string>{"Opaque left 15,10", "Opaque click"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, RightPressFrees,
                         testing::Values(Freeing{"Ok", "Ok"}, Freeing{"Header", "Header"},
                                         Freeing{"Title", "Header"}),
                         [](const testing::TestParamInfo<Freeing>& info) {
                             return std::string(info.param.pressed) + "Frees" + info.param.freed;
                         });

}  // namespace

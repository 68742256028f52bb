#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWindow>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "SampleForm.h"
#include "support/Pixels.h"
#include "support/WindowInput.h"

namespace {

// Visible as the program last set it, whatever looks next: a press, a grab, a
// repaint, even before the event loop has run, and also after a control was
// hidden and shown again within one handler.
struct Change {
    const char* name;
    const char* target;
    std::vector<bool> settings;  // the Visible values set, in order
    bool inHandler;              // set from a click's handler, else straight from the test
};

std::ostream& operator<<(std::ostream& out, const Change& change) { return out << change.name; }

const Change kChanges[] = {
    {"Hidden", "Title", {false}, false},
    {"HiddenAndShownAgain", "Title", {false, true}, false},
    {"HiddenAndShownAgainInAHandler", "Title", {false, true}, true},
    {"Shown", "Hidden", {true}, false},
    {"ShownAndHiddenAgainInAHandler", "Hidden", {true, false}, true},
    {"HiddenInAHandler", "Opaque", {false}, true},
    {"HiddenShownAndHiddenAgain", "Opaque", {false, true, false}, false},
};

// What lies under each target, and the colour of a point of the target, and
// of what is under it, that no text covers.
struct Target {
    const char* name;
    const char* beneath;
    QPoint local;
    TColor own;
    TColor under;
};

const Target kTargets[] = {
    {"Title", "Header", {75, 15}, clYellow, SampleForm::kHeaderPink},
    {"Hidden", "Header", {50, 15}, clNavy, SampleForm::kHeaderPink},
    {"Opaque", "Box", {25, 15}, clWhite, clRed},
};

class VisibilityChange : public testing::TestWithParam<Change> {
protected:
    void SetUp() override
    {
        form = std::make_unique<SampleForm>(nullptr);
        form->Hidden->SetColor(clNavy);
        ShowAndWait(*form);
        ProcessEvents();
        for (const Target& t : kTargets) {
            if (t.name == std::string(GetParam().target)) target = t;
        }
    }

    TControl& Control(const char* name) { return *ObjectAs<TControl>(form->FindComponent(name)); }

    void MakeTheChange()
    {
        TControl& control = Control(GetParam().target);
        const auto change = [&] {
            for (bool visible : GetParam().settings) control.SetVisible(visible);
        };
        if (!GetParam().inHandler) {
            change();
            return;
        }
        form->Arrow->OnClick = [&](TObject*) { change(); };
        ClickAt(*form, PointOf(*form->Arrow, {17, 11}));
        form->Log.clear();
    }

    bool VisibleAfter() const { return GetParam().settings.back(); }

    std::unique_ptr<SampleForm> form;
    Target target{};
};

TEST_P(VisibilityChange, HoldsForThePressThatFollows)
{
    // Taken before the change, as real input does not look at the controls first.
    QWindow* window = WindowOf(*form);
    const QPoint point = PointOf(Control(target.name), target.local);
    MakeTheChange();
    QTest::mousePress(window, Qt::LeftButton, {}, point);
    QTest::mouseRelease(window, Qt::LeftButton, {}, point);
    ASSERT_FALSE(form->Log.empty());
    const std::string receiver = form->Log.front().substr(0, form->Log.front().find(' '));
    EXPECT_EQ(receiver, VisibleAfter() ? target.name : target.beneath);
}

TEST_P(VisibilityChange, ShowsInAGrabStraightAway)
{
    MakeTheChange();
    const QPoint point = PointOf(Control(target.name), target.local);
    EXPECT_EQ(PixelAt(Grab(*form), point.x(), point.y()), VisibleAfter() ? target.own : target.under);
}

TEST_P(VisibilityChange, ShowsInTheWindowOnceTheEventLoopRuns)
{
    const QPoint point = PointOf(Control(target.name), target.local);
    const auto shownColour = [&] { return PixelAt(Shown(*form), point.x(), point.y()); };
    const TColor expected = VisibleAfter() ? target.own : target.under;
    MakeTheChange();
    // Qt may take more than one turn to paint a widget it has just shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownColour() == expected; }, 1000))
        << "the window shows colour " << shownColour();
}

INSTANTIATE_TEST_SUITE_P(Changes, VisibilityChange, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST(VisibilityOfAFreedControl, LeavesNothingBehindForThePressThatFollows)
{
    SampleForm form(nullptr);
    ShowAndWait(form);
    auto* label = new TLabel(&form);
    label->SetAutoSize(false);
    label->SetParent(form.Body);
    label->SetBounds(200, 120, 40, 20);
    ProcessEvents();

    label->SetVisible(false);
    delete label;
    PressAt(form, PointOf(*form.Body, {205, 125}));
    EXPECT_EQ(form.Log, std::vector<std::string>{"Body left 205,125"});
}

}  // namespace

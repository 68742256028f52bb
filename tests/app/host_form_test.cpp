/*
 * Tests the form that hosts the calendar: its size and layout, the confirm button, keyboard focus,
 * resizing, giving up its owner and closing. Most tests open the form through the CalendarWindow
 * fixture. The closing tests run the program's own entry instead, which blocks in the message
 * loop, so their input is queued as timers before the loop starts.
 */
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "CalendarWindow.h"
#include "WindowPositions.h"
#include "app/ProgramBlock.h"
#include "rtl/Cp950.h"
#include "support/MessageBoxWatcher.h"
#include "support/Pixels.h"
#include "support/WindowInput.h"

namespace {

using HostForm = CalendarWindow;

// TColor keeps blue in the high byte and red in the low one: 12635642 is 0xC0CDFA, so red 250,
// green 205, blue 192.
constexpr TColor kHeaderPink = 12635642;
constexpr TColor kButtonFaceGrey = 0xF0F0F0;

TEST_F(HostForm, OpensOnTodayWithTheFrameInPlace)
{
    Open(2016, 2, 8);
    const QWidget* window = Form().Widget();
    EXPECT_EQ(window->windowTitle(), "Form1");
    EXPECT_EQ(window->frameGeometry(), QRect(192, 127, 935, 517)) << "the outer size, frame included";
    EXPECT_EQ(QRect(Form().Left(), Form().Top(), Form().Width(), Form().Height()), QRect(192, 127, 935, 517));
    EXPECT_EQ(Frame().Widget()->geometry(), QRect(224, 14, 400, 450));
    // Windows for the form, the frame, its three panels and two bit buttons;
    // labels, shapes and speed buttons are painted by those.
    EXPECT_EQ(window->findChildren<QWidget*>().size() + 1, 7);

    const QImage image = Grab(Form());
    // (100, 100) is left of the frame, which starts at x 224, so this is the form's own
    // background. The header's pixel is 3 below its top, above the arrows and buttons, which start
    // at 5 or lower.
    EXPECT_EQ(PixelAt(image, 100, 100), kButtonFaceGrey);
    EXPECT_EQ(PixelAt(image, kHeader.x() + 200, kHeader.y() + 3), kHeaderPink);

    const ShownDay shown = Shown();
    EXPECT_EQ(shown.headerYear + "/" + shown.headerMonth + "/" + shown.headerDay, "2016/2/8");
    EXPECT_EQ(shown.chooseDate, "20160208");
}

TEST_F(HostForm, ConfirmShowsTheChosenDateAndKeepsTheWindowOpen)
{
    Open(2016, 2, 8);
    // Has to exist before the first click, so that it counts that click's message box.
    MessageBoxWatcher box;
    Click(kConfirmButton);
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Text(), "所選擇的日期:20160208");
    // In code page 950 the six Chinese characters take two bytes each: 12 + 1 for the colon + 8
    // digits = 21.
    EXPECT_EQ(Cp950FromUtf8(box.Text()).size(), 21u);
    EXPECT_EQ(box.Title(), Cp950ToUtf8(Application->Title()));
    EXPECT_FALSE(box.Title().empty());
    EXPECT_FALSE(box.HadIcon());
    EXPECT_EQ(box.ButtonCount(), 1);

    Click(DayNumberOf(CellOf(20)));
    // The watcher's count goes on from the first box, so two more confirmations give 2 and 3.
    for (int count : {2, 3}) {
        Click(kConfirmButton);
        EXPECT_EQ(box.Count(), count);
        EXPECT_EQ(box.Text(), "所選擇的日期:20160220");
    }
    EXPECT_EQ(Form1, &Form());
    EXPECT_TRUE(Form().Widget()->isVisible());
    EXPECT_EQ(Shown().chooseDate, "20160220");
}

TEST_F(HostForm, TheKeyboardReachesConfirmThenCancel)
{
    Open(2016, 2, 8);
    // The Tab order is tested from the confirm button, so the test cannot go on unless that button
    // has the focus.
    ASSERT_TRUE(FocusAndWait(*Frame().BitBtn1));
    QWidget* confirm = Frame().BitBtn1->Widget();
    QTest::keyClick(confirm, Qt::Key_Tab);
    EXPECT_TRUE(Frame().BitBtn2->Widget()->hasFocus()) << "Tab goes from confirm to cancel";
    QTest::keyClick(Frame().BitBtn2->Widget(), Qt::Key_Backtab);
    ASSERT_TRUE(confirm->hasFocus());

    MessageBoxWatcher box;
    QTest::keyClick(confirm, Qt::Key_Return);
    ASSERT_EQ(box.Count(), 1) << "Return on the focused confirm button";
    EXPECT_EQ(box.Text(), "所選擇的日期:20160208");
}

TEST_F(HostForm, ResizingLeavesTheFrameInPlace)
{
    Open(2016, 2, 8);
    QWidget* window = Form().Widget();
    // The first size is too small to hold the frame, which reaches to (624, 464); the second
    // leaves much room to spare. A frame that followed the window's size would move or stretch in
    // one of them.
    for (const QSize size : {QSize(300, 200), QSize(1400, 900), QSize(935, 517)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        // The window system may apply a resize later, so the size is waited for before the layout
        // is read.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == size; }));
        ProcessEvents();
        // The control's own bounds and its widget's geometry are checked apart, as one could
        // change without the other.
        EXPECT_EQ(QRect(Frame().Left(), Frame().Top(), Frame().Width(), Frame().Height()), QRect(224, 14, 400, 450));
        EXPECT_EQ(Frame().Widget()->geometry(), QRect(224, 14, 400, 450));
    }
}

TEST_F(HostForm, DetachFormTakesOnlyAFormFromTheApplication)
{
    Open(2016, 2, 8);
    // A label is not a form: the cast throws, and the form's owner must be as before.
    EXPECT_THROW(Frame().DetachForm(Frame().lbl_Today), EInvalidCast);
    EXPECT_EQ(Form().Owner(), Application);

    // Only ownership ends. The form stays the main form and stays visible, and the fixture still
    // deletes it through form_.
    Frame().DetachForm(&Form());
    EXPECT_EQ(Form().Owner(), nullptr);
    EXPECT_EQ(Application->ComponentCount(), 0);
    EXPECT_EQ(Application->MainForm(), &Form());
    EXPECT_TRUE(Form().Widget()->isVisible());
}

struct ClosePath {
    const char* name;
    void (*close)(TForm1& form);
};
void PrintTo(const ClosePath& row, std::ostream* out) { *out << row.name; }

// The whole program, from its entry, with the clock fixed.
class ClosingTheWindow : public testing::TestWithParam<ClosePath> {
protected:
    // Both are set up before the test body calls ProgramBlock and are destroyed after it, the
    // clock first.
    FreshApplication application_;
    PinnedToday today_{EncodeDate(2016, 2, 8)};
};

TEST_P(ClosingTheWindow, EndsTheProgramOnce)
{
    int closes = 0;
    bool timedOut = false;
    // Turns null by itself when the widget is destroyed, which is how the test sees that the form
    // was freed.
    QPointer<QWidget> window;
    // Context of both timers. It is declared after the variables their lambdas capture, so it is
    // destroyed first and no pending timer can run on dead variables.
    QObject scope;
    // ProgramBlock returns only after the message loop, so the test's actions are queued now and
    // run from inside that loop, when Form1 exists.
    QTimer::singleShot(0, &scope, [&] {
        TForm1& form = *Form1;
        window = form.Widget();
        if (!QTest::qWaitForWindowExposed(window)) {
            ADD_FAILURE() << "the window was never shown";
            Application->Terminate();
            return;
        }
        // The form's own handler is kept and called from the counting one, so the close still
        // takes its normal course.
        const TCloseEvent formClose = form.OnClose;
        form.OnClose = [&closes, formClose](TObject* Sender, TCloseAction& Action) {
            ++closes;
            formClose(Sender, Action);
        };
        GetParam().close(form);
        // Comes after the close, before the loop has ended.
        ClickAt(form, kCancelButton);
    });
    // Ends a loop that the close failed to end, so that the test fails after 30 seconds and does
    // not hang.
    QTimer::singleShot(30000, &scope, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });

    ProgramBlock();

    EXPECT_FALSE(timedOut) << "the message loop did not end";
    // The extra click on cancel comes when the form is already closing; had it closed the form
    // again, this would be 2.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Application->ComponentCount(), 0) << "the form is still the application's";
    EXPECT_TRUE(window.isNull()) << "the closed form is freed once the loop has ended";
}

// The lambdas capture nothing, so they convert to the plain function pointer in ClosePath.
INSTANTIATE_TEST_SUITE_P(
    ThreeWays, ClosingTheWindow,
    testing::Values(ClosePath{"CancelButton", [](TForm1& form) { ClickAt(form, kCancelButton); }},
                    // What the window system delivers for the close box.
                    ClosePath{"CloseBox", [](TForm1& form) { WindowOf(form)->close(); }},
                    ClosePath{"CloseCommand", [](TForm1& form) { form.Close(); }}),
    RowName());

}  // namespace

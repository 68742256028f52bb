/*
 * Checks message boxes and what becomes of exceptions thrown in event handlers. Showing a box
 * blocks until it is dismissed, so a watcher or callback is set up beforehand to record and close
 * it from within the box's event loop. The exception tests make a handler throw, raise its event
 * by real input or a call, and look at the box shown by default or at what the application's own
 * exception event received. The application object is shared by the tests, so whatever they change
 * on it is put back.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <vector>
#include <functional>
#include <memory>
#include <string>

#include "SampleForm.h"
#include "rtl/Cp950.h"
#include "rtl/Exceptions.h"
#include "support/MenuInput.h"
#include "support/MessageBoxWatcher.h"
#include "support/OnceABoxIsShown.h"
#include "support/WindowInput.h"
#include "vcl/Dialogs.h"

namespace {

TEST(MessageBox, ShowsTheTextUnderTheApplicationsTitleAndReturnsWhenDismissed)
{
    const AnsiString savedTitle = Application->Title();
    Application->SetTitle(Cp950FromUtf8("月曆"));
    MessageBoxWatcher watcher;

    ShowMessage(Cp950FromUtf8("所選擇的日期:20160208"));
    // Put back before the first ASSERT, which would leave the test and pass the changed title on
    // to later tests.
    Application->SetTitle(savedTitle);

    ASSERT_EQ(watcher.Count(), 1);
    EXPECT_EQ(watcher.Text(), "所選擇的日期:20160208");
    EXPECT_EQ(watcher.Title(), "月曆");
    EXPECT_FALSE(watcher.HadIcon());
    EXPECT_EQ(watcher.ButtonCount(), 1);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Allows one pixel each way, as the centre of an even width or height is rounded.
    EXPECT_LE((watcher.Geometry().center() - screenCentre).manhattanLength(), 2)
        << "box centred at " << watcher.Geometry().center().x() << "," << watcher.Geometry().center().y();
}

// Holds only while the test program is called "vcl_tests" and other tests restore the title.
TEST(MessageBox, TheDefaultTitleIsTheExecutablesName) { EXPECT_EQ(Application->Title(), "vcl_tests"); }

// The title is the executable's name in the program's code page, a '?' for
// each character that code page lacks.
TEST(MessageBox, TheTitleTakesTheExecutablesNameInTheProgramsCodePage)
{
    // The first two characters of the second name are simplified forms that code page 950 lacks,
    // so each becomes one '?', while the last two are converted.
    const struct {
        QString name;
        AnsiString title;
    } cases[] = {
        {QStringLiteral("農曆月曆"), Cp950FromUtf8("農曆月曆")},
        {QStringLiteral("农历月曆"), "??" + Cp950FromUtf8("月曆")},
    };
    const QString saved = QCoreApplication::applicationName();
    for (const auto& c : cases) {
        QCoreApplication::setApplicationName(c.name);
        std::unique_ptr<TApplication> application;
        EXPECT_NO_THROW(application = std::make_unique<TApplication>(nullptr));
        // Restored before the title is read, which also shows that the title is fixed when the
        // application object is made.
        QCoreApplication::setApplicationName(saved);
        ASSERT_NE(application, nullptr);
        EXPECT_EQ(application->Title(), c.title) << c.name.toStdString();
    }
}

// Return closes the box that Return on the focused button opened; the key's
// release then lands on that button, which has the focus again, and must not
// open the box once more.
TEST(MessageBox, ClosedWithReturnItDoesNotOpenAgain)
{
    SampleForm form(nullptr);
    ShowAndWait(form);
    form.Ok->OnClick = [](TObject*) { ShowMessage("box"); };
    ASSERT_TRUE(FocusAndWait(*form.Ok));
    bool closedByReturn = false;
    // Made only once the first box has closed. A watcher set up earlier would dismiss that box
    // itself, and Return would not be tested.
    std::unique_ptr<MessageBoxWatcher> watcher;
    OnceABoxIsShown opened([&](QMessageBox& box) {
        // The Return that opened the box comes up before the one that closes
        // it goes down: two presses with no release between are a key held.
        QTest::keyRelease(box.windowHandle(), Qt::Key_Return);
        QTest::keyPress(box.windowHandle(), Qt::Key_Return);
        closedByReturn = !box.isVisible();
        // Counts and dismisses any box after it.
        watcher = std::make_unique<MessageBoxWatcher>();
    });

    // Opens the box and returns only after the callback above has closed it.
    QTest::keyPress(WindowOf(form), Qt::Key_Return);
    ASSERT_NE(watcher, nullptr);
    EXPECT_TRUE(closedByReturn);
    // Where the window system gives the focus back once the box has gone.
    QTest::keyRelease(WindowOf(form), Qt::Key_Return);
    // Gives a box opened by mistake the time to appear and be counted.
    QTest::qWait(50);
    EXPECT_EQ(watcher->Count(), 0);
}

class HandlerExceptions : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<SampleForm>(nullptr);
        ShowAndWait(*form);
    }

    // The handlers set by the tests capture their locals, so none may stay on the shared
    // application object.
    void TearDown() override { Application->OnException = nullptr; }

    // The message is in code page 950, so a test that reads what() converts it to UTF-8 before
    // comparing.
    static void Fail() { throw EConvertError(Cp950FromUtf8("轉換失敗")); }

    std::unique_ptr<SampleForm> form;
};

TEST_F(HandlerExceptions, ByDefaultTheMessageIsShownAndTheProgramGoesOn)
{
    form->Title->OnClick = [](TObject*) { Fail(); };
    MessageBoxWatcher watcher;

    ClickAt(*form, PointOf(*form->Title, {5, 6}));
    EXPECT_EQ(watcher.Count(), 1);
    EXPECT_EQ(watcher.Text(), "轉換失敗");

    // Another control must still work after the failure, and the failing handler must still be in
    // place to throw a second time.
    form->Log.clear();
    ClickAt(*form, PointOf(*form->Opaque, {5, 5}));
    EXPECT_EQ(form->Log, (std::vector<std::string>{"Opaque left 5,5", "Opaque click"}));
    ClickAt(*form, PointOf(*form->Title, {5, 6}));
    EXPECT_EQ(watcher.Count(), 2);
}

TEST_F(HandlerExceptions, WhatIsNoStdExceptionIsShownWithAPlainMessage)
{
    form->Title->OnClick = [](TObject*) { throw 42; };
    MessageBoxWatcher watcher;
    ClickAt(*form, PointOf(*form->Title, {5, 6}));
    ASSERT_EQ(watcher.Count(), 1);
    EXPECT_EQ(watcher.Text(), "程式發生無法辨識的錯誤。");

    std::vector<TObject*> senders;
    // The event takes a std::exception, so even a thrown string has to arrive as one, along with
    // the control whose handler threw it.
    Application->OnException = [&](TObject* Sender, const std::exception&) { senders.push_back(Sender); };
    form->Box->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) { throw std::string("not an exception"); };
    ClickAt(*form, PointOf(*form->Box, {90, 30}));
    EXPECT_EQ(senders, std::vector<TObject*>{form->Box});
}

// The event is raised inside the function because each kind needs its own way: a click, a menu
// choice, showing or closing the form.
struct HandlerCase {
    const char* handler;
    // Makes the handler throw, then raises its event; gives the expected sender.
    std::function<TObject*(SampleForm&)> raise;
};

TEST_F(HandlerExceptions, EveryKindOfHandlerReachesTheApplicationsHandling)
{
    const HandlerCase cases[] = {
        {"OnClick",
         [](SampleForm& f) {
             f.Ok->OnClick = [](TObject*) { Fail(); };
             ClickAt(f, PointOf(*f.Ok, {50, 20}));
             return static_cast<TObject*>(f.Ok);
         }},
        {"OnMouseDown",
         [](SampleForm& f) {
             f.Box->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) { Fail(); };
             ClickAt(f, PointOf(*f.Box, {90, 30}), mbMiddle);
             return static_cast<TObject*>(f.Box);
         }},
        {"menu OnClick",
         [](SampleForm& f) {
             f.GroupFirst->OnClick = [](TObject*) { Fail(); };
             // The item can only be chosen from an open menu, which the right click on the title
             // brings up.
             ClickAt(f, PointOf(*f.Title, {20, 10}), mbRight);
             ChooseMenuItem(*f.Menu, *f.GroupFirst);
             return static_cast<TObject*>(f.GroupFirst);
         }},
        {"OnShow",
         [](SampleForm& f) {
             // The fixture has already shown the form, so it is hidden first to make OnShow come
             // again.
             f.SetVisible(false);
             f.OnShow = [](TObject*) { Fail(); };
             ShowAndWait(f);
             return static_cast<TObject*>(&f);
         }},
        {"OnClose",
         [](SampleForm& f) {
             f.OnClose = [](TObject*, TCloseAction&) { Fail(); };
             f.Close();
             return static_cast<TObject*>(&f);
         }},
    };
    for (const HandlerCase& c : cases) {
        std::vector<std::string> messages;
        std::vector<TObject*> senders;
        // Set anew in each round, since it captures the two vectors that live only for that round.
        Application->OnException = [&](TObject* Sender, const std::exception& E) {
            senders.push_back(Sender);
            messages.push_back(Cp950ToUtf8(E.what()));
        };
        TObject* expectedSender = c.raise(*form);
        EXPECT_EQ(messages, std::vector<std::string>{"轉換失敗"}) << c.handler;
        EXPECT_EQ(senders, std::vector<TObject*>{expectedSender}) << c.handler;
    }
    // Depends on OnClose being the last case: the exception left its handler before the close was
    // carried out.
    EXPECT_TRUE(form->Visible()) << "a close whose handler failed does not happen";
}

}  // namespace

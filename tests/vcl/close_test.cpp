/*
 * Checks what closing does to the main form and to another form, both through Close and through a
 * close event sent to the window. The fixture's OnClose handlers count the calls and write back
 * the action a test has chosen, while probes owned by the forms report when these are freed. Forms
 * belong to whichever Application is installed when they are made, so a test that needs a clean
 * start installs a new one before it calls MakeForms.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <string>

#include "support/FreshApplication.h"
#include "support/WindowInput.h"
#include "vcl/Forms.h"

namespace {

// Notes when the form it belongs to is freed.
class FreeProbe : public TComponent {
public:
    // The form owns the probe and destroys it along with itself, which is what sets the flag.
    FreeProbe(TComponent* owner, bool& freed) : TComponent(owner), freed_(freed) {}
    ~FreeProbe() override { freed_ = true; }

private:
    bool& freed_;
};

// The close box and the system's close command both reach the window as a close event.
void CloseFromTheWindowSystem(TForm& form)
{
    QCloseEvent event;
    // sendEvent delivers before it returns, so a test can check the outcome straight after.
    QCoreApplication::sendEvent(WindowOf(form), &event);
}

struct ClosePath {
    const char* name;
    std::function<void(TForm&)> close;
};

// Tests that loop over this table expect the same outcome from both routes.
const ClosePath kClosePaths[] = {
    {"Close", [](TForm& form) { form.Close(); }},
    {"close event", CloseFromTheWindowSystem},
};

class Closing : public testing::Test {
protected:
    // The first form created becomes the main form.
    void MakeForms()
    {
        Application->CreateForm(main);
        Application->CreateForm(other);
        new FreeProbe(main, mainFreed);
        new FreeProbe(other, otherFreed);
        // The action arrives as caHide, and the value written back decides what becomes of the
        // form. The handler reads mainAction at the time of the close, so a test may still change
        // it after MakeForms.
        main->OnClose = [this](TObject* Sender, TCloseAction& Action) {
            ++mainCloses;
            EXPECT_EQ(Sender, main);
            EXPECT_EQ(Action, caHide);
            Action = mainAction;
        };
        other->OnClose = [this](TObject*, TCloseAction& Action) {
            ++otherCloses;
            Action = otherAction;
        };
        ShowAndWait(*main);
        ShowAndWait(*other);
    }

    // Constructed before the test body runs, so forms are not created in the application that
    // start-up made.
    FreshApplication application;
    TForm* main = nullptr;
    TForm* other = nullptr;
    TCloseAction mainAction = caHide;
    TCloseAction otherAction = caHide;
    int mainCloses = 0;
    int otherCloses = 0;
    bool mainFreed = false;
    bool otherFreed = false;
};

TEST_F(Closing, TheFirstFormCreatedIsTheMainForm)
{
    MakeForms();
    EXPECT_EQ(Application->MainForm(), main);
    EXPECT_EQ(main->Owner(), Application);
    EXPECT_EQ(other->Owner(), Application);
}

TEST_F(Closing, TheMainFormClosedWithAnyActionButNoneEndsTheProgramStillShown)
{
    for (const ClosePath& path : kClosePaths) {
        for (TCloseAction action : {caHide, caFree, caMinimize}) {
            // A closed main form leaves its application terminated, so each of the six cases (two
            // paths, three actions) needs a new one. It takes the case's forms with it at the end
            // of the pass.
            FreshApplication perCase;
            mainCloses = 0;
            // The last pass set this when its application freed the form at the end of the scope.
            mainFreed = false;
            mainAction = action;
            MakeForms();

            path.close(*main);
            // Runs deferred frees first, so a main form wrongly queued for deletion would show up
            // in the checks below.
            ProcessEvents();
            SCOPED_TRACE(std::string(path.name) + " with action " + std::to_string(action));
            EXPECT_EQ(mainCloses, 1);
            EXPECT_TRUE(Application->Terminated());
            // Even caHide and caMinimize leave the window as it was, because the main form's close
            // ends the program instead.
            EXPECT_TRUE(main->Widget()->isVisible());
            EXPECT_FALSE(main->Widget()->isMinimized());
            EXPECT_FALSE(mainFreed);
            EXPECT_EQ(otherCloses, 0);
        }
    }
}

TEST_F(Closing, CloseActionNoneKeepsTheFormOpen)
{
    mainAction = caNone;
    otherAction = caNone;
    MakeForms();
    for (const ClosePath& path : kClosePaths) {
        path.close(*main);
        path.close(*other);
    }
    ProcessEvents();
    // One close for each path; the refused first close leaves the form open for the second.
    EXPECT_EQ(mainCloses, 2);
    EXPECT_EQ(otherCloses, 2);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(main->Visible());
    EXPECT_TRUE(other->Widget()->isVisible());
}

TEST_F(Closing, AnotherFormIsHiddenMinimizedOrFreedLater)
{
    for (const ClosePath& path : kClosePaths) {
        SCOPED_TRACE(path.name);
        FreshApplication perCase;
        // Count and flag live in the fixture and outlast the pass, so they start over here.
        otherCloses = 0;
        otherFreed = false;
        MakeForms();

        otherAction = caHide;
        path.close(*other);
        EXPECT_FALSE(other->Visible());
        EXPECT_FALSE(other->Widget()->isVisible());

        // The step before hid the form, and minimizing is to be checked from a shown window.
        ShowAndWait(*other);
        otherAction = caMinimize;
        path.close(*other);
        EXPECT_TRUE(other->Widget()->isMinimized());

        otherAction = caFree;
        path.close(*other);
        EXPECT_FALSE(otherFreed) << "freed only once the close has unwound";
        // The free is queued by the close, and this is where it takes place.
        ProcessEvents();
        EXPECT_TRUE(otherFreed);
        // One close each for hiding, minimizing and freeing.
        EXPECT_EQ(otherCloses, 3);
        // Of the two forms, only the main one is left with its owner.
        EXPECT_EQ(Application->ComponentCount(), 1);
        EXPECT_FALSE(Application->Terminated());
    }
}

TEST_F(Closing, OnShowRunsBeforeTheWindowIsVisible)
{
    TForm* form = nullptr;
    Application->CreateForm(form);
    // A list rather than a flag, so the comparison also proves that OnShow ran exactly once.
    std::vector<bool> visibleDuringOnShow;
    form->OnShow = [&](TObject*) { visibleDuringOnShow.push_back(form->Widget()->isVisible()); };
    ShowAndWait(*form);
    EXPECT_EQ(visibleDuringOnShow, std::vector<bool>{false});
    EXPECT_TRUE(form->Widget()->isVisible());
}

TEST_F(Closing, RunShowsTheMainFormAndReturnsWhenItCloses)
{
    Application->CreateForm(main);
    int closes = 0;
    bool shownInLoop = false;
    main->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    // No event loop runs yet, so this fires only inside Run, after the main form has been shown.
    QTimer::singleShot(0, main->Widget(), [&] {
        shownInLoop = main->Widget()->isVisible();
        main->Close();
    });
    // If the close does not end the loop, this fails the test after five seconds and ends Run,
    // which would otherwise hang.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] {
        ADD_FAILURE() << "the loop did not end";
        Application->Terminate();
    });
    giveUp.start(5000);

    Application->Run();
    EXPECT_TRUE(shownInLoop);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(main->Visible());
    // Still counting down, so it was the close that ended the loop and not this timer.
    EXPECT_TRUE(giveUp.isActive());
}

TEST_F(Closing, RunFreesTheMainFormClosedWithFreeEvenWhenDetached)
{
    Application->CreateForm(main);
    new FreeProbe(main, mainFreed);
    main->OnClose = [](TObject* Sender, TCloseAction& Action) {
        // Without its owner, the form would no longer be freed along with the application, so
        // freeing it is left to the close action.
        Application->RemoveComponent(ObjectAs<TForm>(Sender));
        Action = caFree;
    };
    QTimer::singleShot(0, main->Widget(), [this] { main->Close(); });

    Application->Run();
    // Checked without ProcessEvents, so the form has to be gone by the time Run returns.
    EXPECT_TRUE(mainFreed);
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(Closing, AnApplicationObjectOfItsOwnNamesNoMainFormOnceThatFormIsFreed)
{
    // Not installed as the global Application, so this object itself has to notice that its form
    // is gone.
    TApplication second(nullptr);
    TForm* form = nullptr;
    second.CreateForm(form);
    ASSERT_EQ(second.MainForm(), form);
    delete form;
    EXPECT_EQ(second.MainForm(), nullptr);
}

}  // namespace

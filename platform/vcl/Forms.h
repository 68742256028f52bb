#pragma once
#include <QSize>
#include <exception>
#include <functional>
#include <type_traits>

#include "rtl/AnsiString.h"
#include "vcl/Controls.h"
#include "vcl/QtContext.h"

class QCloseEvent;

// An embeddable container; it paints nothing itself, so its parent shows
// through between its controls.
class TFrame : public TWinControl {
public:
    explicit TFrame(TComponent* AOwner);
};

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// A top-level window. Caption is its title, Left and Top its position on the
// screen, Width and Height its outer size, the frame and title bar included;
// the inside is what the frame leaves.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);

    // Runs before the window becomes visible.
    TNotifyEvent OnShow;
    // Runs on every close with the action, caHide unless the handler changes it.
    TCloseEvent OnClose;

    void Show() { SetVisible(true); }
    // The same close as the close box and the system's close command.
    void Close();

protected:
    void Paint(QPainter& painter) const override;
    void ApplyGeometry() override;
    void ApplyVisibility() override;
    void CaptionChanged() override;

private:
    friend class FormWidget;
    // Qt's report of a close, counted among the closes in progress while it runs.
    void CloseRequested(QCloseEvent& event);
    // Asks OnClose for the action and carries it out.
    void CarryOutClose(QCloseEvent& event);
    // From the event loop, once no close of this form is in progress.
    void FreeLater();
    void Resized() { AlignControls(); }
    // The window system framed the window, or framed it anew.
    void FrameMayHaveChanged();

    // What the frame adds to the inside, as last seen.
    QSize frameExtra_;
    // Closes of this form that have begun and not ended, nested ones included:
    // a handler of one may show a box, whose loop runs a pending free.
    int closesInProgress_ = 0;
    // A pending free found a close in progress and left the free to it.
    bool freeWhenClosed_ = false;
    // A release that is pending goes with the form: freeing it before is safe.
    QtContext context_;
};

class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // Start-up has done the work already.
    void Initialize() {}

    // The first form created becomes the main form.
    template <class T>
    void CreateForm(T*& reference)
    {
        static_assert(std::is_base_of_v<TForm, T>);
        reference = new T(this);
        if (mainForm_ == nullptr) {
            mainForm_ = reference;
            reference->FreeNotification(this);
        }
    }

    // Shows the main form and runs the event loop until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    TForm* MainForm() const { return mainForm_; }

    // By default the executable's file name.
    AnsiString Title() const { return title_; }
    void SetTitle(const AnsiString& title) { title_ = title; }

    // When set, replaces the default handling: the message in a message box.
    std::function<void(TObject* Sender, const std::exception& E)> OnException;
    void HandleException(TObject* Sender, const std::exception& E);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TForm;
    void FreeAfterRun(TForm* form);

    TForm* mainForm_ = nullptr;
    TForm* freeAfterRun_ = nullptr;
    AnsiString title_;
    bool terminated_ = false;
    bool running_ = false;
};

// Made by start-up.
extern TApplication* Application;

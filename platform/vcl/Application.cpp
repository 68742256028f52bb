#include <QApplication>
#include <utility>

#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/QtText.h"

TApplication* Application = nullptr;

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner), title_(FromQString(QCoreApplication::applicationName()))
{
}

TApplication::~TApplication()
{
    // The forms tell the application when they go, so they go while it is whole.
    DestroyComponents();
    delete std::exchange(freeAfterRun_, nullptr);
}

void TApplication::Run()
{
    if (mainForm_ != nullptr) mainForm_->Show();
    if (!terminated_) {
        running_ = true;
        QApplication::exec();
        running_ = false;
    }
    delete std::exchange(freeAfterRun_, nullptr);
}

void TApplication::Terminate()
{
    terminated_ = true;
    // exit, not quit: Qt's quit would close every window once more. Outside
    // the loop Qt's exit would instead end the next modal box's loop at once.
    if (running_) QCoreApplication::exit(0);
}

void TApplication::HandleException(TObject* Sender, const std::exception& E)
{
    if (OnException) {
        OnException(Sender, E);
        return;
    }
    ShowMessage(E.what());
}

void TApplication::FreeAfterRun(TForm* form)
{
    freeAfterRun_ = form;
    form->FreeNotification(this);
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    if (AComponent == mainForm_) mainForm_ = nullptr;
    if (AComponent == freeAfterRun_) freeAfterRun_ = nullptr;
}

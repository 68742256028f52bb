#pragma once
#include "vcl/Forms.h"
#include "vcl/WindowWidget.h"

// The window of a form. Every way of closing it arrives in closeEvent, which
// leaves the decision to the form.
class FormWidget final : public WindowWidget {
public:
    explicit FormWidget(TWinControl& form);

    static QWidget* Make(TWinControl& form) { return new FormWidget(form); }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Null once the form is freed.
    TForm* Form() const { return static_cast<TForm*>(control_); }
};

#pragma once
#include "vcl/ControlWidget.h"
#include "vcl/Forms.h"

// The window of a form. Every way of closing it arrives in closeEvent, which
// leaves the decision to the form.
class FormWidget final : public ControlWidget {
public:
    explicit FormWidget(TControl& form);

    static QWidget* Make(TControl& form) { return new FormWidget(form); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TForm& Form() const { return static_cast<TForm&>(control_); }
};

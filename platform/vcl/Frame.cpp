#include "vcl/ControlWidget.h"
#include "vcl/Forms.h"

TFrame::TFrame(TComponent* AOwner) : TWinControl(AOwner, &ControlWidget::Make)
{
    // It paints nothing, so what shows through it, and its colour, are its parent's.
    SetParentColor(true);
}

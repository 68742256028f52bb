#include "vcl/WindowWidget.h"
#include "vcl/Forms.h"

TFrame::TFrame(TComponent* AOwner) : TWinControl(AOwner, &WindowWidget::Make)
{
    // It paints nothing, so what shows through it, and its colour, are its parent's.
    SetParentColor(true);
}

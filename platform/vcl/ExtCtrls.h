#pragma once
#include "vcl/Controls.h"

// A container with a raised one-pixel bevel, filled with its colour.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);

protected:
    void Paint(QPainter& painter) const override;
};

enum TShapeType { stRectangle, stEllipse };

// A rectangle or an ellipse: outline in the pen's colour, inside in the
// brush's. Around an ellipse the parent shows through.
class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* AOwner);

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);
    TBrush& Brush() { return brush_; }
    const TBrush& Brush() const { return brush_; }
    TPen& Pen() { return pen_; }
    const TPen& Pen() const { return pen_; }

protected:
    void Paint(QPainter& painter) const override;

private:
    TShapeType shape_ = stRectangle;
    TBrush brush_;
    TPen pen_;
};

#include <QWidget>
#include <algorithm>

#include "vcl/ControlWidget.h"
#include "vcl/Controls.h"
#include "vcl/DeferredVisibility.h"
#include "vcl/EventDispatch.h"
#include "vcl/FontMapping.h"
#include "vcl/Menus.h"

namespace {

// Aligned controls keep the order in which they were aligned.
int nextAlignOrder = 0;

}  // namespace

TControl::TControl(TComponent* AOwner, WidgetFactory makeWidget) : TComponent(AOwner), widget_(makeWidget(*this))
{
    // Qt gives a new child widget a size of its own; a control starts empty.
    widget_->setGeometry(0, 0, 0, 0);
    widget_->hide();
    font_.OnChange = [this] {
        drawingFont_ = nullptr;
        FontChanged();
    };
}

TControl::~TControl()
{
    DeferredVisibility::Remove(*this);
    if (parent_ != nullptr) parent_->RemoveControl(this);
    delete widget_;
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_) return;
    if (parent_ != nullptr) parent_->RemoveControl(this);
    parent_ = parent;
    widget_->setParent(parent != nullptr ? parent->widget_ : nullptr);
    if (parent != nullptr) parent->InsertControl(this);
    ApplyGeometry();
    ApplyVisibility();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
    BoundsChanged();
    if (align_ != alNone && parent_ != nullptr) parent_->AlignControls();
}

void TControl::SetAlign(TAlign align)
{
    if (align == align_) return;
    align_ = align;
    alignOrder_ = ++nextAlignOrder;
    if (parent_ != nullptr) parent_->AlignControls();
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_) return;
    visible_ = visible;
    VisibilityChanged();
    if (align_ != alNone && parent_ != nullptr) parent_->AlignControls();
}

TColor TControl::Color() const { return parentColor_ && parent_ != nullptr ? parent_->Color() : color_; }

void TControl::SetColor(TColor color)
{
    color_ = color;
    parentColor_ = false;
    Invalidate();
}

void TControl::SetParentColor(bool parentColor)
{
    parentColor_ = parentColor;
    Invalidate();
}

void TControl::SetCaption(const AnsiString& caption)
{
    caption_ = caption;
    CaptionChanged();
}

void TControl::Invalidate() const { widget_->update(); }

QWidget* TControl::Widget() const
{
    DeferredVisibility::ApplyAll();
    return widget_;
}

const QtFont& TControl::DrawingFont() const
{
    if (drawingFont_ == nullptr) drawingFont_ = &QtFontOf(font_);
    return *drawingFont_;
}

void TControl::Paint(QPainter&) const {}

void TControl::ApplyGeometry() { widget_->setGeometry(left_, top_, std::max(0, width_), std::max(0, height_)); }

void TControl::ApplyVisibility() { widget_->setVisible(visible_ && parent_ != nullptr); }

void TControl::VisibilityChanged() { DeferredVisibility::Add(*this); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, QPoint position)
{
    if (!OnMouseDown) return;
    const TMouseEvent handler = OnMouseDown;
    DispatchEvent(this, [&] { handler(this, button, shift, position.x(), position.y()); });
}

void TControl::Click()
{
    if (!OnClick) return;
    const TNotifyEvent handler = OnClick;
    DispatchEvent(this, [&] { handler(this); });
}

void TControl::ContextPopup(QPoint globalPosition)
{
    if (popupMenu_ != nullptr) popupMenu_->Popup(globalPosition.x(), globalPosition.y());
}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner, &ControlWidget::Make) {}

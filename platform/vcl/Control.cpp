/*
 * Holds the state that controls share and passes on its changes. Setters ignore a value already in
 * force, store a new one, then call a hook such as BoundsChanged or CaptionChanged, or Invalidate.
 * Aligned controls also make the parent lay out its children again. Mouse presses and clicks reach
 * the program's handlers through DispatchEvent.
 */
#include <QWidget>

#include "vcl/Controls.h"
#include "vcl/EventDispatch.h"
#include "vcl/FontMapping.h"
#include "vcl/Menus.h"
#include "vcl/MouseRouting.h"

namespace {

// Aligned controls keep the order in which they were aligned.
int nextAlignOrder = 0;

}  // namespace

TControl::TControl(TComponent* AOwner) : TComponent(AOwner)
{
    // The kept Qt font is dropped before FontChanged, so an override that calls DrawingFont looks
    // it up again.
    font_.OnChange = [this] {
        drawingFont_ = nullptr;
        FontChanged();
    };
}

TControl::~TControl()
{
    Departs();
    if (parent_ != nullptr) parent_->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_) return;
    // A mouse press held within the control ends while the control still belongs to its old
    // parent.
    Departs();
    if (parent_ != nullptr) parent_->RemoveControl(this);
    parent_ = parent;
    if (parent != nullptr) parent->InsertControl(this);
    ParentChanged();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    // Taken before the fields change, so BoundsChanged can compare the old place with the new.
    const QRect oldBounds = BoundsRect();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    BoundsChanged(oldBounds);
    if (align_ != alNone && parent_ != nullptr) parent_->AlignControls();
}

void TControl::SetAlign(TAlign align)
{
    if (align == align_) return;
    align_ = align;
    // The counter serves all controls and only rises, so a control set to alNone and back gets a
    // higher number than before.
    alignOrder_ = ++nextAlignOrder;
    if (parent_ != nullptr) parent_->AlignControls();
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_) return;
    if (!visible) Departs();
    visible_ = visible;
    VisibilityChanged();
    if (align_ != alNone && parent_ != nullptr) parent_->AlignControls();
}

// The link to a former menu remains, without effect: Notification clears popupMenu_ only if the
// menu being freed is the current one.
void TControl::SetPopupMenu(TPopupMenu* popupMenu)
{
    popupMenu_ = popupMenu;
    if (popupMenu != nullptr) popupMenu->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == popupMenu_) popupMenu_ = nullptr;
}

TColor TControl::Color() const { return parentColor_ && parent_ != nullptr ? parent_->Color() : color_; }

void TControl::SetColor(TColor color)
{
    // While the parent's colour is in use, even an equal colour counts as a change, since setting
    // it gives the control a colour of its own.
    if (color == color_ && !parentColor_) return;
    color_ = color;
    parentColor_ = false;
    Invalidate();
}

void TControl::SetParentColor(bool parentColor)
{
    if (parentColor == parentColor_) return;
    parentColor_ = parentColor;
    Invalidate();
}

void TControl::SetCaption(const AnsiString& caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    CaptionChanged();
}

const QtFont& TControl::DrawingFont() const
{
    // Looked up at first use and kept until the font changes.
    if (drawingFont_ == nullptr) drawingFont_ = &QtFontOf(font_);
    return *drawingFont_;
}

void TControl::Departs() const { MouseRouting::EndPressWithin(*this); }

void TControl::Paint(QPainter&) const {}

QPoint TControl::FromGlobal(QPoint global) const
{
    if (parent_ == nullptr) return global;
    // With bounds starting at (10, 5), the parent's point (50, 40) becomes (40, 35) here.
    return parent_->Widget()->mapFromGlobal(global) - BoundsRect().topLeft();
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, QPoint position)
{
    if (!OnMouseDown) return;
    // A copy is called, so a handler that replaces OnMouseDown or frees the control does not
    // destroy the function still running.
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

#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <algorithm>

#include "vcl/Controls.h"
#include "vcl/WidgetControl.h"

namespace {

std::uint64_t NextPaintStamp()
{
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

TWinControl::TWinControl(TComponent* AOwner, WidgetFactory makeWidget)
    : TControl(AOwner), widget_(makeWidget(*this)), paintStamp_(NextPaintStamp())
{
    // Qt gives a new child widget a size of its own; a control starts empty.
    widget_->setGeometry(0, 0, 0, 0);
    widget_->hide();
}

TWinControl::~TWinControl()
{
    // While the children still have their parent and their windows.
    Departs();
    // While this is still a windowed control, which the parent keeps in its
    // order of Tab too.
    if (Parent() != nullptr) Parent()->RemoveControl(this);
    parent_ = nullptr;
    // The children belong to their owners, which free them; their windows too.
    for (TControl* child : controls_) {
        child->parent_ = nullptr;
        if (IsWindowed(*child)) static_cast<TWinControl*>(child)->widget_->setParent(nullptr);
    }
    dynamic_cast<WidgetControl&>(*widget_).ControlFreed();
}

QRect TWinControl::ClientRect() const { return widget_->rect(); }

QPoint TWinControl::FromGlobal(QPoint global) const { return widget_->mapFromGlobal(global); }

void TWinControl::InvalidateRect(const QRect& rect) const { widget_->update(rect); }

void TWinControl::Invalidate() const { widget_->update(); }

void TWinControl::BoundsChanged(const QRect&)
{
    ApplyGeometry();
    AlignControls();
}

void TWinControl::VisibilityChanged() { ApplyVisibility(); }

void TWinControl::ParentChanged()
{
    // A window set into another lies above the windows already there.
    widget_->setParent(Parent() != nullptr ? Parent()->widget_ : nullptr);
    ApplyGeometry();
    ApplyVisibility();
    OrderFocusChain();
}

void TWinControl::ApplyGeometry()
{
    widget_->setGeometry(Left(), Top(), std::max(0, Width()), std::max(0, Height()));
}

void TWinControl::ApplyVisibility() { widget_->setVisible(Visible() && Parent() != nullptr); }

void TWinControl::InsertControl(TControl* control)
{
    controls_.push_back(control);
    if (IsWindowed(*control)) tabList_.push_back(static_cast<TWinControl*>(control));
    if (control->align_ != alNone) AlignControls();
}

void TWinControl::RemoveControl(TControl* control)
{
    const auto found = std::find(controls_.begin(), controls_.end(), control);
    if (found == controls_.end()) return;
    controls_.erase(found);
    if (IsWindowed(*control)) {
        std::erase(tabList_, control);
    } else if (control->visible_) {
        InvalidateRect(control->BoundsRect());
    }
    if (control->align_ != alNone) AlignControls();
}

void TWinControl::PaintWindow(QPainter& painter, const QRegion& dirty) const
{
    // Qt paints what it was asked to; whatever changes next is new to it.
    paintStamp_ = NextPaintStamp();
    Paint(painter);
    for (const TControl* child : controls_) {
        if (!child->visible_ || IsWindowed(*child)) continue;
        const QRect bounds = child->BoundsRect();
        if (!dirty.intersects(bounds)) continue;
        // Piece by piece, each under a clip of one rectangle: a picture drawn
        // so is a straight copy, while under a clip of many rectangles Qt
        // hands it to its threads row by row and waits for them.
        for (const QRect& piece : dirty & bounds) {
            painter.save();
            painter.setClipRect(piece);
            painter.translate(bounds.topLeft());
            child->Paint(painter);
            painter.restore();
        }
    }
}

void TWinControl::AlignControls()
{
    if (aligning_) return;
    aligning_ = true;
    std::vector<TControl*> aligned;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(aligned),
                 [](const TControl* c) { return c->align_ != alNone && c->visible_; });
    std::stable_sort(aligned.begin(), aligned.end(),
                     [](const TControl* a, const TControl* b) { return a->alignOrder_ < b->alignOrder_; });

    // The client area: for a window that is its inside, without the frame.
    const int width = widget_->width();
    int top = 0;
    int bottom = widget_->height();
    for (TControl* c : aligned) {
        if (c->align_ != alTop) continue;
        c->SetBounds(0, top, width, c->height_);
        top += c->height_;
    }
    for (TControl* c : aligned) {
        if (c->align_ != alBottom) continue;
        bottom -= c->height_;
        c->SetBounds(0, bottom, width, c->height_);
    }
    for (TControl* c : aligned) {
        if (c->align_ == alClient) c->SetBounds(0, top, width, std::max(0, bottom - top));
    }
    aligning_ = false;
}

TControl* TWinControl::ControlAt(QPoint position)
{
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* child = *it;
        if (child->visible_ && !IsWindowed(*child) && child->BoundsRect().contains(position)) return child;
    }
    return this;
}

int TWinControl::TabOrder() const
{
    if (Parent() == nullptr) return -1;
    const std::vector<TWinControl*>& list = Parent()->tabList_;
    const auto found = std::find(list.begin(), list.end(), this);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void TWinControl::SetTabOrder(int tabOrder)
{
    const int current = TabOrder();
    if (current < 0) return;
    std::vector<TWinControl*>& list = Parent()->tabList_;
    const int place = std::clamp(tabOrder, 0, static_cast<int>(list.size()) - 1);
    if (place == current) return;
    list.erase(list.begin() + current);
    list.insert(list.begin() + place, this);
    OrderFocusChain();
}

void TWinControl::OrderFocusChain()
{
    const TWinControl* root = this;
    while (root->Parent() != nullptr) root = root->Parent();
    std::vector<QWidget*> chain;
    root->AppendFocusables(chain);
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TWinControl::AppendFocusables(std::vector<QWidget*>& chain) const
{
    if (widget_->focusPolicy() & Qt::TabFocus) chain.push_back(widget_);
    for (const TWinControl* child : tabList_) child->AppendFocusables(chain);
}

#include <QWidget>
#include <algorithm>

#include "vcl/Controls.h"

TWinControl::~TWinControl()
{
    // The children's widgets belong to the children, which their owners free.
    for (TControl* child : controls_) {
        child->parent_ = nullptr;
        child->widget_->setParent(nullptr);
    }
}

void TWinControl::InsertControl(TControl* control)
{
    controls_.push_back(control);
    if (dynamic_cast<TWinControl*>(control) != nullptr) {
        control->widget_->raise();
    } else {
        const auto firstWindowed = std::find_if(controls_.begin(), controls_.end(), [](const TControl* c) {
            return dynamic_cast<const TWinControl*>(c) != nullptr;
        });
        if (firstWindowed != controls_.end()) control->widget_->stackUnder((*firstWindowed)->widget_);
    }
    if (control->align_ != alNone) AlignControls();
}

void TWinControl::RemoveControl(TControl* control)
{
    const auto found = std::find(controls_.begin(), controls_.end(), control);
    if (found == controls_.end()) return;
    controls_.erase(found);
    if (control->align_ != alNone) AlignControls();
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

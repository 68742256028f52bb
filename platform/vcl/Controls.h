#pragma once
#include <QPoint>
#include <vector>

#include "rtl/AnsiString.h"
#include "vcl/Component.h"
#include "vcl/Events.h"
#include "vcl/Graphics.h"

class QPainter;
class QWidget;
class TPopupMenu;
class TWinControl;
struct QtFont;

enum TAlign { alNone, alTop, alBottom, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };

// A visible piece of a window. The object holds the properties; its Qt widget
// reads them when it paints and turns Qt's input into the events below.
class TControl : public TComponent {
public:
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    // Within one parent, later controls paint over earlier ones.
    void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    void SetBounds(int left, int top, int width, int height);

    // Aligned controls share out the parent's area in the order they were aligned.
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    // A hidden control paints nothing and receives no mouse event.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // With ParentColor the parent's colour; setting a colour ends ParentColor.
    TColor Color() const;
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }

    AnsiString Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);

    // Opens at the mouse position on a right click.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* popupMenu) { popupMenu_ = popupMenu; }

    // After a left press and release on this control.
    TNotifyEvent OnClick;
    // A press of any button, at a position relative to this control.
    TMouseEvent OnMouseDown;

    // The Qt widget, every waiting visibility change applied first (see
    // DeferredVisibility.h).
    QWidget* Widget() const;

protected:
    using WidgetFactory = QWidget* (*)(TControl& control);
    TControl(TComponent* AOwner, WidgetFactory makeWidget);

    // Asks for a repaint.
    void Invalidate() const;

    // The widget as it stands, a visibility change perhaps still waiting: for
    // the layer's own drawing and sizing.
    QWidget* WidgetAsIs() const { return widget_; }
    // The Qt font of Font(), looked up again only once Font() has changed.
    const QtFont& DrawingFont() const;

    virtual void Paint(QPainter& painter) const;
    virtual void ApplyGeometry();
    virtual void ApplyVisibility();
    // Plain controls leave the widget to DeferredVisibility.
    virtual void VisibilityChanged();
    virtual void BoundsChanged() {}
    virtual void CaptionChanged() { Invalidate(); }
    virtual void FontChanged() { Invalidate(); }

    // Input from the widget.
    void MouseDown(TMouseButton button, TShiftState shift, QPoint position);
    void Click();
    void ContextPopup(QPoint globalPosition);

private:
    friend class TWinControl;
    friend class ControlWidget;
    friend class BitBtnWidget;
    friend class DeferredVisibility;

    QWidget* widget_ = nullptr;
    TWinControl* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TAlign align_ = alNone;
    int alignOrder_ = 0;
    bool visible_ = true;
    bool visibilityWaiting_ = false;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    TFont font_;
    mutable const QtFont* drawingFont_ = nullptr;
    AnsiString caption_;
    TPopupMenu* popupMenu_ = nullptr;
};

// A control that can hold others. Windowed controls lie above the painted
// controls of their parent.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }

protected:
    using TControl::TControl;

    void BoundsChanged() override { AlignControls(); }
    void AlignControls();

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    std::vector<TControl*> controls_;
    bool aligning_ = false;
};

// A control painted on its parent, with no window of its own.
class TGraphicControl : public TControl {
protected:
    explicit TGraphicControl(TComponent* AOwner);
};

#pragma once
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

#include "rtl/AnsiString.h"
#include "vcl/Component.h"
#include "vcl/Events.h"
#include "vcl/Graphics.h"

// The controls of a window, built as on the class library the program is
// written for:
// - Windowed controls (TForm, TFrame, TPanel, TBitBtn) each have one Qt
//   widget; Qt's parent links mirror their Parent property.
// - Graphic controls (TLabel, TShape, TSpeedButton) have none. The windowed
//   control that is their parent paints them in its own paint event, in
//   painting order (later over earlier), each clipped to its bounds, below
//   its windowed children. A change to one repaints its rectangle of the
//   parent only.
// - Mouse input that Qt delivers to a window goes to the topmost visible
//   graphic child of the windowed control under the pointer, otherwise to
//   that control itself, and becomes OnMouseDown, OnClick and the popup menu
//   there; after a left press that control keeps the mouse until the left
//   button comes up (see MouseRouting.h).

class QPainter;
class QRegion;
class QWidget;
class TPopupMenu;
class TWinControl;
struct QtFont;

enum TAlign { alNone, alTop, alBottom, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };

// A visible piece of a window. The object holds the properties; painting and
// input read them.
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
    // Left, Top, Width and Height as a rectangle of the parent.
    QRect BoundsRect() const { return {left_, top_, width_, height_}; }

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

    // Opens at the mouse position on a right click; null again once the menu is freed.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* popupMenu);

    // After a left press and release on this control.
    TNotifyEvent OnClick;
    // A press of any button, at a position relative to this control.
    TMouseEvent OnMouseDown;

protected:
    explicit TControl(TComponent* AOwner);

    void Notification(TComponent* AComponent, TOperation Operation) override;

    // Asks for a repaint of the whole control.
    virtual void Invalidate() const = 0;
    // The Qt font of Font(), looked up again only once Font() has changed.
    const QtFont& DrawingFont() const;

    // Paints the control with (0, 0) at its top left corner.
    virtual void Paint(QPainter& painter) const;
    virtual void BoundsChanged(const QRect& oldBounds) = 0;
    virtual void VisibilityChanged() = 0;
    virtual void ParentChanged() = 0;
    virtual void CaptionChanged() { Invalidate(); }
    virtual void FontChanged() { Invalidate(); }

    // How the second press of a double click comes: with ssDouble and no
    // click, as a press of its own, or with ssDouble and still a click.
    enum class SecondPress { Double, Plain, DoubleThatClicks };
    virtual SecondPress SecondPressOfDoubleClick() const { return SecondPress::Double; }
    // A press, at a position relative to this control.
    virtual void MouseDown(TMouseButton button, TShiftState shift, QPoint position);
    // While the left button is held after a press on this control: whether
    // the pointer is over it. Up again once the press ends, cut short too.
    virtual void ShowHeldDown(bool) {}
    void Click();
    void ContextPopup(QPoint globalPosition);

    // The area that a release must fall in to click, relative to this control.
    virtual QRect ClientRect() const { return {0, 0, width_, height_}; }
    // A point of the screen relative to this control.
    virtual QPoint FromGlobal(QPoint global) const;

private:
    friend class TWinControl;
    friend class BitBtnWidget;
    friend class MouseRouting;

    // Every way a control leaves the place where the pointer found it passes
    // here: freed, hidden or given another parent, itself or a control that
    // holds it. A press held there ends.
    void Departs() const;

    TWinControl* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TAlign align_ = alNone;
    int alignOrder_ = 0;
    bool visible_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    TFont font_;
    mutable const QtFont* drawingFont_ = nullptr;
    AnsiString caption_;
    TPopupMenu* popupMenu_ = nullptr;
};

// A control with a window of its own, which can hold others.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }

    // Its window.
    QWidget* Widget() const { return widget_; }

    // Its place in the parent's order of Tab, from 0. A new child comes
    // last; taking another place moves the others up or down one, and a place
    // past the end is the last. Without a parent there is no order: -1, and
    // setting it does nothing.
    int TabOrder() const;
    void SetTabOrder(int tabOrder);

    // Asks for a repaint of a rectangle of this control: where a graphic
    // child changed.
    void InvalidateRect(const QRect& rect) const;

    // The topmost visible graphic child at a point of this control, or this.
    TControl* ControlAt(QPoint position);

protected:
    using WidgetFactory = QWidget* (*)(TWinControl& control);
    TWinControl(TComponent* AOwner, WidgetFactory makeWidget);

    void Invalidate() const override;
    void BoundsChanged(const QRect& oldBounds) override;
    void VisibilityChanged() override;
    void ParentChanged() override;
    QRect ClientRect() const override;
    QPoint FromGlobal(QPoint global) const override;
    // Places and shows the window as the properties say.
    virtual void ApplyGeometry();
    virtual void ApplyVisibility();
    void AlignControls();

private:
    friend class TControl;
    friend class TGraphicControl;
    friend class WindowWidget;
    // From the window: paints this control, then its graphic children.
    void PaintWindow(QPainter& painter, const QRegion& dirty) const;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    // Qt's focus chain of the whole window, in the windows' orders of Tab.
    void OrderFocusChain();
    void AppendFocusables(std::vector<QWidget*>& chain) const;
    // Windowed children have windows of their own: Qt paints them and hands them their input.
    static bool IsWindowed(const TControl& control) { return dynamic_cast<const TWinControl*>(&control) != nullptr; }

    QWidget* widget_ = nullptr;
    std::vector<TControl*> controls_;
    // The windowed children in their order of Tab.
    std::vector<TWinControl*> tabList_;
    bool aligning_ = false;
    // Drawn anew at every paint from one count for all windows, so that no
    // two paints of any windows, freed ones included, share one.
    mutable std::uint64_t paintStamp_;
};

// A control painted on its parent, with no window of its own.
class TGraphicControl : public TControl {
protected:
    using TControl::TControl;

    void Invalidate() const override;
    void BoundsChanged(const QRect& oldBounds) override;
    void VisibilityChanged() override;
    void ParentChanged() override { Invalidate(); }

private:
    // Asks the parent's window to repaint the bounds, unless it was asked for
    // them as they are and has not painted since.
    void AskRepaint() const;

    // The parent's paint stamp when the bounds were last asked for: Qt has the
    // rectangle pending until that window paints.
    mutable std::uint64_t askedAt_ = 0;
};

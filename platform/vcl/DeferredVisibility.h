#pragma once

class TControl;

// Hiding or showing a Qt widget is costly (Qt works out again what its parent
// must repaint), and drawing a month hides every day cell only to show most of
// them again. So a control's widget takes up its Visible property lazily: the
// controls whose Visible changed wait here, and their widgets are brought in
// line before anything could tell: before input reaches a window, before a
// window repaints or is exposed, on Widget(), and when a window is shown. A
// change also asks its window to repaint, which brings it in line on the event
// loop's next turn.
class DeferredVisibility {
public:
    static void Add(TControl& control);
    static void Remove(TControl& control);
    static void ApplyAll();
};

#pragma once

// Where the program's window first shows its own colours on a screen without
// a window manager: the client area stands where the form places its window,
// the calendar 224 and 14 pixels into it. One probe on the pink header, one
// on the blue strip at the bottom: both are there only once the whole frame
// has been painted. The reference programs show the same colours at the same
// points, so that one method times them all.
struct WindowPlace {
    int left, top, width, height;
};
inline constexpr WindowPlace kProgramWindow{192, 127, 935, 517};

// A probe point within the window's client area and the colour it shows once painted.
struct Probe {
    int x, y;
    unsigned rgb;
};
inline constexpr int kFrameLeft = 224, kFrameTop = 14;
inline constexpr Probe kHeader{kFrameLeft + 395, kFrameTop + 46, 0xFACDC0};
inline constexpr Probe kStrip{kFrameLeft + 300, kFrameTop + 445, 0x004080};
inline constexpr Probe kProbes[] = {kHeader, kStrip};

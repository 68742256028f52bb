#pragma once
#include "vcl/Graphics.h"

// The button pictures, drawn by the program so that no image files ship.
// Arrows: 35 x 35, a blue disc with a white arrow, white corners (the
// transparent colour). Tick and cross: 24 x 24 on silver, the transparent colour.
TBitmap MakeUpArrowPicture();
TBitmap MakeDownArrowPicture();
TBitmap MakeTickPicture();
TBitmap MakeCrossPicture();

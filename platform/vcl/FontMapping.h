#pragma once
#include <QFont>

#include "vcl/Graphics.h"

// The design's font names stand for fonts this system may lack; each maps to
// an installed free font. Needs the Qt application; start-up calls it.
void InstallFontMapping();

// A pixel-sized Qt font for the program's font.
QFont ToQFont(const TFont& font);

#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <unordered_map>

#include "vcl/Graphics.h"

// The design's font names stand for fonts this system may lack; each maps to
// an installed free font. Needs the Qt application; start-up calls it before
// any font is looked up.
void InstallFontMapping();

// A Qt font together with its metrics.
struct QtFont {
    explicit QtFont(const QFont& qtFont) : font(qtFont), metrics(qtFont) {}
    QFont font;
    QFontMetrics metrics;

    // A text as Qt draws it and its width in this font. Converting and
    // measuring cost more than drawing, and a window shows the same few
    // texts again and again, so each is done once.
    struct MeasuredText {
        QString text;
        int width = 0;
    };
    const MeasuredText& Measured(const AnsiString& text) const;

private:
    mutable std::unordered_map<AnsiString, MeasuredText> measured_;
};

// The pixel-sized Qt font for the program's font. Each distinct font is made
// once and kept for the rest of the run, as a fresh QFont has to find its font
// engine again; the reference stays valid as long.
const QtFont& QtFontOf(const TFont& font);

QFont ToQFont(const TFont& font);

#include "vcl/FontMapping.h"

#include <QHash>
#include <algorithm>
#include <compare>
#include <cstdlib>
#include <map>

#include "vcl/QtText.h"

namespace {

QHash<QString, QString>& FamilyOfName()
{
    static QHash<QString, QString> families;
    return families;
}

// What the Qt font is made from; the charset and colour play no part.
struct FontKey {
    AnsiString name;
    int height;
    bool bold;
    bool italic;
    auto operator<=>(const FontKey&) const = default;
};

QFont MakeQFont(const FontKey& key)
{
    const QString name = ToQString(key.name);
    QFont result(FamilyOfName().value(name, name));
    // A positive height counts the internal leading too; Qt has only the
    // character height, which serves for both.
    result.setPixelSize(std::max(1, std::abs(key.height)));
    result.setBold(key.bold);
    result.setItalic(key.italic);
    // The Ming face of a Traditional Chinese desktop draws its small sizes from
    // bitmaps: one-pixel strokes in the text's full colour. Smoothed, the free
    // Ming font's thin strokes fade to a paler colour; unsmoothed it looks alike.
    if (name == QStringLiteral("細明體")) result.setStyleStrategy(QFont::NoAntialias);
    return result;
}

}  // namespace

void InstallFontMapping()
{
    // The fonts the set-up installs, and only those, so that the window looks
    // the same on every machine, whatever else it has.
    FamilyOfName() = {
        {QStringLiteral("細明體"), QStringLiteral("AR PL UMing TW")},
        {QStringLiteral("微軟正黑體"), QStringLiteral("WenQuanYi Micro Hei")},
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")},
    };
}

const QtFont& QtFontOf(const TFont& font)
{
    // Never freed: at exit Qt's own font caches may go first.
    static auto* const made = new std::map<FontKey, QtFont>;
    FontKey key{font.Name(), font.Height(), font.Style().Contains(fsBold), font.Style().Contains(fsItalic)};
    auto found = made->find(key);
    if (found == made->end()) found = made->emplace(key, QtFont(MakeQFont(key))).first;
    return found->second;
}

const QtFont::MeasuredText& QtFont::Measured(const AnsiString& text) const
{
    // A bound, for a label whose text never repeats; references handed out
    // before are used at once, never kept.
    constexpr std::size_t kMostKept = 4096;
    auto found = measured_.find(text);
    if (found != measured_.end()) return found->second;
    if (measured_.size() >= kMostKept) measured_.clear();
    const QString qtText = ToQString(text);
    return measured_.emplace(text, MeasuredText{qtText, metrics.horizontalAdvance(qtText)}).first->second;
}

QFont ToQFont(const TFont& font) { return QtFontOf(font).font; }

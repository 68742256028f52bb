#include "vcl/FontMapping.h"

#include <QFontDatabase>
#include <QHash>
#include <algorithm>
#include <cstdlib>

#include "vcl/QtText.h"

namespace {

QHash<QString, QString>& FamilyOfName()
{
    static QHash<QString, QString> families;
    return families;
}

}  // namespace

void InstallFontMapping()
{
    const QString sansCjk = QFontDatabase::hasFamily(QStringLiteral("Noto Sans CJK TC"))
                                ? QStringLiteral("Noto Sans CJK TC")
                                : QStringLiteral("WenQuanYi Micro Hei");
    FamilyOfName() = {
        {QStringLiteral("細明體"), QStringLiteral("AR PL UMing TW")},
        {QStringLiteral("微軟正黑體"), sansCjk},
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")},
    };
}

QFont ToQFont(const TFont& font)
{
    const QString name = ToQString(font.Name());
    QFont result(FamilyOfName().value(name, name));
    // A positive height counts the internal leading too; Qt has only the
    // character height, which serves for both.
    result.setPixelSize(std::max(1, std::abs(font.Height())));
    result.setBold(font.Style().Contains(fsBold));
    result.setItalic(font.Style().Contains(fsItalic));
    // The Ming face of a Traditional Chinese desktop draws its small sizes from
    // bitmaps: one-pixel strokes in the text's full colour. Smoothed, the free
    // Ming font's thin strokes fade to a paler colour; unsmoothed it looks alike.
    if (name == QStringLiteral("細明體")) result.setStyleStrategy(QFont::NoAntialias);
    return result;
}

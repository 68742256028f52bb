/*
 * Both directions pass through UTF-8, which is what QString's std::string conversions use.
 */
#include "vcl/QtText.h"

#include "rtl/Cp950.h"

QString ToQString(const AnsiString& text) { return QString::fromStdString(Cp950ToUtf8Substituting(text)); }

AnsiString FromQString(const QString& text) { return Cp950FromUtf8Substituting(text.toStdString()); }

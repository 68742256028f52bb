#include "vcl/QtText.h"

#include "rtl/Cp950.h"

QString ToQString(const AnsiString& text) { return QString::fromStdString(Cp950ToUtf8(text)); }

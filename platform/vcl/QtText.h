#pragma once
#include <QString>

#include "rtl/AnsiString.h"

// The one way between the program's code page 950 texts and Qt's.
QString ToQString(const AnsiString& text);
AnsiString FromQString(const QString& text);

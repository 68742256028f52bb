#pragma once
#include <QString>

#include "rtl/AnsiString.h"

// The one way between the program's code page 950 texts and Qt's. Neither
// throws: text crosses while Qt delivers events, where nothing may escape.
// What one side lacks arrives as a substitute: U+FFFD in Qt, '?' in Big5.
QString ToQString(const AnsiString& text);
AnsiString FromQString(const QString& text);

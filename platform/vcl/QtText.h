#pragma once
#include <QString>

#include "rtl/AnsiString.h"

// The one way from the program's code page 950 texts to Qt.
QString ToQString(const AnsiString& text);

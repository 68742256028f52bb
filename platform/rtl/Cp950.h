#pragma once
#include <string>
#include <string_view>

#include "rtl/AnsiString.h"

// The two ways across code page 950. Literals are written in UTF-8 and turned
// into Big5 once with Cp950FromUtf8; Cp950ToUtf8 serves only where text leaves
// the program (drawing, Qt, test output). Both throw EConvertError on a
// character that has no counterpart.
AnsiString Cp950FromUtf8(std::string_view utf8);
std::string Cp950ToUtf8(std::string_view cp950);

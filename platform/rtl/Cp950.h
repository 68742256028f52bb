#pragma once
#include <string>
#include <string_view>

#include "rtl/AnsiString.h"

// The ways across code page 950. Literals are written in UTF-8 and turned
// into Big5 once with Cp950FromUtf8; Cp950ToUtf8 serves callers that must
// learn when bytes are no Big5 text (the tests' printer). These two throw
// EConvertError on a character that has no counterpart.
AnsiString Cp950FromUtf8(std::string_view utf8);
std::string Cp950ToUtf8(std::string_view cp950);

// Where text crosses to the window system and back (drawing, menus, titles,
// names from the system), nothing may fail: these never throw. Toward UTF-8
// each byte that begins no Big5 character becomes U+FFFD and the next byte is
// read afresh; toward Big5 each character that Big5 lacks becomes one '?'.
std::string Cp950ToUtf8Substituting(std::string_view cp950);
AnsiString Cp950FromUtf8Substituting(std::string_view utf8);

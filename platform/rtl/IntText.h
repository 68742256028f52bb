#pragma once
#include <string_view>

#include "rtl/AnsiString.h"

// Decimal text to a signed 32-bit integer: optional blanks, an optional sign
// and digits, nothing else. Anything else raises EConvertError.
int StrToInt(std::string_view text);
int StrToIntDef(std::string_view text, int defaultValue);

AnsiString IntToStr(int value);

// One integer formatted by a pattern of the form "%d" or "%.Nd" (at least N
// digits, zero-filled), e.g. FormatInt("%.4d", 7) == "0007". Other patterns
// raise EConvertError.
AnsiString FormatInt(std::string_view pattern, int value);

#pragma once
#include <string>

#include "rtl/AnsiString.h"

// A code page 950 text as readable UTF-8 for assertion messages; bytes that
// are not code page 950 show as \xNN.
std::string Readable(const AnsiString& cp950);

#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "rtl/AnsiString.h"
#include "rtl/Cp950.h"

// A table of texts written in UTF-8, converted to code page 950 in one go.
template <std::size_t N>
std::array<AnsiString, N> Cp950Table(const std::string_view (&utf8)[N])
{
    std::array<AnsiString, N> texts;
    for (std::size_t i = 0; i < N; ++i) texts[i] = Cp950FromUtf8(utf8[i]);
    return texts;
}

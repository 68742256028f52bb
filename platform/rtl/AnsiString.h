#pragma once
#include <string>

// The program's texts: code page 950 (Big5) bytes. Lengths, searches and
// "the first two bytes" work on bytes, two to a Chinese character.
using AnsiString = std::string;

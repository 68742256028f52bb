/*
 * Converts code page 950 text to UTF-8, and falls back to an escaped ASCII rendering when the
 * conversion throws.
 */
#include "support/Cp950Printer.h"

#include <cstdio>

#include "rtl/Cp950.h"
#include "rtl/Exceptions.h"

std::string Readable(const AnsiString& cp950)
{
    try {
        return Cp950ToUtf8(cp950);
    } catch (const EConvertError&) {
        // One bad byte escapes the whole text, so valid double-byte characters beside it turn into
        // \xNN as well.
        std::string escaped;
        for (const unsigned char byte : cp950) {
            if (byte >= 0x20 && byte < 0x7F) {
                escaped += static_cast<char>(byte);
            } else {
                // Backslash, x, two digits and the terminator make five.
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                escaped += hex;
            }
        }
        return escaped;
    }
}

/*
 * Converts between decimal text and int without regard to locale. Both reading functions rest on
 * ParseInt, which reports failure through its result: StrToInt turns that into an exception,
 * StrToIntDef into the caller's default. FormatInt checks its pattern before it writes a digit.
 */
#include "rtl/IntText.h"

#include <charconv>
#include <limits>

#include "rtl/Exceptions.h"

namespace {

// Leaves value untouched on failure. Blanks are skipped only in front, so " 12" is read and "12 "
// is refused.
bool ParseInt(std::string_view text, int& value)
{
    size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    text.remove_prefix(pos);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    long long magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // from_chars takes a minus of its own, so "--5" yields -5 here and is refused by the sign
    // test; "12x" fails because end stops at the x.
    if (ec != std::errc() || end != text.data() + text.size() || magnitude < 0) return false;
    // Negated in 64 bits, so -2147483648 is accepted although its magnitude does not fit an int.
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue < std::numeric_limits<int>::min() || signedValue > std::numeric_limits<int>::max()) {
        return false;
    }
    value = static_cast<int>(signedValue);
    return true;
}

}  // namespace

int StrToInt(std::string_view text)
{
    int value = 0;
    if (!ParseInt(text, value)) {
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    }
    return value;
}

int StrToIntDef(std::string_view text, int defaultValue)
{
    int value = 0;
    return ParseInt(text, value) ? value : defaultValue;
}

AnsiString IntToStr(int value) { return std::to_string(value); }

AnsiString FormatInt(std::string_view pattern, int value)
{
    // Only "%d" and "%.Nd": the patterns the program uses, nothing that could
    // read past the one argument.
    int precision = 1;
    if (pattern.size() >= 4 && pattern.substr(0, 2) == "%." && pattern.back() == 'd') {
        // Drops "%." and the final d: of "%.4d", 4 - 3 = 1 character is left, the "4".
        const std::string_view digits = pattern.substr(2, pattern.size() - 3);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
        if (ec != std::errc() || end != digits.data() + digits.size() || precision > 32) {
            throw EConvertError("Format '" + std::string(pattern) + "' invalid");
        }
    } else if (pattern != "%d") {
        throw EConvertError("Format '" + std::string(pattern) + "' invalid");
    }
    // What "%.*d" gives, without the cost of printf: at least precision
    // digits, zeros in front, the sign before them.
    char digits[16];
    // Widened before negating, since the lowest int has no positive counterpart.
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, magnitude);
    std::size_t count = static_cast<std::size_t>(end - digits);
    // As with printf, "%.0d" prints zero as no digits at all.
    if (precision == 0 && value == 0) count = 0;
    AnsiString out;
    if (value < 0) out += '-';
    // For -7 with "%.4d", count is 1, so three zeros follow the minus and the result is -0007.
    if (static_cast<std::size_t>(precision) > count) out.append(static_cast<std::size_t>(precision) - count, '0');
    out.append(digits, count);
    return out;
}

#include "rtl/Cp950.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "rtl/Exceptions.h"

namespace {

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

using Converter = std::unique_ptr<void, IconvCloser>;

// Opening a converter costs more than most conversions, so each direction's
// is opened once per thread and kept.
iconv_t Open(Converter& kept, const char* to, const char* from)
{
    if (!kept) {
        iconv_t raw = iconv_open(to, from);
        if (raw == reinterpret_cast<iconv_t>(-1)) {
            throw EConvertError(std::string("No conversion from ") + from + " to " + to);
        }
        kept.reset(raw);
    }
    iconv_t cd = static_cast<iconv_t>(kept.get());
    // Back to the initial state, whatever a failed conversion left.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return cd;
}

iconv_t ToCp950()
{
    thread_local Converter kept;
    return Open(kept, "CP950", "UTF-8");
}

iconv_t ToUtf8()
{
    thread_local Converter kept;
    return Open(kept, "UTF-8", "CP950");
}

// What stands in for the bytes at the start of the rest that iconv could not
// convert, and how many of them it covers.
struct StandIn {
    std::string_view text;
    std::size_t covers;
};

template <class StandInFor>
std::string Convert(iconv_t cd, std::string_view text, StandInFor standInFor)
{
    // Either way a character, or a substitute, takes at most four times as
    // many bytes, so iconv never runs out of room.
    std::string out(text.size() * 4, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    // Fails on a character without a counterpart (EILSEQ) or one cut off at
    // the end (EINVAL); either way a stand-in takes its place and iconv goes on.
    while (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
        const StandIn stand = standInFor(std::string_view(in, inLeft));
        std::memcpy(outPtr, stand.text.data(), stand.text.size());
        outPtr += stand.text.size();
        outLeft -= stand.text.size();
        in += stand.covers;
        inLeft -= stand.covers;
    }
    out.resize(out.size() - outLeft);
    return out;
}

std::string ConvertStrictly(iconv_t cd, std::string_view text, const char* from, const char* to)
{
    return Convert(cd, text, [&](std::string_view) -> StandIn {
        throw EConvertError(std::string("Text cannot be converted from ") + from + " to " + to);
    });
}

// The bytes of the UTF-8 character the text begins with; of a malformed one,
// those up to the first that does not continue it.
std::size_t Utf8CharacterLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t wanted = lead >= 0xF8 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t length = 1;
    while (length < wanted && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

}  // namespace

AnsiString Cp950FromUtf8(std::string_view utf8) { return ConvertStrictly(ToCp950(), utf8, "UTF-8", "CP950"); }

std::string Cp950ToUtf8(std::string_view cp950) { return ConvertStrictly(ToUtf8(), cp950, "CP950", "UTF-8"); }

std::string Cp950ToUtf8Substituting(std::string_view cp950)
{
    // One byte at a time, so that what follows a stray lead byte still shows.
    return Convert(ToUtf8(), cp950, [](std::string_view) { return StandIn{"\xEF\xBF\xBD", 1}; });
}

AnsiString Cp950FromUtf8Substituting(std::string_view utf8)
{
    return Convert(ToCp950(), utf8, [](std::string_view rest) { return StandIn{"?", Utf8CharacterLength(rest)}; });
}

#include "rtl/Cp950.h"

#include <iconv.h>

#include <cerrno>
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

std::string Convert(Converter& kept, const char* to, const char* from, std::string_view text)
{
    iconv_t raw = Open(kept, to, from);

    // Either way a character takes at most four times as many bytes.
    std::string out(text.size() * 4, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    if (iconv(raw, &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
        throw EConvertError(std::string("Text cannot be converted from ") + from + " to " + to);
    }
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

AnsiString Cp950FromUtf8(std::string_view utf8)
{
    thread_local Converter toCp950;
    return Convert(toCp950, "CP950", "UTF-8", utf8);
}

std::string Cp950ToUtf8(std::string_view cp950)
{
    thread_local Converter toUtf8;
    return Convert(toUtf8, "UTF-8", "CP950", cp950);
}

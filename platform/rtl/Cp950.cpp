#include "rtl/Cp950.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

#include "rtl/Exceptions.h"

namespace {

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

std::string Convert(const char* to, const char* from, std::string_view text)
{
    iconv_t raw = iconv_open(to, from);
    if (raw == reinterpret_cast<iconv_t>(-1)) {
        throw EConvertError(std::string("No conversion from ") + from + " to " + to);
    }
    std::unique_ptr<void, IconvCloser> cd(raw);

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

AnsiString Cp950FromUtf8(std::string_view utf8) { return Convert("CP950", "UTF-8", utf8); }

std::string Cp950ToUtf8(std::string_view cp950) { return Convert("UTF-8", "CP950", cp950); }

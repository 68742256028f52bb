#include "vcl/Graphics.h"

namespace {

constexpr std::uint32_t kSystemColorFlag = 0xFF000000;

}  // namespace

QColor ColorToQColor(TColor color)
{
    const auto bits = static_cast<std::uint32_t>(color);
    if ((bits & kSystemColorFlag) == kSystemColorFlag) {
        // The two system colours the program uses, as a default desktop shows them.
        if (color == clBtnFace) return QColor(240, 240, 240);
        return QColor(0, 0, 0);
    }
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

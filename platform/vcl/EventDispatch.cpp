#include "vcl/EventDispatch.h"

#include <utility>

namespace {

ExceptionHandling& Handling()
{
    static ExceptionHandling handling;
    return handling;
}

}  // namespace

void SetExceptionHandling(ExceptionHandling handling) { Handling() = std::move(handling); }

bool DispatchEvent(TObject* sender, const std::function<void()>& handler)
{
    if (!Handling()) {
        handler();
        return true;
    }
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        Handling()(sender, error);
        return false;
    }
}

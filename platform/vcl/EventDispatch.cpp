/*
 * Keeps the installed exception handling in one function-local static, which DispatchEvent
 * consults on each call, so a new handling applies from the next exception on.
 */
#include "vcl/EventDispatch.h"

#include <utility>

#include "rtl/Cp950.h"
#include "rtl/Exceptions.h"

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
    // Tested first because calling an empty std::function would itself throw, hiding the handler's
    // own exception.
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
    } catch (...) {
        // Nothing may cross Qt's event loop; what carries no message gets a plain one.
        static const Exception unknown(Cp950FromUtf8("程式發生無法辨識的錯誤。"));
        Handling()(sender, unknown);
        return false;
    }
}

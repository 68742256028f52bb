#include "vcl/EventDispatch.h"

#include <exception>

#include "vcl/Forms.h"

bool DispatchEvent(TObject* sender, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        Application->HandleException(sender, error);
        return false;
    }
}

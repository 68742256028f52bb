#pragma once
#include <exception>
#include <functional>

#include "vcl/Component.h"

// Every call into the program's event handlers goes through here. An
// exception the handler lets escape goes to the exception handling, with the
// sender, and the program goes on; the result then is false. What is thrown
// that is no std::exception arrives as an Exception with a plain message.
bool DispatchEvent(TObject* sender, const std::function<void()>& handler);

// Start-up sets the handling to the application object's. Until then an
// escaping exception is not caught.
using ExceptionHandling = std::function<void(TObject* Sender, const std::exception& E)>;
void SetExceptionHandling(ExceptionHandling handling);

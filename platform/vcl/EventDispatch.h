#pragma once
#include <functional>

#include "vcl/Component.h"

// Every call into the program's event handlers goes through here. An
// exception the handler lets escape goes to Application->HandleException with
// the sender, and the program goes on; the result then is false.
bool DispatchEvent(TObject* sender, const std::function<void()>& handler);

#pragma once
#include "rtl/AnsiString.h"

// A modal box with the text and one OK button, titled with the application's
// title and centred on the screen; returns when dismissed.
void ShowMessage(const AnsiString& text);

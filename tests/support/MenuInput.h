#pragma once
#include "vcl/Menus.h"

// Chooses an item of the open popup menu by real clicks on the menus'
// windows, opening the submenus on the way to it.
void ChooseMenuItem(TPopupMenu& popup, TMenuItem& item);

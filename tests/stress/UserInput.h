#pragma once
#include "app/Unit1.h"
#include "stress/UserEvent.h"

// Carries out the event on the shown form as a user does it: clicks on the
// arrows and "今天", right clicks that open a popup and clicks on its items,
// clicks of any button at a place of the grid.
void Deliver(TForm1& form, const UserEvent& event);

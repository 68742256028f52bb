#include "calendar/F_Calendar.h"

// The closing host form leaves the application's ownership; closing the main
// form still ends the program.
void Tframe_Calendar::DetachForm(TObject* Sender) { Application->RemoveComponent(ObjectAs<TForm>(Sender)); }

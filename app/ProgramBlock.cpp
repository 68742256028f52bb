/*
 * Form1 is filled by CreateForm before Run, so the window exists when the event loop starts.
 */
#include "app/ProgramBlock.h"

#include "app/Unit1.h"

void ProgramBlock()
{
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
}

#pragma once

// Starts the window layer: switches off Qt's scaling so that one pixel is one
// pixel, makes the Qt application, sets the fonts and makes Application. Both
// the program and the tests start here. The program takes no command line:
// Qt sees only the program's path, its file name the default title. Qt's
// environment variables still apply.
//
// Qt ends the process when it can start on no display, whatever its settings
// chose. With reportNoDisplay given, the process then ends with status 1 as
// it does without a display: the first line of Qt's own reasons, then the
// line that reportNoDisplay writes.
using NoDisplayReport = void (*)(const char* reason);
void StartVcl(const char* programPath, NoDisplayReport reportNoDisplay = nullptr);

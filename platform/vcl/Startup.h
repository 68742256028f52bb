#pragma once

// Starts the window layer: switches off Qt's scaling so that one pixel is one
// pixel, makes the Qt application, sets the fonts and makes Application. Both
// the program and the tests start here. The program takes no command line:
// Qt sees only the program's path, its file name the default title. Qt's
// environment variables still apply.
//
// Qt ends the process when it can start on no display, whatever its settings
// chose. With reportNoDisplay given, the process then ends with status 1 as
// it does without a display: the line Qt gave for its platform's failure,
// where it gave one, then the line that reportNoDisplay writes, last. A
// platform that starts with no screen counts the same. Until it is known,
// what Qt and the libraries under it say is held back (see HeldStartOutput).
using NoDisplayReport = void (*)(const char* reason);
void StartVcl(const char* programPath, NoDisplayReport reportNoDisplay = nullptr);

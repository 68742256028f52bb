#pragma once

// Starts the window layer: switches off Qt's scaling so that one pixel is one
// pixel, makes the Qt application, sets the fonts and makes Application. Both
// the program and the tests start here. The program takes no command line:
// Qt sees only the program's path, its file name the default title. Qt's
// environment variables still apply.
void StartVcl(const char* programPath);

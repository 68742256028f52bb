#pragma once

// Starts the window layer: switches off Qt's scaling so that one pixel is one
// pixel, makes the Qt application (argc must outlive it: pass main's), sets
// the fonts and makes Application. Both the program and the tests start here.
void StartVcl(int& argc, char** argv);

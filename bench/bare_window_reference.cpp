#include "startup_reference.h"

// The least any Qt Widgets program does before its first frame: a window
// holding nothing but the probe colours.
int main(int, char** argv)
{
    return RunReferenceWindow(argv[0], [](QWidget&) {});
}

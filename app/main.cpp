#include <cstdio>

#include "app/ProgramBlock.h"
#include "vcl/DisplayCheck.h"
#include "vcl/Startup.h"

namespace {

void ReportNoDisplay(const char* reason)
{
    std::fprintf(stderr, "lunar-calendar needs a graphical display to show its window: %s\n", reason);
}

}  // namespace

// The program takes no command line; it needs a display to show its window.
int main(int, char** argv)
{
    {
        // Held until Qt has a connection of its own.
        const DisplayCheck display;
        if (display.Missing()) {
            ReportNoDisplay(display.Missing()->c_str());
            return 1;
        }
        StartVcl(argv[0], &ReportNoDisplay);
    }
    ProgramBlock();
    return 0;
}

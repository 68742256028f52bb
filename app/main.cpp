#include <cstdio>
#include <optional>
#include <string>

#include "app/ProgramBlock.h"
#include "vcl/DisplayCheck.h"
#include "vcl/Startup.h"

// The program takes no command line; it needs a display to show its window.
int main(int, char** argv)
{
    if (const std::optional<std::string> missing = MissingDisplay()) {
        std::fprintf(stderr, "lunar-calendar needs a graphical display to show its window: %s\n", missing->c_str());
        return 1;
    }
    StartVcl(argv[0]);
    ProgramBlock();
    return 0;
}

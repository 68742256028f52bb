#include "app/ProgramBlock.h"
#include "vcl/Startup.h"

int main(int argc, char** argv)
{
    StartVcl(argc, argv);
    ProgramBlock();
    return 0;
}

#include <gtest/gtest.h>

#include <cstdlib>

#include "vcl/Startup.h"

// Tests run on Qt's offscreen screen unless told otherwise (CTest sets it;
// test discovery at build time does not).
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    StartVcl(argv[0]);
    return RUN_ALL_TESTS();
}

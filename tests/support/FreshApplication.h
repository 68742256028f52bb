#pragma once
#include "vcl/Forms.h"

// An application object of the test's own in place of the one start-up made,
// as a new run of the program would have: no main form yet, never terminated.
// An exception that an event handler lets out fails the test. The old object
// comes back afterwards.
class FreshApplication {
public:
    FreshApplication();
    ~FreshApplication();
    FreshApplication(const FreshApplication&) = delete;
    FreshApplication& operator=(const FreshApplication&) = delete;

private:
    TApplication* saved_;
};

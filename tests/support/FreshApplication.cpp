#include "support/FreshApplication.h"

#include <gtest/gtest.h>

#include <utility>

FreshApplication::FreshApplication() : saved_(std::exchange(Application, new TApplication(nullptr)))
{
    // In place of the message box, which would wait for a click no test makes.
    Application->OnException = [](TObject*, const std::exception& error) {
        ADD_FAILURE() << "an event handler let out: " << error.what();
    };
}

FreshApplication::~FreshApplication()
{
    // The forms it still owns go with it, while it is the program's one.
    delete Application;
    Application = saved_;
}

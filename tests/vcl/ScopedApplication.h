#pragma once
#include <memory>

#include "vcl/Forms.h"

// A fresh application object in place of the one start-up made, for tests
// of the main form and the event loop; the old one comes back afterwards.
class ScopedApplication {
public:
    ScopedApplication() : saved_(Application), fresh_(std::make_unique<TApplication>(nullptr))
    {
        Application = fresh_.get();
    }
    ~ScopedApplication()
    {
        // Its forms still report to it as they go.
        fresh_.reset();
        Application = saved_;
    }
    ScopedApplication(const ScopedApplication&) = delete;
    ScopedApplication& operator=(const ScopedApplication&) = delete;

private:
    TApplication* saved_;
    std::unique_ptr<TApplication> fresh_;
};

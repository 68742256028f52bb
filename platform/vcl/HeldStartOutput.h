#pragma once
#include "vcl/Startup.h"

// While Qt starts: what Qt says, and what the C libraries under it write to
// standard error themselves, held back until it is known whether Qt has a
// display. Without one the process ends with status 1, writing only the line
// Qt gave for its platform's failure, where it gave one, and then, last, the
// report's line. With one, all that was held is handed on in order: Qt's
// messages to the handler installed before, the rest to standard error. A
// message that Qt makes fatal is handed on before Qt ends the process.
//
// Messages of other threads are held too, under a lock; the line for the
// platform's failure comes from the thread that makes the application.
// One at a time.
class HeldStartOutput {
public:
    explicit HeldStartOutput(NoDisplayReport reportNoDisplay);
    ~HeldStartOutput();  // hands on what was held and puts the previous handler back
    HeldStartOutput(const HeldStartOutput&) = delete;
    HeldStartOutput& operator=(const HeldStartOutput&) = delete;

    // Once the application is made: a platform that started with no screen
    // is no display either.
    void RequireScreen() const;
};

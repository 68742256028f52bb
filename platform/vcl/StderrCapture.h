#pragma once
#include <cstddef>
#include <string>

// Sends what is written to standard error (file descriptor 2) into a buffer
// of its own until End() puts standard error back. Some C libraries write
// their complaints there directly, past any message handler; this is the one
// way to keep them out of the program's output. Should no buffer be had,
// standard error stays as it is and nothing is captured.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();  // ends the capture, dropping what it holds
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // The bytes written to standard error since the capture began.
    std::size_t Size() const;
    // Puts standard error back; what was written meanwhile, once.
    std::string End();

private:
    int buffer_ = -1;
    int standardError_ = -1;  // the one to put back
};

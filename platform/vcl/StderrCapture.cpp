/*
 * Points descriptor 2 at a file in memory and keeps a duplicate of its old target, which End puts
 * back before it reads the file out. A buffer_ of -1 means that no capture is running, so a second
 * End, or the destructor after End, does nothing.
 */
#include "vcl/StderrCapture.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// A sanitizer's report must reach the terminal even while standard error is
// captured, as the process ends right after it.
void SendSanitizerReportsTo([[maybe_unused]] int descriptor)
{
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(descriptor)));
#endif
}

}  // namespace

StderrCapture::StderrCapture()
{
    // Text stdio still holds from before belongs to the old target.
    std::fflush(stderr);
    buffer_ = memfd_create("standard error", MFD_CLOEXEC);
    if (buffer_ < 0) return;
    standardError_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    // A capture that fails halfway is undone, leaving both descriptors at -1.
    if (standardError_ < 0 || dup2(buffer_, STDERR_FILENO) < 0) {
        if (standardError_ >= 0) close(standardError_);
        close(buffer_);
        buffer_ = standardError_ = -1;
        return;
    }
    SendSanitizerReportsTo(standardError_);
}

StderrCapture::~StderrCapture()
{
    End();
}

std::size_t StderrCapture::Size() const
{
    struct stat status {};
    if (buffer_ < 0 || fstat(buffer_, &status) != 0) return 0;
    return static_cast<std::size_t>(status.st_size);
}

std::string StderrCapture::End()
{
    if (buffer_ < 0) return {};
    // Must come before descriptor 2 is put back, so that buffered text still lands in the capture
    // and Size counts it.
    std::fflush(stderr);
    dup2(standardError_, STDERR_FILENO);
    close(standardError_);
    SendSanitizerReportsTo(STDERR_FILENO);
    std::string written(Size(), '\0');
    std::size_t read = 0;
    while (read < written.size()) {
        // Reads from a given place, since the writes moved the file's own offset; a short read
        // goes on from there, and an error keeps what was read.
        const ssize_t got = pread(buffer_, written.data() + read, written.size() - read, static_cast<off_t>(read));
        if (got <= 0) break;
        read += static_cast<std::size_t>(got);
    }
    written.resize(read);
    close(buffer_);
    buffer_ = standardError_ = -1;
    return written;
}

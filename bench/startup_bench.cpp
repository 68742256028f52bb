#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "startup_probes.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPollInterval = std::chrono::microseconds(200);
constexpr auto kPatience = std::chrono::seconds(10);

pid_t Spawn(const char* program, const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const posix_spawn_file_actions_t* actions)
{
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, actions, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error(std::string("cannot start ") + program);
    return pid;
}

void Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// This process's environment without its choice of screen.
std::vector<std::string> EnvironmentWithoutScreen()
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        if (!text.starts_with("DISPLAY=") && !text.starts_with("QT_QPA_PLATFORM=")) environment.emplace_back(text);
    }
    return environment;
}

// An X server of the benchmark's own, and a connection to read its screen.
class VirtualScreen {
public:
    VirtualScreen()
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
        fcntl(pipeEnds[0], F_SETFD, FD_CLOEXEC);
        // Xvfb picks a free display and writes its number to the pipe once it accepts clients.
        pid_ = Spawn("Xvfb",
                     {"-displayfd", std::to_string(pipeEnds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                     EnvironmentWithoutScreen(), nullptr);
        close(pipeEnds[1]);
        std::string number;
        char digit = 0;
        while (read(pipeEnds[0], &digit, 1) == 1 && digit != '\n') number += digit;
        close(pipeEnds[0]);
        display_ = ":" + number;
        connection_ = number.empty() ? nullptr : XOpenDisplay(display_.c_str());
        if (connection_ == nullptr) {
            Stop(pid_);
            throw std::runtime_error("Xvfb did not start");
        }
    }
    ~VirtualScreen()
    {
        XCloseDisplay(connection_);
        Stop(pid_);
    }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    const std::string& DisplayName() const { return display_; }

    // A probe read where the window stands on the screen.
    bool Shows(const Probe& probe) const
    {
        XImage* image = XGetImage(connection_, DefaultRootWindow(connection_), kProgramWindow.left + probe.x,
                                  kProgramWindow.top + probe.y, 1, 1, AllPlanes, ZPixmap);
        const unsigned long rgb = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return rgb == probe.rgb;
    }

    // Polls until the screen shows the painted frame, or no longer does.
    bool WaitUntilPainted(bool painted) const
    {
        const Clock::time_point deadline = Clock::now() + kPatience;
        while ((Shows(kHeader) && Shows(kStrip)) != painted) {
            if (Clock::now() > deadline) return false;
            std::this_thread::sleep_for(kPollInterval);
        }
        return true;
    }

private:
    pid_t pid_ = 0;
    std::string display_;
    Display* connection_ = nullptr;
};

// From starting the process to its first painted frame, one start an iteration.
void BM_StartUpToFirstFrame(benchmark::State& state, const char* program)
{
    const VirtualScreen* started = nullptr;
    try {
        static const VirtualScreen screen;
        started = &screen;
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    const VirtualScreen& screen = *started;
    std::vector<std::string> environment = EnvironmentWithoutScreen();
    environment.push_back("DISPLAY=" + screen.DisplayName());
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const pid_t child = Spawn(program, {}, environment, &quiet);
        const bool painted = screen.WaitUntilPainted(true);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        Stop(child);
        if (!painted || !screen.WaitUntilPainted(false)) {
            state.SkipWithError("the window was not painted, or did not go away");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
}

// One start an iteration; the median of many, as the machine may be busy.
void OneStartARepetition(benchmark::internal::Benchmark* run)
{
    run->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true);
}

// The program itself, then two Qt programs to set it against: a window that
// shows only the probe colours, the least any Qt program takes, and a window
// holding Qt's own calendar widget.
BENCHMARK_CAPTURE(BM_StartUpToFirstFrame, Calendar, CALENDAR_PROGRAM)->Apply(OneStartARepetition);
BENCHMARK_CAPTURE(BM_StartUpToFirstFrame, BareQtWindow, BARE_WINDOW_PROGRAM)->Apply(OneStartARepetition);
BENCHMARK_CAPTURE(BM_StartUpToFirstFrame, QtCalendarWidget, CALENDAR_WIDGET_PROGRAM)->Apply(OneStartARepetition);

}  // namespace

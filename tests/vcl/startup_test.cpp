// While Qt starts, StartVcl holds back what Qt says, and must know which
// message Qt will end the process on. Each case runs in a child process of
// its own, as the layer starts once a process and Qt reads its fatal
// settings once, and ends the child with status 0 when what it checks holds.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "vcl/QtFatalCountdown.h"
#include "vcl/Startup.h"

namespace {

void ReportNoDisplay(const char* reason)
{
    std::fprintf(stderr, "no display: %s\n", reason);
}

void EndChild(bool held, const QString& otherwise)
{
    if (!held) std::fprintf(stderr, "%s\n", qPrintable(otherwise));
    std::fflush(stderr);
    std::_Exit(held ? 0 : 1);
}

// The program's own handler, installed before the layer starts.
std::mutex seenLock;
QStringList seen;
void Remember(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const std::lock_guard lock(seenLock);
    seen.append(message);
}

const QString kFromAThread = QStringLiteral("from a thread");

void StartWhileOtherThreadsLog()
{
    qInstallMessageHandler(&Remember);
    std::atomic<bool> stop = false;
    std::atomic<long> sent = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            while (!stop) {
                qWarning("%s", qPrintable(kFromAThread));
                ++sent;
            }
        });
    }
    while (sent < 100) std::this_thread::yield();
    StartVcl("startup_test", &ReportNoDisplay);
    stop = true;
    for (std::thread& thread : threads) thread.join();
    const long received = seen.count(kFromAThread);
    EndChild(received == sent,
             QStringLiteral("the threads logged %1 messages, the program's handler got %2").arg(sent).arg(received));
}

void WarnAndThrow()
{
    qWarning("before the throw");
    throw std::runtime_error("the application object could not be made");
}

void StartWhereTheApplicationThrows()
{
    qInstallMessageHandler(&Remember);
    qAddPreRoutine(&WarnAndThrow);
    try {
        StartVcl("startup_test", &ReportNoDisplay);
    } catch (const std::runtime_error&) {
    }
    qWarning("after the throw");
    const bool both = seen.contains(QStringLiteral("before the throw")) && seen.contains(QStringLiteral("after the throw"));
    EndChild(both, QStringLiteral("the program's handler got: ") + seen.join(QStringLiteral(" | ")));
}

struct FatalCase {
    const char* variable;
    const char* value;
    const char* kinds;  // of the messages in turn: 'w' a warning, 'c' a critical
    int fatal;          // the one Qt ends the process on, from 1; 0 for none
};

volatile std::sig_atomic_t logging = 0;
volatile std::sig_atomic_t predicted = 0;

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Ends the child with status 0 when the countdown and Qt both choose the
// case's message.
void CompareWithQt(const FatalCase& fatalCase)
{
    setenv(fatalCase.variable, fatalCase.value, 1);
    QtFatalCountdown countdown;
    const std::string kinds = fatalCase.kinds;
    for (std::size_t i = 0; i < kinds.size() && predicted == 0; ++i) {
        if (countdown.IsFatal(kinds[i] == 'w' ? QtWarningMsg : QtCriticalMsg)) predicted = static_cast<int>(i) + 1;
    }
    std::fprintf(stderr, "the countdown chose message %d\n", int(predicted));
    if (predicted != fatalCase.fatal) std::_Exit(1);
    std::signal(SIGABRT, [](int) { _Exit(logging == predicted ? 0 : 1); });
    qInstallMessageHandler(&Quiet);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        logging = static_cast<int>(i) + 1;
        if (kinds[i] == 'w') qWarning("a warning");
        else qCritical("a critical");
    }
    std::_Exit(predicted == 0 ? 0 : 1);
}

TEST(QtFatalCountdown, ChoosesTheMessageThatQtEndsTheProcessOn)
{
    const FatalCase cases[] = {
        {"QT_FATAL_WARNINGS", "1", "cw", 2},     // criticals are not warnings here
        {"QT_FATAL_WARNINGS", "3", "wcww", 4},
        {"QT_FATAL_WARNINGS", "0x2", "www", 2},  // a number as C reads it
        {"QT_FATAL_WARNINGS", "on", "ww", 1},    // text that is no number: the first
        {"QT_FATAL_WARNINGS", "0", "ww", 0},
        {"QT_FATAL_WARNINGS", "-1", "ww", 0},
        {"QT_FATAL_CRITICALS", "2", "cwc", 3},
    };
    for (const FatalCase& fatalCase : cases) {
        SCOPED_TRACE(std::string(fatalCase.variable) + "=" + fatalCase.value + " over " + fatalCase.kinds);
        EXPECT_EXIT(CompareWithQt(fatalCase), testing::ExitedWithCode(0), "");
    }
}

TEST(StartVcl, EveryMessageThatOtherThreadsLogWhileQtStartsReachesTheProgramsHandlerOnce)
{
    EXPECT_EXIT(StartWhileOtherThreadsLog(), testing::ExitedWithCode(0), "");
}

TEST(StartVcl, WhenTheApplicationObjectThrowsTheProgramsHandlerIsBackAndGetsWhatWasHeld)
{
    EXPECT_EXIT(StartWhereTheApplicationThrows(), testing::ExitedWithCode(0), "");
}

}  // namespace

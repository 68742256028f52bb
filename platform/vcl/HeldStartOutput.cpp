#include "vcl/HeldStartOutput.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "vcl/QtFatalCountdown.h"
#include "vcl/StderrCapture.h"

namespace {

// A copy of all Qt said, as its pointers last only for the call.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
    std::size_t stderrBefore;  // what the libraries had written before it
};

const char* OrNull(const QByteArray& bytes)
{
    return bytes.isNull() ? nullptr : bytes.constData();
}

struct Capture {
    // Recursive: a previous handler that logs, while what was held is handed
    // on, comes back here on the same thread.
    std::recursive_mutex lock;
    bool holding = false;
    std::thread::id startingThread;
    QtMessageHandler previous = nullptr;
    NoDisplayReport reportNoDisplay = nullptr;
    std::optional<QtFatalCountdown> fatal;
    std::optional<StderrCapture> stderrCapture;
    std::vector<HeldMessage> held;
    // The first line of what Qt gave for its platform's failure.
    std::optional<QString> platformFailure;
};

// For the life of the process: another thread may still be inside the
// handler after the capture has ended.
Capture capture;

// Ends the capture and hands on what it held, in the order it came.
void HandOn()
{
    capture.holding = false;
    const std::string written = capture.stderrCapture->End();
    capture.stderrCapture.reset();
    std::size_t done = 0;
    for (const HeldMessage& message : capture.held) {
        std::fwrite(written.data() + done, 1, message.stderrBefore - done, stderr);
        done = message.stderrBefore;
        const QMessageLogContext context(OrNull(message.file), message.line, OrNull(message.function),
                                         OrNull(message.category));
        capture.previous(message.type, context, message.text);
    }
    std::fwrite(written.data() + done, 1, written.size() - done, stderr);
    capture.held.clear();
}

[[noreturn]] void EndWithoutDisplay(const std::string& reason)
{
    capture.stderrCapture.reset();
    if (capture.platformFailure) std::fprintf(stderr, "%s\n", qPrintable(*capture.platformFailure));
    capture.reportNoDisplay(reason.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard guard(capture.lock);
    if (!capture.holding) {
        capture.previous(type, context, text);
        return;
    }
    // Qt's platform fails as Qt makes it, with a warning or a critical (Qt's
    // own fatal line, once it has tried them all, says no more than the
    // program does), or ends the process before there is a screen, as eglfs
    // does without its device.
    const bool starting = std::this_thread::get_id() == capture.startingThread;
    const bool makingPlatform = starting && QGuiApplication::platformName().isEmpty();
    const bool endsWithoutScreen = starting && type == QtFatalMsg && QGuiApplication::screens().isEmpty();
    const bool platformFailure =
        makingPlatform ? type == QtWarningMsg || type == QtCriticalMsg : endsWithoutScreen;
    if (platformFailure && !capture.platformFailure) {
        capture.platformFailure = qFormatLogMessage(type, context, text).section(QLatin1Char('\n'), 0, 0);
    }
    capture.held.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                            QByteArray(context.category), text, capture.stderrCapture->Size()});
    if (!capture.fatal->IsFatal(type)) return;
    // Qt ends the process once this returns.
    if (makingPlatform) EndWithoutDisplay("Qt could not start on any of its platforms");
    if (endsWithoutScreen) {
        EndWithoutDisplay("Qt's platform " + QGuiApplication::platformName().toStdString() + " could not start");
    }
    HandOn();
}

}  // namespace

HeldStartOutput::HeldStartOutput(NoDisplayReport reportNoDisplay)
{
    const std::lock_guard guard(capture.lock);
    capture.startingThread = std::this_thread::get_id();
    capture.reportNoDisplay = reportNoDisplay;
    capture.fatal.emplace();
    capture.stderrCapture.emplace();
    capture.platformFailure.reset();
    capture.holding = true;
    capture.previous = qInstallMessageHandler(&Hold);
}

HeldStartOutput::~HeldStartOutput()
{
    {
        const std::lock_guard guard(capture.lock);
        if (capture.holding) HandOn();
    }
    qInstallMessageHandler(capture.previous);
}

void HeldStartOutput::RequireScreen() const
{
    if (!QGuiApplication::screens().isEmpty()) return;
    const std::lock_guard guard(capture.lock);
    EndWithoutDisplay("Qt's platform " + QGuiApplication::platformName().toStdString() + " has no screen");
}

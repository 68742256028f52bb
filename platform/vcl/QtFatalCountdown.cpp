/*
 * Foretells which message Qt will end the process on, with one countdown for each kind.
 */
#include "vcl/QtFatalCountdown.h"

#include <QByteArray>

namespace {

int ReadCount(const char* name)
{
    const QByteArray value = qgetenv(name);
    if (value.isEmpty()) return 0;
    bool isNumber = false;
    // Base 0 also takes hexadecimal with 0x and octal with a leading 0.
    const int count = value.toInt(&isNumber, 0);
    return isNumber ? count : 1;
}

// One at 1 is fatal, and stays so; a larger one counts down; none below is.
bool CountDown(int& left)
{
    // From 3, two messages bring it down to 1 and the third is fatal.
    if (left > 1) {
        --left;
        return false;
    }
    return left == 1;
}

}  // namespace

QtFatalCountdown::QtFatalCountdown()
    : warningsLeft_(ReadCount("QT_FATAL_WARNINGS")), criticalsLeft_(ReadCount("QT_FATAL_CRITICALS"))
{
}

bool QtFatalCountdown::IsFatal(QtMsgType type)
{
    switch (type) {
    case QtFatalMsg: return true;
    case QtWarningMsg: return CountDown(warningsLeft_);
    case QtCriticalMsg: return CountDown(criticalsLeft_);
    case QtDebugMsg:
    case QtInfoMsg: return false;
    }
    return false;
}

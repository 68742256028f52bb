#pragma once
#include <QtGlobal>

// Which of the messages it is shown Qt ends the process on once the message
// handler returns: every fatal one; the Nth warning where QT_FATAL_WARNINGS
// is a number N, the first where it is other text; the same for criticals
// and QT_FATAL_CRITICALS. Each counts its own kind, from the variables as
// they are when the countdown is made, read as Qt 6.4 reads them.
class QtFatalCountdown {
public:
    QtFatalCountdown();

    // Counts the message, as Qt does for each message it hands to a handler.
    bool IsFatal(QtMsgType type);

private:
    int warningsLeft_;
    int criticalsLeft_;
};

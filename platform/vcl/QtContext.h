#pragma once
#include <QObject>

// The receiver of one object's queued work and connections, which dies with
// that object: a member of it, so that nothing Qt has queued or connected for
// the object runs once it is freed, whatever becomes of its widget.
class QtContext final : public QObject {};

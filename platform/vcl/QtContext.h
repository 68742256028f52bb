#pragma once
#include <QObject>

// What the work that Qt runs later for one of the program's objects, and the
// connections made for it, belong to. It lives and dies with that object, so
// none of that work outlives it, whatever becomes of the object's widget.
class QtContext final : public QObject {};

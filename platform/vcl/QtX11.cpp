#include "vcl/QtX11.h"

#include <QGuiApplication>

namespace {

// Offscreen, Qt may offer the interface with no connection behind it.
const QNativeInterface::QX11Application* QtX11()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
}

}  // namespace

_XDisplay* QtXDisplay()
{
    const auto* x11 = QtX11();
    return x11 != nullptr ? x11->display() : nullptr;
}

xcb_connection_t* QtXConnection()
{
    const auto* x11 = QtX11();
    return x11 != nullptr ? x11->connection() : nullptr;
}

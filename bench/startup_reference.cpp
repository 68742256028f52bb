#include "startup_reference.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <cstdlib>

#include "startup_probes.h"

namespace {

// As the program sets it before it makes its application object.
void SwitchOffScaling()
{
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    setenv("QT_FONT_DPI", "96", 1);
    unsetenv("QT_SCALE_FACTOR");
    unsetenv("QT_SCREEN_SCALE_FACTORS");
}

// A few pixels of one probe colour around its probe point. A child of the
// window, not a window of its own: it reaches the screen in the window's
// flushes only.
void AddProbePatch(QWidget& window, const Probe& probe)
{
    constexpr int kHalf = 2;
    auto* patch = new QWidget(&window);
    QPalette palette = patch->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(probe.rgb));
    patch->setPalette(palette);
    patch->setAutoFillBackground(true);
    patch->setGeometry(probe.x - kHalf, probe.y - kHalf, 2 * kHalf + 1, 2 * kHalf + 1);
}

}  // namespace

int RunReferenceWindow(char* programPath, const std::function<void(QWidget& window)>& fill)
{
    SwitchOffScaling();
    int qtArgc = 1;
    char* qtArgv[] = {programPath, nullptr};
    QApplication application(qtArgc, qtArgv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());

    QWidget window;
    // Without a window manager the window has no frame: its client area stands where it is placed.
    window.setGeometry(kProgramWindow.left, kProgramWindow.top, kProgramWindow.width, kProgramWindow.height);
    fill(window);
    // Made last, the patches lie above whatever fill put there.
    for (const Probe& probe : kProbes) AddProbePatch(window, probe);
    window.show();
    return QApplication::exec();
}

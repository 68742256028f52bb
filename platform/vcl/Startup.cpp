#include "vcl/Startup.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <cstdlib>

#include "rtl/Cp950.h"
#include "vcl/EventDispatch.h"
#include "vcl/FontMapping.h"
#include "vcl/Forms.h"
#include "vcl/HeldStartOutput.h"
#include "vcl/KeysDown.h"

namespace {

// Kept for the life of the process, as the program's windows need it to the end.
QApplication* qtApplication = nullptr;

// Menus and message boxes: the usual 12-pixel interface font of a Traditional
// Chinese desktop.
constexpr int kInterfaceFontPixels = 12;

QApplication* MakeQtApplication(int& argc, char** argv, NoDisplayReport reportNoDisplay)
{
    if (reportNoDisplay == nullptr) return new QApplication(argc, argv);
    const HeldStartOutput held(reportNoDisplay);
    auto* application = new QApplication(argc, argv);
    held.RequireScreen();
    return application;
}

void SwitchOffScaling()
{
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    setenv("QT_FONT_DPI", "96", 1);
    unsetenv("QT_SCALE_FACTOR");
    unsetenv("QT_SCREEN_SCALE_FACTORS");
}

}  // namespace

void StartVcl(const char* programPath, NoDisplayReport reportNoDisplay)
{
    SwitchOffScaling();
    // Qt keeps both for the life of the application.
    static int qtArgc = 1;
    static char* qtArgv[] = {const_cast<char*>(programPath), nullptr};
    qtApplication = MakeQtApplication(qtArgc, qtArgv, reportNoDisplay);
    WatchKeysDown();
    // Only the main form's close ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // One style and palette whatever the desktop, so every screen shows the same pixels.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());

    InstallFontMapping();
    TFont interfaceFont;
    interfaceFont.SetName(Cp950FromUtf8("微軟正黑體"));
    QFont font = ToQFont(interfaceFont);
    font.setPixelSize(kInterfaceFontPixels);
    QApplication::setFont(font);

    Application = new TApplication(nullptr);
    // Whichever application object is current handles what a handler lets out.
    SetExceptionHandling([](TObject* Sender, const std::exception& E) { Application->HandleException(Sender, E); });
}

#ifdef __SANITIZE_ADDRESS__
// Fontconfig, which Qt loads its fonts through, and D-Bus, which Qt's X11
// support talks to the desktop through, keep a few blocks they never free;
// they are not ours to fix.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
#endif

#include "vcl/Startup.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "rtl/Cp950.h"
#include "vcl/EventDispatch.h"
#include "vcl/FontMapping.h"
#include "vcl/Forms.h"
#include "vcl/KeysDown.h"

namespace {

// Kept for the life of the process, as the program's windows need it to the end.
QApplication* qtApplication = nullptr;

// Menus and message boxes: the usual 12-pixel interface font of a Traditional
// Chinese desktop.
constexpr int kInterfaceFontPixels = 12;

NoDisplayReport reportNoDisplay = nullptr;
// What Qt says while it starts, held back until it is known whether it starts.
std::vector<QString> heldBack;

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        heldBack.push_back(qFormatLogMessage(type, context, message));
        return;
    }
    // Qt would abort, after several lines on its plugins: one of them is enough.
    if (!heldBack.empty()) {
        std::fprintf(stderr, "%s\n", qPrintable(heldBack.front().section(QLatin1Char('\n'), 0, 0)));
    }
    reportNoDisplay("Qt could not start on any");
    std::fflush(stderr);
    std::_Exit(1);
}

QApplication* MakeQtApplication(int& argc, char** argv)
{
    if (reportNoDisplay == nullptr) return new QApplication(argc, argv);
    const QtMessageHandler previous = qInstallMessageHandler(&HoldBack);
    auto* application = new QApplication(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString& line : heldBack) std::fprintf(stderr, "%s\n", qPrintable(line));
    heldBack.clear();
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

void StartVcl(const char* programPath, NoDisplayReport reportWhenNoDisplay)
{
    SwitchOffScaling();
    // Qt keeps both for the life of the application.
    static int qtArgc = 1;
    static char* qtArgv[] = {const_cast<char*>(programPath), nullptr};
    reportNoDisplay = reportWhenNoDisplay;
    qtApplication = MakeQtApplication(qtArgc, qtArgv);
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

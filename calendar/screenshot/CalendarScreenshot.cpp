// Draws the calendar frame offscreen for a fixed day and writes it as a PNG:
// the README's picture, the same pixels on every machine.
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "calendar/F_Calendar.h"
#include "rtl/Clock.h"
#include "vcl/Forms.h"
#include "vcl/Startup.h"

namespace {

// A Monday that is also the lunar new year: the grid shows the red month
// name, a festival and the weekend colours at once.
constexpr Word kYear = 2016;
constexpr Word kMonth = 2;
constexpr Word kDay = 8;

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const char* const output = argv[1];
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    StartVcl(argc, argv);
    SetFixedToday(EncodeDate(kYear, kMonth, kDay));

    TForm host(nullptr);
    host.SetBounds(0, 0, 400, 450);
    auto* frame = new Tframe_Calendar(&host);
    frame->SetParent(&host);
    host.OnShow = [frame](TObject*) { frame->InitCalendar(); };
    host.Show();
    QCoreApplication::processEvents();

    const QImage picture = frame->Widget()->grab().toImage();
    if (!picture.save(output, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", output);
        return 1;
    }
    return 0;
}

/*
 * Gives labels, a menu, a message box, a button and a window title text that is not valid code
 * page 950, and checks that Qt shows substitutes for it. One loop runs the table of cases, each on
 * a new form already on screen, and turns an exception that escapes into a failure, so the
 * remaining cases still run.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QWidget>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "SampleForm.h"
#include "rtl/Cp950.h"
#include "rtl/Exceptions.h"
#include "support/Cp950Printer.h"
#include "support/MessageBoxWatcher.h"
#include "support/Pixels.h"
#include "support/WindowInput.h"

namespace {

// A lone lead byte: it begins no code page 950 character.
const AnsiString kHalfCharacter = "\xA4";
const QString kSubstitute(QChar(0xFFFD));
constexpr TColor kInk = clNavy;

// Counts exact matches only, so the blended edge pixels of a glyph add nothing; the checks below
// need just one fully inked pixel.
int PixelsOf(const QImage& image, TColor color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += PixelAt(image, x, y) == color;
    }
    return count;
}

struct Crossing {
    const char* where;
    // Puts text that is no code page 950 where it crosses to Qt, then checks
    // what Qt shows of it.
    std::function<void(SampleForm&)> cross;
};

TEST(UnconvertibleText, CrossesToQtAsSubstitutesAndNothingEscapes)
{
    const Crossing cases[] = {
        {"painting a label",
         [](SampleForm& f) {
             f.Title->Font().SetColor(kInk);
             f.Title->SetCaption(kHalfCharacter);
             EXPECT_GT(PixelsOf(Grab(*f.Title), kInk), 0) << "the substitute is drawn";
             EXPECT_TRUE(ShowsAsDrawn(*f.Title));
         }},
        {"opening a popup menu",
         [](SampleForm& f) {
             f.Plain->SetCaption(kHalfCharacter);
             ClickAt(f, PointOf(*f.Title, {20, 10}), mbRight);
             // A failed ASSERT returns from this lambda only, before the null menu would be
             // dereferenced; the loop then goes on to the next case.
             ASSERT_NE(f.Menu->Menu(), nullptr);
             EXPECT_EQ(f.Menu->Menu()->actions().at(0)->text(), kSubstitute);
         }},
        {"the message box of a handler's exception",
         [](SampleForm& f) {
             // Static, so the handler below can use it without a capture.
             static const char* const utf8 = "月曆 \xF0\x9F\x98\x80";
             ASSERT_THROW(Cp950ToUtf8(utf8), EConvertError) << "the message must be no code page 950";
             f.Title->OnClick = [](TObject*) { throw Exception(utf8); };
             // Must exist before the click, as the box opens while the click is being handled.
             MessageBoxWatcher watcher;
             ClickAt(f, PointOf(*f.Title, {5, 6}));
             ASSERT_EQ(watcher.Count(), 1);
             // Read as Big5 the UTF-8 bytes make no character: each but the
             // space and the last stands in as U+FFFD, and the last, 0x80,
             // is U+0080 in code page 950.
             EXPECT_EQ(watcher.Text(), "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD\u0080");
             // Drops whatever the first click logged, so the exact match below shows that the form
             // still takes input after the box.
             f.Log.clear();
             ClickAt(f, PointOf(*f.Opaque, {5, 5}));
             EXPECT_EQ(f.Log, (std::vector<std::string>{"Opaque left 5,5", "Opaque click"}));
         }},
        {"an autosized label's caption",
         [](SampleForm& f) {
             f.Title->Font().SetColor(kInk);
             // Set before the caption, so the label has to measure the unconvertible text as well
             // as paint it.
             f.Title->SetAutoSize(true);
             f.Title->SetCaption(kHalfCharacter);
             EXPECT_GT(PixelsOf(Grab(*f.Title), kInk), 0) << "the substitute is drawn";
         }},
        {"a bit button's caption",
         [](SampleForm& f) {
             const QImage before = Grab(*f.Ok);
             f.Ok->SetCaption(kHalfCharacter);
             EXPECT_EQ(static_cast<QAbstractButton*>(f.Ok->Widget())->text(), kSubstitute);
             EXPECT_NE(Grab(*f.Ok), before) << "the substitute is drawn";
         }},
        {"a form's caption",
         [](SampleForm& f) {
             f.SetCaption(kHalfCharacter);
             EXPECT_EQ(f.Widget()->windowTitle(), kSubstitute);
             EXPECT_TRUE(ShowsAsDrawn(f));
         }},
    };
    for (const Crossing& c : cases) {
        SCOPED_TRACE(c.where);
        SampleForm form(nullptr);
        ShowAndWait(form);
        try {
            c.cross(form);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "escaped: " << Readable(error.what());
        }
        // Stands after the try, so an open menu is closed before its form is destroyed even when
        // the case stopped early.
        if (QMenu* open = form.Menu->Menu()) open->close();
    }
}

}  // namespace

#include <QIcon>
#include <QPixmap>

#include "vcl/BitBtnWidget.h"
#include "vcl/Buttons.h"
#include "vcl/FontMapping.h"
#include "vcl/Glyph.h"
#include "vcl/QtText.h"

namespace {

BitBtnWidget& ButtonOf(QWidget* widget) { return *static_cast<BitBtnWidget*>(widget); }

}  // namespace

TBitBtn::TBitBtn(TComponent* AOwner) : TWinControl(AOwner, &BitBtnWidget::Make)
{
    glyph_.OnChange = [this] { GlyphChanged(); };
    FontChanged();
}

void TBitBtn::CaptionChanged()
{
    // Qt would take '&' for a shortcut marker; the caption shows it as it is.
    ButtonOf(Widget()).setText(ToQString(Caption()).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void TBitBtn::FontChanged()
{
    BitBtnWidget& button = ButtonOf(Widget());
    button.setFont(DrawingFont().font);
    QPalette palette = button.palette();
    palette.setColor(QPalette::ButtonText, ColorToQColor(Font().Color()));
    button.setPalette(palette);
}

void TBitBtn::ShowHeldDown(bool down) { ButtonOf(Widget()).setDown(down); }

void TBitBtn::GlyphChanged()
{
    // Called before the caller changes the picture; the change shows once the
    // event loop runs again.
    QMetaObject::invokeMethod(
        &context_,
        [this] {
            // Read-only: writable access would announce a change once more.
            const TBitmap& glyph = glyph_;
            BitBtnWidget& button = ButtonOf(Widget());
            button.setIcon(QIcon(QPixmap::fromImage(TransparentGlyph(glyph.Image()))));
            button.setIconSize(QSize(glyph.Width(), glyph.Height()));
        },
        Qt::QueuedConnection);
}

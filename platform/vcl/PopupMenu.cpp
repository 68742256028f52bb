#include <QMenu>

#include "vcl/Menus.h"
#include "vcl/MouseRouting.h"
#include "vcl/QtText.h"

namespace {

QString MenuText(const TMenuItem& item)
{
    // Qt would take '&' for a shortcut marker; the caption shows it as it is.
    return ToQString(item.Caption()).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

void TPopupMenu::AddItems(QMenu& menu, const TMenuItem& parent)
{
    for (int i = 0; i < parent.Count(); ++i) {
        TMenuItem* item = parent.Items(i);
        if (item->Count() > 0) {
            QMenu* submenu = menu.addMenu(MenuText(*item));
            submenu->setEnabled(item->Enabled());
            AddItems(*submenu, *item);
            continue;
        }
        QAction* action = menu.addAction(MenuText(*item));
        action->setEnabled(item->Enabled());
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
        QObject::connect(action, &QAction::triggered, &item->context_, [item] { item->Click(); });
    }
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), items_(std::make_unique<TMenuItem>(nullptr)) {}

TPopupMenu::~TPopupMenu()
{
    if (menu_ == nullptr) return;
    QObject::disconnect(menu_, &QMenu::aboutToHide, nullptr, nullptr);
    delete menu_;
}

void TPopupMenu::Popup(int X, int Y)
{
    // The menu takes the mouse: a press held meanwhile gets no release.
    MouseRouting::EndPress();
    if (menu_ != nullptr) menu_->close();
    auto* menu = new QMenu;
    AddItems(*menu, *items_);
    // Qt hides the menu before it reports the chosen action, so it goes only
    // once control is back in the event loop.
    QObject::connect(menu, &QMenu::aboutToHide, menu, [this, menu] {
        if (menu_ == menu) menu_ = nullptr;
        menu->deleteLater();
    });
    menu_ = menu;
    menu->popup(QPoint(X, Y));
}

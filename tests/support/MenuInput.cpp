/*
 * Clicks through an open popup menu to one item. The item's ancestry is first turned into a list
 * of indexes, which is then walked downwards menu by menu, waiting for each window to be exposed
 * before clicking in it.
 */
#include "support/MenuInput.h"

#include <QMenu>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// The positions of the item and of the submenu items above it, top level first.
std::vector<int> PathTo(const TPopupMenu& popup, const TMenuItem& item)
{
    std::vector<int> path;
    // Climbs until it meets this popup's root; a chain that ends in null first belongs elsewhere.
    for (const TMenuItem* step = &item; step != popup.Items(); step = step->Parent()) {
        const TMenuItem* parent = step->Parent();
        if (parent == nullptr) throw std::invalid_argument("the item is not in this popup menu");
        int index = 0;
        while (parent->Items(index) != step) ++index;
        path.push_back(index);
    }
    // The climb collected the deepest index first, while the clicks start at the top.
    std::reverse(path.begin(), path.end());
    return path;
}

QMenu& Shown(QMenu* menu)
{
    const auto open = [menu] {
        return menu->isVisible() && menu->windowHandle() != nullptr && menu->windowHandle()->isExposed();
    };
    if (menu == nullptr || !QTest::qWaitFor(open)) throw std::runtime_error("the menu did not open");
    return *menu;
}

// The index counts QMenu actions, so these must stand in the same order as the TMenuItem children.
void ClickAction(QMenu& menu, int index)
{
    QAction* action = menu.actions().at(index);
    QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, menu.actionGeometry(action).center());
}

}  // namespace

void ChooseMenuItem(TPopupMenu& popup, TMenuItem& item)
{
    const std::vector<int> path = PathTo(popup, item);
    QMenu* menu = popup.Menu();
    // Every index but the last opens a submenu: path {1, 0} clicks entry 1, then entry 0 of the
    // menu it opens.
    for (std::size_t step = 0; step + 1 < path.size(); ++step) {
        QMenu& open = Shown(menu);
        ClickAction(open, path[step]);
        menu = open.actions().at(path[step])->menu();
    }
    ClickAction(Shown(menu), path.back());
}

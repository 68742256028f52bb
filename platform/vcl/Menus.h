#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "rtl/AnsiString.h"
#include "vcl/Component.h"
#include "vcl/Events.h"
#include "vcl/QtContext.h"

class QMenu;

using TShortCut = std::uint16_t;

// A menu entry; the items appended to it form its submenu and are freed with
// it. Captions show as they stand: no accelerator letters are added.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    AnsiString Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption) { caption_ = caption; }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked) { checked_ = checked; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut) { shortCut_ = shortCut; }

    // Sender is the item.
    TNotifyEvent OnClick;
    // Runs OnClick as choosing the item does.
    void Click();

    void Add(TMenuItem* item);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    TMenuItem* Parent() const { return parent_; }

private:
    friend class TPopupMenu;
    void Remove(TMenuItem* item);

    AnsiString caption_;
    bool checked_ = false;
    bool enabled_ = true;
    TShortCut shortCut_ = 0;
    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
    // Choosing it in a menu that is open reaches it only while it lives.
    QtContext context_;
};

// A menu item without an owner, ready to append.
TMenuItem* NewItem(const AnsiString& caption, TShortCut shortCut, bool checked, bool enabled, TNotifyEvent onClick,
                   int helpContext, const AnsiString& name);

enum TMenuAutoFlag { maAutomatic, maManual };

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    // The top level.
    TMenuItem* Items() const { return items_.get(); }

    // Opens the menu at a screen position and returns at once.
    void Popup(int X, int Y);

    // Accelerator letters are never added, so both settings show captions as they stand.
    TMenuAutoFlag AutoHotkeys() const { return autoHotkeys_; }
    void SetAutoHotkeys(TMenuAutoFlag autoHotkeys) { autoHotkeys_ = autoHotkeys; }

    // The Qt menu while it is open, else null.
    QMenu* Menu() const { return menu_; }

private:
    // The Qt menu mirrors the items as they are when it opens.
    static void AddItems(QMenu& menu, const TMenuItem& parent);

    std::unique_ptr<TMenuItem> items_;
    TMenuAutoFlag autoHotkeys_ = maAutomatic;
    QMenu* menu_ = nullptr;
};

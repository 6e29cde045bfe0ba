#pragma once
// Menus: items with a caption ("&" marks the access key, "-" alone makes a separator) that
// may hold items of their own, which makes them open a submenu. A menu control array keeps
// element 0 from the design; elements loaded at run time follow the earlier ones in the menu
// and their Click carries the index. A menu is seen here only as a popup menu.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Menu {
public:
    // A menu of its own (a form's menu bar title).
    Menu(std::string name, std::string caption);
    // An item at the end of a menu.
    Menu(Menu& parent, std::string name, std::string caption);
    // An item right after another item of that menu (after == nullptr: first).
    Menu(Menu& parent, std::string name, std::string caption, const Menu* after);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& c) { caption_ = c; }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }
    bool Visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool isSeparator() const { return caption_ == "-"; }
    // The items in menu order.
    const std::vector<Menu*>& items() const { return items_; }

    std::function<void()> Click;

private:
    std::string name_;
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    Menu* parent_ = nullptr;
    std::vector<Menu*> items_;
};

class MenuArray {
public:
    // Element 0, at the end of the parent menu.
    MenuArray(Menu& parent, std::string baseName, std::string caption);

    Menu& operator()(int index) const;
    bool exists(int index) const { return elements_.count(index) != 0; }
    int UBound() const { return elements_.rbegin()->first; }
    int count() const { return int(elements_.size()); }
    // Makes element n as a copy of element 0 (caption, enabled, visible), placed after the
    // element with the nearest lower index; fails when element n exists already.
    void Load(int index);
    // Fails for element 0 and for an element that isn't loaded.
    void Unload(int index);

    std::function<void(int)> Click;

private:
    Menu& parent_;
    std::string base_;
    std::map<int, std::unique_ptr<Menu>> elements_;
};

// Shows the menu's visible items as a popup menu at the mouse pointer and returns when it
// closes; a chosen item's Click runs once the popup has closed, before this returns. While a popup
// is open (its chosen Click included) a second one is not shown. A form that unloads from a
// chosen item stays until the popup has returned.
void PopupMenu(const Menu& menu);

} // namespace platform

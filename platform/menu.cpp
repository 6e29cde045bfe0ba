#include "platform/menu.h"

#include "platform/failure.h"

#include <QCursor>
#include <QMenu>
#include <algorithm>

namespace platform {

Menu::Menu(std::string name, std::string caption) : name_(std::move(name)), caption_(std::move(caption)) {}

Menu::Menu(Menu& parent, std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)), parent_(&parent) {
    parent.items_.push_back(this);
}

Menu::Menu(Menu& parent, std::string name, std::string caption, const Menu* after)
    : name_(std::move(name)), caption_(std::move(caption)), parent_(&parent) {
    auto& siblings = parent.items_;
    auto at = std::find(siblings.begin(), siblings.end(), after);
    siblings.insert(at == siblings.end() ? siblings.begin() : at + 1, this);
}

Menu::~Menu() {
    if (parent_) std::erase(parent_->items_, this);
    for (Menu* item : items_)
        item->parent_ = nullptr;
}

MenuArray::MenuArray(Menu& parent, std::string baseName, std::string caption)
    : parent_(parent), base_(std::move(baseName)) {
    auto first = std::make_unique<Menu>(parent, base_ + "_0", std::move(caption));
    first->Click = [this] {
        if (Click) Click(0);
    };
    elements_[0] = std::move(first);
}

Menu& MenuArray::operator()(int index) const {
    const auto it = elements_.find(index);
    if (it == elements_.end()) throw Failure("control array element does not exist");
    return *it->second;
}

void MenuArray::Load(int index) {
    if (index <= 0 || exists(index)) throw Failure("object already loaded");
    const Menu& templ = *elements_.at(0);
    const Menu* before = std::prev(elements_.lower_bound(index))->second.get();
    auto element =
        std::make_unique<Menu>(parent_, base_ + "_" + std::to_string(index), templ.Caption(), before);
    element->setEnabled(templ.Enabled());
    element->setVisible(templ.Visible());
    element->Click = [this, index] {
        if (Click) Click(index);
    };
    elements_[index] = std::move(element);
}

void MenuArray::Unload(int index) {
    if (index == 0) throw Failure("can't unload control array element 0 at run time");
    if (elements_.erase(index) == 0) throw Failure("control array element does not exist");
}

namespace {

bool popupOpen = false;

// Keeps a second popup away for as long as it lives, and lets popups open again however the
// first one ends: a handler that throws must not shut the menu for the rest of the run.
class OpenPopup {
public:
    OpenPopup() { popupOpen = true; }
    ~OpenPopup() { popupOpen = false; }
    OpenPopup(const OpenPopup&) = delete;
    OpenPopup& operator=(const OpenPopup&) = delete;
};

void fill(QMenu& menu, const Menu& from, std::function<void()>& chosen) {
    for (const Menu* item : from.items()) {
        if (!item->Visible()) continue;
        if (item->isSeparator()) {
            menu.addSeparator();
        } else if (!item->items().empty()) {
            QMenu* sub = menu.addMenu(QString::fromStdString(item->Caption()));
            sub->setObjectName(QString::fromStdString(item->Name()));
            sub->setEnabled(item->Enabled());
            fill(*sub, *item, chosen);
        } else {
            QAction* action = menu.addAction(QString::fromStdString(item->Caption()));
            action->setObjectName(QString::fromStdString(item->Name()));
            action->setEnabled(item->Enabled());
            // The handler is copied: it may unload the form that holds the item.
            QObject::connect(action, &QAction::triggered,
                             [&chosen, handler = item->Click] { chosen = handler; });
        }
    }
}
} // namespace

void PopupMenu(const Menu& menu) {
    if (popupOpen) return;
    // Built anew for each popup and owned here, not by the form: an item may unload the form,
    // whose deletion waits for the event loop, while this popup is still on the stack.
    std::function<void()> chosen;
    QMenu popup;
    popup.setObjectName(QString::fromStdString(menu.Name()));
    fill(popup, menu, chosen);
    const OpenPopup open;
    popup.exec(QCursor::pos());
    // Run once the popup's own loop is over, so that whatever the handler throws meets none of
    // the toolkit's code on its way out.
    if (chosen) chosen();
}

} // namespace platform

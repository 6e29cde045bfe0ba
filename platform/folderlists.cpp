#include "platform/folderlists.h"

#include "platform/dosfs.h"
#include "platform/failure.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QItemSelectionModel>
#include <QListView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QUtf8StringView>
#include <algorithm>
#include <string_view>
#include <vector>

namespace platform {
// ---------------------------------------------------------------- DriveListBox

DriveListBox::DriveListBox(Container& parent, std::string name)
    : Control(parent, std::move(name), new QComboBox) {
    auto* combo = static_cast<QComboBox*>(widget());
    const char current = fs::curDrive();
    for (char letter : fs::drives()) {
        const char lower = char(letter - 'A' + 'a');
        // The host folder stands where a volume label would: it is what the user knows the drive by.
        std::string shown{lower, ':'};
        attempt([&] { shown += " [" + fs::hostRoot(letter) + "]"; });
        combo->addItem(QString::fromStdString(shown), QString(QChar(lower)) + QLatin1Char(':'));
        if (letter == current) chosen_ = combo->count() - 1;
    }
    combo->setCurrentIndex(chosen_);
    // activated comes from the user alone (mouse, keys, wheel); a pick of the same drive is no change.
    QObject::connect(combo, &QComboBox::activated, [this](int index) {
        if (index == chosen_) return;
        chosen_ = index;
        if (Change) Change();
    });
}

void DriveListBox::setDrivePicture(const Picture& p) {
    auto* combo = static_cast<QComboBox*>(widget());
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemIcon(i, p.icon());
}

std::string DriveListBox::Drive() const {
    const auto* combo = static_cast<const QComboBox*>(widget());
    return combo->itemData(chosen_).toString().toStdString();
}

// ---------------------------------------------------------------- DirListBox

namespace {

struct FolderRow {
    std::string path; // full DOS path
    QString label;
    int level;
    bool open; // on the open folder's path (the open folder included)
};

constexpr int LevelRole = Qt::UserRole + 1;

class FolderModel : public QAbstractListModel {
public:
    std::vector<FolderRow> rows;
    QIcon openIcon, closedIcon;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(rows.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= int(rows.size())) return {};
        const FolderRow& r = rows[std::size_t(index.row())];
        switch (role) {
        case Qt::DisplayRole:
            return r.label;
        case Qt::DecorationRole:
            return r.open ? openIcon : closedIcon;
        case LevelRole:
            return r.level;
        default:
            return {};
        }
    }
    void replace(std::vector<FolderRow> all) {
        beginResetModel();
        rows = std::move(all);
        endResetModel();
    }
};

// Indents each folder under its parent, so the list reads as the branch of a tree.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int indentPx = 10;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        o.rect.setLeft(o.rect.left() + indentPx * index.data(LevelRole).toInt());
        QStyledItemDelegate::paint(p, o, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.rwidth() += indentPx * index.data(LevelRole).toInt();
        // Each row is as tall as its picture or its text, whichever is taller.
        s.setHeight(std::max(option.fontMetrics.height(), option.decorationSize.height()));
        return s;
    }
};

// The rows for a full DOS path ("C:\" or "C:\A\B") and its subfolders.
std::vector<FolderRow> rowsFor(const std::string& full, const std::vector<std::string>& subfolders) {
    std::vector<FolderRow> rows;
    std::string at = full.substr(0, 3);
    rows.push_back({at, QString::fromStdString(at), 0, true});
    std::string_view rest = std::string_view(full).substr(3);
    int level = 0;
    while (!rest.empty()) {
        const std::size_t sep = rest.find('\\');
        const std::string_view part = rest.substr(0, sep);
        if (level > 0) at += '\\';
        at += part;
        rows.push_back({at, QUtf8StringView(part).toString(), ++level, true});
        if (sep == std::string_view::npos) break;
        rest.remove_prefix(sep + 1);
    }
    const std::string base = level == 0 ? at : at + "\\";
    rows.reserve(rows.size() + subfolders.size());
    for (const auto& s : subfolders)
        rows.push_back({base + s, QString::fromStdString(s), level + 1, false});
    return rows;
}

} // namespace

struct DirListBox::Impl {
    FolderModel model;
    QListView* view = nullptr;
};

DirListBox::DirListBox(Container& parent, std::string name)
    : Control(parent, std::move(name), new QListView), d_(std::make_unique<Impl>()) {
    d_->view = static_cast<QListView*>(widget());
    d_->model.openIcon = QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon);
    d_->model.closedIcon = QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon);
    d_->view->setModel(&d_->model);
    d_->view->setItemDelegate(new IndentDelegate(d_->view));
    d_->view->setSelectionMode(QAbstractItemView::SingleSelection);
    d_->view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d_->view->setUniformItemSizes(true);
    d_->view->setIconSize(QSize(16, 16));
    QObject::connect(d_->view, &QListView::doubleClicked, [this](const QModelIndex& index) {
        if (!index.isValid() || index.row() >= int(d_->model.rows.size())) return;
        const std::string target = d_->model.rows[std::size_t(index.row())].path;
        // A folder removed since it was listed just stays where it is.
        attempt([&] { setPath(target); });
    });
    path_ = fs::curDir();
    // The current folder may be gone; the list then shows its path alone until one is opened.
    if (!attempt([&] { setPath(path_); })) d_->model.replace(rowsFor(fs::fullPath(path_), {}));
}

DirListBox::~DirListBox() = default;

void DirListBox::setFolderPictures(const Picture& open, const Picture& closed) {
    // A highlighted folder's picture keeps its own colours; only the row behind it is highlighted.
    const auto unshaded = [](const Picture& p) {
        QIcon icon = p.icon();
        icon.addPixmap(p.pixmap(), QIcon::Selected);
        return icon;
    };
    d_->model.openIcon = unshaded(open);
    d_->model.closedIcon = unshaded(closed);
    d_->view->viewport()->update();
}

void DirListBox::placed() {
    QListView* v = d_->view;
    showWholeRows(v, v->frameWidth(), std::max(v->fontMetrics().height(), v->iconSize().height()));
}

void DirListBox::setPath(const std::string& path) {
    const std::string full = fs::fullPath(path);
    std::vector<std::string> subfolders = fs::listFolders(full);
    std::vector<FolderRow> rows = rowsFor(full, subfolders);
    const auto openRow =
        std::count_if(rows.begin(), rows.end(), [](const FolderRow& r) { return r.open; }) - 1;
    d_->model.replace(std::move(rows));
    path_ = full;
    // The open folder shows highlighted until the user highlights another.
    const QModelIndex open = d_->model.index(int(openRow));
    d_->view->selectionModel()->setCurrentIndex(open, QItemSelectionModel::ClearAndSelect);
    d_->view->scrollTo(open);
}

} // namespace platform

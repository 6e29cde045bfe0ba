/*
 * Wraps Qt widgets as form controls whose place and size are kept in twips. Each Control owns its
 * widget and parents it to its container's client widget. An event filter turns mouse moves into
 * MouseMove calls with button and shift masks, and place() turns the stored twips into pixels
 * before calling placed() so a subclass can react. Buttons and toggles draw wrapping captions
 * through a CaptionView, and text boxes keep to one line through a validator. List boxes hold
 * their items in a model and count selection changes to tell one kind of click from another, and
 * file lists relist their folder lazily. The copyFrom methods, called when a control array loads
 * an element, copy the template's look and state with the change signals blocked.
 */
#include "platform/controls.h"

#include "platform/captions.h"
#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/formsface.h"
#include "platform/screen.h"
#include "platform/text.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <climits>
#include <type_traits>

namespace platform {
namespace {

// Forwards mouse moves over a widget to its control's MouseMove.
class MouseTap : public QObject {
public:
    // The control owns this tap through tap_ and removes it as a filter before deleting the
    // widget.
    explicit MouseTap(Control& c) : control_(c) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove && control_.MouseMove && control_.Enabled()) {
            auto* m = static_cast<QMouseEvent*>(e);
            // Button mask: left 1, right 2, middle 4, so left and right held together give 3.
            int button = 0;
            if (m->buttons() & Qt::LeftButton) button |= 1;
            if (m->buttons() & Qt::RightButton) button |= 2;
            if (m->buttons() & Qt::MiddleButton) button |= 4;
            // Shift mask: Shift 1, Ctrl 2, Alt 4, so Ctrl+Alt gives 6.
            int shift = 0;
            if (m->modifiers() & Qt::ShiftModifier) shift |= 1;
            if (m->modifiers() & Qt::ControlModifier) shift |= 2;
            if (m->modifiers() & Qt::AltModifier) shift |= 4;
            // The position is in the widget's own pixels, cut to whole pixels before it becomes
            // twips.
            control_.MouseMove(button, shift, toTwips(int(m->position().x())),
                               toTwips(int(m->position().y())));
        }
        // Returning false lets the widget handle the move as well.
        return false;
    }

private:
    Control& control_;
};

} // namespace

// ---------------------------------------------------------------- Control

Control::Control(Container& parent, std::string name, QWidget* widget)
    : name_(std::move(name)), widget_(widget), container_(&parent), tap_(std::make_unique<MouseTap>(*this)) {
    widget_->setParent(parent.client());
    widget_->setObjectName(QString::fromStdString(name_));
    // Without mouse tracking, Qt sends moves only while a button is held.
    widget_->setMouseTracking(true);
    widget_->installEventFilter(tap_.get());
}

// The filter comes off first, so no event sent while the widget is torn down reaches the tap.
Control::~Control() {
    if (widget_) {
        widget_->removeEventFilter(tap_.get());
        delete widget_.data();
    }
}

// Qt hides a widget when it is reparented, so its visibility is restored from visible_, and
// place() sets the geometry again in the new client's coordinates.
void Control::setContainer(Container& c) {
    container_ = &c;
    widget_->setParent(c.client());
    place();
    widget_->setVisible(visible_);
}

// Goes through Move so the same size check and placement apply.
void Control::setHeight(double v) { Move(left_, top_, width_, v); }

// Only negative sizes fail; a negative left or top is allowed.
void Control::Move(double left, double top, double width, double height) {
    if (width < 0 || height < 0) throw Failure("invalid property value");
    left_ = left, top_ = top, width_ = width, height_ = height;
    place();
}

// Pixels are worked out afresh from the stored twips each time, so rounding never builds up;
// placed() then lets a subclass react to the new size.
void Control::place() {
    const PixelRect r = toPixels(left_, top_, width_, height_);
    widget_->setGeometry(r.x, r.y, r.width, r.height);
    placed();
}

// visible_ keeps the wanted state apart from isVisible(), which is also false while a parent is
// hidden; setContainer depends on this.
void Control::setVisible(bool v) {
    visible_ = v;
    widget_->setVisible(v);
}

// WA_ForceDisabled is set only by setEnabled(false) on this widget itself, so a control inside a
// disabled container still reports enabled here.
bool Control::Enabled() const { return !widget_->testAttribute(Qt::WA_ForceDisabled); }
void Control::setEnabled(bool e) { widget_->setEnabled(e); }

// placed() runs again because a new font changes the line height used by labels and list rows.
void Control::setFont(const Font& f) {
    widget_->setFont(formsFont(f.family, f.points, f.bold));
    placed();
}

// Sets both WindowText, used by captions, and Text, used by edit and list text, so every kind of
// control takes the colour.
void Control::setForeColor(Color c) {
    QPalette p = widget_->palette();
    p.setColor(QPalette::WindowText, qcolorOf(c));
    p.setColor(QPalette::Text, qcolorOf(c));
    widget_->setPalette(p);
}

// Without autoFillBackground, many widgets never paint the Window colour behind themselves.
void Control::setBackColor(Color c) {
    QPalette p = widget_->palette();
    p.setColor(QPalette::Window, qcolorOf(c));
    p.setColor(QPalette::Base, qcolorOf(c));
    widget_->setPalette(p);
    widget_->setAutoFillBackground(true);
}

// isEnabled() is also false when a parent is disabled, so focus can't go to a control inside a
// disabled container.
void Control::SetFocus() {
    if (!widget_->isEnabled()) throw Failure("invalid procedure call");
    widget_->setFocus(Qt::OtherFocusReason);
}

void Control::setTabIndex(int order) { tabIndex_ = order; }

// Font and palette are set before Move, so the placed() that Move triggers measures with the
// copied font.
void Control::copyBase(const Control& from) {
    widget_->setFont(from.widget_->font());
    widget_->setPalette(from.widget_->palette());
    widget_->setAutoFillBackground(from.widget_->autoFillBackground());
    widget_->setEnabled(from.Enabled());
    Move(from.left_, from.top_, from.width_, from.height_);
    setVisible(false);
}

// ---------------------------------------------------------------- CommandButton

namespace {
// Buttons wrap a long caption onto a second line; a plain QPushButton never wraps, so the
// caption is drawn by a view inside it.
CaptionView* captionOf(QWidget* button) { return button->findChild<CaptionView*>(QStringLiteral("caption")); }
} // namespace

CommandButton::CommandButton(Container& parent, std::string name)
    : Control(parent, std::move(name), new QPushButton) {
    // With auto-default off, gaining focus doesn't make the button the default; only showAsDefault
    // does.
    auto* b = static_cast<QPushButton*>(widget());
    b->setAutoDefault(false);
    // leadsOn is false, so the button keeps its own key; being transparent for the mouse, the view
    // lets clicks through to the button under it.
    auto* text = new CaptionView(false, b);
    text->setObjectName(QStringLiteral("caption"));
    text->setAlignment(Qt::AlignCenter);
    text->setForegroundRole(QPalette::ButtonText);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(b);
    layout->setContentsMargins(3, 2, 3, 2);
    layout->addWidget(text);
    // The button's own text stays empty, so its access key comes from this shortcut, which works
    // anywhere in the window.
    shortcut_ = new QShortcut(b);
    shortcut_->setContext(Qt::WindowShortcut);
    // Goes through press() so the key does nothing on a disabled or hidden button.
    QObject::connect(shortcut_, &QShortcut::activated, [this] { press(); });
    QObject::connect(b, &QPushButton::clicked, [this] {
        if (Click) Click();
    });
}
std::string CommandButton::Caption() const { return caption_; }
void CommandButton::setCaption(const std::string& c) {
    caption_ = c;
    const QString q = QString::fromStdString(c);
    captionOf(widget())->setCaption(q);
    // mnemonic() gives Alt plus the letter after a single "&", for example Alt+O for "&OK", and no
    // key for "Save && Quit".
    shortcut_->setKey(QKeySequence::mnemonic(q));
}
void CommandButton::showAsDefault(bool d) { static_cast<QPushButton*>(widget())->setDefault(d); }
void CommandButton::press() {
    // click() emits clicked, which is what raises Click.
    if (Enabled() && Visible()) static_cast<QPushButton*>(widget())->click();
}

// ---------------------------------------------------------------- Toggle

namespace {
// A check box or option button whose caption is too wide for its line wraps it at blanks, the
// lines centred beside the indicator; a caption that fits is drawn as the
// style draws it.
template <class Base> class Toggle : public Base {
public:
    // The view stays hidden until paintEvent finds that the caption needs two or more lines.
    Toggle() {
        view_ = new CaptionView(false, this);
        view_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        view_->setAttribute(Qt::WA_TransparentForMouseEvents);
        view_->hide();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        // The contents rectangle beside the indicator is the width the caption can use.
        const QRect room = this->style()->subElementRect(contents, &opt, this);
        const QFontMetrics fm = this->fontMetrics();
        // The marks are taken out before measuring, so an "&" doesn't make the text wider.
        const QStringList lines = captionlines(showncaption(this->text()).text, fm, room.width(), true);
        // Set on every paint, so a caption that fits on one line again hides the view and the
        // style draws it.
        view_->setVisible(lines.size() > 1);
        if (lines.size() <= 1) {
            Base::paintEvent(e);
            return;
        }
        view_->setCaption(this->text());
        view_->setGeometry(room);
        QStylePainter p(this);
        QStyleOptionButton box(opt);
        // The style draws only the indicator, with no text and no focus; the view draws the lines,
        // and the focus rectangle is drawn round them below.
        box.text.clear();
        box.state &= ~QStyle::State_HasFocus;
        p.drawControl(control, box);
        if (!(opt.state & QStyle::State_HasFocus)) return;
        int wide = 0;
        for (const QString& l : lines)
            wide = std::max(wide, fm.horizontalAdvance(l));
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // One pixel round the widest line and all the lines, starting at the view's text top. For
        // example, two lines with a spacing of 15 and a widest line of 80 give 82 x 32. The
        // rectangle is clipped to the widget because centred lines may overflow it.
        focus.rect = QRect(room.left() - 1, view_->y() + view_->textTop() - 1, wide + 2,
                           int(lines.size()) * fm.lineSpacing() + 2)
                         .intersected(this->rect());
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }

private:
    static constexpr bool isCheck = std::is_same_v<Base, QCheckBox>;
    static constexpr QStyle::SubElement contents =
        isCheck ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
    static constexpr QStyle::ControlElement control = isCheck ? QStyle::CE_CheckBox : QStyle::CE_RadioButton;
    CaptionView* view_;
};
} // namespace

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Container& parent, std::string name)
    : Control(parent, std::move(name), new Toggle<QCheckBox>) {
    // toggled fires on both ticking and unticking, and also when code calls setValue, so each of
    // these raises Click.
    QObject::connect(static_cast<QCheckBox*>(widget()), &QCheckBox::toggled, [this](bool) {
        if (Click) Click();
    });
}
std::string CheckBox::Caption() const { return static_cast<QCheckBox*>(widget())->text().toStdString(); }
void CheckBox::setCaption(const std::string& c) {
    static_cast<QCheckBox*>(widget())->setText(QString::fromStdString(c));
}
int CheckBox::Value() const { return static_cast<QCheckBox*>(widget())->isChecked() ? Ticked : Unticked; }
void CheckBox::setValue(int v) {
    // Only Unticked and Ticked are accepted.
    if (v != Unticked && v != Ticked) throw Failure("invalid property value");
    static_cast<QCheckBox*>(widget())->setChecked(v == Ticked);
}
void CheckBox::copyFrom(const CheckBox& o) {
    copyBase(o);
    setCaption(o.Caption());
    // The blocker keeps the copied state from raising Click.
    const QSignalBlocker quiet(widget());
    static_cast<QCheckBox*>(widget())->setChecked(o.Value() == Ticked);
}

// ---------------------------------------------------------------- OptionButton

OptionButton::OptionButton(Container& parent, std::string name)
    : Control(parent, std::move(name), new Toggle<QRadioButton>) {
    // Only the button being turned on raises Click, not the one that exclusivity turns off.
    QObject::connect(static_cast<QRadioButton*>(widget()), &QRadioButton::toggled, [this](bool on) {
        if (on && Click) Click();
    });
}
std::string OptionButton::Caption() const {
    return static_cast<QRadioButton*>(widget())->text().toStdString();
}
void OptionButton::setCaption(const std::string& c) {
    static_cast<QRadioButton*>(widget())->setText(QString::fromStdString(c));
}
bool OptionButton::Value() const { return static_cast<QRadioButton*>(widget())->isChecked(); }
void OptionButton::setValue(bool v) {
    auto* r = static_cast<QRadioButton*>(widget());
    if (v) {
        r->setChecked(true);
        return;
    }
    // Qt keeps the chosen button of a group chosen; code may still clear it.
    r->setAutoExclusive(false);
    r->setChecked(false);
    r->setAutoExclusive(true);
}
void OptionButton::copyFrom(const OptionButton& o) {
    copyBase(o);
    setCaption(o.Caption());
    // Checking the copy also clears any other auto-exclusive button with the same parent; only the
    // copy's own signals are blocked.
    if (o.Value()) {
        const QSignalBlocker quiet(widget());
        setValue(true);
    }
}

// ---------------------------------------------------------------- Frame

Frame::Frame(Container& parent, std::string name) : Control(parent, std::move(name), new FrameView) {}
std::string Frame::Caption() const { return static_cast<QGroupBox*>(widget())->title().toStdString(); }
void Frame::setCaption(const std::string& c) {
    static_cast<QGroupBox*>(widget())->setTitle(QString::fromStdString(c));
}
void Frame::copyFrom(const Frame& o) {
    copyBase(o);
    setCaption(o.Caption());
}

// ---------------------------------------------------------------- Label

Label::Label(Container& parent, std::string name) : Control(parent, std::move(name), new CaptionView(true)) {}

CaptionView* Label::view() const { return static_cast<CaptionView*>(widget()); }

// Wraps only when two lines fit; with a line spacing of 16, the label must be at least 32 pixels
// high.
void Label::placed() {
    // A label one line high shows its line whole rather than wrapping it out of sight.
    view()->setWrap(view()->height() >= 2 * view()->fontMetrics().lineSpacing());
}

void Label::setCaption(const std::string& c) {
    caption_ = c;
    view()->setCaption(QString::fromStdString(c));
}
void Label::design(const std::string& caption, double left, double top, double width, double height) {
    setCaption(caption);
    Move(left, top, width, height);
}

// Only the horizontal part comes from Alignment; the lines always start at the top.
void Label::setAlignment(Alignment a) {
    const Qt::Alignment h = a == Alignment::Right    ? Qt::AlignRight
                            : a == Alignment::Center ? Qt::AlignHCenter
                                                     : Qt::AlignLeft;
    view()->setAlignment(h | Qt::AlignTop);
}
// A transparent label paints no background, so what lies under it shows through.
void Label::setTransparent(bool t) { widget()->setAutoFillBackground(!t); }
void Label::copyFrom(const Label& o) {
    copyBase(o);
    view()->setAlignment(o.view()->alignment());
    setCaption(o.Caption());
}

// These are the lines as wrapped on screen now, so the result changes with the label's size and
// font.
std::vector<std::string> Label::shownLines() const {
    std::vector<std::string> out;
    for (const QString& l : view()->lines())
        out.push_back(l.toStdString());
    return out;
}

// ---------------------------------------------------------------- TextBox

namespace {
// A single-line box holds one line: text pasted or dropped into it ends at
// its first line break and the rest of what was there stays, so a pasted "a" CR LF "check /x"
// can never reach a file as a line of its own.
class OneLine : public QValidator {
public:
    using QValidator::QValidator;
    // For example, with "ab" and the cursor at the end, pasting "x" CR LF "y" gives "abx\r\ny"
    // with pos 6; the break at 3 lies before the cursor, so 3 to 6 is removed, leaving "abx" with
    // pos 3. A break after the cursor cuts off everything from it on.
    State validate(QString& input, int& pos) const override {
        // The cursor stands right after what was just put in: the break up to it goes.
        for (qsizetype br = oneLineLength(input); br < input.size(); br = oneLineLength(input)) {
            if (br < pos) {
                input.remove(br, pos - br);
                pos = int(br);
            } else {
                input.truncate(br);
            }
        }
        // The input is always acceptable once it has been cut to one line.
        return Acceptable;
    }
    // The index of the first CR or LF, or the whole length when the text has none.
    static qsizetype oneLineLength(const QString& s) {
        for (qsizetype i = 0; i < s.size(); ++i)
            if (s[i] == QLatin1Char('\r') || s[i] == QLatin1Char('\n')) return i;
        return s.size();
    }
};
} // namespace

TextBox::TextBox(Container& parent, std::string name) : Control(parent, std::move(name), new QLineEdit) {
    auto* e = static_cast<QLineEdit*>(widget());
    // Lifts QLineEdit's default limit of 32767 characters.
    e->setMaxLength(INT_MAX);
    e->setValidator(new OneLine(e));
    // textChanged also fires for text set by code, so setText raises Change too.
    QObject::connect(e, &QLineEdit::textChanged, [this](const QString&) {
        if (Change) Change();
    });
}
std::string TextBox::Text() const { return static_cast<QLineEdit*>(widget())->text().toStdString(); }
void TextBox::setText(const std::string& t) {
    auto* e = static_cast<QLineEdit*>(widget());
    QString line = QString::fromStdString(t);
    // Text set by code is cut at its first line break as well.
    line.truncate(OneLine::oneLineLength(line));
    e->setText(line);
    // A text set by code is shown from its start: a long command line shows its program.
    e->setCursorPosition(0);
}
bool TextBox::Locked() const { return static_cast<QLineEdit*>(widget())->isReadOnly(); }
void TextBox::setLocked(bool l) { static_cast<QLineEdit*>(widget())->setReadOnly(l); }
void TextBox::copyFrom(const TextBox& o) {
    copyBase(o);
    setLocked(o.Locked());
    // Blocked so that copying the text raises no Change.
    const QSignalBlocker quiet(widget());
    setText(o.Text());
}

// ---------------------------------------------------------------- ListBox

namespace {
class ItemsModel : public QAbstractListModel {
public:
    std::vector<std::string> items;
    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat list: no valid index has child rows.
        return parent.isValid() ? 0 : int(items.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(items.size())) return {};
        return QString::fromStdString(items[std::size_t(index.row())]);
    }
    // The begin and end calls let the view shift its rows and selection to match the insert.
    void insertAt(std::size_t at, std::string item) {
        beginInsertRows({}, int(at), int(at));
        items.insert(items.begin() + long(at), std::move(item));
        endInsertRows();
    }
    void replace(std::vector<std::string> all) {
        beginResetModel();
        items = std::move(all);
        endResetModel();
    }
};
} // namespace

// Rows as tall as the face's line, with no spacing between them.
namespace {
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Rows are one font height tall, the same height placed() uses to fit whole rows.
        return {QStyledItemDelegate::sizeHint(option, index).width(), option.fontMetrics.height()};
    }
};
} // namespace

// A single-selection list keeps its selection: Ctrl+click or a click below the items doesn't
// clear it; only choosing another item moves it.
class ItemView : public QListView {
protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* e) const override {
        // A click below the last item hits no valid index and leaves the selection as it is.
        if (!index.isValid()) return QItemSelectionModel::NoUpdate;
        const QItemSelectionModel::SelectionFlags base = QListView::selectionCommand(index, e);
        // Any update becomes ClearAndSelect, so Ctrl+click on the selected item selects it again
        // instead of clearing it.
        return base == QItemSelectionModel::NoUpdate ? base : QItemSelectionModel::ClearAndSelect;
    }
};

struct ListBox::Impl {
    ItemsModel model;
    QListView* view = nullptr;
    bool quiet = false;   // clearing and adding raise no Click
    // Only compared for equality, so wrapping past the top does no harm.
    unsigned changes = 0; // selection changes so far
    unsigned atPress = 0; // the count when the last mouse press began
    // Owned here; the destructor removes both filters before this Impl goes.
    std::unique_ptr<QObject> pressTap;
    std::unique_ptr<QObject> showTap;
};

namespace {
class PressTap : public QObject {
public:
    explicit PressTap(std::function<void()> f) : f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) f_();
        return false;
    }

private:
    std::function<void()> f_;
};
class ShowTap : public QObject {
public:
    explicit ShowTap(std::function<void()> f) : f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) f_();
        return false;
    }

private:
    std::function<void()> f_;
};
} // namespace

ListBox::ListBox(Container& parent, std::string name, bool sorted)
    : Control(parent, std::move(name), new ItemView), d_(std::make_unique<Impl>()), sorted_(sorted) {
    d_->view = static_cast<QListView*>(widget());
    d_->view->setModel(&d_->model);
    d_->view->setSelectionMode(QAbstractItemView::SingleSelection);
    d_->view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d_->view->setUniformItemSizes(true);
    d_->view->setItemDelegate(new RowDelegate(d_->view));
    // Rows are never scrolled sideways: a name wider than the list is clipped at its edge.
    d_->view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d_->view->viewport()->setMouseTracking(true);
    // Every change is counted, even quiet ones, so the click handler below can tell whether a
    // press moved the selection.
    QObject::connect(d_->view->selectionModel(), &QItemSelectionModel::selectionChanged, [this] {
        ++d_->changes;
        if (!d_->quiet && Click) Click();
    });
    d_->pressTap = std::make_unique<PressTap>([this] { d_->atPress = d_->changes; });
    // A file list whose pattern changed while it was hidden is listed when it is first shown.
    d_->showTap = std::make_unique<ShowTap>([this] { ensureListed(); });
    d_->view->installEventFilter(d_->showTap.get());
    d_->view->viewport()->installEventFilter(d_->pressTap.get());
    // A click on the item that is already selected changes no selection but is a click all the same.
    QObject::connect(d_->view, &QListView::clicked, [this](const QModelIndex& index) {
        // The press changed nothing, so this click was on the selected item; when the press did
        // select another item, Click has already come from selectionChanged.
        if (d_->changes == d_->atPress && index.isValid() && index.row() == ListIndex() && Click) Click();
    });
    QObject::connect(d_->view, &QListView::doubleClicked, [this](const QModelIndex&) {
        if (DblClick) DblClick();
    });
}

// Only ever shrinks the height so that just whole rows show, keeping at least one row. For
// example, a height of 110 with a 2-pixel frame and 16-pixel rows gives (110-4)/16 = 6 rows, so
// the height becomes 100.
void showWholeRows(QWidget* view, int frameWidth, int rowHeight) {
    const int frame = 2 * frameWidth;
    const int rows = std::max(1, (view->height() - frame) / std::max(1, rowHeight));
    // The widget is resized directly, not through Move, so the stored twips keep the height that
    // was asked for.
    view->resize(view->width(), std::min(view->height(), rows * rowHeight + frame));
}

void ListBox::placed() { showWholeRows(d_->view, d_->view->frameWidth(), d_->view->fontMetrics().height()); }

// d_ and its taps are destroyed before Control's destructor deletes the widget, so the filters
// must come off here.
ListBox::~ListBox() {
    if (widget()) {
        d_->view->viewport()->removeEventFilter(d_->pressTap.get());
        d_->view->removeEventFilter(d_->showTap.get());
    }
}

// upper_bound puts a new item after any equal ones, for example "b" goes between "a" and "c";
// quiet keeps any selection shift from raising Click.
void ListBox::AddItem(const std::string& item) {
    d_->quiet = true;
    auto& v = d_->model.items;
    const auto at = sorted_ ? std::upper_bound(v.begin(), v.end(), item,
                                               [](const std::string& a, const std::string& b) {
                                                   return text::listLess(a, b);
                                               })
                            : v.end();
    d_->model.insertAt(std::size_t(at - v.begin()), item);
    d_->quiet = false;
}

// Sorted, the new items come first and the existing ones are appended, so the stable sort keeps
// new names before equal old ones; unsorted, the old items stay first.
void ListBox::AddItems(std::vector<std::string> items) {
    if (sorted_) {
        auto& v = d_->model.items;
        items.insert(items.end(), v.begin(), v.end());
        const auto less = [](const std::string& a, const std::string& b) { return text::listLess(a, b); };
        // Names from a sorted folder listing mostly come in order already.
        if (!std::is_sorted(items.begin(), items.end(), less))
            std::stable_sort(items.begin(), items.end(), less);
    } else {
        items.insert(items.begin(), d_->model.items.begin(), d_->model.items.end());
    }
    // setItems clears the selection, so AddItems drops it, whereas AddItem keeps it.
    setItems(std::move(items));
}

void ListBox::setItems(std::vector<std::string> items) {
    d_->quiet = true;
    // The selection is cleared while quiet, so emptying the list raises no Click.
    d_->view->selectionModel()->clear();
    d_->model.replace(std::move(items));
    d_->quiet = false;
}

void ListBox::Clear() { setItems({}); }
int ListBox::ListCount() const {
    ensureListed();
    return int(d_->model.items.size());
}

std::string ListBox::List(int index) const {
    // Out of range, including -1, gives an empty string, so Text() with nothing selected is empty.
    if (index < 0 || index >= ListCount()) return {};
    return d_->model.items[std::size_t(index)];
}

int ListBox::ListIndex() const {
    ensureListed();
    const QModelIndexList rows = d_->view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::setListIndex(int index) {
    // The valid range runs from -1, meaning none, to ListCount()-1.
    if (index < -1 || index >= ListCount()) throw Failure("invalid property value");
    if (index == -1) {
        // Not quiet, so clearing a selection that was set raises Click.
        d_->view->selectionModel()->clearSelection();
        return;
    }
    // Selecting the item that is selected already changes nothing, yet it is a selection.
    if (index == ListIndex()) {
        if (Click) Click();
        return;
    }
    const QModelIndex i = d_->model.index(index);
    // Making the item current as well means keyboard moves carry on from it; scrollTo brings it
    // into view.
    d_->view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    d_->view->scrollTo(i);
}

bool ListBox::Selected(int index) const { return index >= 0 && index == ListIndex(); }
std::string ListBox::Text() const { return List(ListIndex()); }

// ---------------------------------------------------------------- FileListBox

FileListBox::FileListBox(Container& parent, std::string name) : ListBox(parent, std::move(name), false) {
    path_ = fs::curDir();
}

// Lists at once, without attempt, so a folder that can't be listed makes this call fail.
void FileListBox::setPath(const std::string& dosPath) {
    const std::string full = fs::fullPath(dosPath);
    setItems(fs::listFiles(full, pattern_));
    stale_ = false;
    // Keeps the path as given, less a closing "\" below a root.
    path_ = dosPath;
    // "C:\GAMES\" becomes "C:\GAMES", while "C:\" stays as it is, being only three characters
    // long.
    if (path_.size() > 3 && (path_.back() == '\\' || path_.back() == '/')) path_.pop_back();
    if (!fs::isAbsoluteDosPath(path_)) path_ = full;
}

// The listing waits: it happens now if the list is shown, otherwise on show or on the next read of
// the list's count or selection.
void FileListBox::setPattern(const std::string& pattern) {
    pattern_ = pattern;
    stale_ = true;
    if (widget() && widget()->isVisible()) ensureListed();
}

void FileListBox::ensureListed() const {
    if (!stale_) return;
    // Cleared before listing, so a listing that fails isn't tried again on every read.
    stale_ = false;
    auto* self = const_cast<FileListBox*>(this);
    // A folder that can't be listed any more shows as an empty list; why is logged.
    if (!attempt([&] { self->setItems(fs::listFiles(fs::fullPath(path_), pattern_)); })) self->setItems({});
}

std::string FileListBox::FileName() const { return Text(); }

void FileListBox::Refresh() {
    setItems(fs::listFiles(fs::fullPath(path_), pattern_));
    stale_ = false;
}

// ---------------------------------------------------------------- Image, PictureBox

Image::Image(Container& parent, std::string name) : Control(parent, std::move(name), new QLabel) {
    static_cast<QLabel*>(widget())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Without stretch, the control takes the picture's pixel size in twips; an empty picture leaves
// the size as it was.
void Image::setPicture(const Picture& p) {
    picture_ = p;
    static_cast<QLabel*>(widget())->setPixmap(p.pixmap());
    if (!stretch_ && !p.empty()) Move(Left(), Top(), toTwips(p.pixelWidth()), toTwips(p.pixelHeight()));
}

void Image::setStretch(bool s) {
    stretch_ = s;
    static_cast<QLabel*>(widget())->setScaledContents(s);
}

PictureBox::PictureBox(Container& parent, std::string name) : Control(parent, std::move(name), new QLabel) {
    static_cast<QLabel*>(widget())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::setPicture(const Picture& p) {
    picture_ = p;
    static_cast<QLabel*>(widget())->setPixmap(p.pixmap());
    // Applies the auto-size setting again so the new picture resizes the box when it is on.
    setAutoSize(autoSize_);
}

void PictureBox::setAutoSize(bool a) {
    autoSize_ = a;
    // Sets the box to the picture's size, growing or shrinking it as needed.
    if (a && !picture_.empty())
        Move(Left(), Top(), toTwips(picture_.pixelWidth()), toTwips(picture_.pixelHeight()));
}

} // namespace platform

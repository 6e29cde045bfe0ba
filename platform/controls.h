#pragma once
// The controls the forms are designed with. Each wraps one Qt widget, keeps its place and size
// in twips as doubles (code reads back exactly what it set) and raises its events at these
// moments:
//   CheckBox     Click when the user toggles it and when code changes its value
//   OptionButton Click when it becomes chosen; one chosen per container
//   TextBox      Change on every edit, also from code
//   ListBox      Click when its selection changes (also from code) and on a click on an item
//   FileListBox  Click when the user selects a file; pointing it at a folder raises none
//   every one    MouseMove, which Qt only delivers to enabled widgets
#include "platform/picture.h"
#include "platform/syscolors.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace platform {

class Control;

// A form or a control that holds other controls (a frame, a picture box).
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget* client() const = 0;
};

struct Font {
    std::string family; // empty: the forms' own face
    double points = 8.25;
    bool bold = false;
};

enum class Alignment { Left, Right, Center };

class Control {
public:
    Control(Container& parent, std::string name, QWidget* widget);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    QWidget* widget() const { return widget_.data(); }
    Container& container() const { return *container_; }
    void setContainer(Container& c);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double v) { Move(v, top_); }
    void setTop(double v) { Move(left_, v); }
    void setWidth(double v) { Move(left_, top_, v, height_); }
    void setHeight(double v);
    void Move(double left, double top) { Move(left, top, width_, height_); }
    void Move(double left, double top, double width, double height);

    bool Visible() const { return visible_; }
    void setVisible(bool v);
    bool Enabled() const;
    void setEnabled(bool e);
    void setFont(const Font& f);
    void setForeColor(Color c);
    void setBackColor(Color c);
    void SetFocus();
    void setTabIndex(int order); // lower first; the form orders its focus chain by it
    int tabIndex() const { return tabIndex_; }

    // (button, shift, x, y) with x and y in twips within the control.
    std::function<void(int, int, double, double)> MouseMove;

protected:
    // Copies what a loaded control-array element takes over from element 0.
    void copyBase(const Control& from);
    // Runs after every change of place or size.
    virtual void placed() {}

private:
    void place();
    std::string name_;
    QPointer<QWidget> widget_; // a container's destruction may take the widget first
    Container* container_;
    std::unique_ptr<QObject> tap_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    int tabIndex_ = 0;
};

class CommandButton : public Control {
public:
    CommandButton(Container& parent, std::string name);
    std::string Caption() const;
    void setCaption(const std::string& c);
    void press();               // presses it from code or by the default-button key, which raises Click
    void showAsDefault(bool d); // the black frame of the form's default button
    std::function<void()> Click;

private:
    std::string caption_;
    QShortcut* shortcut_ = nullptr;
};

class CheckBox : public Control {
public:
    CheckBox(Container& parent, std::string name);
    // A check box's value: ticked or not; any other value is refused.
    enum Tick { Unticked = 0, Ticked = 1 };
    std::string Caption() const;
    void setCaption(const std::string& c);
    int Value() const;
    void setValue(int v);
    void copyFrom(const CheckBox& o);
    std::function<void()> Click;
};

class OptionButton : public Control {
public:
    OptionButton(Container& parent, std::string name);
    std::string Caption() const;
    void setCaption(const std::string& c);
    bool Value() const;
    void setValue(bool v);
    void copyFrom(const OptionButton& o);
    std::function<void()> Click;
};

class Frame : public Control, public Container {
public:
    Frame(Container& parent, std::string name);
    QWidget* client() const override { return widget(); }
    std::string Caption() const;
    void setCaption(const std::string& c);
    void copyFrom(const Frame& o);
};

class CaptionView;

class Label : public Control {
public:
    Label(Container& parent, std::string name);
    // The text as set: "&" marks the access key, a CR or LF starts a new line on screen.
    std::string Caption() const { return caption_; }
    void setCaption(const std::string& c);
    // The design of a plain label: its caption and its place.
    void design(const std::string& caption, double left, double top, double width, double height);
    void setAlignment(Alignment a);
    void setTransparent(bool t);
    void copyFrom(const Label& o);
    // The lines on screen, as wrapped at the label's width, without the access-key marks.
    std::vector<std::string> shownLines() const;

protected:
    void placed() override;

private:
    CaptionView* view() const;
    std::string caption_;
};

// A single-line box: text set or pasted into it ends at its first CR or LF, and a text set by
// code shows from its start.
class TextBox : public Control {
public:
    TextBox(Container& parent, std::string name);
    std::string Text() const;
    void setText(const std::string& t);
    bool Locked() const;
    void setLocked(bool l);
    void copyFrom(const TextBox& o);
    std::function<void()> Change;
};

// A list shows whole rows only: the view's height drops to the last whole row of rowHeight
// pixels, never below one row.
void showWholeRows(QWidget* view, int frameWidth, int rowHeight);

// A list with single selection over a model, so tens of thousands of items stay cheap.
class ListBox : public Control {
public:
    ListBox(Container& parent, std::string name, bool sorted = false);
    ~ListBox() override;
    void AddItem(const std::string& item);
    // Adds many items in one pass (one sort, one model reset).
    void AddItems(std::vector<std::string> items);
    void Clear();
    int ListCount() const;
    std::string List(int index) const;
    int ListIndex() const; // -1 when nothing is selected
    // Selecting from code raises Click, as a user's selection does.
    void setListIndex(int index);
    bool Selected(int index) const;
    std::string Text() const;
    std::function<void()> Click;
    std::function<void()> DblClick;

protected:
    void setItems(std::vector<std::string> items); // replaces all, nothing selected, no Click
    // A list shows whole rows only: its height drops to the last whole row.
    void placed() override;
    // Brings deferred items in before they are read or shown.
    virtual void ensureListed() const {}
    struct Impl;
    std::unique_ptr<Impl> d_;
    bool sorted_;
};

class FileListBox : public ListBox {
public:
    FileListBox(Container& parent, std::string name);
    std::string Path() const { return path_; }
    // Lists the folder's matching files with none selected; fails for an unreachable folder and
    // then keeps the listing it had.
    void setPath(const std::string& dosPath);
    std::string Pattern() const { return pattern_; }
    void setPattern(const std::string& pattern);
    std::string FileName() const; // the selected name, empty when none
    void Refresh();

protected:
    void ensureListed() const override;

private:
    std::string path_;
    std::string pattern_ = "*.*";
    // A new pattern is listed when the list is first read or shown: at design a list gets its
    // pattern before anyone looks, and a config folder may hold thousands of files.
    mutable bool stale_ = true;
};

class Image : public Control {
public:
    Image(Container& parent, std::string name);
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);
    bool Stretch() const { return stretch_; }
    void setStretch(bool s);

private:
    Picture picture_;
    bool stretch_ = false;
};

class PictureBox : public Control, public Container {
public:
    PictureBox(Container& parent, std::string name);
    QWidget* client() const override { return widget(); }
    void setPicture(const Picture& p);
    // Sizes the box to its picture.
    void setAutoSize(bool a);

private:
    Picture picture_;
    bool autoSize_ = false;
};

} // namespace platform

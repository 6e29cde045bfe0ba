#pragma once
// Forms: top-level windows with design data, a lifecycle of load, show (modeless or modal),
// hide and unload, and outer sizes in twips. Left, Top, Width and Height are the outer
// window with title bar and borders; ScaleHeight is the inner height. Setting Height runs
// Resize before it returns; Resize also runs at the first show, minimise and restore.
#include "platform/controls.h"
#include "platform/picture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>

class QWidget;

namespace platform {

class FormWindow;

class Form : public Container {
public:
    enum class Border { None, FixedSingle, FixedDialog, FixedToolWindow };
    struct Design {
        std::string caption;
        Border border = Border::FixedSingle;
        double innerWidth = 4800, innerHeight = 3600; // twips
        bool minButton = false, maxButton = false, controlBox = true, showInTaskbar = true;
    };
    enum State { Normal = 0, Minimized = 1, Maximized = 2 };

    Form(std::string name, const Design& design);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    QWidget* client() const override;
    const std::string& Name() const { return name_; }

    std::string Caption() const;
    void setCaption(const std::string& c);
    const Picture& Icon() const { return icon_; }
    void setIcon(const Picture& p);
    void setPicture(const Picture& p); // drawn at its own size at the top left corner
    // 32-bit handles, as a Windows record that carries them holds them: the window's own,
    // and its icon's (a new one for every icon set; iconByHandle finds the picture).
    std::uint32_t hWnd() const { return hWnd_; }
    std::uint32_t hIcon() const { return hIcon_; }

    int WindowState() const;
    void setWindowState(int state);
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    double ScaleWidth() const { return width_ - ncWidth(); }
    double ScaleHeight() const { return std::max(0.0, height_ - ncHeight()); }
    void setLeft(double v) { Move(v, top_); }
    void setTop(double v) { Move(left_, v); }
    void setHeight(double v);
    void Move(double left, double top);
    // Centres the window on the screen by the size it really has, keeping its size.
    void centre();

    bool Visible() const;
    bool Loaded() const { return !unloaded_; }
    // True after Hide() until the next Show(): a start-up form hidden by its Load stays hidden.
    bool HiddenByCode() const { return hiddenByCode_; }
    // A modal show returns once the form unloads; the user reaches no other form meanwhile.
    enum ShowMode { Modeless = 0, Modal = 1 };
    void Show(ShowMode mode = Modeless);
    void Hide();
    void Unload();

    // Holds the window's painting for as long as the returned hold lives. Holds nest; when the
    // last one ends the window paints once, all of it, so work that yields to pending events
    // (and so to paints) while it builds the window shows only its result.
    class PaintingHold {
    public:
        ~PaintingHold();
        PaintingHold(const PaintingHold&) = delete;
        PaintingHold& operator=(const PaintingHold&) = delete;

    private:
        friend class Form;
        explicit PaintingHold(QWidget* window);
        QPointer<QWidget> window_; // the form may be gone before its hold ends
    };
    [[nodiscard]] PaintingHold holdPainting();

    // Enter presses it, and it shows the default button's black frame.
    void setDefaultButton(CommandButton* b) {
        if (default_) default_->showAsDefault(false);
        default_ = b;
        if (b) b->showAsDefault(true);
    }
    // The focus order; the first enabled control takes the focus when the form shows.
    void setTabOrder(const std::vector<Control*>& order);

    // Events for the form's own code.
    virtual void Load() {}
    virtual void Resize() {}
    // The close box of the title bar; unloading is what it does unless a form says otherwise.
    virtual void CloseBox() { Unload(); }
    // (button, shift, x, y) with x and y in twips; raised by a mouse-move message sent to the
    // window's handle (see sendMessage).
    virtual void MouseMove(int, int, double, double) {}

    // Called once when the form unloads (the accessor forgets it then).
    void onUnload(std::function<void()> f) { onUnload_ = std::move(f); }

private:
    friend class FormWindow;
    double ncWidth() const;
    double ncHeight() const;
    void applyGeometry();
    void windowMoved(int x, int y);
    void windowStateChanged();
    void enterPressed();

    std::string name_;
    Design design_;
    std::unique_ptr<FormWindow> window_;
    QWidget* background_ = nullptr;
    Picture icon_;
    std::uint32_t hWnd_ = 0;
    std::uint32_t hIcon_ = 0;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int requestedState_ = Normal;
    int lastState_ = Normal;
    bool shownOnce_ = false;
    bool unloaded_ = false;
    bool inModal_ = false;
    bool hiddenByCode_ = false;
    std::function<void()> quitModal_;
    CommandButton* default_ = nullptr;
    std::vector<Control*> tabOrder_;
    std::function<void()> onUnload_;
};

// The accessor of a form: touching it loads the form (running Load) when it isn't loaded.
template <class T> class FormSlot {
public:
    T& operator()() {
        if (form_) return *form_;
        // A form may unload in its own Load; it is still there, unloaded, until control is
        // back in the event loop.
        T* form = new T();
        form_ = form;
        form->onUnload([this] { form_ = nullptr; });
        form->Load();
        return *form;
    }
    bool loaded() const { return form_ != nullptr; }
    T* peek() const { return form_; }
    // Unloads the form when it is loaded; touches nothing when it isn't.
    void unload() {
        if (form_) form_->Unload();
    }

private:
    T* form_ = nullptr;
};

// Deletes an unloaded form once control is back in the event loop, so a form can unload
// itself from its own handler.
void disposeLater(Form* form);

// The form that a window handle names; null for a handle of no loaded form.
Form* formByHandle(std::uint32_t hWnd);
// The icon that an icon handle names; an empty picture for an unknown handle.
Picture iconByHandle(std::uint32_t hIcon);

// Window messages by handle, as a Windows shell sends them to a window. A form takes the
// mouse-move message (WM_MOUSEMOVE): wParam holds the buttons (MK_LBUTTON 1, MK_RBUTTON 2,
// MK_SHIFT 4, MK_CONTROL 8, MK_MBUTTON 16), lParam x in its low and y in its high 16 bits, in
// pixels; MouseMove gets them in twips. sendMessage delivers at once and says whether a form
// took the message; postMessage delivers once control is back in the event loop.
inline constexpr std::uint32_t WM_MOUSEMOVE = 0x200;
bool sendMessage(std::uint32_t hWnd, std::uint32_t message, std::uint32_t wParam, std::int32_t lParam);
void postMessage(std::uint32_t hWnd, std::uint32_t message, std::uint32_t wParam, std::int32_t lParam);

} // namespace platform

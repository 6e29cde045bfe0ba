#pragma once
// How the controls draw their captions: "&" marks the access key and is not shown
// ("&&" shows one "&"), a CR or LF starts a new line, and a caption too wide for its control
// wraps at its blanks only, so a path such as c:\dos\game.exe stays whole on its line.
#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <QWidget>

class QFontMetrics;
class QShortcut;

namespace platform {

// A caption as shown: its marks taken out, and where the access key stands (-1 when none).
struct ShownCaption {
    QString text;
    qsizetype accessKey = -1;
};
ShownCaption showncaption(const QString& caption);

// The lines a caption shows in a box of the given width; with wrap false, only its own line
// breaks part it.
QStringList captionlines(const QString& shown, const QFontMetrics& fm, int width, bool wrap);

// The caption of a label or a button face, drawn by the rules above. Its access key moves the focus
// to the next control that takes it, as a label's key leads to the box beside it.
class CaptionView : public QWidget {
public:
    // leadsOn: the access key moves the focus on (a label's); a button's caption leaves its key
    // to the button.
    explicit CaptionView(bool leadsOn, QWidget* parent = nullptr);
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    Qt::Alignment alignment() const { return align_; }
    void setAlignment(Qt::Alignment a);
    void setWrap(bool wrap);
    // The lines on screen at the present width and font.
    QStringList lines() const;
    // Where the first line's top stands (above the box when centred lines overflow it).
    int textTop() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void focusNext();
    QString caption_;
    ShownCaption shown_;
    Qt::Alignment align_ = Qt::AlignLeft | Qt::AlignTop;
    bool wrap_ = true;
    QShortcut* key_ = nullptr;
};

// A frame: an etched rectangle whose top line runs through the middle of the caption.
class FrameView : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    // Where the top line runs, in pixels from the frame's top.
    int topLine() const;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace platform

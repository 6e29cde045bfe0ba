#include "platform/messagebox.h"

#include <QMessageBox>

namespace platform {
namespace {

MessagePresenter& presenter() {
    static MessagePresenter p;
    return p;
}

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

} // namespace

void messageBox(const std::string& text, const std::string& title) {
    if (presenter()) {
        presenter()(text, title);
        return;
    }
    QMessageBox box(QMessageBox::Warning, qs(title), qs(text), QMessageBox::Ok);
    // File names are shown as they are, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void setMessagePresenter(MessagePresenter p) { presenter() = std::move(p); }

} // namespace platform

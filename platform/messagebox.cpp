/*
 * Shows a modal warning or a yes/no question, unless a replacement function has been set, in which
 * case the call goes to it and no box appears. Each replacement lives in a function-local static,
 * and the setters swap it in and hand back the one they displaced.
 */
#include "platform/messagebox.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace platform {
namespace {

// Created on first use and empty until setMessagePresenter puts a function in.
MessagePresenter& presenter() {
    static MessagePresenter p;
    return p;
}

QuestionPresenter& questioner() {
    static QuestionPresenter p;
    return p;
}

// File names are shown as they are, never read as markup.
void prepare(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
}

} // namespace

void messageBox(const std::string& text, const std::string& title) {
    // A non-empty presenter takes the message instead of the box.
    if (presenter()) {
        presenter()(text, title);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok);
    prepare(box);
    box.exec();
}

bool askYesNo(const std::string& text, const std::string& title) {
    // A set questioner's answer is returned as is.
    if (questioner()) return questioner()(text, title);
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::NoButton);
    prepare(box);
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    // Escape and the close button both count as the escape button "no", so only the "yes" button
    // returns true.
    return box.clickedButton() == yes;
}

// std::exchange hands back the previous presenter, which is empty while the real box is in use.
MessagePresenter setMessagePresenter(MessagePresenter p) { return std::exchange(presenter(), std::move(p)); }

QuestionPresenter setQuestionPresenter(QuestionPresenter p) {
    return std::exchange(questioner(), std::move(p));
}

} // namespace platform

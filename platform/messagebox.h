#pragma once
// Modal messages for the few failures a user must be told of, and the one question asked before a
// program's file is emptied.
#include <functional>
#include <string>

namespace platform {

// Shows the message in front of every window and returns once the user has closed it.
void messageBox(const std::string& text, const std::string& title);

// Asks with "&Yes" and "&No"; "&No" is the default and Escape or closing the box also means no,
// so a stray Enter never destroys anything. Returns true only for "&Yes".
bool askYesNo(const std::string& text, const std::string& title);

// Tests put a recorder in place of the modal box, so none waits for a click; an empty function
// restores the box. Returns the presenter it replaces (empty for the box).
using MessagePresenter = std::function<void(const std::string& text, const std::string& title)>;
MessagePresenter setMessagePresenter(MessagePresenter presenter);

// The same for questions: the recorder gives the answer.
using QuestionPresenter = std::function<bool(const std::string& text, const std::string& title)>;
QuestionPresenter setQuestionPresenter(QuestionPresenter presenter);

} // namespace platform

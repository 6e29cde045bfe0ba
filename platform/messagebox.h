#pragma once
// A modal message with one OK button, for the few failures a user must be told of.
#include <functional>
#include <string>

namespace platform {

// Shows the message in front of every window and returns once the user has closed it.
void messageBox(const std::string& text, const std::string& title);

// Tests put a recorder in place of the modal box, so none waits for a click; an empty function
// restores the box.
using MessagePresenter = std::function<void(const std::string& text, const std::string& title)>;
void setMessagePresenter(MessagePresenter presenter);

} // namespace platform

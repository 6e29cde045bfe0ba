#pragma once
// The application object: the toolkit, the drive map from the environment, and the stand-in
// for the text editor. The process ends only when told to (a hidden main window in the
// notification area is no reason to end).
#include <memory>

class QApplication;

namespace platform {

// The classic look on every form: the scheme's palette, the forms' face and, unless the user
// picked a style of their own, the classic style.
void useClassicLook(bool classicStyle = true);
// Keeps large freed blocks in the heap for reuse (see application.cpp).
void keepLargeBlocks();

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    int exec();

private:
    std::unique_ptr<QApplication> app_;
};

} // namespace platform

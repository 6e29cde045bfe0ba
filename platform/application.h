#pragma once
// The application object: the toolkit, the drive map from the environment, and the stand-in
// for the text editor. The process ends only when told to (a hidden main window in the
// notification area is no reason to end).
#include <memory>

class QApplication;

namespace platform {

// The small sans-serif face the forms' design sizes were made for.
void useClassicFont();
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

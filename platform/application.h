#pragma once
// The application object: the toolkit, the drive map from the environment, and the stand-in
// for the text editor. The process ends only when told to (a hidden main window in the
// notification area is no reason to end).
#include <memory>

class QApplication;

namespace platform {

// The forms' face and size, one for every form; the widths of their designs were made for it.
inline constexpr const char* formsFace = "Liberation Sans Narrow";
inline constexpr double formsPoints = 8.25;
// The forms' face, and check boxes and option buttons of the classic size.
void useClassicLook();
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

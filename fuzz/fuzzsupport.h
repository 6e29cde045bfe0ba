#pragma once
// What the fuzz targets share: a scratch tree on disk that stands as drive C: (and more), and a
// check that stops the run on a broken promise, with or without a fuzzing engine.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzsupport {

// A fresh folder for this process, removed at exit.
const std::string& scratch();
// Writes bytes to a file under scratch(), making folders; executable when asked.
void put(const std::string& relative, std::string_view bytes, bool executable = false);
// Makes a folder current for one input and the folder before current again afterwards: the
// fuzzing engine reads and writes its corpus by relative paths between inputs.
class InFolder {
public:
    explicit InFolder(const std::string& folder);
    ~InFolder();
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    int before_;
};
// Stops the run with a message when a promise doesn't hold.
void check(bool holds, const char* promise, std::string_view input);

} // namespace fuzzsupport

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

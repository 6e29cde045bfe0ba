#include "platform/textfile.h"

#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/text.h"

#include <sys/stat.h>

namespace platform {
namespace {
constexpr std::size_t chunk = 1 << 16;
}

TextReader::TextReader(std::string_view dosPath) {
    const std::string host = fs::toHost(dosPath);
    struct stat st;
    // Only ordinary files: a pipe or a device could be read without end.
    if (::stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) throw Failure("file not found");
    file_ = std::fopen(host.c_str(), "rb");
    if (!file_) throw Failure("file not found");
}

TextReader::~TextReader() {
    if (file_) std::fclose(file_);
}

bool TextReader::fill() {
    if (!file_) return false;
    buffer_.erase(0, pos_);
    pos_ = 0;
    const std::size_t old = buffer_.size();
    buffer_.resize(old + chunk);
    const std::size_t got = std::fread(buffer_.data() + old, 1, chunk, file_);
    buffer_.resize(old + got);
    if (got == 0) {
        if (std::ferror(file_)) throw Failure("input past end of file");
        return false;
    }
    return true;
}

int TextReader::peek() {
    if (pos_ >= buffer_.size() && !fill()) return -1;
    return (unsigned char)buffer_[pos_];
}

int TextReader::get() {
    const int c = peek();
    if (c >= 0) ++pos_;
    return c;
}

bool TextReader::eof() { return peek() < 0; }

std::string TextReader::lineInput() {
    if (eof()) throw Failure("input past end of file");
    std::string raw;
    while (true) {
        // Take whole runs of the buffer at once: a 10 MB line must not go byte by byte.
        const std::size_t end = buffer_.find_first_of("\r\n", pos_);
        if (end == std::string::npos) {
            raw.append(buffer_, pos_, std::string::npos);
            pos_ = buffer_.size();
            if (!fill()) break;
            continue;
        }
        raw.append(buffer_, pos_, end - pos_);
        pos_ = end;
        if (get() == '\r' && peek() == '\n') get();
        break;
    }
    return text::decode(raw);
}

std::string TextReader::inputValue() {
    if (eof()) throw Failure("input past end of file");
    std::string raw;
    int c = peek();
    if (c == '"') {
        get();
        while ((c = get()) >= 0 && c != '"' && c != '\r' && c != '\n') raw += char(c);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && peek() == '\n') get();
            return text::decode(raw);
        }
        // Whatever stands between the closing quote and the delimiter is dropped.
        while ((c = peek()) >= 0 && c != ',' && c != '\r' && c != '\n') get();
    } else {
        while ((c = peek()) >= 0 && c != ',' && c != '\r' && c != '\n') raw += char(get());
    }
    c = get();
    if (c == '\r' && peek() == '\n') get();
    return text::decode(raw);
}

TextWriter::TextWriter(std::string_view dosPath, Mode mode) {
    const std::string host = fs::toHost(dosPath);
    struct stat st;
    if (::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) throw Failure("path/file access error");
    file_ = std::fopen(host.c_str(), mode == Mode::Output ? "wb" : "ab");
    if (!file_) throw Failure("path/file access error");
}

TextWriter::~TextWriter() {
    if (file_) std::fclose(file_);
}

void TextWriter::printLine(std::string_view text) {
    if (!file_) throw Failure("bad file mode");
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fwrite("\r\n", 1, 2, file_) != 2)
        throw Failure("disk full");
}

void TextWriter::close() {
    if (!file_) return;
    const bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!ok || !closed) throw Failure("disk full");
}

} // namespace platform

#include "platform/textfile.h"

#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/hosterror.h"
#include "platform/hostfile.h"
#include "platform/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {
constexpr std::size_t chunk = 1 << 16;

// The length of the leading part of a cut line that holds no split character: a last
// character whose bytes the cut broke off is left out whole.
std::size_t wholeCharacters(const std::string& line, unsigned char firstCut) {
    const auto continuation = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    if (!continuation(firstCut)) return line.size();
    std::size_t i = line.size();
    for (int back = 0; back < 3 && i > 0; ++back) {
        const unsigned char c = (unsigned char)line[--i];
        if (continuation(c)) continue;
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return line.size() - i < length ? i : line.size();
    }
    return line.size();
}
} // namespace

TextReader::TextReader(std::string_view dosPath) {
    const std::string host = fs::toHost(dosPath);
    if ((fd_ = openOrdinaryFile(host, O_RDONLY)) < 0) throw Failure(openFileError(host, errno));
}

TextReader::~TextReader() {
    if (fd_ >= 0) ::close(fd_);
}

bool TextReader::fill() {
    buffer_.erase(0, pos_);
    pos_ = 0;
    const std::size_t old = buffer_.size();
    buffer_.resize(old + chunk);
    ssize_t got = ::read(fd_, buffer_.data() + old, chunk);
    while (got < 0 && errno == EINTR)
        got = ::read(fd_, buffer_.data() + old, chunk);
    const int error = errno;
    buffer_.resize(old + std::size_t(std::max<ssize_t>(got, 0)));
    if (got < 0) throw Failure(readError(error));
    return got > 0;
}

int TextReader::peek() {
    if (pos_ >= buffer_.size() && !fill()) return -1;
    return (unsigned char)buffer_[pos_];
}

void TextReader::nextLine() {
    line_.clear();
    linePos_ = 0;
    lineEnded_ = false;
    int firstCut = -1;
    while (true) {
        if (pos_ >= buffer_.size()) {
            if (line_.size() == maxLine) skipHole();
            if (!fill()) break;
        }
        // Whole runs at a time: a long line must not go byte by byte.
        const char* run = buffer_.data() + pos_;
        std::size_t length = buffer_.size() - pos_;
        if (const void* lf = std::memchr(run, '\n', length)) length = std::size_t((const char*)lf - run);
        if (const void* cr = std::memchr(run, '\r', length)) length = std::size_t((const char*)cr - run);
        const std::size_t room = maxLine - line_.size();
        if (length > room && firstCut < 0) firstCut = (unsigned char)run[room];
        line_.append(run, std::min(length, room));
        pos_ += length;
        if (pos_ < buffer_.size()) {
            if (buffer_[pos_++] == '\r' && peek() == '\n') ++pos_;
            lineEnded_ = true;
            break;
        }
    }
    if (firstCut >= 0) line_.resize(wholeCharacters(line_, (unsigned char)firstCut));
    inLine_ = true;
}

void TextReader::skipHole() {
    // Past the cut the text is dropped anyway, and a hole of a sparse file holds nothing but
    // zero bytes, never a line end: it is stepped over instead of read.
    const off_t here = ::lseek(fd_, 0, SEEK_CUR);
    if (here >= 0 && ::lseek(fd_, here, SEEK_DATA) < 0 && errno == ENXIO) ::lseek(fd_, 0, SEEK_END);
}

bool TextReader::eof() {
    if (inLine_ && (linePos_ < line_.size() || lineEnded_)) return false;
    return peek() < 0;
}

std::string TextReader::lineInput() {
    if (eof()) throw Failure("input past end of file");
    if (!inLine_) nextLine();
    inLine_ = false;
    return text::decode(std::string_view(line_).substr(linePos_));
}

std::string TextReader::inputValue() {
    if (eof()) throw Failure("input past end of file");
    if (!inLine_) nextLine();
    const std::string_view rest = std::string_view(line_).substr(linePos_);
    std::string_view value;
    std::size_t comma;
    if (!rest.empty() && rest.front() == '"') {
        const std::size_t quote = rest.find('"', 1);
        value = rest.substr(1, quote == std::string_view::npos ? std::string_view::npos : quote - 1);
        // Whatever stands between the closing quote and the delimiter is dropped; a value
        // whose quote never closes ends with its line.
        comma = quote == std::string_view::npos ? quote : rest.find(',', quote);
    } else {
        comma = rest.find(',');
        value = rest.substr(0, comma);
    }
    std::string out = text::decode(value);
    if (comma == std::string_view::npos)
        inLine_ = false;
    else
        linePos_ += comma + 1;
    return out;
}

TextWriter::TextWriter(std::string_view dosPath, Mode mode) {
    const std::string host = fs::toHost(dosPath);
    if (mode == Mode::Append) {
        fd_ = openOrdinaryFile(host, O_WRONLY | O_APPEND);
        if (fd_ < 0) throw Failure(openFileError(host, errno));
        struct stat st;
        start_ = ::fstat(fd_, &st) == 0 ? st.st_size : 0;
        return;
    }
    // A file that could not be written is not replaced either; the one that is replaced keeps
    // its permissions, and a new one gets what the umask leaves.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode_t perms = 0666 & ~mask;
    struct stat st;
    if (::lstat(host.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode)) {
            if (::access(host.c_str(), W_OK) != 0) throw Failure("permission denied");
            perms = st.st_mode & 07777;
        } else if (!S_ISLNK(st.st_mode)) {
            throw Failure("path/file access error");
        }
    } else if (errno != ENOENT) {
        throw Failure("path/file access error");
    }
    // A short name of its own, so a long file name still leaves room for it; it matches no
    // pattern the program lists, should it ever be left behind.
    std::string temp = host.substr(0, host.rfind('/') + 1) + ".orvalin-XXXXXX";
    fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd_ < 0) throw Failure("path/file access error");
    replace_ = true;
    target_ = host;
    temp_ = std::move(temp);
    [[maybe_unused]] const int kept = ::fchmod(fd_, perms);
}

TextWriter::~TextWriter() {
    if (fd_ < 0) return;
    rollback();
    ::close(fd_);
}

void TextWriter::rollback() noexcept {
    pending_.clear();
    if (replace_) {
        // The file of that name was never touched: dropping the new one is all there is to undo.
        if (!temp_.empty()) ::unlink(temp_.c_str());
        temp_.clear();
        return;
    }
    // Shrinking a file needs no room, so this holds on a full disk too; should it fail all
    // the same, nothing is left to try.
    [[maybe_unused]] const int cut = ::ftruncate(fd_, start_);
}

void TextWriter::flush() {
    std::size_t done = 0;
    while (done < pending_.size()) {
        const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            rollback();
            throw Failure("disk full");
        }
        done += std::size_t(n);
    }
    pending_.clear();
}

void TextWriter::printLine(std::string_view text) {
    if (fd_ < 0) throw Failure("bad file mode");
    pending_.append(text);
    pending_.append("\r\n");
    if (pending_.size() >= chunk) flush();
}

void TextWriter::close() {
    if (fd_ < 0) return;
    try {
        flush();
        if (replace_ && temp_.empty()) throw Failure("disk full");
    } catch (...) {
        rollback();
        ::close(fd_);
        fd_ = -1;
        throw;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        if (replace_) rollback();
        throw Failure("disk full");
    }
    if (replace_ && ::rename(temp_.c_str(), target_.c_str()) != 0) {
        rollback();
        throw Failure("path/file access error");
    }
    temp_.clear();
}

} // namespace platform

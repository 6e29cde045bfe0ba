#include "platform/picture.h"

#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/hostfile.h"

#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QUtf8StringView>
#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

Picture readImage(QImageReader& reader) {
    // The name's ending says nothing: a preview may be a bitmap called ".dll".
    reader.setDecideFormatFromContent(true);
    reader.setAutoDetectImageFormat(true);
    QImage image = reader.read();
    if (image.isNull()) throw Failure("invalid picture");
    std::vector<QPixmap> smaller;
    // An icon file holds its picture at other sizes; an animation's frames are no sizes.
    if (!reader.supportsAnimation()) {
        for (int i = 1; i < std::min(reader.imageCount(), 8) && reader.jumpToNextImage(); ++i) {
            const QImage next = reader.read();
            if (!next.isNull() && next.width() < image.width()) smaller.push_back(QPixmap::fromImage(next));
        }
    }
    return Picture(QPixmap::fromImage(image), std::move(smaller));
}

// Opened by the host's own bytes: a name that is not UTF-8 would not survive a trip through a
// QString. Only an ordinary file is read, so a pipe under a picture's name never blocks.
Picture readHostImage(const std::string& host) {
    const int fd = openOrdinaryFile(host, O_RDONLY);
    if (fd < 0) throw Failure("file not found");
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw Failure("invalid picture");
    }
    QImageReader reader(&file);
    return readImage(reader);
}

} // namespace

Picture::Picture() : Picture(QPixmap()) {}
Picture::Picture(const QPixmap& pixmap) : Picture(pixmap, {}) {}
Picture::Picture(const QPixmap& pixmap, std::vector<QPixmap> smaller)
    : pixmap_(std::make_shared<QPixmap>(pixmap)),
      smaller_(std::make_shared<std::vector<QPixmap>>(std::move(smaller))) {}
bool Picture::empty() const { return pixmap_->isNull(); }
const QPixmap& Picture::pixmap() const { return *pixmap_; }
int Picture::pixelWidth() const { return pixmap_->width(); }
int Picture::pixelHeight() const { return pixmap_->height(); }
QIcon Picture::icon() const {
    QIcon icon(*pixmap_);
    for (const QPixmap& p : *smaller_)
        icon.addPixmap(p);
    return icon;
}

Picture loadPicture(std::string_view path) {
    if (path.starts_with(":/")) {
        QImageReader reader(QUtf8StringView(path).toString());
        return readImage(reader);
    }
    return readHostImage(fs::toHost(path));
}

} // namespace platform

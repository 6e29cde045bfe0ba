#include "platform/picture.h"

#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/hostfile.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

QImage readImage(QImageReader& reader) {
    // The name's ending says nothing: a preview may be a bitmap called ".dll".
    reader.setDecideFormatFromContent(true);
    reader.setAutoDetectImageFormat(true);
    QImage image = reader.read();
    if (image.isNull()) throw Failure("invalid picture");
    return image;
}

// Opened by the host's own bytes: a name that is not UTF-8 would not survive a trip through a
// QString. Only an ordinary file is read, so a pipe under a picture's name never blocks.
QImage readHostImage(const std::string& host) {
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

Picture::Picture() : pixmap_(std::make_shared<QPixmap>()) {}
Picture::Picture(const QPixmap& pixmap) : pixmap_(std::make_shared<QPixmap>(pixmap)) {}
bool Picture::empty() const { return pixmap_->isNull(); }
const QPixmap& Picture::pixmap() const { return *pixmap_; }
int Picture::pixelWidth() const { return pixmap_->width(); }
int Picture::pixelHeight() const { return pixmap_->height(); }

Picture loadPicture(std::string_view path) {
    if (path.starts_with(":/")) {
        QImageReader reader(QString::fromUtf8(path.data(), qsizetype(path.size())));
        return Picture(QPixmap::fromImage(readImage(reader)));
    }
    return Picture(QPixmap::fromImage(readHostImage(fs::toHost(path))));
}

} // namespace platform

#include "platform/picture.h"

#include "platform/dosfs.h"
#include "platform/failure.h"

#include <QImageReader>
#include <QPixmap>

namespace platform {

Picture::Picture() : pixmap_(std::make_shared<QPixmap>()) {}
Picture::Picture(const QPixmap& pixmap) : pixmap_(std::make_shared<QPixmap>(pixmap)) {}
bool Picture::empty() const { return pixmap_->isNull(); }
const QPixmap& Picture::pixmap() const { return *pixmap_; }
int Picture::pixelWidth() const { return pixmap_->width(); }
int Picture::pixelHeight() const { return pixmap_->height(); }

Picture loadPicture(std::string_view path) {
    const QString file = path.starts_with(":/") ? QString::fromUtf8(path.data(), qsizetype(path.size()))
                                                : QString::fromLocal8Bit(fs::toHost(path).c_str());
    QImageReader reader(file);
    // The name's ending says nothing: a preview may be a bitmap called ".dll".
    reader.setDecideFormatFromContent(true);
    reader.setAutoDetectImageFormat(true);
    const QImage image = reader.read();
    if (image.isNull()) throw Failure("invalid picture");
    return Picture(QPixmap::fromImage(image));
}

} // namespace platform

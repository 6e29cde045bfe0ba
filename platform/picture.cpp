#include "platform/picture.h"

#include "platform/dosfs.h"
#include "platform/failure.h"
#include "platform/hostfile.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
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

// The drawings of an icon file as such a file means them: a place takes the largest drawing
// that fits in it, shown as drawn, and only a place smaller than every drawing gets one shrunk.
// The toolkit alone shrinks the larger drawing into a place between two sizes, so a 22-pixel
// notification area would show the 32-pixel picture blurred into hundreds of colours rather
// than the 16-pixel one.
class DrawingsEngine : public QIconEngine {
public:
    DrawingsEngine(QIcon drawings, std::vector<QSize> sizes)
        : drawings_(std::move(drawings)), sizes_(std::move(sizes)) {}

    QSize actualSize(const QSize& place, QIcon::Mode, QIcon::State) override {
        QSize best;
        for (const QSize& s : sizes_)
            if (s.width() <= place.width() && s.height() <= place.height() && area(s) > area(best)) best = s;
        if (!best.isEmpty()) return best;
        const QSize smallest = *std::min_element(sizes_.begin(), sizes_.end(),
                                                 [](QSize a, QSize b) { return area(a) < area(b); });
        return smallest.scaled(place, Qt::KeepAspectRatio);
    }
    QPixmap pixmap(const QSize& place, QIcon::Mode mode, QIcon::State state) override {
        // The drawings' own icon, asked for a size it holds, gives that drawing unscaled.
        return drawings_.pixmap(actualSize(place, mode, state), 1.0, mode, state);
    }
    void paint(QPainter* painter, const QRect& place, QIcon::Mode mode, QIcon::State state) override {
        QRect drawn(QPoint(), actualSize(place.size(), mode, state));
        drawn.moveCenter(place.center());
        const qreal ratio =
            painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(drawn, pixmap(drawn.size() * ratio, mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return drawings_.availableSizes(mode, state);
    }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
        drawings_.addPixmap(pixmap, mode, state);
    }
    QIconEngine* clone() const override { return new DrawingsEngine(*this); }

private:
    static int area(QSize s) { return s.isValid() ? s.width() * s.height() : 0; }

    QIcon drawings_;
    std::vector<QSize> sizes_;
};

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
    QIcon drawings(*pixmap_);
    if (smaller_->empty()) return drawings;
    std::vector<QSize> sizes{pixmap_->size()};
    for (const QPixmap& p : *smaller_) {
        drawings.addPixmap(p);
        sizes.push_back(p.size());
    }
    return QIcon(new DrawingsEngine(std::move(drawings), std::move(sizes)));
}

Picture loadPicture(std::string_view path) {
    if (path.starts_with(":/")) {
        QImageReader reader(QUtf8StringView(path).toString());
        return readImage(reader);
    }
    return readHostImage(fs::toHost(path));
}

} // namespace platform

#pragma once
// Pictures: loaded by their content, whatever the file name ends in, or from Orvalin's own
// embedded resources (names starting with ":/").
#include <memory>
#include <string_view>
#include <vector>

class QIcon;
class QPixmap;

namespace platform {

class Picture {
public:
    Picture();
    explicit Picture(const QPixmap& pixmap);
    // A picture that also comes drawn at smaller sizes, as an icon file may hold it.
    Picture(const QPixmap& pixmap, std::vector<QPixmap> smaller);
    bool empty() const;
    const QPixmap& pixmap() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // The picture with its smaller drawings, so a small place picks the one drawn for its size.
    QIcon icon() const;

private:
    std::shared_ptr<const QPixmap> pixmap_;
    std::shared_ptr<const std::vector<QPixmap>> smaller_;
};

// Fails for a missing file or one that is no picture. Of a file holding several images (an
// icon file), the first is the picture and the others its smaller drawings.
Picture loadPicture(std::string_view dosPathOrResource);

} // namespace platform

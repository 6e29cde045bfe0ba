#pragma once
// Pictures: loaded by their content, whatever the file name ends in, or from Orvalin's own
// embedded resources (names starting with ":/").
#include <memory>
#include <string_view>

class QPixmap;

namespace platform {

class Picture {
public:
    Picture();
    explicit Picture(const QPixmap& pixmap);
    bool empty() const;
    const QPixmap& pixmap() const;
    int pixelWidth() const;
    int pixelHeight() const;

private:
    std::shared_ptr<const QPixmap> pixmap_;
};

// Fails for a missing file or one that is no picture.
Picture loadPicture(std::string_view dosPathOrResource);

} // namespace platform

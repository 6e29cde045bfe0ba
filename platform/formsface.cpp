#include "platform/formsface.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <map>
#include <utility>

namespace platform {
namespace {

std::string& current() {
    static std::string family = fallbackFace;
    return family;
}

std::string& currentFile() {
    static std::string file;
    return file;
}

// Each file is added to the font database once, however often it is asked for.
QString familyIn(const std::string& file) {
    static std::map<std::string, QString> loaded;
    const auto it = loaded.find(file);
    if (it != loaded.end()) return it->second;
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(file));
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return loaded[file] = families.isEmpty() ? QString() : families.first();
}

} // namespace

std::string useFormsFace(const std::string& fontFile) {
    const QString family = familyIn(fontFile);
    current() = family.isEmpty() ? std::string(fallbackFace) : family.toStdString();
    QApplication::setFont(formsFont({}, formsPoints, false));
    return std::exchange(currentFile(), fontFile);
}

std::string formsFace() { return current(); }

QFont formsFont(const std::string& family, double points, bool bold) {
    QFont font(QString::fromStdString(family.empty() ? current() : family));
    font.setPointSizeF(points);
    font.setBold(bold);
    // Text is drawn with whole pixels, never smoothed, so the face keeps its bitmap shapes.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace platform

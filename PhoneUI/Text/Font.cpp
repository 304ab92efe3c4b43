#include "PhoneUI/Text/Font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include <cmath>
#include <map>

namespace ui {

Font Font::system(double pointSize, Weight weight)
{
    // Asking the font database is slow and views ask often: keep each size and weight.
    static std::map<std::pair<int, int>, QFont> cache;
    const int pixels = std::max(1, int(std::lround(pointSize)));
    auto key = std::make_pair(pixels, int(weight));
    auto it = cache.find(key);
    if (it == cache.end()) {
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        switch (weight) {
        case Weight::regular: font.setWeight(QFont::Normal); break;
        case Weight::medium: font.setWeight(QFont::Medium); break;
        case Weight::semibold: font.setWeight(QFont::DemiBold); break;
        case Weight::bold: font.setWeight(QFont::Bold); break;
        }
        font.setKerning(true);
        font.setPixelSize(pixels);
        it = cache.emplace(key, font).first;
    }
    return Font(it->second);
}

double Font::pointSize() const
{
    if (font_.pixelSize() > 0)
        return font_.pixelSize();
    return QFontInfo(font_).pixelSize();
}

double Font::lineHeight() const
{
    return QFontMetricsF(font_).lineSpacing();
}

Font Font::withSize(double pointSize) const
{
    // Phone points are logical pixels; a Qt point size would follow the screen's DPI.
    QFont font = font_;
    font.setPixelSize(std::max(1, int(std::lround(pointSize))));
    return Font(font);
}

} // namespace ui

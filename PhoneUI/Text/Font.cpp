#include "PhoneUI/Text/Font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include <cmath>

namespace ui {

Font Font::system(double pointSize, Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    switch (weight) {
    case Weight::regular: font.setWeight(QFont::Normal); break;
    case Weight::medium: font.setWeight(QFont::Medium); break;
    case Weight::semibold: font.setWeight(QFont::DemiBold); break;
    case Weight::bold: font.setWeight(QFont::Bold); break;
    }
    font.setKerning(true);
    return Font(font).withSize(pointSize);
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

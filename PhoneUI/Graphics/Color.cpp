/*
 * Converts between Color and QColor through Qt's floating-point channel accessors, component by
 * component.
 */
#include "PhoneUI/Graphics/Color.h"

#include <QColor>

namespace ui {

Color Color::fromQColor(const QColor& color)
{
    return Color(color.redF(), color.greenF(), color.blueF(), color.alphaF());
}

QColor Color::toQColor() const
{
    return QColor::fromRgbF(float(red_), float(green_), float(blue_), float(alpha_));
}

} // namespace ui

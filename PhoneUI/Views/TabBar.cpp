/*
 * Draws a row of equal-width tab slots from shared TabBarItems and reports taps through onTap_. It
 * never changes the selection itself; that is left to setSelectedIndex. While items are set, each
 * item's change handler repaints this bar. The handler is cleared when the items are replaced or
 * the bar is destroyed. Colours and the title font come from a process-wide appearance, layered
 * with this bar's own settings and built-in defaults.
 */
#include "PhoneUI/Views/TabBar.h"

#include "PhoneUI/Controllers/BarItems.h"

#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>

namespace ui {

TabBar::Appearance& TabBar::appearance()
{
    // One instance serves every TabBar and is made on the first call. It is read at each paint, so
    // changes show on the next repaint.
    static Appearance shared;
    return shared;
}

TabBar::TabBar(QWidget* parent) : View(parent)
{
    setFixedHeight(height);
    setAccessibilityIdentifier("TabBar");
}

TabBar::~TabBar()
{
    for (const auto& item : items_)
        item->setChangeHandler({});
}

void TabBar::setItems(std::vector<std::shared_ptr<TabBarItem>> items)
{
    // Unhooking the old items before hooking the new ones leaves an item that is in both lists
    // hooked to this bar.
    for (const auto& item : items_)
        item->setChangeHandler({});
    items_ = std::move(items);
    for (const auto& item : items_)
        item->setChangeHandler([this] { update(); });
    // A selection past the new end is cleared: index 3 with two new items becomes none.
    if (selected_ && *selected_ >= items_.size())
        selected_.reset();
    update();
}

void TabBar::setSelectedIndex(std::optional<std::size_t> index)
{
    selected_ = (index && *index < items_.size()) ? index : std::nullopt;
    update();
}

QRect TabBar::itemRect(std::size_t index) const
{
    if (items_.empty() || index >= items_.size())
        return {};
    // Five items on a 320-point bar give 64-point slots, the last starting at 256.
    const double slot = double(width()) / double(items_.size());
    return QRect(int(slot * double(index)), 0, int(slot), height);
}

void TabBar::tapItem(std::size_t index)
{
    if (index < items_.size() && onTap_)
        onTap_(index);
}

void TabBar::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps the mouse grab here, so the release comes to this bar rather than
    // its parent.
    event->accept();
}

void TabBar::mouseReleaseEvent(QMouseEvent* event)
{
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (itemRect(i).contains(event->position().toPoint())) {
            tapItem(i);
            return;
        }
    }
}

void TabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), barTint_.value_or(Color(0.97, 0.97, 0.97)).toQColor());
    painter.fillRect(QRectF(0, 0, width(), 0.5), QColor(0, 0, 0, 76));

    const Appearance& shared = appearance();
    const Color selectedColor = shared.tintColor.value_or(tintColor());
    // The bar's own unselected tint wins over the shared one. The selected colour takes the shared
    // appearance first, then the view tint.
    const Color normalColor = unselectedTint_.value_or(shared.unselectedItemTintColor.value_or(Color(0.6, 0.6, 0.6)));
    const Font titleFont = shared.titleFont.value_or(Font::system(10, Font::Weight::medium));
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const TabBarItem& item = *items_[i];
        const bool selected = selected_ == i;
        const Color color = selected ? selectedColor : normalColor;
        const QRect slot = itemRect(i);
        const auto& image = selected && item.selectedImage() ? item.selectedImage() : item.image();
        if (image) {
            QSizeF size = image->size();
            // Only larger images shrink, keeping their aspect: 60 by 40 becomes 30 by 20, centred
            // in a 25-point band from y 6, so its top lands at 8.5.
            if (size.width() > 30 || size.height() > 30)
                size.scale(30, 30, Qt::KeepAspectRatio);
            const QRectF target(slot.center().x() - size.width() / 2 + 0.5, 6 + (25 - size.height()) / 2,
                                size.width(), size.height());
            // Tab images are templates unless they insist on their own colours.
            const bool original = image->renderingMode() == Image::RenderingMode::alwaysOriginal;
            // Images set to alwaysOriginal get no colour; every other image is tinted with the
            // slot's colour.
            image->withRenderingMode(Image::RenderingMode::alwaysTemplate).draw(painter, target,
                                                                                   original ? std::nullopt : std::optional(color));
        }
        if (item.title() && !item.title()->empty()) {
            // Plain drawing: one short line, many items, every paint.
            painter.setFont(titleFont.qFont());
            painter.setPen(color.toQColor());
            // A 14-point line below the icon band, inset 2 points per side, with the title cut at
            // the right to fit.
            const QRect textRect(slot.left() + 2, 33, slot.width() - 4, 14);
            const QString title = QFontMetrics(titleFont.qFont())
                                      .elidedText(QString::fromStdString(*item.title()), Qt::ElideRight, textRect.width());
            painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignVCenter, title);
        }
    }
}

} // namespace ui

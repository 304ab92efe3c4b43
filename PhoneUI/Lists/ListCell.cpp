/*
 * Base cell behaviour: a content view pinned to the cell's edges, and highlight and selection
 * flags that repaint when they change. A reset step for reuse ends subscriptions, stops any alpha
 * animation and restores full opacity. Also turns a type's mangled name into its bare name, which
 * reuseIdentifier uses.
 */
#include "PhoneUI/Lists/ListCell.h"

#include "PhoneUI/Animation/Animation.h"
#include "PhoneUI/Lists/IndexPath.h"

#include <QLayout>
#include <QPainter>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ui {

std::string detail::unqualifiedTypeName(const std::type_info& type)
{
    // On a demangling failure the status is nonzero and the raw type name is used.
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Example: ui::PhotoCell becomes PhotoCell.
    if (const auto colons = name.rfind("::"); colons != std::string::npos)
        name.erase(0, colons + 2);
    return name;
}

ListCell::ListCell(QWidget* parent) : BoundView(parent), contentView_(new View(this))
{
    contentView_->pinEdgesToSuperview();
}

void ListCell::setSelectionStyle(SelectionStyle style)
{
    selectionStyle_ = style;
    update();
}

void ListCell::setHighlighted(bool highlighted)
{
    // Repaints only on a real change.
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    update();
}

void ListCell::setSelected(bool selected, bool)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    update();
}

void ListCell::prepareForReuse()
{
    // Assigning a fresh bag ends the subscriptions held by the old one.
    disposeBag_ = rx::DisposeBag();
    Animation::cancel(this, "alpha");
    setHighlighted(false);
    setSelected(false);
    setAlpha(1);
}

double ListCell::heightForWidth(double width) const
{
    if (QLayout* layout = contentView_->layout()) {
        // Qt layouts take integer widths, so the fraction is dropped.
        const int w = static_cast<int>(width);
        // A layout whose height does not depend on width gives its size hint's height.
        return layout->hasHeightForWidth() ? layout->totalHeightForWidth(w) : layout->totalSizeHint().height();
    }
    return contentView_->sizeHint().height();
}

void ListCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter);
    // Drawn under the content view, which paints its own background if any.
    if (selectionStyle_ != SelectionStyle::none && (highlighted_ || selected_))
        painter.fillRect(rect(), QColor(209, 209, 214));
    paintBorder(painter);
}

} // namespace ui

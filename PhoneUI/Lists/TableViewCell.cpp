#include "PhoneUI/Lists/TableViewCell.h"

namespace ui {

TableViewCell::TableViewCell(QWidget* parent) : ListCell(parent), separator_(new View(this))
{
    separator_->setUserInteractionEnabled(false);
    separator_->hide();
}

void TableViewCell::setSeparatorInset(EdgeInsets insets)
{
    separatorInset_ = insets;
    layoutSubviews();
}

void TableViewCell::setSeparator(bool shown, const Color& color)
{
    separator_->setBackgroundColor(color);
    separator_->setVisible(shown);
    separator_->raise();
}

void TableViewCell::layoutSubviews()
{
    const int left = static_cast<int>(separatorInset_.left);
    const int right = static_cast<int>(separatorInset_.right);
    separator_->setGeometry(left, height() - 1, std::max(0, width() - left - right), 1);
}

} // namespace ui

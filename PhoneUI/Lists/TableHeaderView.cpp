#include "PhoneUI/Lists/TableHeaderView.h"

#include "PhoneUI/Lists/TableView.h"

#include <QEvent>
#include <QVBoxLayout>

namespace ui {

TableHeaderView::TableHeaderView(QWidget* parent) : BoundView(parent), column_(new QVBoxLayout(this))
{
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
}

int TableHeaderView::heightForWidth(int width) const
{
    return column_->totalHeightForWidth(width);
}

void TableHeaderView::fit(TableView& table)
{
    auto* header = table.tableHeaderView();
    if (!header)
        return;
    const int width = table.width();
    const int height = header->heightForWidth(width);
    if (height == header->height() && header->width() == width)
        return;
    header->resize(width, height);
    // Setting the same header again is how the table measures it anew and lays its rows out below.
    table.setTableHeaderView(header);
    header->layoutSubviews();
}

// A changed text invalidates the column, which asks for a layout pass through this event.
bool TableHeaderView::event(QEvent* event)
{
    const bool handled = BoundView::event(event);
    if (event->type() == QEvent::LayoutRequest)
        if (auto* table = dynamic_cast<TableView*>(parentWidget()); table && table->tableHeaderView() == this)
            fit(*table);
    return handled;
}

}  // namespace ui

#pragma once

#include "PhoneUI/Lists/ListCell.h"

namespace ui {

// A row of a table, with a hairline separator along its bottom drawn over
// its content, inset as the cell asks.
class TableViewCell : public ListCell {
public:
    explicit TableViewCell(QWidget* parent = nullptr);

    EdgeInsets separatorInset() const { return separatorInset_; }
    void setSeparatorInset(EdgeInsets insets);

protected:
    void layoutSubviews() override;

private:
    friend class TableView;
    void setSeparator(bool shown, const Color& color);

    View* separator_;
    EdgeInsets separatorInset_{0, 16, 0, 0};
};

} // namespace ui

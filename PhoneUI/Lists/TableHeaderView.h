#pragma once

#include "PhoneUI/Views/BoundView.h"

class QEvent;
class QVBoxLayout;

namespace ui {

class TableView;

// A table's header laid out as one column, as tall as its content needs at the table's width.
// It measures itself anew whenever its content asks for another layout (a text that now wraps
// over more lines), so no owner has to refit it per text; the table's rows follow below it.
class TableHeaderView : public BoundView {
public:
    explicit TableHeaderView(QWidget* parent = nullptr);

    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

    // Gives `table`'s header, if any, the height its content needs at the table's width.
    static void fit(TableView& table);

protected:
    // The column the content is added to, with no margins or spacing of its own.
    QVBoxLayout& column() const { return *column_; }
    bool event(QEvent* event) override;

private:
    QVBoxLayout* column_;
};

}  // namespace ui

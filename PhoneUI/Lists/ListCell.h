#pragma once

#include "PhoneUI/Views/BoundView.h"

#include <string>

namespace ui {

// What table and collection cells share: a content view for the cell's
// own subviews, the identifier it is reused under, and the highlighted and
// selected states. A cell about to be reused is cleared by
// prepareForReuse().
class ListCell : public BoundView {
public:
    explicit ListCell(QWidget* parent = nullptr);

    View* contentView() const { return contentView_; }
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }

    enum class SelectionStyle { none, gray };
    SelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(SelectionStyle style);

    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated = false);

    // The cell's own subscriptions, ended when it is reused or destroyed.
    rx::DisposeBag& disposeBag() { return disposeBag_; }

    // Called before a used cell is handed out again; ends the cell's
    // subscriptions. Overrides call the base.
    virtual void prepareForReuse();

    // The height the cell needs at `width`: its content view's layout, when
    // it has one, else the content view's size hint.
    virtual double heightForWidth(double width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ListView;
    View* contentView_;
    std::string reuseIdentifier_;
    bool highlighted_ = false;
    bool selected_ = false;
    SelectionStyle selectionStyle_ = SelectionStyle::gray;
};

} // namespace ui

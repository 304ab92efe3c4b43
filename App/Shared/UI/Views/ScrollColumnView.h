#pragma once

#include "PhoneUI/Views/ScrollView.h"
#include "PhoneUI/Views/StackView.h"

class QVBoxLayout;

namespace app {

// A screen's one vertically scrolling column: a scroll view on the app's background whose content
// is exactly as wide as the view and holds, top to bottom, an optional header at the full width
// (a picture), the column's stack `columnInsets` in from the content's edges, and an optional
// footer below the stack. Content shorter than the view stays at the top. It drags, glides and
// bounces as every scroll view does.
class ScrollColumnView : public ui::ScrollView {
public:
    explicit ScrollColumnView(ui::EdgeInsets columnInsets = {});

    // Vertical, filling the column's width, sections touching (no spacing).
    ui::StackView& stackView() const { return *stackView_; }
    // Above the stack, across the whole width; the insets' top lies below it. Set once.
    void setHeaderView(ui::View* header);
    // Below the stack, `insets` from the stack's bottom and the content's sides and bottom. Set once.
    void setFooterView(ui::View* footer, ui::EdgeInsets insets);

private:
    QVBoxLayout* layout_;
    ui::StackView* stackView_;
    ui::View* headerView_ = nullptr;
    ui::View* footerView_ = nullptr;
};

}  // namespace app

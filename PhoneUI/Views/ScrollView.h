#pragma once

#include "PhoneUI/Views/View.h"

#include <functional>
#include <vector>

class QScrollArea;

namespace ui {

// Scrolls its content view, which is as wide as the scroll view and as tall
// as its own layout makes it (or both ways when horizontal scrolling is on).
class ScrollView : public View {
public:
    explicit ScrollView(QWidget* parent = nullptr);

    // Put the content here, laid out with a Qt layout.
    View* contentView() const { return content_; }
    QPointF contentOffset() const;
    void setContentOffset(QPointF offset);
    QSizeF contentSize() const;
    bool scrollsHorizontally() const { return horizontal_; }
    void setScrollsHorizontally(bool scrolls);
    void setShowsScrollIndicators(bool shows);
    // Room added around the content, which can be scrolled into view (above a keyboard, say).
    EdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(EdgeInsets inset);

    // Told of every change of the offset. Returns a token for the removal.
    int addOffsetObserver(std::function<void(QPointF)> observer);
    void removeOffsetObserver(int token);

    void layoutSubviews() override;

private:
    void notify();

    QScrollArea* area_ = nullptr;
    View* content_ = nullptr;
    bool horizontal_ = false;
    EdgeInsets contentInset_;
    std::vector<std::pair<int, std::function<void(QPointF)>>> observers_;
    int nextToken_ = 1;
};

} // namespace ui

#pragma once

#include "PhoneUI/Views/View.h"

#include <functional>
#include <vector>

class QScrollArea;
class QScrollEvent;
class QScrollPrepareEvent;
class QScroller;
class QTimer;

namespace ui {

class ScrollIndicator;

// Scrolls its content view, which is as wide as the scroll view and as tall
// as its own layout makes it (or both ways when horizontal scrolling is on).
// A finger (or the left mouse button) drags the content; released while
// moving, it glides on and slows down; pulled past an end, it stretches and
// springs back. A tap that does not move reaches the view under it. The wheel
// scrolls too. Thin indicators show over the content while it scrolls.
class ScrollView : public View {
public:
    explicit ScrollView(QWidget* parent = nullptr);
    ~ScrollView() override;

    // Put the content here, laid out with a Qt layout.
    View* contentView() const { return content_; }
    // Past an end while the content stretches there: below zero at the top.
    QPointF contentOffset() const;
    // Stops a drag's glide or spring first.
    void setContentOffset(QPointF offset);
    QSizeF contentSize() const;
    bool scrollsHorizontally() const { return horizontal_; }
    void setScrollsHorizontally(bool scrolls);
    bool showsScrollIndicators() const { return showsIndicators_; }
    void setShowsScrollIndicators(bool shows);
    // Whether a drag may pull the content past an end (on by default)...
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces);
    // ...even when the content is no taller than the view (off by default).
    bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool bounces);
    // A finger is moving the content.
    bool isDragging() const;
    // The content moves on by itself: gliding after a release, or springing back.
    bool isDecelerating() const;
    // Room added around the content, which can be scrolled into view (above a keyboard, say).
    EdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(EdgeInsets inset);

    // Told of every change of the offset. Returns a token for the removal.
    int addOffsetObserver(std::function<void(QPointF)> observer);
    void removeOffsetObserver(int token);

    void layoutSubviews() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareScrolling(QScrollPrepareEvent& event);
    void scrolled(const QScrollEvent& event);
    void configureScroller();
    void showIndicators();
    void hideIndicatorsWhenStill();
    void layoutIndicators();
    void notify();

    QScrollArea* area_ = nullptr;
    View* content_ = nullptr;
    QScroller* scroller_ = nullptr;
    ScrollIndicator* verticalIndicator_ = nullptr;
    ScrollIndicator* horizontalIndicator_ = nullptr;
    QTimer* indicatorTimer_ = nullptr;
    // How far the content is pulled past its ends (the scroll bars stop at the ends).
    QPointF overshoot_;
    QPointF reported_;
    bool moving_ = false;
    bool horizontal_ = false;
    bool showsIndicators_ = true;
    bool bounces_ = true;
    bool alwaysBounceVertical_ = false;
    EdgeInsets contentInset_;
    std::vector<std::pair<int, std::function<void(QPointF)>>> observers_;
    int nextToken_ = 1;
};

} // namespace ui

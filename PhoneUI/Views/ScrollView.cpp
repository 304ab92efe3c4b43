#include "PhoneUI/Views/ScrollView.h"

#include <QScrollArea>
#include <QScrollBar>

namespace ui {

ScrollView::ScrollView(QWidget* parent) : View(parent)
{
    area_ = new QScrollArea(this);
    area_->setFrameShape(QFrame::NoFrame);
    area_->setWidgetResizable(true);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->viewport()->setAutoFillBackground(false);
    content_ = new View;
    area_->setWidget(content_);
    content_->setAutoFillBackground(false);
    auto changed = [this](int) { notify(); };
    QObject::connect(area_->verticalScrollBar(), &QScrollBar::valueChanged, area_, changed);
    QObject::connect(area_->horizontalScrollBar(), &QScrollBar::valueChanged, area_, changed);
}

void ScrollView::layoutSubviews()
{
    area_->setGeometry(rect());
}

QPointF ScrollView::contentOffset() const
{
    return QPointF(area_->horizontalScrollBar()->value(), area_->verticalScrollBar()->value());
}

void ScrollView::setContentOffset(QPointF offset)
{
    // The content lays itself out before an offset into it can hold.
    content_->adjustSize();
    area_->horizontalScrollBar()->setValue(int(offset.x()));
    area_->verticalScrollBar()->setValue(int(offset.y()));
}

QSizeF ScrollView::contentSize() const
{
    return QSizeF(content_->size());
}

void ScrollView::setScrollsHorizontally(bool scrolls)
{
    horizontal_ = scrolls;
    area_->setHorizontalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ScrollView::setShowsScrollIndicators(bool shows)
{
    area_->setVerticalScrollBarPolicy(shows ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (horizontal_)
        area_->setHorizontalScrollBarPolicy(shows ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ScrollView::setContentInset(EdgeInsets inset)
{
    contentInset_ = inset;
    content_->setContentsMargins(int(inset.left), int(inset.top), int(inset.right), int(inset.bottom));
}

int ScrollView::addOffsetObserver(std::function<void(QPointF)> observer)
{
    const int token = nextToken_++;
    observers_.emplace_back(token, std::move(observer));
    return token;
}

void ScrollView::removeOffsetObserver(int token)
{
    std::erase_if(observers_, [token](const auto& entry) { return entry.first == token; });
}

void ScrollView::notify()
{
    const QPointF offset = contentOffset();
    auto observers = observers_;
    for (auto& [token, observer] : observers)
        observer(offset);
}

} // namespace ui

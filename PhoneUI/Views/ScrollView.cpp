#include "PhoneUI/Views/ScrollView.h"

#include "PhoneUI/Lists/ListView.h"

#include <QCoreApplication>
#include <QGestureRecognizer>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QScrollEvent>
#include <QScrollPrepareEvent>
#include <QScroller>
#include <QScrollerProperties>
#include <QTimer>

#include <algorithm>

namespace ui {

namespace {
// As on the phone: a thin dark bar a few points in from the edge, never shorter than this
// unless it is squeezed while the content stretches past an end.
constexpr double kIndicatorThickness = 3;
constexpr double kIndicatorInset = 3;
constexpr double kIndicatorMinimumLength = 36;
constexpr int kIndicatorLingerMilliseconds = 500;
// A stretched end gives way half as far as the finger moves, at most a quarter of the view.
constexpr double kOvershootDragResistance = 0.5;
constexpr double kOvershootDragDistance = 0.25;
constexpr double kOvershootGlideDistance = 0.1;
constexpr double kOvershootSpringSeconds = 0.4;
// A press waits this long before it reaches the content, so that a drag can take it back
// unseen; a list that drags by itself gets its press at once, for its own drag to begin.
constexpr double kPressDelaySeconds = 0.25;
constexpr double kListPressDelaySeconds = 0.001;

// Whether the press at `point` lands on a list that scrolls by its own drag.
bool landsOnScrollingList(const QWidget& scrollView, QPoint point)
{
    for (QWidget* view = scrollView.childAt(point); view && view != &scrollView; view = view->parentWidget()) {
        if (const auto* list = dynamic_cast<const ListView*>(view))
            return list->isScrollEnabled();
    }
    return false;
}
}  // namespace

class ScrollIndicator : public View {
public:
    explicit ScrollIndicator(QWidget* parent) : View(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 90));
        const double radius = std::min(width(), height()) / 2.0;
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }
};

ScrollView::ScrollView(QWidget* parent) : View(parent)
{
    area_ = new QScrollArea(this);
    area_->setFrameShape(QFrame::NoFrame);
    area_->setWidgetResizable(true);
    // The indicators of our own lie over the content; the desktop's bars would take width.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->viewport()->setAutoFillBackground(false);
    area_->viewport()->installEventFilter(this);
    content_ = new View;
    area_->setWidget(content_);
    content_->setAutoFillBackground(false);
    content_->installEventFilter(this);
    // Told once for both bars when the offset is set as a whole.
    auto changed = [this](int) {
        if (!moving_)
            notify();
    };
    QObject::connect(area_->verticalScrollBar(), &QScrollBar::valueChanged, area_, changed);
    QObject::connect(area_->horizontalScrollBar(), &QScrollBar::valueChanged, area_, changed);

    verticalIndicator_ = new ScrollIndicator(this);
    horizontalIndicator_ = new ScrollIndicator(this);
    indicatorTimer_ = new QTimer(this);
    indicatorTimer_->setSingleShot(true);
    indicatorTimer_->setInterval(kIndicatorLingerMilliseconds);
    QObject::connect(indicatorTimer_, &QTimer::timeout, this, [this] { hideIndicatorsWhenStill(); });

    QScroller::grabGesture(this, QScroller::LeftMouseButtonGesture);
    scroller_ = QScroller::scroller(this);
    configureScroller();
}

// Qt 6.4 loses a gesture recogniser that is unregistered once the gestures it made are gone, and a
// widget's destructor takes its gestures before its scroller (which Qt deletes with its target)
// unregisters the drag's recogniser. So it is unregistered here, while this view still has its
// gesture, which any event makes if none has yet.
ScrollView::~ScrollView()
{
    QEvent nothing(QEvent::None);
    QCoreApplication::sendEvent(this, &nothing);
    QGestureRecognizer::unregisterRecognizer(QScroller::grabbedGesture(this));
}

void ScrollView::layoutSubviews()
{
    area_->setGeometry(rect());
    layoutIndicators();
}

bool ScrollView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ScrollPrepare:
        prepareScrolling(*static_cast<QScrollPrepareEvent*>(event));
        return true;
    case QEvent::Scroll:
        scrolled(*static_cast<QScrollEvent*>(event));
        return true;
    default:
        return View::event(event);
    }
}

bool ScrollView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == area_->viewport() && event->type() == QEvent::Wheel)
        showIndicators();
    if (watched == content_ && event->type() == QEvent::Resize)
        layoutIndicators();
    return View::eventFilter(watched, event);
}

// Where the drag may take the content: between the ends, from where it is now.
void ScrollView::prepareScrolling(QScrollPrepareEvent& event)
{
    const auto* horizontalBar = area_->horizontalScrollBar();
    const auto* verticalBar = area_->verticalScrollBar();
    event.setViewportSize(QSizeF(area_->viewport()->size()));
    event.setContentPosRange(QRectF(0, 0, horizontal_ ? horizontalBar->maximum() : 0, verticalBar->maximum()));
    event.setContentPos(contentOffset());
    event.accept();
    // Read for the press being prepared: the list's own drag wins a sideways move, and a move
    // along this view's axis still scrolls it, the list's press then cancelled.
    const double delay =
        landsOnScrollingList(*this, event.startPos().toPoint()) ? kListPressDelaySeconds : kPressDelaySeconds;
    QScrollerProperties properties = scroller_->scrollerProperties();
    if (properties.scrollMetric(QScrollerProperties::MousePressEventDelay).toDouble() != delay) {
        properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, delay);
        scroller_->setScrollerProperties(properties);
    }
}

// The scroll bars hold the offset between the ends; past an end the viewport itself moves.
void ScrollView::scrolled(const QScrollEvent& event)
{
    const QPointF position = event.contentPos();
    overshoot_ = event.overshootDistance();
    moving_ = true;
    area_->horizontalScrollBar()->setValue(qRound(position.x()));
    area_->verticalScrollBar()->setValue(qRound(position.y()));
    moving_ = false;
    area_->viewport()->move(-overshoot_.toPoint());
    if (event.scrollState() != QScrollEvent::ScrollFinished)
        showIndicators();
    notify();
}

QPointF ScrollView::contentOffset() const
{
    return QPointF(area_->horizontalScrollBar()->value(), area_->verticalScrollBar()->value()) + overshoot_;
}

void ScrollView::setContentOffset(QPointF offset)
{
    scroller_->stop();
    overshoot_ = QPointF();
    area_->viewport()->move(0, 0);
    // The content lays itself out before an offset into it can hold.
    content_->adjustSize();
    moving_ = true;
    area_->horizontalScrollBar()->setValue(int(offset.x()));
    area_->verticalScrollBar()->setValue(int(offset.y()));
    moving_ = false;
    notify();
}

QSizeF ScrollView::contentSize() const
{
    return QSizeF(content_->size());
}

bool ScrollView::isDragging() const
{
    return scroller_->state() == QScroller::Dragging;
}

bool ScrollView::isDecelerating() const
{
    return scroller_->state() == QScroller::Scrolling;
}

void ScrollView::setScrollsHorizontally(bool scrolls)
{
    horizontal_ = scrolls;
    configureScroller();
}

void ScrollView::setShowsScrollIndicators(bool shows)
{
    showsIndicators_ = shows;
    if (!shows) {
        verticalIndicator_->hide();
        horizontalIndicator_->hide();
    }
}

void ScrollView::setBounces(bool bounces)
{
    bounces_ = bounces;
    configureScroller();
}

void ScrollView::setAlwaysBounceVertical(bool bounces)
{
    alwaysBounceVertical_ = bounces;
    configureScroller();
}

// Qt's own glide; the stretch past the ends as on the phone.
void ScrollView::configureScroller()
{
    using Properties = QScrollerProperties;
    auto policy = [this](bool always) {
        if (!bounces_)
            return Properties::OvershootAlwaysOff;
        return always ? Properties::OvershootAlwaysOn : Properties::OvershootWhenScrollable;
    };
    Properties properties = scroller_->scrollerProperties();
    properties.setScrollMetric(Properties::VerticalOvershootPolicy, QVariant::fromValue(policy(alwaysBounceVertical_)));
    properties.setScrollMetric(Properties::HorizontalOvershootPolicy,
                               QVariant::fromValue(horizontal_ ? policy(false) : Properties::OvershootAlwaysOff));
    properties.setScrollMetric(Properties::OvershootDragResistanceFactor, kOvershootDragResistance);
    properties.setScrollMetric(Properties::OvershootDragDistanceFactor, kOvershootDragDistance);
    properties.setScrollMetric(Properties::OvershootScrollDistanceFactor, kOvershootGlideDistance);
    properties.setScrollMetric(Properties::OvershootScrollTime, kOvershootSpringSeconds);
    properties.setScrollMetric(Properties::MousePressEventDelay, kPressDelaySeconds);
    scroller_->setScrollerProperties(properties);
}

void ScrollView::setContentInset(EdgeInsets inset)
{
    contentInset_ = inset;
    content_->setContentsMargins(int(inset.left), int(inset.top), int(inset.right), int(inset.bottom));
}

void ScrollView::showIndicators()
{
    if (!showsIndicators_)
        return;
    indicatorTimer_->start();
    layoutIndicators();
}

// A finger that holds the content still keeps them; they go once nothing moves it.
void ScrollView::hideIndicatorsWhenStill()
{
    if (scroller_->state() != QScroller::Inactive) {
        indicatorTimer_->start();
        return;
    }
    verticalIndicator_->hide();
    horizontalIndicator_->hide();
}

void ScrollView::layoutIndicators()
{
    if (!indicatorTimer_->isActive())
        return;
    // Along an axis the bar's length is the share of the content in view, its place the share
    // scrolled; stretching past an end squeezes it.
    auto place = [](double viewLength, double contentLength, double offset) {
        const double track = viewLength - 2 * kIndicatorInset;
        const double most = contentLength - viewLength;
        double length = std::max(kIndicatorMinimumLength, track * viewLength / contentLength);
        const double beyond = offset < 0 ? -offset : std::max(0.0, offset - most);
        length = std::max(2 * kIndicatorThickness, length - beyond);
        const double start = kIndicatorInset + (track - length) * std::clamp(offset / most, 0.0, 1.0);
        return std::pair{start, length};
    };
    const QSizeF view(size());
    const QSizeF content = contentSize();
    const QPointF offset = contentOffset();
    // Content that fits has none.
    verticalIndicator_->setVisible(content.height() > view.height());
    if (verticalIndicator_->isVisibleTo(this)) {
        const auto [top, length] = place(view.height(), content.height(), offset.y());
        verticalIndicator_->setGeometry(
            QRectF(view.width() - kIndicatorInset - kIndicatorThickness, top, kIndicatorThickness, length).toRect());
        verticalIndicator_->raise();
    }
    horizontalIndicator_->setVisible(horizontal_ && content.width() > view.width());
    if (horizontalIndicator_->isVisibleTo(this)) {
        const auto [left, length] = place(view.width(), content.width(), offset.x());
        horizontalIndicator_->setGeometry(
            QRectF(left, view.height() - kIndicatorInset - kIndicatorThickness, length, kIndicatorThickness).toRect());
        horizontalIndicator_->raise();
    }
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
    layoutIndicators();
    if (offset == reported_)
        return;
    reported_ = offset;
    auto observers = observers_;
    for (auto& [token, observer] : observers)
        observer(offset);
}

} // namespace ui

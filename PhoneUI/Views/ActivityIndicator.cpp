#include "PhoneUI/Views/ActivityIndicator.h"

#include <QPainter>
#include <QTimerEvent>

#include <cmath>

namespace ui {
namespace {
constexpr int kSpokes = 8;
constexpr int kFrameMilliseconds = 100;
} // namespace

ActivityIndicator::ActivityIndicator(Style style, QWidget* parent) : View(parent), style_(style)
{
    setUserInteractionEnabled(false);
    setHidden(true);
    setFixedSize(sizeHint());
}

ActivityIndicator::~ActivityIndicator()
{
    if (timer_)
        killTimer(timer_);
}

QSize ActivityIndicator::sizeHint() const
{
    return style_ == Style::large ? QSize(37, 37) : QSize(20, 20);
}

void ActivityIndicator::startAnimating()
{
    if (!timer_)
        timer_ = startTimer(kFrameMilliseconds);
    setHidden(false);
}

void ActivityIndicator::stopAnimating()
{
    if (timer_)
        killTimer(timer_);
    timer_ = 0;
    if (hidesWhenStopped_)
        setHidden(true);
    update();
}

void ActivityIndicator::setHidesWhenStopped(bool hides)
{
    hidesWhenStopped_ = hides;
    if (!timer_)
        setHidden(hides);
}

void ActivityIndicator::setColor(std::optional<Color> color)
{
    color_ = color;
    update();
}

void ActivityIndicator::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_)
        return;
    phase_ = (phase_ + 1) % kSpokes;
    update();
}

void ActivityIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    const Color color = color_.value_or(tintColor());
    const double size = std::min(width(), height());
    const double outer = size / 2;
    const double inner = outer * 0.45;
    const double thickness = std::max(2.0, size / 10);
    painter.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < kSpokes; ++i) {
        // The spoke at the phase is brightest; the others trail off.
        const int age = (phase_ - i + kSpokes) % kSpokes;
        QColor spoke = color.toQColor();
        spoke.setAlphaF(float(color.alpha() * (1.0 - 0.75 * age / (kSpokes - 1))));
        painter.setPen(QPen(spoke, thickness, Qt::SolidLine, Qt::RoundCap));
        const double angle = 2 * M_PI * i / kSpokes - M_PI / 2;
        painter.drawLine(QPointF(std::cos(angle) * inner, std::sin(angle) * inner),
                         QPointF(std::cos(angle) * (outer - thickness / 2), std::sin(angle) * (outer - thickness / 2)));
    }
    paintBorder(painter);
}

} // namespace ui

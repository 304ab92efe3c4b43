#include "PhoneUI/Animation/ViewAnimations.h"

#include "PhoneUI/Reactive/Weakly.h"
#include "PhoneUI/Views/View.h"

#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <cmath>

namespace ui {

namespace {

// Draws the two pictures of a transition over the views while it runs.
class TransitionOverlay : public QWidget {
public:
    TransitionOverlay(QWidget* parent, QPixmap from, QPixmap to, ViewTransition style)
        : QWidget(parent), from_(std::move(from)), to_(std::move(to)), style_(style)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setProgress(double progress)
    {
        progress_ = progress;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (style_ == ViewTransition::crossDissolve) {
            painter.setOpacity(1 - progress_);
            painter.drawPixmap(rect(), from_);
            painter.setOpacity(progress_);
            painter.drawPixmap(rect(), to_);
            return;
        }
        // First half: the old side narrows to an edge; second half: the new
        // side widens from it. The far edge shrinks a little for depth.
        const bool firstHalf = progress_ < 0.5;
        const double turn = std::abs(std::cos(progress_ * M_PI));
        const QPixmap& side = firstHalf ? from_ : to_;
        const double w = width() * turn;
        const double inset = height() * 0.06 * (1 - turn);
        const bool leftLeads = (style_ == ViewTransition::flipFromLeft) == firstHalf;
        QTransform transform;
        const QPolygonF source(QRectF(0, 0, side.width(), side.height()));
        const double x0 = (width() - w) / 2, x1 = x0 + w;
        QPolygonF target;
        if (leftLeads) {
            target << QPointF(x0, inset) << QPointF(x1, 0) << QPointF(x1, height()) << QPointF(x0, height() - inset);
        } else {
            target << QPointF(x0, 0) << QPointF(x1, inset) << QPointF(x1, height() - inset) << QPointF(x0, height());
        }
        if (w < 1 || !QTransform::quadToQuad(source, target, transform))
            return;
        painter.setTransform(transform);
        painter.drawPixmap(0, 0, side);
    }

private:
    QPixmap from_;
    QPixmap to_;
    ViewTransition style_;
    double progress_ = 0;
};

} // namespace

void animateAlpha(View& view, double alpha, double duration, Animation::Completion completion)
{
    const double start = view.alpha();
    Animation::run(
        &view, "alpha", duration,
        weakly(&view, [start, alpha](View& target, double t) { target.setAlpha(start + (alpha - start) * t); }),
        std::move(completion));
}

void transition(View& from, View& to, double duration, ViewTransition style, Animation::Completion completion)
{
    QWidget* container = from.parentWidget();
    if (!container) {
        if (completion)
            completion(false);
        return;
    }
    // A transition still running in the container ends first, in its end state.
    Animation::cancel(container, "transition");
    if (to.parentWidget() != container)
        to.setParent(container);
    to.setGeometry(from.geometry());
    const QPixmap fromPicture = from.grab();
    const QPixmap toPicture = to.grab();

    auto* overlay = new TransitionOverlay(container, fromPicture, toPicture, style);
    overlay->setGeometry(from.geometry());
    overlay->show();
    overlay->raise();
    from.hide();
    to.hide();

    QPointer<TransitionOverlay> guardedOverlay(overlay);
    auto showArriving = weakly(&to, [](View& arriving) { arriving.show(); });
    Animation::run(
        container, "transition", duration,
        weakly(overlay, [](TransitionOverlay& overlay, double t) { overlay.setProgress(t); }),
        [guardedOverlay, showArriving, completion = std::move(completion)](bool finished) {
            delete guardedOverlay.data();
            showArriving();
            if (completion)
                completion(finished);
        },
        AnimationCurve::easeInOut);
}

} // namespace ui

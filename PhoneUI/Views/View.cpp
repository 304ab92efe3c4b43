/*
 * Implements Layer styling and the View base class. Layer setters for shape and border repaint the
 * owning view, while shadow setters rebuild its graphics effect, because the shadow is a Qt effect
 * and not painted. A View paints its background, then its border, and inherits its tint by walking
 * up its parents. Alpha drives both an opacity effect and mouse transparency. On each resize,
 * children pinned to the view are resized first, and then layoutSubviews runs.
 */
#include "PhoneUI/Views/View.h"

#include "PhoneUI/App/Window.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>

namespace ui {

// Layer is constructed from its View, and view_ is a reference to it, so these setters always
// reach a live view.
void Layer::setCornerRadius(double radius) { cornerRadius_ = radius; changed(); }
void Layer::setBorderWidth(double width) { borderWidth_ = width; changed(); }
void Layer::setBorderColor(const Color& color) { borderColor_ = color; changed(); }
void Layer::setMasksToBounds(bool masks) { masksToBounds_ = masks; changed(); }
void Layer::setShadowOpacity(double opacity) { shadowOpacity_ = opacity; view_.updateEffects(); }
void Layer::setShadowRadius(double radius) { shadowRadius_ = radius; view_.updateEffects(); }
void Layer::setShadowOffset(QPointF offset) { shadowOffset_ = offset; view_.updateEffects(); }
void Layer::setShadowColor(const Color& color) { shadowColor_ = color; view_.updateEffects(); }

void Layer::changed()
{
    view_.update();
}

View::View(QWidget* parent) : QWidget(parent), layer_(*this)
{
}

View::~View() = default;

void View::setAccessibilityIdentifier(const std::string& identifier)
{
    // The identifier is kept as the Qt object name, so name-based lookups find the view.
    setObjectName(QString::fromStdString(identifier));
}

std::string View::accessibilityIdentifier() const
{
    return objectName().toStdString();
}

void View::setBackgroundColor(std::optional<Color> color)
{
    backgroundColor_ = color;
    update();
}

void View::setAlpha(double alpha)
{
    // Clamped, so 1.4 becomes 1 and -0.2 becomes 0.
    alpha_ = std::clamp(alpha, 0.0, 1.0);
    updateEffects();
    updateMouseTransparency();
}

Color View::tintColor() const
{
    // Walks up through the parent widgets, skipping any that are not Views; the first explicit
    // tint wins, and with none the result is systemBlue.
    for (const QWidget* w = this; w; w = w->parentWidget()) {
        if (auto* view = dynamic_cast<const View*>(w); view && view->tintColor_)
            return *view->tintColor_;
    }
    return Color::systemBlue();
}

void View::setTintColor(std::optional<Color> color)
{
    tintColor_ = color;
    propagateTintChange();
}

void View::propagateTintChange()
{
    // Descends only into children without a tint of their own, because a child with its own tint,
    // and everything under it, does not change.
    tintColorDidChange();
    for (View* child : subviews()) {
        if (!child->tintColor_)
            child->propagateTintChange();
    }
}

void View::tintColorDidChange()
{
    update();
}

void View::setUserInteractionEnabled(bool enabled)
{
    userInteractionEnabled_ = enabled;
    updateMouseTransparency();
}

void View::updateMouseTransparency()
{
    // As on the phone, a nearly invisible view does not take touches.
    setAttribute(Qt::WA_TransparentForMouseEvents, !userInteractionEnabled_ || alpha_ < 0.01);
}

void View::updateEffects()
{
    // Qt takes one effect per widget: fading wins over the shadow.
    if (alpha_ < 1) {
        // An effect of the same kind is reused; setting a new one makes Qt delete the old effect.
        auto* opacity = dynamic_cast<QGraphicsOpacityEffect*>(graphicsEffect());
        if (!opacity) {
            opacity = new QGraphicsOpacityEffect(this);
            setGraphicsEffect(opacity);
        }
        opacity->setOpacity(alpha_);
    } else if (layer_.shadowOpacity_ > 0) {
        auto* shadow = dynamic_cast<QGraphicsDropShadowEffect*>(graphicsEffect());
        if (!shadow) {
            shadow = new QGraphicsDropShadowEffect(this);
            setGraphicsEffect(shadow);
        }
        shadow->setBlurRadius(layer_.shadowRadius_ * 2);
        shadow->setOffset(layer_.shadowOffset_);
        shadow->setColor(layer_.shadowColor_.withAlphaComponent(layer_.shadowColor_.alpha() * layer_.shadowOpacity_)
                             .toQColor());
    } else if (graphicsEffect()) {
        setGraphicsEffect(nullptr);
    }
}

void View::addSubview(View* view)
{
    if (!view)
        return;
    // Reparenting hides a widget in Qt, which is why show() follows.
    view->setParent(this);
    view->raise();
    if (view->pinned_)
        view->setGeometry(rect());
    view->show();
    // A view with its own tint keeps it; otherwise it is told about the tint it now inherits.
    if (!view->tintColor_)
        view->propagateTintChange();
}

void View::removeFromSuperview()
{
    if (!parentWidget())
        return;
    hide();
    setParent(nullptr);
    // Deletion waits for the event loop, so a caller still running inside this view can return; a
    // controller's view is only detached.
    if (!ownedByController_)
        deleteLater();
}

std::vector<View*> View::subviews() const
{
    // dynamic_cast: View has no meta-object of its own, so qobject_cast cannot tell.
    std::vector<View*> result;
    // Children that are not Views, such as layouts or plain widgets, are left out.
    for (QObject* child : children()) {
        if (auto* view = dynamic_cast<View*>(child))
            result.push_back(view);
    }
    return result;
}

View* View::superview() const
{
    return dynamic_cast<View*>(parentWidget());
}

Window* View::window() const
{
    // The walk includes this view itself, so a Window returns itself.
    for (QWidget* w = const_cast<View*>(this); w; w = w->parentWidget()) {
        if (auto* window = dynamic_cast<Window*>(w))
            return window;
    }
    return nullptr;
}

void View::pinEdgesToSuperview()
{
    pinned_ = true;
    // Without a parent yet, the size is applied later by addSubview.
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

void View::paintBackground(QPainter& painter)
{
    // With WA_OpaquePaintEvent, Qt does not clear under the view, so a missing or translucent
    // background would show stale pixels.
    if (testAttribute(Qt::WA_OpaquePaintEvent) && (!backgroundColor_ || backgroundColor_->alpha() < 1)) {
        // Nothing was drawn under an opaque view: start from black as a screen would.
        painter.fillRect(rect(), Qt::black);
    }
    if (!backgroundColor_ || backgroundColor_->alpha() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, layer_.cornerRadius_ > 0);
    const QRectF bounds = QRectF(rect());
    if (layer_.cornerRadius_ > 0) {
        QPainterPath path;
        path.addRoundedRect(bounds, layer_.cornerRadius_, layer_.cornerRadius_);
        painter.fillPath(path, backgroundColor_->toQColor());
    } else {
        painter.fillRect(bounds, backgroundColor_->toQColor());
    }
    painter.restore();
}

void View::paintBorder(QPainter& painter)
{
    if (layer_.borderWidth_ <= 0)
        return;
    // The border lies above the content, whatever the content left behind.
    painter.save();
    painter.resetTransform();
    painter.setClipping(false);
    painter.setOpacity(1);
    painter.setRenderHint(QPainter::Antialiasing, layer_.cornerRadius_ > 0);
    // The stroke is inset by half its width to stay inside the bounds; a width of 2 with radius 10
    // draws at inset 1 with radius 9, and the radius never goes below 0.
    const double inset = layer_.borderWidth_ / 2;
    painter.setPen(QPen(layer_.borderColor_.toQColor(), layer_.borderWidth_));
    painter.setBrush(Qt::NoBrush);
    const QRectF edge = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const double radius = std::max(0.0, layer_.cornerRadius_ - inset);
    painter.drawRoundedRect(edge, radius, radius);
    painter.restore();
}

void View::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter);
    paintBorder(painter);
}

void View::fitPinnedChildren()
{
    for (View* child : subviews()) {
        if (child->pinned_)
            child->setGeometry(rect());
    }
}

void View::resizeEvent(QResizeEvent* event)
{
    // Pinned children are resized before layoutSubviews, so an override sees them at their final
    // size.
    QWidget::resizeEvent(event);
    fitPinnedChildren();
    layoutSubviews();
}

} // namespace ui

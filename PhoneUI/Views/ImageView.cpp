/*
 * Draws an optional image in one of four content modes, with an optional cross-fade when the image
 * changes. A timed setImage keeps the old image in fadingOut_ and animates fade_ from 0 to 1.
 * paintEvent draws the old image at opacity 1 - fade_ and the new one at fade_, clipped to the
 * layer's rounded corners. An immediate setImage cancels any fade still running.
 */
#include "PhoneUI/Views/ImageView.h"

#include "PhoneUI/Animation/Animation.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

ImageView::ImageView(QWidget* parent) : View(parent)
{
    // Touches go to what lies below, as on the phone.
    setUserInteractionEnabled(false);
}

void ImageView::setImage(std::optional<Image> image)
{
    // Cancelled first so a running fade cannot overwrite fade_ or clear fadingOut_ after this.
    Animation::cancel(this, "crossFade");
    image_ = std::move(image);
    fadingOut_.reset();
    fade_ = 1;
    updateGeometry();
    update();
}

void ImageView::setImage(std::optional<Image> image, double crossFadeDuration)
{
    // Without a current image there is nothing to fade from.
    if (crossFadeDuration <= 0 || !image_) {
        setImage(std::move(image));
        return;
    }
    Animation::cancel(this, "crossFade");
    // An earlier fade is cut short: its outgoing image is dropped and the image it was fading in
    // becomes the one fading out.
    fadingOut_ = image_;
    image_ = std::move(image);
    fade_ = 0;
    Animation::run(
        this, "crossFade", crossFadeDuration,
        [this](double progress) {
            fade_ = progress;
            update();
        },
        [this](bool) {
            // The flag passed in is ignored. The fade ends with only the new image, fully opaque.
            fadingOut_.reset();
            fade_ = 1;
            update();
        },
        AnimationCurve::linear);
}

void ImageView::setContentMode(ContentMode mode)
{
    mode_ = mode;
    update();
}

QRectF ImageView::imageRect(QSizeF imageSize, const QRectF& bounds, ContentMode mode)
{
    // Empty sizes return the bounds, which also keeps the scale division below from dividing by
    // zero.
    if (imageSize.isEmpty() || bounds.isEmpty())
        return bounds;
    switch (mode) {
    case ContentMode::scaleToFill:
        return bounds;
    case ContentMode::center:
        return QRectF(bounds.center() - QPointF(imageSize.width() / 2, imageSize.height() / 2), imageSize);
    case ContentMode::scaleAspectFit:
    case ContentMode::scaleAspectFill: {
        const double sx = bounds.width() / imageSize.width();
        const double sy = bounds.height() / imageSize.height();
        // A 200×100 image in 100×100 bounds gives sx 0.5 and sy 1. Fit scales by 0.5 to 100×50 at
        // y 25. Fill scales by 1 to 200×100 at x -50, and the clip cuts the sides off.
        const double scale = mode == ContentMode::scaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
        const QSizeF size = imageSize * scale;
        return QRectF(bounds.center() - QPointF(size.width() / 2, size.height() / 2), size);
    }
    }
    return bounds;
}

QSize ImageView::sizeHint() const
{
    return image_ ? image_->size().toSize() : QSize(0, 0);
}

void ImageView::drawImage(QPainter& painter, const Image& image, double opacity)
{
    painter.setOpacity(opacity);
    image.draw(painter, imageRect(image.size(), QRectF(rect()), mode_),
               image.isTemplate() ? std::optional(tintColor()) : std::nullopt);
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBackground(painter);
    // The clip keeps aspect-fill and centred images inside the bounds and the rounded corners.
    if (layer().cornerRadius() > 0) {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), layer().cornerRadius(), layer().cornerRadius());
        painter.setClipPath(clip);
    } else {
        painter.setClipRect(rect());
    }
    if (fadingOut_)
        drawImage(painter, *fadingOut_, 1 - fade_);
    if (image_)
        drawImage(painter, *image_, fadingOut_ ? fade_ : 1);
    paintBorder(painter);
}

} // namespace ui

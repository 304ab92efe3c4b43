#pragma once

#include "PhoneUI/Graphics/Image.h"
#include "PhoneUI/Views/View.h"

#include <optional>

namespace ui {

enum class ContentMode { scaleToFill, scaleAspectFit, scaleAspectFill, center };

// Shows an image: stretched, fitted whole, filling and cropped to the centre,
// or centred at its own size. Template images take the tint colour.
class ImageView : public View {
public:
    explicit ImageView(QWidget* parent = nullptr);

    const std::optional<Image>& image() const { return image_; }
    void setImage(std::optional<Image> image);
    // Fades from the current image to the new one over `duration` seconds.
    void setImage(std::optional<Image> image, double crossFadeDuration);
    ContentMode contentMode() const { return mode_; }
    void setContentMode(ContentMode mode);

    // Where the image lands in `bounds` for `mode`; may reach outside bounds
    // (aspect fill), the view clips it.
    static QRectF imageRect(QSizeF imageSize, const QRectF& bounds, ContentMode mode);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawImage(QPainter& painter, const Image& image, double opacity);

    std::optional<Image> image_;
    std::optional<Image> fadingOut_;
    double fade_ = 1;
    ContentMode mode_ = ContentMode::scaleToFill;
};

} // namespace ui

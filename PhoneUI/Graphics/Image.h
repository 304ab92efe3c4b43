#pragma once

#include "PhoneUI/Graphics/Color.h"

#include <QSizeF>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QImage;
class QPainter;
class QRectF;

namespace ui {

// An immutable picture: a bitmap or a vector drawing, with a size in points
// and a rendering mode. Template images are drawn as a mask in a tint colour.
class Image {
public:
    enum class RenderingMode { automatic, alwaysOriginal, alwaysTemplate };

    // Folders (or Qt resource prefixes such as ":/images") searched by
    // `named`, in the order added.
    static void addSearchPath(const std::string& folder);
    // The asset `name` (.svg or .png) from the search paths; nothing when missing.
    static std::optional<Image> named(const std::string& name);
    // PNG, JPEG or SVG bytes; nothing when they are not a picture.
    static std::optional<Image> fromData(const std::vector<std::uint8_t>& bytes);
    static std::optional<Image> fromFile(const std::string& path);
    static Image fromQImage(const QImage& image);
    // A plain rectangle of one colour (stretched when drawn).
    static Image filled(const Color& color, QSizeF size = QSizeF(1, 1));

    QSizeF size() const;
    RenderingMode renderingMode() const { return mode_; }
    Image withRenderingMode(RenderingMode mode) const;
    bool isTemplate() const { return mode_ == RenderingMode::alwaysTemplate; }

    // Draws into `target`, as a mask in `tint` when the image is a template.
    void draw(QPainter& painter, const QRectF& target, std::optional<Color> tint = std::nullopt) const;
    // A bitmap at `pixelSize` (its own size times the device pixel ratio when empty).
    QImage toQImage(QSizeF pointSize = QSizeF(), double devicePixelRatio = 1, bool smooth = true) const;

    // Same picture and mode.
    friend bool operator==(const Image& a, const Image& b) { return a.data_ == b.data_ && a.mode_ == b.mode_; }

private:
    struct Data;
    explicit Image(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

    std::shared_ptr<const Data> data_;
    RenderingMode mode_ = RenderingMode::automatic;
};

} // namespace ui

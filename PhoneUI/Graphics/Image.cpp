/*
 * Implements Image as a shared, immutable Data block holding a bitmap, an SVG renderer or a flat
 * fill colour, plus its size in points. The loaders detect SVG by its opening text, let QImage
 * decode anything else, and return nothing on failure. draw paints directly unless the image is a
 * template and a tint is given. In that case it renders an offscreen bitmap and recolours it while
 * keeping its alpha. toQImage produces such a bitmap at any point size and pixel ratio.
 */
#include "PhoneUI/Graphics/Image.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <mutex>

namespace ui {

struct Image::Data {
    QImage bitmap;
    QByteArray svg;
    std::shared_ptr<QSvgRenderer> renderer; // vector drawings only
    QSizeF size;
    std::optional<Color> fill;
};

namespace {

// Guards the shared search-path list between addSearchPath and named.
std::mutex pathsMutex;
std::vector<std::string>& searchPaths()
{
    // A function-local static, so the default resource folder is present before any addSearchPath
    // call.
    static std::vector<std::string> paths{":/images"};
    return paths;
}

bool looksLikeSvg(const QByteArray& bytes)
{
    // Only the first 512 bytes, trimmed, are checked for an svg tag; an XML prolog counts when an
    // svg tag appears anywhere in the data.
    const QByteArray head = bytes.left(512).trimmed();
    return head.startsWith("<svg") || (head.startsWith("<?xml") && bytes.contains("<svg"));
}

} // namespace

void Image::addSearchPath(const std::string& folder)
{
    std::lock_guard lock(pathsMutex);
    searchPaths().push_back(folder);
}

std::optional<Image> Image::named(const std::string& name)
{
    // Names containing a slash are refused, so lookups stay inside the search folders.
    if (name.empty() || name.find('/') != std::string::npos)
        return std::nullopt;
    std::vector<std::string> paths;
    {
        std::lock_guard lock(pathsMutex);
        // The paths are copied under the lock, so the file reads run without holding it.
        paths = searchPaths();
    }
    for (const auto& folder : paths) {
        // Folder order wins over extension: a .png in an earlier folder beats an .svg in a later
        // one. Within one folder, .svg is tried first.
        for (const char* extension : {".svg", ".png"}) {
            if (auto image = fromFile(folder + "/" + name + extension))
                return image;
        }
    }
    return std::nullopt;
}

std::optional<Image> Image::fromFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return fromData(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

std::optional<Image> Image::fromData(const std::vector<std::uint8_t>& bytes)
{
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    auto d = std::make_shared<Data>();
    if (looksLikeSvg(data)) {
        auto renderer = std::make_shared<QSvgRenderer>(data);
        // Data that looks like SVG but does not parse fails outright instead of falling back to
        // bitmap decoding.
        if (!renderer->isValid())
            return std::nullopt;
        d->svg = data;
        d->renderer = renderer;
        d->size = renderer->defaultSize();
        return Image(d);
    }
    QImage bitmap;
    if (!bitmap.loadFromData(data))
        return std::nullopt;
    d->size = QSizeF(bitmap.width(), bitmap.height());
    d->bitmap = std::move(bitmap);
    return Image(d);
}

Image Image::fromQImage(const QImage& image)
{
    auto d = std::make_shared<Data>();
    d->bitmap = image;
    // The point size is the pixel size divided by the image's pixel ratio; for example, 200×100 at
    // ratio 2 is 100×50 points. A non-positive ratio counts as 1.
    d->size = QSizeF(image.width(), image.height()) / (image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1);
    return Image(d);
}

Image Image::filled(const Color& color, QSizeF size)
{
    auto d = std::make_shared<Data>();
    d->fill = color;
    d->size = size;
    return Image(d);
}

QSizeF Image::size() const
{
    return data_->size;
}

Image Image::withRenderingMode(RenderingMode mode) const
{
    // The copy shares the same Data; only the mode differs.
    Image copy = *this;
    copy.mode_ = mode;
    return copy;
}

void Image::draw(QPainter& painter, const QRectF& target, std::optional<Color> tint) const
{
    if (target.isEmpty())
        return;
    const Data& d = *data_;
    if (d.fill) {
        // A fill ignores the tint unless the image is a template.
        painter.fillRect(target, (isTemplate() && tint ? *tint : *d.fill).toQColor());
        return;
    }
    if (!isTemplate() || !tint) {
        if (d.renderer)
            d.renderer->render(&painter, target);
        else
            painter.drawImage(target, d.bitmap);
        return;
    }
    // A template keeps only its shape: fill the shape with the tint.
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    // The shape is rendered at the target size times the device's pixel ratio. SourceIn then keeps
    // each pixel's alpha and replaces its colour with the tint.
    QImage mask = toQImage(target.size(), ratio);
    QPainter maskPainter(&mask);
    maskPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    maskPainter.fillRect(QRectF(QPointF(), target.size()), tint->toQColor());
    maskPainter.end();
    painter.drawImage(target, mask);
}

QImage Image::toQImage(QSizeF pointSize, double devicePixelRatio, bool smooth) const
{
    const Data& d = *data_;
    if (pointSize.isEmpty())
        pointSize = d.size;
    // For example, 24×24 points at ratio 3 gives 72×72 pixels; the result is never smaller than
    // 1×1.
    const QSize pixels = (pointSize * devicePixelRatio).toSize().expandedTo(QSize(1, 1));
    // A bitmap already at the requested pixel size is converted rather than repainted.
    if (!d.renderer && !d.fill && pixels == d.bitmap.size())
        return d.bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    if (d.fill)
        painter.fillRect(out.rect(), d.fill->toQColor());
    else if (d.renderer)
        d.renderer->render(&painter, QRectF(out.rect()));
    else
        painter.drawImage(QRectF(out.rect()), d.bitmap);
    painter.end();
    // The stored pixel ratio makes painters treat the result as pointSize in points.
    out.setDevicePixelRatio(devicePixelRatio);
    return out;
}

} // namespace ui

#include "PhoneUI/Views/Button.h"

#include "PhoneUI/Text/TextLayout.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace ui {
namespace {

template <typename Map, typename Value>
void store(Map& map, std::optional<Value> value, ControlState state)
{
    if (value)
        map.insert_or_assign(unsigned(state), std::move(*value));
    else
        map.erase(unsigned(state));
}

QSizeF measure(const AttributedString& title, const Font& font)
{
    TextDefaults defaults;
    defaults.font = font;
    return TextLayout(title, defaults).sizeThatFits(-1);
}

} // namespace

Button::Button(Type type, QWidget* parent)
    : Control(parent), type_(type), titleFont_(Font::system(type == Type::system ? 17 : 15))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

template <typename T>
std::optional<T> Button::resolve(const std::map<unsigned, T>& values, ControlState state)
{
    if (auto it = values.find(unsigned(state)); it != values.end())
        return it->second;
    for (ControlState single : {ControlState::disabled, ControlState::highlighted, ControlState::selected}) {
        if (contains(state, single)) {
            if (auto it = values.find(unsigned(single)); it != values.end())
                return it->second;
        }
    }
    if (auto it = values.find(unsigned(ControlState::normal)); it != values.end())
        return it->second;
    return std::nullopt;
}

void Button::setTitle(std::optional<std::string> title, ControlState state) { store(titles_, std::move(title), state); changed(); }
void Button::setTitleColor(std::optional<Color> color, ControlState state) { store(titleColors_, color, state); changed(); }
void Button::setAttributedTitle(std::optional<AttributedString> title, ControlState state) { store(attributedTitles_, std::move(title), state); changed(); }
void Button::setImage(std::optional<Image> image, ControlState state) { store(images_, std::move(image), state); changed(); }
void Button::setBackgroundImage(std::optional<Image> image, ControlState state) { store(backgrounds_, std::move(image), state); changed(); }

std::optional<std::string> Button::title(ControlState state) const { return resolve(titles_, state); }
std::optional<Color> Button::titleColor(ControlState state) const { return resolve(titleColors_, state); }
std::optional<AttributedString> Button::attributedTitle(ControlState state) const { return resolve(attributedTitles_, state); }
std::optional<Image> Button::image(ControlState state) const { return resolve(images_, state); }
std::optional<Image> Button::backgroundImage(ControlState state) const { return resolve(backgrounds_, state); }

std::optional<std::string> Button::currentTitle() const
{
    if (auto styled = currentAttributedTitle())
        return styled->string();
    return title(state());
}

std::optional<AttributedString> Button::currentAttributedTitle() const { return attributedTitle(state()); }
std::optional<Image> Button::currentImage() const { return image(state()); }
std::optional<Image> Button::currentBackgroundImage() const { return backgroundImage(state()); }

void Button::setTitleFont(const Font& font) { titleFont_ = font; changed(); }
void Button::setContentEdgeInsets(EdgeInsets insets) { contentInsets_ = insets; changed(); }
void Button::setImageEdgeInsets(EdgeInsets insets) { imageInsets_ = insets; changed(); }
void Button::setTitleEdgeInsets(EdgeInsets insets) { titleInsets_ = insets; changed(); }

void Button::changed()
{
    updateGeometry();
    update();
}

void Button::stateDidChange()
{
    update();
}

void Button::tap()
{
    if (!isEnabled() || isHidden())
        return;
    setHighlighted(true);
    sendActions(ControlEvent::touchDown);
    setHighlighted(false);
    sendActions(ControlEvent::touchUpInside);
}

std::optional<AttributedString> Button::displayedTitle() const
{
    if (auto styled = currentAttributedTitle())
        return styled;
    auto plain = title(state());
    if (!plain)
        return std::nullopt;
    Color color = Color::white();
    if (auto explicitColor = titleColor(state()))
        color = *explicitColor;
    else if (type_ == Type::system)
        color = contains(state(), ControlState::disabled) ? Color::gray() : tintColor();
    TextAttributes attributes;
    attributes.font = titleFont_;
    attributes.foregroundColor = color;
    return AttributedString(*plain, attributes);
}

QSize Button::sizeHint() const
{
    QSizeF content;
    if (auto image = currentImage()) {
        const QSizeF size = image->size();
        content = QSizeF(size.width() + imageInsets_.left + imageInsets_.right,
                         size.height() + imageInsets_.top + imageInsets_.bottom);
    }
    if (auto title = displayedTitle(); title && !title->empty()) {
        const QSizeF size = measure(*title, titleFont_);
        content.setWidth(content.width() + size.width() + titleInsets_.left + titleInsets_.right);
        content.setHeight(std::max(content.height(), size.height() + titleInsets_.top + titleInsets_.bottom));
    }
    if (content.isEmpty() && type_ == Type::system)
        content = QSizeF(30, 34);
    return QSize(int(std::ceil(content.width() + contentInsets_.left + contentInsets_.right)),
                 int(std::ceil(content.height() + contentInsets_.top + contentInsets_.bottom)));
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds(rect());
    const double radius = layer().cornerRadius();
    if (radius > 0 && layer().masksToBounds()) {
        QPainterPath clip;
        clip.addRoundedRect(bounds, radius, radius);
        painter.setClipPath(clip);
    }
    paintBackground(painter);
    const Color tint = contains(state(), ControlState::disabled) ? Color::gray() : tintColor();
    if (auto background = currentBackgroundImage())
        background->draw(painter, bounds, tint);

    // Content: image then title, centred together.
    const QRectF content = bounds.adjusted(contentInsets_.left, contentInsets_.top, -contentInsets_.right,
                                           -contentInsets_.bottom);
    const auto image = currentImage();
    const auto title = displayedTitle();
    QSizeF imageSize = image ? image->size() : QSizeF();
    QSizeF titleSize = (title && !title->empty()) ? measure(*title, titleFont_) : QSizeF();
    const double imageWidth = imageSize.width() + (image ? imageInsets_.left + imageInsets_.right : 0);
    const double titleRoom = std::max(0.0, content.width() - imageWidth - titleInsets_.left - titleInsets_.right);
    titleSize.setWidth(std::min(titleSize.width(), titleRoom));
    const double titleWidth = titleSize.width() + (titleSize.isEmpty() ? 0 : titleInsets_.left + titleInsets_.right);
    double x = content.left() + std::max(0.0, (content.width() - imageWidth - titleWidth) / 2);

    const bool pressed = contains(state(), ControlState::highlighted);
    if (type_ == Type::system && pressed)
        painter.setOpacity(0.2);
    if (image) {
        const QRectF target(x + imageInsets_.left,
                            content.center().y() - imageSize.height() / 2 + (imageInsets_.top - imageInsets_.bottom) / 2,
                            imageSize.width(), imageSize.height());
        // A system button draws its image as a template unless the image keeps its own colours.
        const bool templated = type_ == Type::system && image->renderingMode() == Image::RenderingMode::automatic;
        const bool dim = type_ == Type::custom && pressed && adjustsImageWhenHighlighted_;
        (templated ? image->withRenderingMode(Image::RenderingMode::alwaysTemplate) : *image)
            .draw(painter, target, tint);
        if (dim)
            painter.fillRect(target, QColor(0, 0, 0, 80));
        x += imageWidth;
    }
    if (title && !title->empty()) {
        TextDefaults defaults;
        defaults.font = titleFont_;
        TextLayout layout(*title, defaults);
        const QRectF target(x + titleInsets_.left, content.top() + titleInsets_.top - titleInsets_.bottom,
                            titleSize.width() + 1, content.height());
        layout.draw(painter, target);
    }
    paintBorder(painter);
}

} // namespace ui

#include "PhoneUI/Views/DataDetectingTextView.h"

#include "PhoneUI/Services/URLOpener.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace ui {

namespace {

TextDefaults textDefaults()
{
    TextDefaults defaults;
    defaults.numberOfLines = 0;
    defaults.lineBreakMode = LineBreakMode::byWordWrapping;
    return defaults;
}

} // namespace

DataDetectingTextView::DataDetectingTextView(QWidget* parent) : View(parent)
{
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

DataDetectingTextView::~DataDetectingTextView() = default;

void DataDetectingTextView::setDataDetectorTypes(DataDetectorType types)
{
    types_ = types;
    changed();
}

void DataDetectingTextView::setAttributedText(std::optional<AttributedString> text)
{
    text_ = std::move(text);
    changed();
}

void DataDetectingTextView::setLinkTextAttributes(TextAttributes attributes)
{
    linkAttributes_ = std::move(attributes);
    changed();
}

void DataDetectingTextView::changed()
{
    detected_ = text_ ? detectData(text_->string(), types_) : std::vector<DetectedData>{};
    layout_.reset();
    updateGeometry();
    update();
}

AttributedString DataDetectingTextView::drawnText() const
{
    AttributedString text = text_.value_or(AttributedString());
    TextAttributes link;
    if (linkAttributes_) {
        link = *linkAttributes_;
    } else {
        link.foregroundColor = tintColor();
    }
    for (const auto& data : detected_)
        text.addAttributes(link, data.range);
    return text;
}

TextLayout& DataDetectingTextView::layout() const
{
    if (!layout_)
        layout_ = std::make_unique<TextLayout>(drawnText(), textDefaults());
    return *layout_;
}

std::optional<std::string> DataDetectingTextView::addressAt(QPointF point)
{
    const auto index = layout().characterIndexAt(QRectF(0, 0, width(), height()), point);
    if (!index)
        return std::nullopt;
    for (const auto& data : detected_) {
        if (*index >= data.range.location && *index < data.range.end())
            return data.address;
    }
    return std::nullopt;
}

QSize DataDetectingTextView::sizeHint() const
{
    const QSizeF size = layout().sizeThatFits(-1);
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

int DataDetectingTextView::heightForWidth(int width) const
{
    return int(std::ceil(layout().sizeThatFits(width).height()));
}

void DataDetectingTextView::paintEvent(QPaintEvent* event)
{
    View::paintEvent(event);
    QPainter painter(this);
    layout().draw(painter, QRectF(0, 0, width(), height()));
}

void DataDetectingTextView::mousePressEvent(QMouseEvent* event)
{
    pressed_ = addressAt(event->position());
    if (!pressed_)
        View::mousePressEvent(event);
}

// A link opens when the press that began on it ends on it.
void DataDetectingTextView::mouseReleaseEvent(QMouseEvent* event)
{
    auto pressed = std::exchange(pressed_, std::nullopt);
    if (pressed && addressAt(event->position()) == pressed) {
        URLOpener::open(*pressed);
        return;
    }
    View::mouseReleaseEvent(event);
}

void DataDetectingTextView::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(addressAt(event->position()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    View::mouseMoveEvent(event);
}

} // namespace ui

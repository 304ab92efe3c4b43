/*
 * A navigation bar that shows the top item's title or title view, its left and right bar buttons,
 * and a back button for the item below it. setItems installs change handlers on the top and back
 * items so that edits to them call rebuild(), which tears down every subview, creates them again
 * and lays them out. Buttons and labels the bar creates go in owned_ and are deleted later. Title
 * views and custom views come from the items, go in borrowed_ and are only detached. The handlers
 * capture the bar, so they are cleared when the items are replaced and when the bar is destroyed.
 */
#include "PhoneUI/Views/NavigationBar.h"

#include "PhoneUI/Controllers/BarItems.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/Label.h"

#include "Rx/Weakly.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {
namespace {

Image chevronImage()
{
    // Drawn at twice the pixel size with doubled coordinates, then given a device pixel ratio of
    // 2, so the logical size is 13×21. It is black because template rendering recolours it with
    // the tint.
    QImage image(QSize(13, 21) * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, 3 * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    QPainterPath path;
    path.moveTo(11 * 2, 2 * 2);
    path.lineTo(2.5 * 2, 10.5 * 2);
    path.lineTo(11 * 2, 19 * 2);
    painter.drawPath(path);
    painter.end();
    image.setDevicePixelRatio(2);
    return Image::fromQImage(image).withRenderingMode(Image::RenderingMode::alwaysTemplate);
}

} // namespace

NavigationBar::NavigationBar(QWidget* parent) : View(parent)
{
    setFixedHeight(height);
    setAccessibilityIdentifier("NavigationBar");
}

NavigationBar::~NavigationBar()
{
    // The handlers capture this, so they must not outlive the bar.
    for (NavigationItem* item : items_)
        item->setChangeHandler({});
    releaseShownViews();
}

void NavigationBar::setItems(std::vector<NavigationItem*> items)
{
    // Only the top and back items get handlers again. Handlers on every other old item are cleared
    // here.
    for (NavigationItem* item : items_)
        item->setChangeHandler({});
    items_ = std::move(items);
    if (NavigationItem* top = topItem())
        top->setChangeHandler([this] { rebuild(); });
    if (NavigationItem* back = backItem())
        back->setChangeHandler([this] { rebuild(); });
    rebuild();
}

void NavigationBar::setBarTintColor(std::optional<Color> color) { barTint_ = color; update(); }
void NavigationBar::setShadowImage(std::optional<Image> image) { shadowImage_ = std::move(image); update(); }
void NavigationBar::setBackgroundImage(std::optional<Image> image) { backgroundImage_ = std::move(image); update(); }

void NavigationBar::setTitleTextAttributes(TextAttributes attributes)
{
    titleAttributes_ = std::move(attributes);
    rebuild();
}

void NavigationBar::tintColorDidChange()
{
    View::tintColorDidChange();
    if (backButton_)
        backButton_->update();
}

void NavigationBar::releaseShownViews()
{
    // Title views and custom item views belong to their items.
    for (auto& view : borrowed_) {
        if (view) {
            view->hide();
            view->setParent(nullptr);
        }
    }
    borrowed_.clear();
}

Button* NavigationBar::makeItemButton(const std::shared_ptr<BarButtonItem>& item)
{
    auto* button = new Button(Button::Type::system, this);
    if (item->image())
        button->setImage(item->image(), ControlState::normal);
    else
        button->setTitle(item->title(), ControlState::normal);
    // Done items use semibold, all others regular, both at 17 points.
    button->setTitleFont(Font::system(17, item->style() == BarButtonItem::Style::done ? Font::Weight::semibold
                                                                                      : Font::Weight::regular));
    if (item->tintColor())
        button->setTintColor(item->tintColor());
    button->setEnabled(item->isEnabled());
    button->setAccessibilityIdentifier(item->accessibilityIdentifier());
    button->addAction(ControlEvent::touchUpInside, rx::weakly(item, [](BarButtonItem& item) { item.trigger(); }));
    return button;
}

void NavigationBar::rebuild()
{
    releaseShownViews();
    // Later, not now: the back button may be inside its own tap.
    for (QWidget* w : owned_) {
        w->setObjectName(QString());
        w->hide();
        w->deleteLater();
    }
    owned_.clear();
    backButton_ = nullptr;
    titleLabel_ = nullptr;
    left_.clear();
    right_.clear();
    titleView_ = nullptr;

    NavigationItem* top = topItem();
    if (!top) {
        update();
        return;
    }
    // Custom views are borrowed from the item. Plain items get a new button that the bar owns.
    auto place = [this](const std::shared_ptr<BarButtonItem>& item, std::vector<QWidget*>& side) {
        if (View* custom = item->customView()) {
            custom->setParent(this);
            custom->show();
            borrowed_.push_back(custom);
            side.push_back(custom);
            return;
        }
        Button* button = makeItemButton(item);
        button->show();
        owned_.push_back(button);
        side.push_back(button);
    };
    for (const auto& item : top->leftBarButtonItems())
        place(item, left_);
    for (const auto& item : top->rightBarButtonItems())
        place(item, right_);

    NavigationItem* back = backItem();
    // A back button appears only when there is an item below, the top item does not hide it and
    // there are no left items. Its title is the back item's title, or "Back" when that is empty. A
    // back bar button item's title replaces it, and an empty one leaves only the chevron.
    if (back && !top->hidesBackButton() && top->leftBarButtonItems().empty()) {
        std::string backTitle = back->title().empty() ? "Back" : back->title();
        if (back->backBarButtonItem())
            backTitle = back->backBarButtonItem()->title();
        backButton_ = new Button(Button::Type::system, this);
        owned_.push_back(backButton_);
        backButton_->setAccessibilityIdentifier("NavigationBarBackButton");
        backButton_->setImage(chevronImage(), ControlState::normal);
        if (!backTitle.empty())
            backButton_->setTitle(backTitle, ControlState::normal);
        backButton_->setTitleEdgeInsets({0, 6, 0, 0});
        // backAction_ is read at tap time, so setting it after a rebuild still takes effect.
        backButton_->addAction(ControlEvent::touchUpInside, [this] {
            if (backAction_)
                backAction_();
        });
        backButton_->show();
    }

    // A title view takes the place of the title text.
    if (View* view = top->titleView()) {
        titleView_ = view;
        view->setParent(this);
        view->show();
        borrowed_.push_back(view);
    } else if (!top->title().empty()) {
        titleLabel_ = new Label(this);
        owned_.push_back(titleLabel_);
        titleLabel_->setAccessibilityIdentifier("NavigationBarTitle");
        TextAttributes attributes;
        attributes.font = Font::system(17, Font::Weight::semibold);
        attributes.foregroundColor = Color::black();
        // Merged last, so the caller's title attributes override the default font and colour.
        attributes.merge(titleAttributes_);
        titleLabel_->setAttributedText(AttributedString(top->title(), attributes));
        titleLabel_->show();
    }
    layoutSubviews();
    update();
}

void NavigationBar::layoutSubviews()
{
    const int w = width();
    // Left items run from the margin, after the back button when there is one. Right items run
    // inward from the right edge. The title gets the room between them.
    double leftEdge = margin;
    if (backButton_) {
        const QSize hint = backButton_->sizeHint();
        backButton_->setGeometry(int(margin), (height - hint.height()) / 2, hint.width(), hint.height());
        leftEdge = margin + hint.width() + margin;
    }
    for (QWidget* item : left_) {
        // expandedTo keeps a widget's current size when it is larger than its hint, such as a
        // custom view sized by its owner.
        const QSize hint = item->sizeHint().expandedTo(QSize(item->width(), item->height()));
        item->setGeometry(int(leftEdge), (height - hint.height()) / 2, hint.width(), std::min(hint.height(), height));
        leftEdge += hint.width() + margin;
    }
    double rightEdge = w - margin;
    for (QWidget* item : right_) {
        const QSize hint = item->sizeHint().expandedTo(QSize(item->width(), item->height()));
        rightEdge -= hint.width();
        item->setGeometry(int(rightEdge), (height - hint.height()) / 2, hint.width(), std::min(hint.height(), height));
        rightEdge -= margin;
    }
    const double room = std::max(0.0, rightEdge - leftEdge);
    if (titleView_) {
        // A title view that wants all the room gets it; others are centred.
        QSize wanted = titleView_->sizeHint();
        const bool expands = titleView_->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
        // This branch leaves the view's wanted width below the room, so the clamp's bounds stay in
        // order.
        if (expands || wanted.width() <= 0 || wanted.width() >= room)
            titleView_->setGeometry(int(leftEdge), 0, int(room), height);
        else {
            const int h = std::min(wanted.height() > 0 ? wanted.height() : height, height);
            double x = (w - wanted.width()) / 2.0;
            // Centred on the whole bar, then kept between the side items. With w 375, leftEdge
            // 100, rightEdge 300 and wanted 150, x = 112.5, which lies within [100, 150].
            x = std::clamp(x, leftEdge, rightEdge - wanted.width());
            titleView_->setGeometry(int(x), (height - h) / 2, wanted.width(), h);
        }
    } else if (titleLabel_) {
        const QSize hint = titleLabel_->sizeHint();
        const double labelWidth = std::min(double(hint.width()), room);
        double x = (w - labelWidth) / 2.0;
        // The max keeps the upper bound at least leftEdge, so the clamp's bounds never cross.
        x = std::clamp(x, leftEdge, std::max(leftEdge, rightEdge - labelWidth));
        titleLabel_->setGeometry(int(x), (height - hint.height()) / 2, int(labelWidth), hint.height());
    }
}

void NavigationBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF bounds(rect());
    // A non-empty background image replaces the fill. Otherwise the bar tint is used, or a light
    // grey when none is set.
    if (backgroundImage_ && !backgroundImage_->size().isEmpty())
        backgroundImage_->draw(painter, bounds);
    else
        painter.fillRect(bounds, barTint_.value_or(Color(0.97, 0.97, 0.97)).toQColor());
    // Only when no shadow image is set, a half-point line at 76/255 black is drawn along the
    // bottom edge.
    if (!shadowImage_)
        painter.fillRect(QRectF(0, bounds.bottom() - 0.5, bounds.width(), 0.5), QColor(0, 0, 0, 76));
}

} // namespace ui

/*
 * Draws the home search box: setupSubviews puts the label and the icon in a container and adds the
 * button over it, and the constructor then styles the box and its shadow. Each subview accessor
 * makes its view on first call, so setupSubviews and later callers get the same instance.
 * bindToViewModel is called separately. It hooks the button to the search action and feeds the
 * title into the label.
 */
#include "App/UI/Home/HomeSearchView.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "PhoneUI/Reactive/Bindings.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
struct ShadowMetrics {
    static constexpr double offsetY = 10;
    static constexpr double radius = 18;
    static constexpr double opacity = 0.8;
};
struct BorderMetrics {
    static constexpr double alpha = 0.5;
    static constexpr double width = 1;
    static constexpr double cornerRadius = 2;
};
}  // namespace

HomeSearchView::HomeSearchView(std::shared_ptr<HomeSearchViewModelType> viewModel) : viewModel_(std::move(viewModel))
{
    setBackgroundColor(UIColor::VT::appBackground());
    // Runs before the layer is styled and creates container_, which layoutSubviews needs before it
    // places anything.
    setupSubviews();
    layer().setShadowOffset(QPointF(0, ShadowMetrics::offsetY));
    layer().setShadowRadius(ShadowMetrics::radius);
    layer().setShadowColor(UIColor::VT::homescreenShadowColor());
    layer().setShadowOpacity(ShadowMetrics::opacity);
}

// The view's bag ends before its children, so its own callbacks may use it directly.
void HomeSearchView::bindToViewModel()
{
    ui::reactive::bindAction(&searchButton(), viewModel_->openSearchAction()).disposed(disposeBag_);
    const auto title = styledDriver(localizedStream("home.searchButtonTitle"), TextType::bodySmall);
    title.drive(ui::reactive::attributedText(&searchLabel())).disposed(disposeBag_);
    // The label's size hint changes with its text, so each new title lays the box out again.
    title.drive([this](const StyledText&) { layoutSubviews(); }).disposed(disposeBag_);
}

ui::Button& HomeSearchView::searchButton()
{
    if (!searchButton_) {
        searchButton_ = new ui::Button(ui::Button::Type::system);
        searchButton_->setAccessibilityIdentifier("searchButton");
        searchButton_->setBackgroundColor(ui::Color::clear());
        searchButton_->layer().setBorderColor(UIColor::VT::primary().withAlphaComponent(BorderMetrics::alpha));
        searchButton_->layer().setBorderWidth(BorderMetrics::width);
        searchButton_->layer().setCornerRadius(BorderMetrics::cornerRadius);
    }
    return *searchButton_;
}

ui::Label& HomeSearchView::searchLabel()
{
    if (!searchLabel_)
        searchLabel_ = new ui::Label;
    return *searchLabel_;
}

ui::ImageView& HomeSearchView::searchIconImageView()
{
    if (!searchIconImageView_) {
        searchIconImageView_ = new ui::ImageView;
        searchIconImageView_->setTintColor(UIColor::VT::primary());
        searchIconImageView_->setImage(UIImage::VT::tintedSearch());
    }
    return *searchIconImageView_;
}

void HomeSearchView::setupSubviews()
{
    container_ = new ui::View;
    addSubview(container_);
    container_->addSubview(&searchLabel());
    container_->addSubview(&searchIconImageView());
    // Added after the container, so the button lies above the label and the icon and takes every
    // tap on the box.
    addSubview(&searchButton());
}

// The label and the icon sit together in the middle of the box, never nearer its sides than the
// margin; the button covers the whole box.
void HomeSearchView::layoutSubviews()
{
    if (!container_)
        return;
    const QSize label = searchLabel().sizeHint();
    const double room = std::max(0.0, width() - 2 * LayoutMetrics::horizontalMargin);
    // Content width is the label, a margin-wide gap and the icon, capped by the room inside the
    // margins. With the view 327 wide and the label 100, room is 311 and the container is 132.
    const double containerWidth = std::min(room, label.width() + LayoutMetrics::horizontalMargin + LayoutMetrics::iconSize);
    const double containerHeight = std::max<double>(label.height(), LayoutMetrics::iconSize);
    container_->setGeometry(QRectF((width() - containerWidth) / 2, (height() - containerHeight) / 2, containerWidth,
                                   containerHeight)
                                .toRect());
    // The label gets whatever the gap and the icon leave: 132 - 8 - 24 = 100 in the example. In a
    // view 100 wide the container is squeezed to 84 and the label to 52, and the label's width is
    // floored at 0.
    const double labelWidth = std::max(0.0, containerWidth - LayoutMetrics::horizontalMargin - LayoutMetrics::iconSize);
    searchLabel().setGeometry(QRectF(0, 0, labelWidth, containerHeight).toRect());
    // The icon sits at the container's right edge, centred vertically; in the example it starts at
    // x 108.
    searchIconImageView().setGeometry(QRectF(containerWidth - LayoutMetrics::iconSize, (containerHeight - LayoutMetrics::iconSize) / 2,
                                             LayoutMetrics::iconSize, LayoutMetrics::iconSize)
                                          .toRect());
    searchButton().setGeometry(rect());
}

}  // namespace app

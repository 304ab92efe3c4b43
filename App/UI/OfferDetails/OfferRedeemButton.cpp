/*
 * Builds the footer that holds the redeem button: a white view whose soft shadow falls upward onto
 * the content above. Its preferred height is two margins plus the button height plus the device's
 * bottom safe-area inset. layoutSubviews places the button a margin above the safe area's bottom,
 * inset horizontally by the margin on both sides. bindToViewModel ties taps to the view model's
 * redeem action.
 */
#include "App/UI/OfferDetails/OfferRedeemButton.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Helpers/ListHelpers.h"
#include "App/Shared/UI/Styles/ButtonStyles.h"
#include "App/Shared/UI/Styles/Colors.h"

#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Services/Device.h"

#include <algorithm>

namespace app {

namespace {
constexpr double shadowOpacity = 0.24;
constexpr double shadowRadius = 4;
}  // namespace

OfferRedeemButton::OfferRedeemButton(std::shared_ptr<OfferFooterViewModelType> viewModel, QWidget* parent)
    : ui::BoundView(parent), viewModel_(std::move(viewModel)), redeemButton_(new ui::Button(ui::Button::Type::custom))
{
    setBackgroundColor(ui::Color::white());
    // Clipping stays off so the shadow can be drawn outside the view's bounds.
    layer().setMasksToBounds(false);
    // A negative y offset moves the shadow up, over the content above the footer.
    layer().setShadowOffset(QPointF(0, -1));
    layer().setShadowRadius(shadowRadius);
    layer().setShadowColor(UIColor::VT::shadowColor());
    layer().setShadowOpacity(shadowOpacity);
    redeemButton_->setAccessibilityIdentifier("redeemButton");
    // Read once: the title keeps the language the screen was opened in.
    applyPrimaryButtonStyle(*redeemButton_, localized("offerDetails.redeemButton"));
    setupSubviews();
}

void OfferRedeemButton::setupSubviews() { addSubview(redeemButton_); }

// For example, with a bottom inset of 34 the height is 12 + 40 + 12 + 34 = 98.
QSize OfferRedeemButton::sizeHint() const
{
    const double height = LayoutMetrics::verticalMargin + LayoutMetrics::buttonHeight + LayoutMetrics::verticalMargin +
                          ui::Device::safeAreaInsets().bottom;
    return QSize(width(), int(height));
}

void OfferRedeemButton::layoutSubviews()
{
    // The button keeps clear of the bottom of the safe area.
    const int bottom = int(safeArea(*this).bottom() - LayoutMetrics::verticalMargin);
    // For example, with a safe-area bottom of 500 and a width of 375, the button spans y 448 to
    // 488 and is 375 - 48 = 327 wide. The width clamps at zero on very narrow views.
    redeemButton_->setGeometry(int(LayoutMetrics::horizontalMargin), bottom - int(LayoutMetrics::buttonHeight),
                               std::max(0, width() - 2 * int(LayoutMetrics::horizontalMargin)),
                               int(LayoutMetrics::buttonHeight));
}

void OfferRedeemButton::bindToViewModel()
{
    ui::reactive::bindAction(redeemButton_, viewModel_->redeemOfferAction()).disposed(disposeBag_);
}

}  // namespace app

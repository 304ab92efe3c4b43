/*
 * Builds and drives the lounge screen's bottom access bar. The constructor styles the bar with a
 * white background and an upward shadow, then creates two buttons of the same style and adds them.
 * The buttons share one frame, so only the visibility set by updateWithUserAuthentication decides
 * which one shows. Both buttons are bound to the model's single command. The bar's own visibility
 * is left to its owner.
 */
#include "App/UI/LoungeDetails/LoungeBottomView/LoungeAccessButtonView.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/ButtonStyles.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/UI/LoungeDetails/LoungeBottomView/LoungeAccessState.h"

#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Services/Device.h"

namespace app {

namespace {

// Returns a new styled button whose title is the localized text for titleKey; the identifier lets
// tests find it.
ui::Button* makeButton(const std::string& titleKey, const std::string& accessibilityIdentifier)
{
    auto* button = new ui::Button(ui::Button::Type::custom);
    button->setAccessibilityIdentifier(accessibilityIdentifier);
    applyPrimaryButtonStyle(*button, localized(titleKey));
    return button;
}

}  // namespace

LoungeAccessButtonView::LoungeAccessButtonView(std::shared_ptr<LoungeBottomViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setBackgroundColor(ui::Color::white());
    // The shadow falls upwards, onto the page above the bar.
    layer().setShadowOffset(QPointF(0, -1));
    layer().setShadowRadius(LayoutMetrics::shadowRadius);
    layer().setShadowColor(UIColor::VT::shadowColor());
    layer().setShadowOpacity(LayoutMetrics::shadowOpacity);
    // The height stays fixed at sizeHint's value, while the width follows the parent.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setupSubviews();
}

ui::Button& LoungeAccessButtonView::loginOrDMCButton()
{
    // The button is created on the first call, and later calls return the same one, so layout and
    // binding always reach the instance added as a subview.
    if (!loginOrDMCButton_)
        loginOrDMCButton_ = makeButton("loungeDetails.access", "accessButton");
    return *loginOrDMCButton_;
}

ui::Button& LoungeAccessButtonView::viewYourCardButton()
{
    if (!viewYourCardButton_)
        viewYourCardButton_ = makeButton("loungeDetails.viewYourCard", "loungeDMCButton");
    return *viewYourCardButton_;
}

void LoungeAccessButtonView::setupSubviews()
{
    addSubview(&loginOrDMCButton());
    addSubview(&viewYourCardButton());
    // The card button starts hidden, so the sign-in button shows until the first update.
    viewYourCardButton().hide();
}

// Both buttons lie on top of each other, clear of the bottom safe area.
QSize LoungeAccessButtonView::sizeHint() const
{
    // Example: with a bottom inset of 34, the height is 8 * 2 + 40 + 34 = 90; the width of 0
    // leaves the width to the parent.
    const double bottomInset = ui::Device::safeAreaInsets().bottom;
    return QSize(0, int(LayoutMetrics::verticalMargin * 2 + LayoutMetrics::buttonHeight + bottomInset));
}

void LoungeAccessButtonView::layoutSubviews()
{
    // Example: a width of 375 gives the frame (24, 8, 327, 40) for both buttons; widths under 48
    // clamp to a width of 0 instead of going negative.
    const QRect frame(int(LayoutMetrics::horizontalMargin), int(LayoutMetrics::verticalMargin),
                      std::max(0, width() - 2 * int(LayoutMetrics::horizontalMargin)),
                      int(LayoutMetrics::buttonHeight));
    loginOrDMCButton().setGeometry(frame);
    viewYourCardButton().setGeometry(frame);
}

void LoungeAccessButtonView::bindToViewModel()
{
    // The command is fetched once and given to both buttons, so either tap runs the same command
    // and the model picks the destination.
    const auto action = viewModel_->openLoginOrDMCAction();
    ui::reactive::bindAction(&loginOrDMCButton(), action).disposed(disposeBag_);
    ui::reactive::bindAction(&viewYourCardButton(), action).disposed(disposeBag_);
}

void LoungeAccessButtonView::updateWithUserAuthentication(bool userHasAuthenticated, bool userHasDMC)
{
    // Example: (false, false) shows sign-in only; (true, true) shows the card button only; (true,
    // false) hides both, and the owner hides the whole bar too.
    const auto state = loungeAccessState(userHasAuthenticated, userHasDMC);
    loginOrDMCButton().setHidden(state.loginOrDMCButtonHidden);
    viewYourCardButton().setHidden(state.viewYourCardButtonHidden);
}

}  // namespace app

/*
 * Builds the signed-out block of the account screen: a centred silhouette, a wrapping message and
 * a full-width button, stacked top to bottom. The constructor creates all three subviews before
 * binding, so the const contentHeight can read the fields directly. contentHeight and
 * placeSubviews add the same margins in the same order, so a change to one must be made in the
 * other. The button's action comes from the model, while the button title and the message come
 * from localized streams that can emit again later.
 */
#include "App/UI/Account/AccountLoginView.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/ButtonStyles.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"
#include "App/Shared/UI/Styles/TextType.h"

#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/Weakly.h"

#include <algorithm>

namespace app {

AccountLoginView::AccountLoginView(std::shared_ptr<AccountLoginViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setBackgroundColor(UIColor::VT::appBackground());
    setupSubviews();
    bindToViewModel();
}

ui::Button& AccountLoginView::loginButton()
{
    // Created on the first call; later calls return the same button, so setupSubviews,
    // placeSubviews and the bindings all work on one instance.
    if (!loginButton_) {
        loginButton_ = new ui::Button(ui::Button::Type::custom);
        loginButton_->setAccessibilityIdentifier("accountLoginButton");
    }
    return *loginButton_;
}

ui::Label& AccountLoginView::loginMessageLabel()
{
    if (!loginMessageLabel_) {
        loginMessageLabel_ = new ui::Label;
        loginMessageLabel_->setNumberOfLines(0);
    }
    return *loginMessageLabel_;
}

ui::ImageView& AccountLoginView::loginImageView()
{
    if (!loginImageView_) {
        loginImageView_ = new ui::ImageView;
        loginImageView_->setImage(UIImage::VT::profileSilhouette());
    }
    return *loginImageView_;
}

void AccountLoginView::setupSubviews()
{
    addSubview(&loginImageView());
    addSubview(&loginMessageLabel());
    addSubview(&loginButton());
}

int AccountLoginView::contentHeight(int width) const
{
    // Reads the label field rather than the accessor because this method is const. At width 375
    // the message is 295 wide and the total is 112 + message height + 100.
    const int messageWidth = std::max(0, width - int(2 * LayoutMetrics::contentLeftRightMargin));
    return int(LayoutMetrics::topMargin + LayoutMetrics::imageDimension + LayoutMetrics::imageBottomMargin) +
           loginMessageLabel_->heightForWidth(messageWidth) +
           int(LayoutMetrics::loginMessageBottomMargin + LayoutMetrics::buttonHeight + LayoutMetrics::bottomMargin);
}

void AccountLoginView::placeSubviews(int width)
{
    const int image = int(LayoutMetrics::imageDimension);
    // Centred with integer division: at width 375 the image starts at (375 - 44) / 2 = 165.
    loginImageView().setGeometry((width - image) / 2, int(LayoutMetrics::topMargin), image, image);
    const int messageLeft = int(LayoutMetrics::contentLeftRightMargin);
    const int messageWidth = std::max(0, width - 2 * messageLeft);
    const int messageTop =
        int(LayoutMetrics::topMargin + LayoutMetrics::imageDimension + LayoutMetrics::imageBottomMargin);
    const int messageHeight = loginMessageLabel().heightForWidth(messageWidth);
    loginMessageLabel().setGeometry(messageLeft, messageTop, messageWidth, messageHeight);
    const int buttonLeft = int(LayoutMetrics::buttonLeftRightMargin);
    // The button sits 20 below the message, so its top moves down as the message wraps onto more
    // lines.
    loginButton().setGeometry(buttonLeft, messageTop + messageHeight + int(LayoutMetrics::loginMessageBottomMargin),
                              std::max(0, width - 2 * buttonLeft), int(LayoutMetrics::buttonHeight));
}

void AccountLoginView::bindToViewModel()
{
    if (viewModel_) {
        if (const auto action = viewModel_->openLoginAction())
            ui::reactive::bindAction(&loginButton(), *action).disposed(disposeBag_);
    }
    localizedStream("login.button.title")
        .subscribe(
            ui::weakly(this, [](AccountLoginView& self,
                                const std::string& title) { applyPrimaryButtonStyle(self.loginButton(), title); }))
        .disposed(disposeBag_);
    styled(localizedStream("account.login.message"), TextType::titleRegular, UIColor::VT::secondaryText(),
           ui::TextAlignment::center)
        .bind(ui::reactive::attributedText(&loginMessageLabel()))
        .disposed(disposeBag_);
}

}  // namespace app

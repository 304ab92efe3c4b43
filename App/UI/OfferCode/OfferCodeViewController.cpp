/*
 * Presents the offer code screen: viewDidLoad puts a scroll view holding one OfferCodeView into
 * the screen, then the close button, and binds the button. viewDidLayoutSubviews places the scroll
 * view and the button. The getters create their widget on first call and return the same one after
 * that, so they can be called in any order. The button's subscription ends with the controller's
 * dispose bag.
 */
#include "App/UI/OfferCode/OfferCodeViewController.h"

#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/UI/OfferCode/OfferCodeView.h"

#include "PhoneUI/Reactive/Bindings.h"

#include <QVBoxLayout>

namespace app {

std::shared_ptr<OfferCodeViewController> OfferCodeViewController::make(std::shared_ptr<OfferCodeViewModelType> viewModel)
{
    // The constructor is private, so std::make_shared cannot reach it; a plain new goes into the
    // shared pointer instead.
    return std::shared_ptr<OfferCodeViewController>(new OfferCodeViewController(std::move(viewModel)));
}

OfferCodeViewController::OfferCodeViewController(std::shared_ptr<OfferCodeViewModelType> viewModel)
    : BaseViewController(ScreenEvent::Screen::offerCode), viewModel_(std::move(viewModel))
{
}

ui::Button& OfferCodeViewController::closeButton()
{
    if (!closeButton_) {
        closeButton_ = new ui::Button(ui::Button::Type::system);
        closeButton_->setImage(UIImage::VT::closeButton(), ui::ControlState::normal);
        closeButton_->setTintColor(UIColor::VT::secondaryText());
        closeButton_->setAccessibilityIdentifier("OfferRedemptionCloseButton");
    }
    return *closeButton_;
}

ui::ScrollView& OfferCodeViewController::scrollView()
{
    if (!scrollView_) {
        scrollView_ = new ui::ScrollView;
        scrollView_->setBackgroundColor(UIColor::VT::appBackground());
    }
    return *scrollView_;
}

OfferCodeView& OfferCodeViewController::offerCodeView()
{
    if (!offerCodeView_)
        offerCodeView_ = new OfferCodeView(viewModel_);
    return *offerCodeView_;
}

void OfferCodeViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    applyAppStyle(*this);
    setupSubviews();
    bindToViewModel();
}

void OfferCodeViewController::setupSubviews()
{
    view()->addSubview(&scrollView());
    // As wide as the screen, as tall as its content: the page scrolls vertically only.
    auto* content = new QVBoxLayout(scrollView().contentView());
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(&offerCodeView());
    // Added after the scroll view, so it lies above it.
    view()->addSubview(&closeButton());
}

void OfferCodeViewController::viewDidLayoutSubviews()
{
    BaseViewController::viewDidLayoutSubviews();
    // Layout can run before viewDidLoad, when there is nothing to place; testing the field rather
    // than the getter keeps this from creating the scroll view.
    if (!scrollView_)
        return;
    const int width = view()->width();
    const int top = int(LayoutMetrics::scrollViewTopMargin);
    // The scroll view spans the width below a 48-point strip: an 800-high view gives a scroll view
    // at y 48 that is 752 high, and a view lower than 48 gives height 0 rather than a negative
    // one.
    scrollView_->setGeometry(0, top, width, std::max(0, view()->height() - top));
    // The 40 by 40 button sits at x 8, y 4, ending at y 44 inside the strip above the scroll view,
    // so it stays put while the content scrolls.
    closeButton().setGeometry(int(LayoutMetrics::closeButtonLeftMargin), int(LayoutMetrics::closeButtonTopMargin),
                              int(LayoutMetrics::closeButtonWidthHeight), int(LayoutMetrics::closeButtonWidthHeight));
}

void OfferCodeViewController::bindToViewModel()
{
    ui::reactive::bindAction(&closeButton(), viewModel_->closeAction()).disposed(disposeBag_);
}

}  // namespace app

/*
 * Builds and lays out the home screen. make is the only way in, since the constructor is private.
 * viewDidLoad then creates every subview, lays them out once and binds them, in that order. The
 * accessors dereference pointers that setupSubviews fills, so they are valid only after
 * viewDidLoad. Layout chains upward from the search box: the punch line sits above it and the logo
 * above the punch line, while the footer is placed from the bottom.
 */
#include "App/UI/Home/HomeViewController.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Reactive/Bindings.h"

#include <algorithm>

namespace app {

std::shared_ptr<HomeViewController> HomeViewController::make(std::shared_ptr<HomeViewModelType> viewModel)
{
    return std::shared_ptr<HomeViewController>(new HomeViewController(std::move(viewModel)));
}

HomeViewController::HomeViewController(std::shared_ptr<HomeViewModelType> viewModel)
    : BaseViewController(ScreenEvent::Screen::home), viewModel_(std::move(viewModel))
{
    setPrefersNavigationBarHidden(true);
}

void HomeViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::white());
    setupSubviews();
    bindToViewModel();
}

ui::ImageView& HomeViewController::backgroundImageView() { return *backgroundImageView_; }
ui::ImageView& HomeViewController::vtIconImageView() { return *vtIconImageView_; }
ui::Label& HomeViewController::punchlineLabel() { return *punchlineLabel_; }
HomeSearchView& HomeViewController::searchView() { return *searchView_; }
HomeFooterView& HomeViewController::footerView() { return *footerView_; }

void HomeViewController::setupSubviews()
{
    backgroundImageView_ = new ui::ImageView;
    backgroundImageView_->setImage(UIImage::named("homeBackgroundImage"));
    vtIconImageView_ = new ui::ImageView;
    vtIconImageView_->setImage(UIImage::named("veltoraLogo"));
    punchlineLabel_ = new ui::Label;
    punchlineLabel_->setNumberOfLines(0);
    punchlineLabel_->setAccessibilityIdentifier("homePunchLine");
    searchView_ = new HomeSearchView(viewModel_);
    footerView_ = new HomeFooterView(viewModel_);

    // The order of adding is the stacking order, so the background, added first, lies behind the
    // rest.
    view()->addSubview(backgroundImageView_);
    view()->addSubview(searchView_);
    view()->addSubview(punchlineLabel_);
    view()->addSubview(vtIconImageView_);
    view()->addSubview(footerView_);
    // Lays the new views out at once with the view's current size.
    viewDidLayoutSubviews();
}

double HomeViewController::searchWidth(double screenWidth)
{
    // A screen 375 wide gives min(327, 327) = 327, one 320 wide gives 272, and anything under 48
    // gives 0.
    return std::max(0.0, std::min(LayoutMetrics::maxSearchWidth, screenWidth - 2 * LayoutMetrics::horizontalMargin));
}

// The search box sits in the middle of the screen; the punch line and the logo stand above it and
// the footer keeps its distance from the bottom (the top of the tab bar).
void HomeViewController::viewDidLayoutSubviews()
{
    // Skips layout passes that come before setupSubviews.
    if (!searchView_)
        return;
    const double w = view()->width();
    const double h = view()->height();
    backgroundImageView().setGeometry(0, 0, int(w), int(h));

    const double searchW = searchWidth(w);
    const double left = (w - searchW) / 2;
    // On a screen 375 by 812 the box starts at x 24 and y 382.
    const QRectF search(left, h / 2 - LayoutMetrics::searchHeight / 2, searchW, LayoutMetrics::searchHeight);
    searchView().setGeometry(search.toRect());

    // Continuing the example, the punch line's top is 382 - 16 - 64 = 302, with the search box's
    // left and width.
    const QRectF punchline(left,
                           search.top() - LayoutMetrics::punchLineAndSearchSpacing - LayoutMetrics::punchlineHeight,
                           searchW, LayoutMetrics::punchlineHeight);
    punchlineLabel().setGeometry(punchline.toRect());

    // The logo is centred on its own width: x is (375 - 185) / 2 = 95 and its top is 302 - 62 - 78
    // = 162.
    const QRectF icon((w - LayoutMetrics::vtIconWidth) / 2,
                      punchline.top() - LayoutMetrics::punchLineAndIconSpacing - LayoutMetrics::vtIconHeight,
                      LayoutMetrics::vtIconWidth, LayoutMetrics::vtIconHeight);
    vtIconImageView().setGeometry(icon.toRect());

    // The footer's height comes from its size hint; its bottom sits 70 above the view's bottom,
    // and it lines up with the search box.
    const double footerHeight = footerView().sizeHint().height();
    footerView().setGeometry(
        QRectF(left, h - LayoutMetrics::footerViewSpaceFromBottom - footerHeight, searchW, footerHeight).toRect());
}

void HomeViewController::bindToViewModel()
{
    styledDriver(localizedStream("home.punchline"), TextType::displayLarge, UIColor::VT::primaryText(),
                 ui::TextAlignment::center, true, 0)
        .drive(ui::reactive::attributedText(punchlineLabel_))
        .disposed(disposeBag_);
    searchView_->bindToViewModel();
    footerView_->bindToViewModel();
    // The footer is hidden while the flag is true, that is while someone is signed in.
    viewModel_->isFooterHidden().bind(ui::reactive::isHidden(footerView_)).disposed(disposeBag_);
}

}  // namespace app

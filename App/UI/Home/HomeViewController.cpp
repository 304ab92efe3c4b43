#include "App/UI/Home/HomeViewController.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Helpers/LayoutView.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "PhoneUI/Controllers/NavigationController.h"

#include <QPointer>

#include <algorithm>

namespace app {

using Metrics = HomeViewController::LayoutMetrics;

std::shared_ptr<HomeViewController> HomeViewController::make(std::shared_ptr<HomeViewModelType> viewModel)
{
    return std::shared_ptr<HomeViewController>(new HomeViewController(std::move(viewModel)));
}

HomeViewController::HomeViewController(std::shared_ptr<HomeViewModelType> viewModel)
    : BaseViewController(ScreenEvent::Screen::home), viewModel_(std::move(viewModel))
{
}

// The subscriptions end before the views they touch.
HomeViewController::~HomeViewController() { disposeBag_ = rx::DisposeBag(); }

void HomeViewController::loadView()
{
    auto* view = new LayoutView;
    std::weak_ptr<ui::ViewController> weakSelf = weak_from_this();
    view->layout = [weakSelf] {
        if (auto self = std::static_pointer_cast<HomeViewController>(weakSelf.lock()))
            self->layoutSubviews();
    };
    setView(view);
}

void HomeViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::white());
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true, true);
    setupSubviews();
    bindToViewModel();
}

void HomeViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true, true);
}

ui::ImageView& HomeViewController::backgroundImageView()
{
    if (!backgroundImageView_) {
        backgroundImageView_ = new ui::ImageView;
        backgroundImageView_->setImage(UIImage::named("homeBackgroundImage"));
    }
    return *backgroundImageView_;
}

ui::ImageView& HomeViewController::vtIconImageView()
{
    if (!vtIconImageView_) {
        vtIconImageView_ = new ui::ImageView;
        vtIconImageView_->setImage(UIImage::named("veltoraLogo"));
    }
    return *vtIconImageView_;
}

ui::Label& HomeViewController::punchlineLabel()
{
    if (!punchlineLabel_) {
        punchlineLabel_ = new ui::Label;
        punchlineLabel_->setNumberOfLines(0);
        punchlineLabel_->setAccessibilityIdentifier("homePunchLine");
        QPointer<ui::Label> label(punchlineLabel_);
        styledDriver(localizedStream("home.punchline"), TextType::displayLarge, UIColor::VT::primaryText(),
                     ui::TextAlignment::center, true, 0)
            .drive([label](const StyledText& text) {
                if (label)
                    label->setAttributedText(text);
            })
            .disposed(disposeBag_);
    }
    return *punchlineLabel_;
}

HomeSearchView& HomeViewController::searchView()
{
    if (!searchView_)
        searchView_ = new HomeSearchView(viewModel_);
    return *searchView_;
}

HomeFooterView& HomeViewController::footerView()
{
    if (!footerView_)
        footerView_ = new HomeFooterView(viewModel_);
    return *footerView_;
}

void HomeViewController::setupSubviews()
{
    view()->addSubview(&backgroundImageView());
    view()->addSubview(&searchView());
    view()->addSubview(&punchlineLabel());
    view()->addSubview(&vtIconImageView());
    view()->addSubview(&footerView());
    layoutSubviews();
}

double HomeViewController::searchWidth(double screenWidth)
{
    return std::max(0.0, std::min(Metrics::maxSearchWidth, screenWidth - 2 * Metrics::horizontalMargin));
}

// The search box sits in the middle of the screen; the punch line and the logo stand above it and
// the footer keeps its distance from the bottom (the top of the tab bar).
void HomeViewController::layoutSubviews()
{
    if (!searchView_)
        return;
    const double w = view()->width();
    const double h = view()->height();
    backgroundImageView().setGeometry(0, 0, int(w), int(h));

    const double searchW = searchWidth(w);
    const double left = (w - searchW) / 2;
    const QRectF search(left, h / 2 - Metrics::searchHeight / 2, searchW, Metrics::searchHeight);
    searchView().setGeometry(search.toRect());

    const QRectF punchline(left, search.top() - Metrics::punchLineAndSearchSpacing - Metrics::punchlineHeight, searchW,
                           Metrics::punchlineHeight);
    punchlineLabel().setGeometry(punchline.toRect());

    const QRectF icon((w - Metrics::vtIconWidth) / 2,
                      punchline.top() - Metrics::punchLineAndIconSpacing - Metrics::vtIconHeight, Metrics::vtIconWidth,
                      Metrics::vtIconHeight);
    vtIconImageView().setGeometry(icon.toRect());

    const double footerHeight = footerView().sizeHint().height();
    footerView().setGeometry(
        QRectF(left, h - Metrics::footerViewSpaceFromBottom - footerHeight, searchW, footerHeight).toRect());
}

void HomeViewController::bindToViewModel()
{
    searchView().bindToViewModel();
    footerView().bindToViewModel();
    QPointer<HomeFooterView> footer(footerView_);
    viewModel_->isFooterHidden()
        .subscribe([footer](bool hidden) {
            if (footer)
                footer->setHidden(hidden);
        })
        .disposed(disposeBag_);
}

}  // namespace app

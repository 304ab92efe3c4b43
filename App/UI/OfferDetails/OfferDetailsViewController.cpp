/*
 * Runs the offer details screen: viewDidLoad builds the page with the picture and the redeem
 * footer, puts every section view into the column hidden, sets up the fading bar title and binds.
 * One combined subscription to the view model's five section texts decides which sections show,
 * and setupStackViewContent rebuilds the column each time it emits. The view getters create each
 * view on first call and return the same one after that. Every subscription ends with the
 * controller's dispose bag.
 */
#include "App/UI/OfferDetails/OfferDetailsViewController.h"

#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"
#include "App/UI/OfferDetails/OfferHeaderView.h"
#include "App/UI/OfferDetails/OfferImageBrowserView.h"
#include "App/UI/OfferDetails/OfferPolicyView.h"
#include "App/UI/OfferDetails/OfferRedeemButton.h"
#include "App/UI/OfferDetails/OfferTextSectionViews.h"

#include "Rx/Operators/CombineLatest.h"
#include "Rx/Operators/Map.h"

#include <tuple>

namespace app {

std::shared_ptr<OfferDetailsViewController> OfferDetailsViewController::make(
    std::shared_ptr<OfferDetailsViewModelType> viewModel)
{
    // The constructor is private, so std::make_shared cannot build the controller; a plain new
    // goes into the shared pointer.
    return std::shared_ptr<OfferDetailsViewController>(new OfferDetailsViewController(std::move(viewModel)));
}

OfferDetailsViewController::OfferDetailsViewController(std::shared_ptr<OfferDetailsViewModelType> viewModel)
    : BaseViewController(ScreenEvent::Screen::offerDetails), viewModel_(std::move(viewModel))
{
}

double OfferDetailsViewController::navigationBarFadeStart()
{
    // Derived from the picture's height, the same value that setupNavigationBar hands to
    // animateNavigationBar.
    return DetailsPage::navigationBarFadeStart(OfferImageBrowserView::LayoutMetrics::imageHeight);
}

ui::StackView& OfferDetailsViewController::stackView()
{
    return page_.stackView();
}

ScrollColumnView& OfferDetailsViewController::scrollView()
{
    return page_.scrollView();
}

OfferImageBrowserView& OfferDetailsViewController::imageView()
{
    if (!imageView_)
        imageView_ = new OfferImageBrowserView(viewModel_);
    return *imageView_;
}

OfferHeaderView& OfferDetailsViewController::headerView()
{
    if (!headerView_)
        headerView_ = new OfferHeaderView(viewModel_);
    return *headerView_;
}

OfferOpenHoursView& OfferDetailsViewController::openHoursView()
{
    if (!openHoursView_)
        openHoursView_ = new OfferOpenHoursView(viewModel_);
    return *openHoursView_;
}

OfferClosestGateView& OfferDetailsViewController::closestGateView()
{
    if (!closestGateView_)
        closestGateView_ = new OfferClosestGateView(viewModel_);
    return *closestGateView_;
}

OfferDescriptionView& OfferDetailsViewController::descriptionView()
{
    if (!descriptionView_)
        descriptionView_ = new OfferDescriptionView(viewModel_);
    return *descriptionView_;
}

OfferLocationView& OfferDetailsViewController::locationView()
{
    if (!locationView_)
        locationView_ = new OfferLocationView(viewModel_);
    return *locationView_;
}

OfferPolicyView& OfferDetailsViewController::policyView()
{
    if (!policyView_)
        policyView_ = new OfferPolicyView(viewModel_);
    return *policyView_;
}

OfferRedeemButton& OfferDetailsViewController::redeemButton()
{
    if (!redeemButton_)
        redeemButton_ = new OfferRedeemButton(viewModel_);
    return *redeemButton_;
}

void OfferDetailsViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setupSubviews();
    setupNavigationBar();
    bindToViewModel();
}

void OfferDetailsViewController::setupSubviews()
{
    page_.addSubviews(*view(), imageView(), redeemButton());
    // Every section lives in the column from the start; those without content stay hidden.
    for (auto section : {OfferDetailsSection::header, OfferDetailsSection::openHours, OfferDetailsSection::description,
                         OfferDetailsSection::closestGate, OfferDetailsSection::location,
                         OfferDetailsSection::policies}) {
        auto& view = sectionView(section);
        view.setHidden(true);
        // Each view starts in the column and hidden, so nothing shows before the first section
        // list arrives.
        stackView().addArrangedSubview(&view);
    }
}

// The footer keeps its own height at the bottom of the screen; the page ends where it begins.
void OfferDetailsViewController::viewDidLayoutSubviews()
{
    BaseViewController::viewDidLayoutSubviews();
    page_.layoutSubviews(*view());
}

void OfferDetailsViewController::setupNavigationBar()
{
    app::setupNavigationBar(*this);
    // The bar title follows the short description as styled text; if the bar has no content view
    // when a title arrives, that update is skipped.
    styled(viewModel_->offerShortDescription(), TextType::titleBold, UIColor::VT::primaryText(),
           ui::TextAlignment::left, false)
        .subscribe(weakly(this, [](OfferDetailsViewController& self, const StyledText& title) {
            if (auto* content = navigationBarContent(self))
                content->titleLabel().setAttributedText(title);
        }))
        .disposed(disposeBag_);
    page_.animateNavigationBar(*this, OfferImageBrowserView::LayoutMetrics::imageHeight, disposeBag_);
}

void OfferDetailsViewController::bindToViewModel()
{
    // combineLatest waits until all five streams have emitted once and then emits on each change,
    // so the column is rebuilt whenever any section text changes.
    rx::combineLatest(viewModel_->openHoursDescription(), viewModel_->closestGateDescription(),
                      viewModel_->offerDescription(), viewModel_->locationDescription(),
                      viewModel_->policyDescription())
        .map([](const std::tuple<std::string, std::string, std::string, std::string, std::vector<std::string>>& texts) {
            // The tuple's order, gate before description, matches the parameters of
            // offerDetailsSections, not the display order.
            const auto& [openHours, closestGate, description, location, policies] = texts;
            return offerDetailsSections(openHours, closestGate, description, location, policies);
        })
        .subscribe(weakly(this, [](OfferDetailsViewController& self, const std::vector<OfferDetailsSection>& sections) {
            self.setupStackViewContent(sections);
        }))
        .disposed(disposeBag_);

    // Each section view subscribes to its own data whether it is shown or not.
    imageView().bindToViewModel();
    headerView().bindToViewModel();
    openHoursView().bindToViewModel();
    closestGateView().bindToViewModel();
    descriptionView().bindToViewModel();
    locationView().bindToViewModel();
    policyView().bindToViewModel();
    redeemButton().bindToViewModel();
}

ui::View& OfferDetailsViewController::sectionView(OfferDetailsSection section)
{
    switch (section) {
    case OfferDetailsSection::header:
        return headerView();
    case OfferDetailsSection::openHours:
        return openHoursView();
    case OfferDetailsSection::description:
        return descriptionView();
    case OfferDetailsSection::closestGate:
        return closestGateView();
    case OfferDetailsSection::location:
        return locationView();
    case OfferDetailsSection::policies:
        // Breaking out and returning after the switch means every path, including a value outside
        // the enum's list, has a view to return.
        break;
    }
    return policyView();
}

void OfferDetailsViewController::setupStackViewContent(const std::vector<OfferDetailsSection>& sections)
{
    // A view taken out stays with the controller, hidden, and keeps its subscriptions.
    const auto shown = stackView().arrangedSubviews();
    for (auto* view : shown) {
        stackView().removeArrangedSubview(view);
        view->setHidden(true);
    }
    // For {header, location}, the column ends up as header then location, and the other four views
    // stay hidden, whatever showed before.
    for (auto section : sections) {
        auto& view = sectionView(section);
        stackView().addArrangedSubview(&view);
        view.setHidden(false);
    }
}

}  // namespace app

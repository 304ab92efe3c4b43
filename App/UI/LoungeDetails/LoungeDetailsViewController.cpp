/*
 * Assembles the lounge details screen and connects it to one shared view model. Each section view
 * is created on first access and kept. Most sections receive the view model itself, while
 * facilities and conditions get their own models built from its variables. viewDidLoad sets up the
 * navigation bar title and its fade, places the picture and the access bar on the page, and fills
 * the scrolling column. It then binds each section and follows the sign-in flags to decide what
 * the access bar shows.
 */
#include "App/UI/LoungeDetails/LoungeDetailsViewController.h"

#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"
#include "App/Shared/UI/Views/LoungeImageBrowserView.h"
#include "App/Shared/UI/Views/LoungeTitleView.h"
#include "App/UI/LoungeDetails/LoungeAdditionalView/LoungeAdditionalView.h"
#include "App/UI/LoungeDetails/LoungeBottomView/LoungeAccessButtonView.h"
#include "App/UI/LoungeDetails/LoungeBottomView/LoungeAccessState.h"
#include "App/UI/LoungeDetails/LoungeConditionsView/LoungeConditionsView.h"
#include "App/UI/LoungeDetails/LoungeFacilitiesView/LoungeFacilitiesView.h"
#include "App/UI/LoungeDetails/LoungeLocationView/LoungeLocationView.h"
#include "App/UI/LoungeDetails/LoungeOpeningHoursView/LoungeOpeningHoursView.h"

#include "PhoneUI/Reactive/Bindings.h"

#include "Rx/Operators/Zip.h"

namespace app {

// The constructor is private, so make is the only way to obtain a controller, and it always comes
// inside a shared_ptr.
std::shared_ptr<LoungeDetailsViewController> LoungeDetailsViewController::make(
    std::shared_ptr<LoungeDetailsViewModelType> viewModel)
{
    return std::shared_ptr<LoungeDetailsViewController>(new LoungeDetailsViewController(std::move(viewModel)));
}

LoungeDetailsViewController::LoungeDetailsViewController(std::shared_ptr<LoungeDetailsViewModelType> viewModel)
    : BaseViewController(ScreenEvent::Screen::loungeDetails), viewModel_(std::move(viewModel))
{
}

// The base class loads first, then the subviews are placed before any binding; the binding
// accessors therefore return views that are already on the page.
void LoungeDetailsViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setupNavigationBar();
    setupSubviews();
    bindToViewModel();
    view()->setBackgroundColor(UIColor::VT::appBackground());
}

ui::StackView& LoungeDetailsViewController::stackView()
{
    return page_.stackView();
}

ScrollColumnView& LoungeDetailsViewController::scrollView()
{
    return page_.scrollView();
}

// This accessor and the ones below create their view on the first call and return the same object
// afterwards, so setup, binding and updates all act on one instance per section.
LoungeAccessButtonView& LoungeDetailsViewController::accessButtonView()
{
    if (!accessButtonView_)
        accessButtonView_ = new LoungeAccessButtonView(viewModel_);
    return *accessButtonView_;
}

LoungeImageBrowserView& LoungeDetailsViewController::imageView()
{
    if (!imageView_)
        imageView_ = new LoungeImageBrowserView(viewModel_);
    return *imageView_;
}

LoungeTitleView& LoungeDetailsViewController::titleView()
{
    if (!titleView_)
        titleView_ = new LoungeTitleView(viewModel_);
    return *titleView_;
}

LoungeOpeningHoursView& LoungeDetailsViewController::openingHoursView()
{
    if (!openingHoursView_)
        openingHoursView_ = new LoungeOpeningHoursView(viewModel_);
    return *openingHoursView_;
}

LoungeFacilitiesView& LoungeDetailsViewController::facilitiesView()
{
    // A new facilities model is built from the view model's facilities variable the first time
    // only.
    if (!facilitiesView_)
        facilitiesView_ = new LoungeFacilitiesView(LoungeFacilitiesViewModel::make(viewModel_->facilities()));
    return *facilitiesView_;
}

LoungeLocationView& LoungeDetailsViewController::locationView()
{
    if (!locationView_)
        locationView_ = new LoungeLocationView(viewModel_);
    return *locationView_;
}

LoungeConditionsView& LoungeDetailsViewController::conditionsView()
{
    // The conditions model subscribes to the condition text at creation, so its lines already
    // exist when the section binds.
    if (!conditionsView_)
        conditionsView_ = new LoungeConditionsView(LoungeConditionsViewModel::make(viewModel_->conditionDescription()));
    return *conditionsView_;
}

LoungeAdditionalView& LoungeDetailsViewController::additionalView()
{
    if (!additionalView_)
        additionalView_ = new LoungeAdditionalView(viewModel_);
    return *additionalView_;
}

// The name fades in while the picture's lower edge passes under the bar.
void LoungeDetailsViewController::setupNavigationBar()
{
    app::setupNavigationBar(*this);
    // The title is bound only when the bar provides content with a title label; otherwise only the
    // fade below is set up.
    if (auto* content = navigationBarContent(*this)) {
        styledDriver(viewModel_->loungeTitle().asObservable(), TextType::titleBold, UIColor::VT::primaryText(),
                     ui::TextAlignment::left, false)
            .drive(ui::reactive::attributedText(&content->titleLabel()))
            .disposed(disposeBag_);
    }
    // The picture's height sets the scroll distance over which the fade runs, and the subscription
    // lives in this controller's dispose bag.
    page_.animateNavigationBar(*this, LoungeImageBrowserView::height, disposeBag_);
}

void LoungeDetailsViewController::setupSubviews()
{
    // The picture and the access bar go onto the page itself rather than into the scrolling
    // column.
    page_.addSubviews(*view(), imageView(), accessButtonView());
    setupStackView();
    // The signed-out state is applied before any flags arrive, so the bar starts visible with the
    // sign-in button.
    updateSubviewsWithUserAuthentication(false, false);
}

void LoungeDetailsViewController::setupStackView()
{
    // Arranged subviews stack top to bottom in the order they are added here.
    stackView().addArrangedSubview(&titleView());
    stackView().addArrangedSubview(&openingHoursView());
    stackView().addArrangedSubview(&facilitiesView());
    stackView().addArrangedSubview(&locationView());
    stackView().addArrangedSubview(&conditionsView());
    stackView().addArrangedSubview(&additionalView());
}

// The bar reaches the screen's lower edge; the scroll area ends at its top, shown or not.
void LoungeDetailsViewController::viewDidLayoutSubviews()
{
    // Layout is delegated to the page, which places the column, the picture and the bar within the
    // view.
    page_.layoutSubviews(*view());
}

void LoungeDetailsViewController::updateSubviewsWithUserAuthentication(bool userHasAuthenticated, bool userHasDMC)
{
    accessButtonView().updateWithUserAuthentication(userHasAuthenticated, userHasDMC);
    // The bar is hidden only for a signed-in member without a card, where neither button applies.
    accessButtonView().setHidden(loungeAccessState(userHasAuthenticated, userHasDMC).barHidden);
}

void LoungeDetailsViewController::bindToViewModel()
{
    titleView().bindToViewModel();
    imageView().bindToViewModel();
    facilitiesView().bindToViewModel();
    openingHoursView().bindToViewModel();
    locationView().bindToViewModel();
    conditionsView().bindToViewModel();
    additionalView().bindToViewModel();
    accessButtonView().bindToViewModel();
    // Each sign-in state sets both flags once: pairing them in order never mixes two states.
    rx::zip(viewModel_->userIsAuthenticated().asObservable(), viewModel_->userHasDMC().asObservable())
        .subscribe(weakly(this, [](LoungeDetailsViewController& self, const std::tuple<bool, bool>& flags) {
            self.updateSubviewsWithUserAuthentication(std::get<0>(flags), std::get<1>(flags));
        }))
        .disposed(disposeBag_);
}

}  // namespace app

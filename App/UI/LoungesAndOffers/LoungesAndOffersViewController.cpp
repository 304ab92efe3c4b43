/*
 * Runs the overview screen. It sets up the navigation bar, binds the bar title, and builds its
 * column only after the view model reports how many lounges the first section holds. Every subview
 * is a raw Qt widget created lazily by its accessor. Once a widget is added to the scroll column,
 * Qt ownership takes over, and the destructor frees only what never got a parent. The scroll view
 * can exist well before it is placed, because the bar animation asks for it first.
 */
#include "App/UI/LoungesAndOffers/LoungesAndOffersViewController.h"

#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Views/HorizontalList/HorizontalListViewLayoutMath.h"
#include "App/Shared/UI/Views/SeperatorView.h"
#include "App/UI/LoungesAndOffers/Lounges/HorizontalLoungeListView.h"
#include "App/UI/LoungesAndOffers/LoungesAndOffersTitleView.h"
#include "App/UI/LoungesAndOffers/Offers/OffersCategoriesView.h"

#include "PhoneUI/Reactive/Bindings.h"

#include "Rx/Operators/FlatMap.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/Take.h"
#include "Rx/Traits/SharedSequence.h"

namespace app {

std::shared_ptr<LoungesAndOffersViewController> LoungesAndOffersViewController::make(
    std::shared_ptr<LoungesAndOffersViewModelType> viewModel)
{
    // The constructor is private, so std::make_shared cannot reach it; make is the only way in.
    return std::shared_ptr<LoungesAndOffersViewController>(new LoungesAndOffersViewController(std::move(viewModel)));
}

LoungesAndOffersViewController::LoungesAndOffersViewController(std::shared_ptr<LoungesAndOffersViewModelType> viewModel)
    : BaseViewController(ScreenEvent::Screen::loungeAndOfferList), viewModel_(std::move(viewModel)),
      dividerLineView_(new SeperatorView(HorizontalListViewMetrics::horizontalMargin))
{
}

// A divider never placed goes with the screen.
LoungesAndOffersViewController::~LoungesAndOffersViewController()
{
    // A placed divider belongs to its Qt parent, which deletes it; deleting it here as well would
    // free it twice.
    if (!dividerLineView_->parent())
        delete dividerLineView_;
    // The bar's fade made the scroll view before any section came; it has no parent until then.
    if (scrollView_ && !scrollView_->parent())
        delete scrollView_;
}

void LoungesAndOffersViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::VT::appBackground());
    // The bar comes first; the binding below looks up its content and skips the title when none is
    // found.
    setupNavigationBar();
    bindToViewModel();
}

ui::StackView& LoungesAndOffersViewController::stackView()
{
    return scrollView().stackView();
}

// The column is as wide as the screen; a short one still bounces.
ScrollColumnView& LoungesAndOffersViewController::scrollView()
{
    if (!scrollView_) {
        scrollView_ = new ScrollColumnView;
        scrollView_->setBounces(true);
        scrollView_->setAlwaysBounceVertical(true);
    }
    return *scrollView_;
}

LoungesAndOffersTitleView& LoungesAndOffersViewController::terminalTitleView()
{
    if (!terminalTitleView_)
        terminalTitleView_ = new LoungesAndOffersTitleView(viewModel_);
    return *terminalTitleView_;
}

HorizontalLoungeListView& LoungesAndOffersViewController::loungesListView()
{
    if (!loungesListView_)
        loungesListView_ = new HorizontalLoungeListView(viewModel_);
    return *loungesListView_;
}

OffersCategoriesView& LoungesAndOffersViewController::offersCategoryView()
{
    if (!offersCategoryView_)
        offersCategoryView_ = new OffersCategoriesView(viewModel_);
    return *offersCategoryView_;
}

ui::View& LoungesAndOffersViewController::spacerView()
{
    if (!spacerView_) {
        spacerView_ = new ui::View;
        spacerView_->setBackgroundColor(UIColor::VT::appBackground());
    }
    return *spacerView_;
}

void LoungesAndOffersViewController::setupNavigationBar()
{
    app::setupNavigationBar(*this);
    // This call is what first creates the scroll view, before it has a parent.
    animateNavigationBar(*this, &scrollView(), disposeBag_);
}

void LoungesAndOffersViewController::bindToViewModel()
{
    if (auto* content = navigationBarContent(*this)) {
        viewModel_->title().asDriver().drive(ui::reactive::plainText(&content->titleLabel())).disposed(disposeBag_);
    }
    // The column is built once, when the first lounges section tells how many lounges there are.
    viewModel_->loungesViewModel()
        .take(1)
        .flatMap([](const std::shared_ptr<HorizontalListViewModelType>& section) {
            // Both take(1) calls stop the chain after one count, so later lounge emissions never
            // rebuild the column. For example, a first section of three items calls
            // showSections(3), and an empty one calls showSections(0).
            return section->itemCellViewModels().take(1);
        })
        .map([](const HorizontalListItems& items) { return items.size(); })
        .subscribe(weakly(this, [](LoungesAndOffersViewController& self, std::size_t count) { self.showSections(count); }))
        .disposed(disposeBag_);
}

void LoungesAndOffersViewController::showSections(std::size_t loungesCount)
{
    setupSubviews(loungesCount);
    terminalTitleView().bindViewModel();
    offersCategoryView().bindToViewModel();
    // With no lounges the carousel accessor is never called, so that view is never created or
    // bound.
    if (loungesCount > 0)
        loungesListView().bindToViewModel();
}

void LoungesAndOffersViewController::setupSubviews(std::size_t loungesCount)
{
    // Giving the scroll view a parent here hands its deletion to Qt and lets viewDidLayoutSubviews
    // start sizing it.
    view()->addSubview(&scrollView());
    stackView().addArrangedSubview(&terminalTitleView());
    if (loungesCount > 0) {
        stackView().addArrangedSubview(&loungesListView());
        stackView().addArrangedSubview(dividerLineView_);
    }
    stackView().addArrangedSubview(&offersCategoryView());
    spacerView().setFixedHeight(int(LayoutMetrics::spacerHeight));
    stackView().addArrangedSubview(&spacerView());
    // Sizes the scroll view at once rather than waiting for the next layout pass.
    viewDidLayoutSubviews();
}

// Nothing extends under the bars: the scroll area is the screen's own area.
void LoungesAndOffersViewController::viewDidLayoutSubviews()
{
    // Before showSections the scroll view may exist without a parent; sizing is skipped until it
    // is placed.
    if (scrollView_ && scrollView_->parent())
        scrollView_->setGeometry(0, 0, view()->width(), view()->height());
}

}  // namespace app

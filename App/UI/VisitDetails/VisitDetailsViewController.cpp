#include "App/UI/VisitDetails/VisitDetailsViewController.h"

#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Styles/Colors.h"

#include "PhoneUI/Reactive/Bindings.h"

namespace app {

std::shared_ptr<VisitDetailsViewController> VisitDetailsViewController::make(
    std::shared_ptr<VisitDetailsViewModelType> viewModel)
{
    // make keeps construction behind a shared_ptr, since the navigator holds the screen weakly.
    return std::shared_ptr<VisitDetailsViewController>(new VisitDetailsViewController(std::move(viewModel)));
}

// Every view stays null until viewDidLoad, which is why viewDidLayoutSubviews checks the scroll
// view before using it.
VisitDetailsViewController::VisitDetailsViewController(std::shared_ptr<VisitDetailsViewModelType> viewModel)
    : BaseViewController(ScreenEvent::Screen::visitedLoungeDetails),
      viewModel_(std::move(viewModel)),
      scrollView_(nullptr),
      stackView_(nullptr),
      imageBrowserView_(nullptr),
      titleView_(nullptr),
      referenceNumberView_(nullptr),
      visitDateView_(nullptr),
      processedDateView_(nullptr),
      numberOfPeopleView_(nullptr),
      totalCostView_(nullptr)
{
}

void VisitDetailsViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::VT::appBackground());
    const double border = LayoutMetrics::horizontalBorder;
    // The side insets are 24 and the bottom inset is 32.
    scrollView_ =
        new ScrollColumnView({.left = border, .bottom = LayoutMetrics::verticalSpacingLarge, .right = border});
    scrollView_->setAccessibilityIdentifier("scrollView");
    stackView_ = new ui::StackView(ui::StackView::Axis::vertical);
    stackView_->setSpacing(LayoutMetrics::verticalSpacingSmall);
    // The image browser and the title view both take the view model here and bind themselves
    // later, in bindToViewModel.
    imageBrowserView_ = new LoungeImageBrowserView(viewModel_);
    titleView_ = new LoungeTitleView(viewModel_);
    referenceNumberView_ = new TitledParagraphView("referenceNumberView");
    visitDateView_ = new TitledParagraphView("visitDateView");
    processedDateView_ = new TitledParagraphView("processedDateView");
    numberOfPeopleView_ = new TitledParagraphView("numberOfPeopleView");
    totalCostView_ = new TitledParagraphView("totalCostView");
    // The bar setup has to follow the creation of scrollView_, which its animation watches, and
    // binding has to follow setupSubviews.
    setupNavigationBar();
    setupSubviews();
    bindToViewModel();
}

void VisitDetailsViewController::setupNavigationBar()
{
    app::setupNavigationBar(*this);
    // The bar shows nothing while the picture is in view.
    animateNavigationBar(*this, scrollView_, disposeBag_, navigationBarFadeStart, NavigationBarAnimation::range);
}

void VisitDetailsViewController::setupSubviews()
{
    view()->addSubview(scrollView_);
    scrollView_->setHeaderView(imageBrowserView_);
    // The title, then the rows' own stack, closer together.
    scrollView_->stackView().setSpacing(LayoutMetrics::verticalSpacingLarge);
    scrollView_->stackView().addArrangedSubview(titleView_);
    scrollView_->stackView().addArrangedSubview(stackView_);
    // The rows appear in this order: reference, visit date, processed date, people, cost, with a
    // gap of 16 between each.
    for (auto* row : {referenceNumberView_, visitDateView_, processedDateView_, numberOfPeopleView_, totalCostView_})
        stackView_->addArrangedSubview(row);
}

void VisitDetailsViewController::viewDidLayoutSubviews()
{
    if (scrollView_)
        scrollView_->setGeometry(0, 0, view()->width(), view()->height());
}

void VisitDetailsViewController::bindToViewModel()
{
    if (auto* content = navigationBarContent(*this)) {
        viewModel_->loungeTitle().drive(ui::reactive::plainText(&content->titleLabel())).disposed(disposeBag_);
    }
    // These two views bind only now, after they have been placed.
    imageBrowserView_->bindToViewModel();
    titleView_->bindToViewModel();
    viewModel_->referenceNumber().drive(viewModelBinder(referenceNumberView_)).disposed(disposeBag_);
    viewModel_->visitDate().drive(viewModelBinder(visitDateView_)).disposed(disposeBag_);
    viewModel_->processedDate().drive(viewModelBinder(processedDateView_)).disposed(disposeBag_);
    viewModel_->numberOfPeople().drive(viewModelBinder(numberOfPeopleView_)).disposed(disposeBag_);
    viewModel_->totalCost().drive(viewModelBinder(totalCostView_)).disposed(disposeBag_);
    // The value is inverted because the binding sets isHidden: a true showTotalCost shows the cost
    // row and a false one hides it.
    viewModel_->showTotalCost()
        .map([](bool show) { return !show; })
        .drive(ui::reactive::isHidden(totalCostView_))
        .disposed(disposeBag_);
}

}  // namespace app

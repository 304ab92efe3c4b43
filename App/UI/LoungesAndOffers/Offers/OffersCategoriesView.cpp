/*
 * Shows one horizontal carousel for each section model that the offers view model delivers,
 * stacked vertically with no spacing. The constructor places the lazily built stack edge to edge
 * and empties it. Each emission then rebuilds the whole stack and replaces every earlier carousel.
 */
#include "App/UI/LoungesAndOffers/Offers/OffersCategoriesView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Views/HorizontalList/HorizontalListView.h"

#include "PhoneUI/Reactive/Weakly.h"

#include <QVBoxLayout>

namespace app {

OffersCategoriesView::OffersCategoriesView(std::shared_ptr<OffersCategoriesViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setBackgroundColor(UIColor::VT::appBackground());
    auto* holder = new QVBoxLayout(this);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(&stackView());
    // Called with no argument, this only clears the stack, which is still empty here.
    setupSubviews();
}

ui::StackView& OffersCategoriesView::stackView()
{
    // Built on first use, so the constructor and setupSubviews work on the same instance.
    if (!stackView_) {
        stackView_ = new ui::StackView(ui::StackView::Axis::vertical);
        stackView_->setAlignment(ui::StackView::Alignment::fill);
        stackView_->setDistribution(ui::StackView::Distribution::fill);
        stackView_->setSpacing(0);
    }
    return *stackView_;
}

void OffersCategoriesView::setupSubviews(const std::vector<ui::View*>& views)
{
    // A copy of the list is walked, because removing arranged views changes the stack's own list.
    const auto previous = stackView().arrangedSubviews();
    for (ui::View* view : previous) {
        stackView().removeArrangedSubview(view);
        // Each old view leaves both the arrangement and its superview before the new views go in.
        view->removeFromSuperview();
    }
    for (ui::View* view : views)
        stackView().addArrangedSubview(view);
}

void OffersCategoriesView::bindToViewModel()
{
    viewModel_->offersViewModel()
        .subscribe(ui::weakly(this,
                              [](OffersCategoriesView& self, const HorizontalListViewModels& sections) {
                                  std::vector<HorizontalListView*> carousels;
                                  for (const auto& section : sections)
                                      carousels.push_back(new HorizontalListView(section));
                                  // Carousels go into the stack before they bind, so each one is
                                  // in place when its first values arrive.
                                  self.setupSubviews(std::vector<ui::View*>(carousels.begin(), carousels.end()));
                                  for (auto* carousel : carousels)
                                      carousel->bindToViewModel();
                              }))
        .disposed(disposeBag_);
}

}  // namespace app

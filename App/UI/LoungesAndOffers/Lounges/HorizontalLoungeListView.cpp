/*
 * Hosts the lounges carousel. Each lounges section model the view model emits gets a new
 * HorizontalListView, which replaces whatever the holder showed and is then bound.
 */
#include "App/UI/LoungesAndOffers/Lounges/HorizontalLoungeListView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Views/HorizontalList/HorizontalListView.h"

#include "PhoneUI/Reactive/Weakly.h"

#include <QVBoxLayout>

namespace app {

HorizontalLoungeListView::HorizontalLoungeListView(std::shared_ptr<HorizontalLoungeListViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setBackgroundColor(UIColor::VT::appBackground());
    // A margin-free column whose single child fills the view; setupSubview adds to it through
    // layout().
    auto* holder = new QVBoxLayout(this);
    holder->setContentsMargins(0, 0, 0, 0);
    // The holder starts empty until the first section arrives.
    setupSubview();
}

void HorizontalLoungeListView::setupSubview(ui::View* view)
{
    // Every child is removed, so at most one carousel shows at a time.
    for (ui::View* subview : subviews())
        subview->removeFromSuperview();
    if (view)
        layout()->addWidget(view);
}

void HorizontalLoungeListView::bindToViewModel()
{
    viewModel_->loungesViewModel()
        .subscribe(
            ui::weakly(this,
                       [](HorizontalLoungeListView& self, const std::shared_ptr<HorizontalListViewModelType>& section) {
                           auto* carousel = new HorizontalListView(section);
                           self.setupSubview(carousel);
                           // The carousel is bound only after it is in place.
                           carousel->bindToViewModel();
                       }))
        .disposed(disposeBag_);
}

}  // namespace app

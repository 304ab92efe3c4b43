#include "App/UI/LoungesAndOffers/Lounges/HorizontalLoungeListView.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Views/HorizontalList/HorizontalListView.h"

#include <QPointer>
#include <QVBoxLayout>

namespace app {

HorizontalLoungeListView::HorizontalLoungeListView(std::shared_ptr<HorizontalLoungeListViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setBackgroundColor(UIColor::VT::appBackground());
    auto* holder = new QVBoxLayout(this);
    holder->setContentsMargins(0, 0, 0, 0);
    setupSubview();
}

// The subscription ends before the carousel it fills.
HorizontalLoungeListView::~HorizontalLoungeListView() { disposeBag_ = rx::DisposeBag(); }

void HorizontalLoungeListView::setupSubview(ui::View* view)
{
    for (ui::View* subview : subviews())
        subview->removeFromSuperview();
    if (view)
        layout()->addWidget(view);
}

void HorizontalLoungeListView::bindToViewModel()
{
    QPointer<HorizontalLoungeListView> weakSelf(this);
    viewModel_->loungesViewModel()
        .subscribe([weakSelf](const std::shared_ptr<HorizontalListViewModelType>& section) {
            if (!weakSelf)
                return;
            auto* carousel = new HorizontalListView(section);
            weakSelf->setupSubview(carousel);
            carousel->bindToViewModel();
        })
        .disposed(disposeBag_);
}

}  // namespace app

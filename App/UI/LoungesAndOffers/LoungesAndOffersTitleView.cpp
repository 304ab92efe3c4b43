#include "App/UI/LoungesAndOffers/LoungesAndOffersTitleView.h"

#include "App/Shared/UI/Styles/Colors.h"

#include <QVBoxLayout>

namespace app {

LoungesAndOffersTitleView::LoungesAndOffersTitleView(std::shared_ptr<LoungesAndOffersTitleViewModelType> viewModel)
    : viewModel_(std::move(viewModel)), placeView_(new PlaceHeaderView(PlaceHeaderView::Divider::below))
{
    setBackgroundColor(UIColor::VT::appBackground());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(placeView_);
}

void LoungesAndOffersTitleView::bindViewModel()
{
    placeView_->bind(viewModel_->airportName().asDriver(), viewModel_->terminalName().asDriver());
}

}  // namespace app

#include "App/UI/OfferDetails/OfferTextSectionViews.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "PhoneUI/Reactive/Bindings.h"

#include "Rx/Operators/CatchError.h"

#include <QVBoxLayout>

namespace app {

OfferTextSectionView::OfferTextSectionView(const Identity& identity, rx::Observable<std::string> text)
    : text_(std::move(text)), titleLabel_(new ui::Label), contentLabel_(new ui::Label)
{
    setBackgroundColor(UIColor::VT::appBackground());
    titleLabel_->setAccessibilityIdentifier(identity.titleIdentifier);
    contentLabel_->setAccessibilityIdentifier(identity.contentIdentifier);
    contentLabel_->setNumberOfLines(0);
    setupSubviews();
    bindTitle(identity.titleKey);
}

void OfferTextSectionView::setupSubviews()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, int(LayoutMetrics::topContentInset), 0, 0);
    column->setSpacing(int(LayoutMetrics::verticalSpacingBetweenContent));
    column->addWidget(titleLabel_, 0, Qt::AlignLeft);
    column->addWidget(contentLabel_);
}

void OfferTextSectionView::bindTitle(const std::string& key)
{
    styledDriver(uppercased(localizedStream(key)), TextType::headingRegular)
        .drive(ui::reactive::attributedText(titleLabel_))
        .disposed(disposeBag_);
}

void OfferTextSectionView::bindToViewModel()
{
    styledDriver(text_.catchErrorJustReturn(std::string()), TextType::bodyRegular)
        .drive(ui::reactive::attributedText(contentLabel_))
        .disposed(disposeBag_);
}

OfferOpenHoursView::OfferOpenHoursView(std::shared_ptr<OfferOpenHoursViewModelType> viewModel)
    : OfferTextSectionView({"offerDetails.openingHours", "offerOpenHoursTitle", "offerOpenHoursContent"},
                           viewModel->openHoursDescription()),
      viewModel_(std::move(viewModel))
{
}

OfferDescriptionView::OfferDescriptionView(std::shared_ptr<OfferDescriptionViewModelType> viewModel)
    : OfferTextSectionView({"offerDetails.offerDescription", "offerDescriptionTitle", "offerDescriptionContent"},
                           viewModel->offerDescription()),
      viewModel_(std::move(viewModel))
{
}

OfferClosestGateView::OfferClosestGateView(std::shared_ptr<OfferClosestGateViewModelType> viewModel)
    : OfferTextSectionView({"offerDetails.closestGate", "offerClosestGateTitle", "offerClosestGateContent"},
                           viewModel->closestGateDescription()),
      viewModel_(std::move(viewModel))
{
}

OfferLocationView::OfferLocationView(std::shared_ptr<OfferLocationViewModelType> viewModel)
    : OfferTextSectionView({"offerDetails.location", "offerLocationTitle", "offerLocationContent"},
                           viewModel->locationDescription()),
      viewModel_(std::move(viewModel))
{
}

}  // namespace app

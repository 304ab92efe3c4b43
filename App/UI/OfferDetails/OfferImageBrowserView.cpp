/*
 * Shows the offer's brand picture in a fixed-height image view that fills the width, aspect-filled
 * and clipped. The picture comes from the view model's optional bytes stream once bindToViewModel
 * is called.
 */
#include "App/UI/OfferDetails/OfferImageBrowserView.h"

#include "App/Shared/UI/Extensions/PictureBinder.h"
#include "App/Shared/UI/Styles/Colors.h"

#include "Rx/Operators/Map.h"
#include "Rx/Traits/SharedSequence.h"

#include <QVBoxLayout>

namespace app {

OfferImageBrowserView::OfferImageBrowserView(std::shared_ptr<OfferImageBrowserViewModelType> viewModel, QWidget* parent)
    : ui::BoundView(parent), viewModel_(std::move(viewModel)), imageView_(new ui::ImageView)
{
    setBackgroundColor(UIColor::VT::appBackground());
    imageView_->setAccessibilityIdentifier("offerImage");
    imageView_->setContentMode(ui::ContentMode::scaleAspectFill);
    // Aspect fill lets the picture spill past the view's edges, and clipping crops it to the
    // frame.
    imageView_->layer().setMasksToBounds(true);
    setupSubviews();
}

void OfferImageBrowserView::setupSubviews()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The height is fixed by LayoutMetrics::imageHeight; only the width follows the layout.
    imageView_->setFixedHeight(int(LayoutMetrics::imageHeight));
    layout->addWidget(imageView_);
}

// An error from the view model is turned into empty bytes, so the picture is cleared and the error
// never reaches the view.
void OfferImageBrowserView::bindToViewModel()
{
    // No bytes, like bytes that are no picture, clear the picture; it shows at once, unfaded.
    viewModel_->brandImageData()
        .map([](const std::optional<foundation::Data>& bytes) { return bytes.value_or(foundation::Data()); })
        .asDriverOnErrorJustReturn(foundation::Data())
        .drive(picture(imageView_, 0))
        .disposed(disposeBag_);
}

}  // namespace app

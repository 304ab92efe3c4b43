#include "App/Shared/UI/Views/LoungeImageBrowserView.h"

#include "App/Shared/UI/Extensions/PictureBinder.h"

namespace app {

LoungeImageBrowserView::LoungeImageBrowserView(std::shared_ptr<LoungeImageBrowserViewModelType> viewModel)
    : viewModel_(std::move(viewModel))
{
    setAccessibilityIdentifier("loungeImageBrowserView");
    setupSubviews();
}

// A picture still on its way has nowhere to go once the band is gone.
LoungeImageBrowserView::~LoungeImageBrowserView() { imageDisposable_.dispose(); }

ui::ImageView& LoungeImageBrowserView::imageView()
{
    if (!imageView_) {
        imageView_ = new ui::ImageView;
        imageView_->setAccessibilityIdentifier("loungeImage");
        imageView_->setContentMode(ui::ContentMode::scaleAspectFill);
        imageView_->layer().setMasksToBounds(true);
    }
    return *imageView_;
}

void LoungeImageBrowserView::setupSubviews()
{
    addSubview(&imageView());
    setFixedHeight(int(height));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The band's width is the owner's; only its height is its own.
QSize LoungeImageBrowserView::sizeHint() const { return QSize(0, int(height)); }

void LoungeImageBrowserView::layoutSubviews() { imageView().setGeometry(rect()); }

void LoungeImageBrowserView::bindToViewModel()
{
    // Bytes that are no picture, empty ones too, clear the band.
    imageDisposable_.setDisposable(viewModel_->loungeImage().bind(picture(&imageView())));
}

}  // namespace app

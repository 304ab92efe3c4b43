#pragma once

#include "App/UI/OfferDetails/OfferDetailsViewModelType.h"

#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/View.h"

#include "Rx/Disposables/DisposeBag.h"

#include <memory>

namespace app {

// The offer's brand picture, 210 points high, filling the width and cropped.
class OfferImageBrowserView final : public ui::View {
public:
    struct LayoutMetrics {
        static constexpr double imageHeight = 210;
    };

    explicit OfferImageBrowserView(std::shared_ptr<OfferImageBrowserViewModelType> viewModel,
                                   QWidget* parent = nullptr);
    ~OfferImageBrowserView() override;

    void bindToViewModel();

    ui::ImageView& imageView() const { return *imageView_; }

private:
    void setupSubviews();

    std::shared_ptr<OfferImageBrowserViewModelType> viewModel_;
    rx::DisposeBag disposeBag_;
    ui::ImageView* imageView_;
};

}  // namespace app

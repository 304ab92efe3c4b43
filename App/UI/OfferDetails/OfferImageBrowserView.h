/*
 * Declares the picture section: the view model gives the bytes, and bindToViewModel starts showing
 * them.
 */
#pragma once

#include "App/UI/OfferDetails/OfferDetailsViewModelType.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/ImageView.h"

#include <memory>

namespace app {

// The offer's brand picture, 210 points high, filling the width and cropped.
class OfferImageBrowserView final : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double imageHeight = 210;
    };

    explicit OfferImageBrowserView(std::shared_ptr<OfferImageBrowserViewModelType> viewModel,
                                   QWidget* parent = nullptr);

    void bindToViewModel();

    ui::ImageView& imageView() const { return *imageView_; }

private:
    void setupSubviews();

    std::shared_ptr<OfferImageBrowserViewModelType> viewModel_;
    // Built in the constructor and added to this view's layout, which makes the view its Qt
    // parent.
    ui::ImageView* imageView_;
};

}  // namespace app

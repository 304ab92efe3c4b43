#pragma once

#include "App/Shared/UI/Views/LoungeImageBrowserViewModelType.h"

#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/View.h"

#include "Rx/Disposables/SingleAssignmentDisposable.h"

#include <memory>

namespace app {

// A band of fixed height filled by the lounge's picture, cropped and never stretched.
class LoungeImageBrowserView final : public ui::View {
public:
    // Screens start their navigation-bar fade from this height.
    static constexpr double height = 210;

    explicit LoungeImageBrowserView(std::shared_ptr<LoungeImageBrowserViewModelType> viewModel);
    ~LoungeImageBrowserView() override;

    // Shows the model's pictures from now on; called exactly once by the owner.
    void bindToViewModel();

    QSize sizeHint() const override;
    void layoutSubviews() override;

private:
    ui::ImageView& imageView();
    void setupSubviews();

    std::shared_ptr<LoungeImageBrowserViewModelType> viewModel_;
    rx::SingleAssignmentDisposable imageDisposable_;
    ui::ImageView* imageView_ = nullptr;
};

}  // namespace app

#pragma once

#include "App/Shared/UI/Views/LoungeTitleViewModelType.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// The lounge's name in large type over the line of its place; as tall as both texts need.
class LoungeTitleView final : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double topMargin = 24;
        static constexpr double subTitleTopMargin = 8;
    };

    explicit LoungeTitleView(std::shared_ptr<LoungeTitleViewModelType> viewModel);

    // Shows the model's texts from now on; called once by the owner.
    void bindToViewModel();

private:
    ui::Label& titleLabel();
    ui::Label& subTitleLabel();
    void setupSubviews();

    std::shared_ptr<LoungeTitleViewModelType> viewModel_;
    ui::Label* titleLabel_ = nullptr;
    ui::Label* subTitleLabel_ = nullptr;
};

}  // namespace app

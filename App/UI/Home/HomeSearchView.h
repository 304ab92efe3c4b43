#pragma once

#include "App/UI/Home/HomeViewModel.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// The search box: a title and a search icon centred in an outlined box; the whole box is one
// button on top of them.
class HomeSearchView final : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double iconSize = 24;
        static constexpr double horizontalMargin = 8;
    };

    explicit HomeSearchView(std::shared_ptr<HomeSearchViewModelType> viewModel);

    void bindToViewModel();

    ui::Button& searchButton();
    ui::Label& searchLabel();
    ui::ImageView& searchIconImageView();

    void layoutSubviews() override;

private:
    void setupSubviews();

    std::shared_ptr<HomeSearchViewModelType> viewModel_;
    ui::Button* searchButton_ = nullptr;
    ui::Label* searchLabel_ = nullptr;
    ui::ImageView* searchIconImageView_ = nullptr;
    ui::View* container_ = nullptr;
};

}  // namespace app

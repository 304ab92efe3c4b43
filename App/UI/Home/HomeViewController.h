#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/UI/Home/HomeFooterView.h"
#include "App/UI/Home/HomeSearchView.h"
#include "App/UI/Home/HomeViewModel.h"

#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// The first screen of the home tab: background, logo, punch line, the search box in the middle
// and, while nobody is signed in, the sign-in button near the bottom. It shows no navigation bar.
class HomeViewController final : public BaseViewController {
public:
    struct LayoutMetrics {
        static constexpr double horizontalMargin = 24;
        static constexpr double maxSearchWidth = 327;
        static constexpr double searchHeight = 48;
        static constexpr double vtIconHeight = 78;
        static constexpr double vtIconWidth = 185;
        static constexpr double punchlineHeight = 64;
        static constexpr double footerViewSpaceFromBottom = 70;
        static constexpr double punchLineAndSearchSpacing = 16;
        static constexpr double punchLineAndIconSpacing = 62;
    };

    static std::shared_ptr<HomeViewController> make(std::shared_ptr<HomeViewModelType> viewModel);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    ui::ImageView& backgroundImageView();
    ui::ImageView& vtIconImageView();
    ui::Label& punchlineLabel();
    HomeSearchView& searchView();
    HomeFooterView& footerView();

    // The search box's width on a screen `screenWidth` wide.
    static double searchWidth(double screenWidth);

private:
    explicit HomeViewController(std::shared_ptr<HomeViewModelType> viewModel);
    void setupSubviews();
    void bindToViewModel();

    ui::ImageView* backgroundImageView_ = nullptr;
    ui::ImageView* vtIconImageView_ = nullptr;
    ui::Label* punchlineLabel_ = nullptr;
    HomeSearchView* searchView_ = nullptr;
    HomeFooterView* footerView_ = nullptr;
    std::shared_ptr<HomeViewModelType> viewModel_;
};

}  // namespace app

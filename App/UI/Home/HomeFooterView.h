#pragma once

#include "App/UI/Home/HomeViewModel.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Button.h"

#include <memory>

namespace app {

// The sign-in button under the search box, retitled on every change of language.
class HomeFooterView final : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double buttonHeight = 40;
    };

    explicit HomeFooterView(std::shared_ptr<HomeFooterViewModelType> viewModel);

    void bindToViewModel();

    ui::Button& loginButton();

    QSize sizeHint() const override;
    void layoutSubviews() override;

private:
    void setupSubviews();

    std::shared_ptr<HomeFooterViewModelType> viewModel_;
    ui::Button* loginButton_ = nullptr;
};

}  // namespace app

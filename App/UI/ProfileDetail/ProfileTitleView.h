#pragma once

#include "App/UI/ProfileDetail/ProfileTitleViewModelType.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// The title block of the profile details: one heading, 8 points below the top, 40 points high.
// Its owner starts the subscription.
class ProfileTitleView : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr int topContentInset = 8;
        static constexpr int heightConstant = 40;
    };

    explicit ProfileTitleView(std::shared_ptr<ProfileTitleViewModelType> viewModel);

    // Shows the view model's title, following each change of it.
    void bindToViewModel();

    ui::Label& titleLabel();

    QSize sizeHint() const override;
    void layoutSubviews() override;

private:
    void setupSubviews();

    const std::shared_ptr<ProfileTitleViewModelType> viewModel_;
    ui::Label* titleLabel_ = nullptr;
};

}  // namespace app

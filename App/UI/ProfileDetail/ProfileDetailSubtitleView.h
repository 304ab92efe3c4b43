#pragma once

#include "App/UI/ProfileDetail/ProfileDetailSubtitleViewModel.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// The heading above a section of the profile details, as many lines as its text needs.
class ProfileDetailSubtitleView : public ui::BoundView {
public:
    // Laid out and bound when it returns.
    explicit ProfileDetailSubtitleView(std::shared_ptr<const ProfileDetailSubtitleViewModelType> viewModel);

    ui::Label& titleLabel();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void layoutSubviews() override;

private:
    void setupSubviews();
    void bindToViewModel();

    const std::shared_ptr<const ProfileDetailSubtitleViewModelType> viewModel_;
    ui::Label* titleLabel_ = nullptr;
};

}  // namespace app

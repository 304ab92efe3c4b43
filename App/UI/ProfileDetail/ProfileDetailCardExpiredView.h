#pragma once

#include "App/UI/ProfileDetail/ProfileDetailCardExpiredViewModelType.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/Label.h"

#include <memory>
#include <optional>

namespace app {

// The banner of an expired payment card: a tinted box that is itself the button leading to the
// update page, with two centred lines, the second underlined.
class ProfileDetailCardExpiredView : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double horizontalInset = 24;
        static constexpr double verticalInset = 24;
        static constexpr double height = 92;
    };

    explicit ProfileDetailCardExpiredView(std::shared_ptr<ProfileDetailCardExpiredViewModelType> with);

    ui::Button& updateDetailsButton();
    ui::Label& cardExpiredLabel();

    // "has expired" and, on a line of its own, "update" underlined; nothing when a part cannot
    // be styled.
    static std::optional<ui::AttributedString> errorLabelText();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void layoutSubviews() override;

private:
    void bindToViewModel();
    void setupSubviews();
    int labelWidth(int width) const;

    const std::shared_ptr<ProfileDetailCardExpiredViewModelType> viewModel_;
    ui::Button* updateDetailsButton_ = nullptr;
    ui::Label* cardExpiredLabel_ = nullptr;
};

}  // namespace app

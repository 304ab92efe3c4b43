#pragma once

#include "App/Shared/UI/Views/MultipleBulletedLabel.h"
#include "App/UI/LoungeDetails/LoungeConditionsView/LoungeConditionsViewModel.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// The lounge's conditions under their heading, one bulleted row per line.
class LoungeConditionsView final : public ui::BoundView {
public:
    explicit LoungeConditionsView(std::shared_ptr<LoungeConditionsViewModelType> viewModel);

    // Shows the model's lines from now on; called once by the owner.
    void bindToViewModel();

private:
    ui::Label& conditionsTitleLabel();
    MultipleBulletedLabel& conditionContentLabel();
    void setupSubviews();

    std::shared_ptr<LoungeConditionsViewModelType> viewModel_;
    ui::Label* conditionsTitleLabel_ = nullptr;
    MultipleBulletedLabel* conditionContentLabel_ = nullptr;
};

}  // namespace app

#pragma once

#include "App/Shared/UI/Views/MultipleBulletedLabel.h"
#include "App/Shared/UI/Views/TextSectionView.h"
#include "App/UI/LoungeDetails/LoungeConditionsView/LoungeConditionsViewModel.h"

#include <memory>

namespace app {

// The lounge's conditions under their heading, one bulleted row per line.
class LoungeConditionsView final : public TextSectionView {
public:
    explicit LoungeConditionsView(std::shared_ptr<LoungeConditionsViewModelType> viewModel);

    // Shows the model's lines from now on; called once by the owner.
    void bindToViewModel();

private:
    LoungeConditionsView(std::shared_ptr<LoungeConditionsViewModelType> viewModel, MultipleBulletedLabel* rows);

    std::shared_ptr<LoungeConditionsViewModelType> viewModel_;
    MultipleBulletedLabel* conditionContentLabel_;
};

}  // namespace app

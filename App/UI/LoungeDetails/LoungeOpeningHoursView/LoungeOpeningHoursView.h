#pragma once

#include "App/UI/LoungeDetails/LoungeOpeningHoursView/LoungeOpeningHoursViewModelType.h"
#include "App/UI/LoungeDetails/LoungeTextSection.h"

#include <memory>

namespace app {

// The lounge's opening hours under their heading; the heading shows whatever the text.
class LoungeOpeningHoursView final : public LoungeTextSectionView {
public:
    explicit LoungeOpeningHoursView(std::shared_ptr<LoungeOpeningHoursViewModelType> viewModel);

    // Shows the model's text from now on; called once by the owner.
    void bindToViewModel();

private:
    std::shared_ptr<LoungeOpeningHoursViewModelType> viewModel_;
};

}  // namespace app

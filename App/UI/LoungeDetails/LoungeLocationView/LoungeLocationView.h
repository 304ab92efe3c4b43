#pragma once

#include "App/Shared/UI/Views/TextSectionView.h"
#include "App/UI/LoungeDetails/LoungeLocationView/LoungeLocationViewModelType.h"

#include <memory>

namespace app {

// Where the lounge is, under its heading; the heading shows whatever the text.
class LoungeLocationView final : public TextSectionView {
public:
    explicit LoungeLocationView(std::shared_ptr<LoungeLocationViewModelType> viewModel);

    // Shows the model's text from now on; called once by the owner.
    void bindToViewModel();

private:
    std::shared_ptr<LoungeLocationViewModelType> viewModel_;
};

}  // namespace app

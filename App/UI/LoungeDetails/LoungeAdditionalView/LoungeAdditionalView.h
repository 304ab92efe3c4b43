#pragma once

#include "App/Shared/UI/Views/TextSectionView.h"
#include "App/UI/LoungeDetails/LoungeAdditionalView/LoungeAdditionalViewModelType.h"

#include <memory>
#include <string>

namespace app {

// The lounge's additional information under its heading; while the text is empty the section
// shows nothing and takes no room.
class LoungeAdditionalView final : public TextSectionView {
public:
    explicit LoungeAdditionalView(std::shared_ptr<LoungeAdditionalViewModelType> viewModel);

    // Shows the model's text from now on; called once by the owner.
    void bindToViewModel();

private:
    void show(const std::string& text);

    std::shared_ptr<LoungeAdditionalViewModelType> viewModel_;
};

}  // namespace app

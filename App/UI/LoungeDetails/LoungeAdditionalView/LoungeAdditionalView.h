#pragma once

#include "App/UI/LoungeDetails/LoungeAdditionalView/LoungeAdditionalViewModelType.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>
#include <string>

namespace app {

// The lounge's additional information under its heading; while the text is empty the section
// shows nothing and takes no room.
class LoungeAdditionalView final : public ui::BoundView {
public:
    explicit LoungeAdditionalView(std::shared_ptr<LoungeAdditionalViewModelType> viewModel);

    // Shows the model's text from now on; called once by the owner.
    void bindToViewModel();

private:
    ui::Label& additionalContentLabel();
    ui::Label& additionalTitleLabel();
    void setupSubviews();
    void clearSubviews();
    void show(const std::string& text);

    std::shared_ptr<LoungeAdditionalViewModelType> viewModel_;
    ui::Label* additionalContentLabel_ = nullptr;
    ui::Label* additionalTitleLabel_ = nullptr;
};

}  // namespace app

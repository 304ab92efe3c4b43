#pragma once

#include "App/Shared/UI/Views/TextSectionView.h"
#include "App/UI/LoungeDetails/LoungeOpeningHoursView/LoungeOpeningHoursViewModelType.h"

#include <memory>

namespace app {

// The lounge's opening hours under their heading; the heading shows whatever the text.
class LoungeOpeningHoursView final : public TextSectionView {
public:
    struct LayoutMetrics {
        // The hours' heading sits lower than the other sections'.
        static constexpr double titleTopInset = 44;
    };

    explicit LoungeOpeningHoursView(std::shared_ptr<LoungeOpeningHoursViewModelType> viewModel);

    // Shows the model's text from now on; called once by the owner.
    void bindToViewModel();

private:
    std::shared_ptr<LoungeOpeningHoursViewModelType> viewModel_;
};

}  // namespace app

#pragma once

#include "App/Shared/UI/Views/PlaceHeaderView.h"
#include "App/UI/LoungesList/LoungesListViewModelType.h"

#include "PhoneUI/Lists/TableHeaderView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

struct LoungesListTableHeaderMetrics {
    static constexpr double allLoungesLabelHeight = 22;
    static constexpr double bottomMargin = 8;
};

// The place block over the lounge rows, with the counted heading "all lounges" below its divider.
// The controller binds the two names; the header follows the count itself.
class LoungesListTableHeader final : public ui::TableHeaderView {
public:
    explicit LoungesListTableHeader(std::shared_ptr<LoungesListTableHeaderViewModelType> viewModel);

    PlaceHeaderView& placeView() const { return *placeView_; }

private:
    std::shared_ptr<LoungesListTableHeaderViewModelType> viewModel_;
    PlaceHeaderView* placeView_;
    ui::Label* allLoungesLabel_;
};

}  // namespace app

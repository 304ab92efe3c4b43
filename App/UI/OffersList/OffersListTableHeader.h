#pragma once

#include "App/Shared/UI/Views/PlaceHeaderView.h"

#include "PhoneUI/Lists/TableHeaderView.h"
#include "PhoneUI/Views/Label.h"

namespace app {

// The airport's name in large type (wrapping as far as it needs), the terminal's name, a thin
// divider and the list's heading; as tall as they need.
class OffersListTableHeader final : public ui::TableHeaderView {
public:
    struct LayoutMetrics {
        static constexpr double bottomMargin = 16;
    };

    OffersListTableHeader();

    PlaceHeaderView& placeView() const { return *placeView_; }
    ui::Label& offersCategoryLabel() const { return *offersCategoryLabel_; }

private:
    PlaceHeaderView* placeView_;
    ui::Label* offersCategoryLabel_;
};

}  // namespace app

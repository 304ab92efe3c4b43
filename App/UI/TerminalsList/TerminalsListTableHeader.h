#pragma once

#include "App/Shared/UI/Views/PlaceHeaderView.h"

#include "PhoneUI/Lists/TableHeaderView.h"

namespace app {

struct TerminalsListTableHeaderMetrics {
    static constexpr double bottomMargin = 24;
};

// The airport's name in large type, wrapping as far as it needs, over one line of its city and
// country.
class TerminalsListTableHeader final : public ui::TableHeaderView {
public:
    TerminalsListTableHeader();

    PlaceHeaderView& placeView() const { return *placeView_; }

private:
    PlaceHeaderView* placeView_;
};

}  // namespace app

#pragma once

#include "App/UI/LoungesList/LoungesListViewModelType.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

struct LoungesListTableHeaderMetrics {
    static constexpr double allLoungesVerticalMargin = 32;
    static constexpr double allLoungesFontSize = 16;
};

// The place block over the lounge rows, with the counted heading "all lounges" below its divider.
// The controller sets the two names; the header follows the count itself.
class LoungesListTableHeader final : public ui::BoundView {
public:
    explicit LoungesListTableHeader(std::shared_ptr<LoungesListTableHeaderViewModelType> viewModel);

    ui::Label& airportLabel();
    ui::Label& terminalLabel();
    ui::Label& allLoungesLabel();

    // The height the content needs at `width`.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

private:
    ui::View& dividerLineView();
    void setupSubviews();

    std::shared_ptr<LoungesListTableHeaderViewModelType> viewModel_;
    ui::Label* airportLabel_ = nullptr;
    ui::Label* terminalLabel_ = nullptr;
    ui::View* dividerLineView_ = nullptr;
    ui::Label* allLoungesLabel_ = nullptr;
};

}  // namespace app

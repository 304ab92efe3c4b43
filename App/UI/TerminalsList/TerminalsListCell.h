#pragma once

#include "App/UI/TerminalsList/TerminalsListCellViewModel.h"

#include "PhoneUI/Lists/TableViewCell.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// One terminal: its name over a thin divider.
class TerminalsListCell final : public ui::TableViewCell {
public:
    struct LayoutMetrics {
        static constexpr double verticalMargin = 24;
        static constexpr double horizontalMargin = 32;
    };
    static constexpr double estimatedRowHeight = 73;

    explicit TerminalsListCell(QWidget* parent = nullptr);

    const std::shared_ptr<TerminalsListCellViewModelType>& viewModel() const { return viewModel_; }
    // No view model leaves the title shown; only reuse clears it.
    void setViewModel(std::shared_ptr<TerminalsListCellViewModelType> viewModel);

    ui::Label& terminalTitleLabel() const { return *terminalTitleLabel_; }

    void prepareForReuse() override;

private:
    void setupSubviews();
    void bindToViewModel();

    std::shared_ptr<TerminalsListCellViewModelType> viewModel_;
    ui::Label* terminalTitleLabel_;
};

}  // namespace app

#pragma once

#include "App/UI/LanguageSettings/LanguageSettingsTableHeaderViewModel.h"

#include "PhoneUI/Lists/TableHeaderView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// The list's title in large type, in the current language, over a thin divider; as tall as they
// need: 8 + the title's height + 32 + 1.
class LanguageSettingsTableHeader final : public ui::TableHeaderView {
public:
    struct LayoutMetrics {
        static constexpr double topMargin = 8;
        static constexpr double leftRightMargin = 24;
        static constexpr double bottomLineTopMargin = 32;
        static constexpr double bottomLineHeight = 1;
        static constexpr double bottomLineLeftMargin = 16;
        static constexpr double titleLabelFontSize = 26;
    };

    explicit LanguageSettingsTableHeader(QWidget* parent = nullptr);

    ui::Label& titleLabel() const { return *titleLabel_; }

    const std::shared_ptr<LanguageSettingsTableHeaderViewModelType>& viewModel() const { return viewModel_; }
    void setViewModel(std::shared_ptr<LanguageSettingsTableHeaderViewModelType> viewModel);

private:
    void setupSubviews();
    void bindToViewModel();

    ui::Label* titleLabel_;
    ui::View* dividerLineView_;
    std::shared_ptr<LanguageSettingsTableHeaderViewModelType> viewModel_;
};

}  // namespace app

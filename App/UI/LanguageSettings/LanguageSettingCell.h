#pragma once

#include "App/UI/LanguageSettings/LanguageSettingCellViewModel.h"

#include "PhoneUI/Lists/TableViewCell.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

// One language: its name, in bold with a check mark while it is the current language.
class LanguageSettingCell final : public ui::TableViewCell {
public:
    struct LayoutMetrics {
        static constexpr double leftRightMargin = 24;
        static constexpr double labelImageViewGap = 8;
        static constexpr double imageViewHeightWidth = 22;
    };

    explicit LanguageSettingCell(QWidget* parent = nullptr);

    const std::shared_ptr<LanguageSettingCellViewModelType>& viewModel() const { return viewModel_; }
    // Ends the previous row's subscription at once and binds the new one; no view model leaves
    // the row showing what it showed.
    void setViewModel(std::shared_ptr<LanguageSettingCellViewModelType> viewModel);

    ui::Label& titleLabel() const { return *titleLabel_; }
    ui::ImageView& statusImageView() const { return *statusImageView_; }

    void layoutSubviews() override;

private:
    void setupSubviews();
    void bindToViewModel();

    std::shared_ptr<LanguageSettingCellViewModelType> viewModel_;
    ui::Label* titleLabel_;
    ui::ImageView* statusImageView_;
};

}  // namespace app

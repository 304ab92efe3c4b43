#pragma once

#include "App/UI/OffersList/OffersListCellViewModel.h"

#include "PhoneUI/Lists/TableViewCell.h"
#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"

#include "Rx/Disposables/SerialDisposable.h"

#include <memory>

namespace app {

// One offer: its picture at the left, the outlet's name over the offer's title beside it. The
// picture alone sets the row's height.
class OffersListCell final : public ui::TableViewCell {
public:
    struct LayoutMetrics {
        static constexpr double horizontalMargin = 24;
        static constexpr double verticalMargin = 4;
        static constexpr double imageLabelHorizontalSpacing = 16;
        static constexpr double imageLabelVerticalInset = 4;
        static constexpr double imageWidth = 144;
        static constexpr double imageHeight = 108;
    };
    static constexpr int labelMaxNumberOfLines = 2;

    explicit OffersListCell(QWidget* parent = nullptr);
    ~OffersListCell() override;

    const std::shared_ptr<OffersListCellViewModelType>& viewModel() const { return viewModel_; }
    // Binds the row; no view model leaves what is shown as it is.
    void setViewModel(std::shared_ptr<OffersListCellViewModelType> viewModel);

    ui::Label& offerTitleLabel() const { return *offerTitleLabel_; }

    // Blank texts and picture; a picture still on its way for the earlier row never arrives.
    void prepareForReuse() override;
    double heightForWidth(double width) const override;

protected:
    void layoutSubviews() override;

private:
    void setupSubviews();
    void bindToViewModel();

    std::shared_ptr<OffersListCellViewModelType> viewModel_;
    // The picture subscription of the bound row; a new binding ends the earlier one.
    rx::SerialDisposable disposable_;
    ui::ImageView* offerImageView_;
    ui::Label* offerTitleLabel_;
    ui::Label* offerSubtitleLabel_;
};

}  // namespace app

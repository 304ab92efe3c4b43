#pragma once

#include "App/UI/OfferCode/OfferCodeViewModel.h"

#include "PhoneUI/Views/ImageView.h"
#include "PhoneUI/Views/Label.h"
#include "PhoneUI/Views/View.h"

#include <memory>

namespace app {

// The redemption code as a member shows it at the outlet: merchant and offer, the programme's
// logo, the code as a QR image on its frame and as text, then how to redeem. Everything is set
// once, when the view is built; its height follows from its content.
class OfferCodeView final : public ui::View {
public:
    struct LayoutMetrics {
        static constexpr double leftRightMargin = 24;
        static constexpr double topMargin = 16;
        static constexpr double contentBottomMargin = 48;
        static constexpr double descriptionLabelTopMargin = 4;
        static constexpr double logoTopMargin = 32;
        static constexpr double logoWidth = 140;
        static constexpr double logoHeight = 32;
        static constexpr double qrCodeImageTopMargin = 24;
        static constexpr double qrCodeImageBackgroundDimension = 247;
        static constexpr double qrCodeImageDimension = 231;
        static constexpr double offerCodeLabelTopMargin = 24;
        static constexpr double separatorLineTopMargin = 32;
        static constexpr double separatorHeight = 1;
        static constexpr double redemptionOverviewTopMargin = 24;
        static constexpr double redemptionHeaderTopMargin = 0;
        static constexpr double redemptionInstructionsTopMargin = 16;
    };

    explicit OfferCodeView(std::shared_ptr<OfferCodeViewModelType> viewModel, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void layoutSubviews() override;

private:
    // Where every subview lies at `width`, top to bottom, and the height they need.
    struct Frames {
        QRect merchantName, description, logo, qrBackground, qrImage, code, separator, overview, header,
            instructions;
        int height = 0;
    };
    Frames frames(int width) const;
    void setupSubviews();
    void bindToViewModel();

    std::shared_ptr<OfferCodeViewModelType> viewModel_;
    ui::Label* merchantNameLabel_;
    ui::Label* descriptionLabel_;
    ui::ImageView* vtLogo_;
    ui::ImageView* qrCodeImageBackground_;
    ui::ImageView* qrCodeImage_;
    ui::Label* offerCodeLabel_;
    ui::View* separatorLineView_;
    ui::View* redemptionOverviewView_;
    ui::Label* redemptionHeaderLabel_;
    ui::Label* redemptionInstructionsLabel_;
};

}  // namespace app

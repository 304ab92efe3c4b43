/*
 * Declares the back face view of the membership card, with its layout constants and heading text;
 * the compact metrics give a smaller logo, QR square and gaps.
 */
#pragma once

#include "App/UI/Card/DMCDetailViewModelType.h"
#include "App/UI/Card/DMCInfoView.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/ImageView.h"

#include <memory>

namespace app {

// The back of the membership card: the logo, the heading, the QR code of the member's barcode
// (or the expired picture in its place), four lines and the turn-over button.
class DMCDetailView : public ui::BoundView {
public:
    // Sizes and gaps in points; each function returns its compact value when isCompact is true, so
    // for example qrDimension gives 100 compact and 140 otherwise.
    struct LayoutMetrics {
        static double veltoraWidth(bool isCompact) { return isCompact ? 166 : 190; }
        static double veltoraHeight(bool isCompact) { return isCompact ? 14 : 16; }
        static constexpr double leftRightMargin = 32;
        static constexpr double topMargin = 28;
        static constexpr double digitalTopMargin = 8;
        static double qrTopMargin(bool isCompact) { return isCompact ? 18 : 24; }
        static double qrDimension(bool isCompact) { return isCompact ? 100 : 140; }
        static double infoTopMargin(bool isCompact) { return isCompact ? 12 : 16; }
        static constexpr double flipDMCRightMargin = 16;
        static constexpr double flipDMCBottomMargin = 8;
        static constexpr double flipDMCButtonDimension = 48;
    };
    static constexpr const char* heading = "DIGITAL MEMBERSHIP CARD";

    DMCDetailView(std::shared_ptr<DMCDetailViewModelType> viewModel, bool isCompact);

    // The QR image view; it is created on the first call and the same one is returned afterwards.
    ui::ImageView& qrCode();

    void layoutSubviews() override;

private:
    ui::ImageView& veltora();
    ui::Label& digitalDMC();
    ui::Button& flipDMC();
    void setupSubviews();
    void bindToViewModel();

    const std::shared_ptr<DMCDetailViewModelType> viewModel_;
    const bool isCompact_;
    // Each pointer is null until setupSubviews() runs from the constructor.
    ui::ImageView* veltora_ = nullptr;
    ui::Label* digitalDMC_ = nullptr;
    ui::ImageView* qrCode_ = nullptr;
    DMCInfoView* memberName_ = nullptr;
    DMCInfoView* memberNumber_ = nullptr;
    DMCInfoView* creationDate_ = nullptr;
    DMCInfoView* membershipExpiry_ = nullptr;
    ui::Button* flipDMC_ = nullptr;
};

}  // namespace app

#pragma once

#include "App/UI/Card/DMCBasicViewModelType.h"
#include "App/UI/Card/DMCInfoView.h"

#include "PhoneUI/Views/BoundView.h"
#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/ImageView.h"

#include <memory>

namespace app {

// The front of the membership card: the logo, the member's name and number and, chosen at each
// appearance of the card screen, either the wallet and turn-over buttons or the expiry line with
// a red strip that leads to the renewal page.
class DMCBasicView : public ui::BoundView {
public:
    struct LayoutMetrics {
        static constexpr double leftRightMargin = 32;
        static constexpr double logoTopMargin = 24;
        static constexpr double logoWidth = 256;
        static constexpr double logoHeight = 239;
        static constexpr double memberNameTopMargin = 32;
        static double memberNumberTopMargin(bool isCompact) { return isCompact ? 8 : 16; }
        static constexpr double addToWalletLeftMargin = 16;
        static constexpr double addToWalletBottomMargin = 8;
        static constexpr double flipDMCRightMargin = 16;
        static constexpr double flipDMCBottomMargin = 8;
        static constexpr double flipDMCButtonDimension = 48;
        static constexpr double errorViewHeight = 40;
    };
    static constexpr const char* expiredText = "Please update your info on our website.";

    DMCBasicView(std::shared_ptr<DMCBasicViewModelType> viewModel, bool isCompact);

    void layoutSubviews() override;

    // The expired link's text: "Please update your info" underlined, the rest with the body
    // style's kern, all in the card's information colour.
    static ui::AttributedString expiredLinkText();

protected:
    // A line whose value came after the last layout (or while the front was hidden) gets its room.
    bool event(QEvent* event) override;

private:
    ui::ImageView& logo();
    DMCInfoView& memberName();
    DMCInfoView& memberNumber();
    DMCInfoView& expiredView();
    ui::Button& addToWallet();
    ui::Button& flipDMC();
    ui::View& errorView();

    void setupSubviews();
    void bindToViewModel();
    void setupBottomButtons();
    void presentErrorView();
    void show(ui::View& view, bool shown);

    const std::shared_ptr<DMCBasicViewModelType> viewModel_;
    const bool isCompact_;
    ui::ImageView* logo_ = nullptr;
    DMCInfoView* memberName_ = nullptr;
    DMCInfoView* memberNumber_ = nullptr;
    DMCInfoView* expiredView_ = nullptr;
    ui::Button* addToWallet_ = nullptr;
    ui::Button* flipDMC_ = nullptr;
    ui::View* errorView_ = nullptr;
    ui::Button* expiredLink_ = nullptr;
    ui::Label* expiredLinkLabel_ = nullptr;
};

}  // namespace app

#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/UI/Card/CardViewModelType.h"

#include "PhoneUI/Views/Button.h"
#include "PhoneUI/Views/Label.h"

#include <memory>

namespace app {

class DMCBasicView;
class DMCDetailView;

// The membership card screen: a header with the title (and a close button when the card was
// presented), and one side of the card at a time, turned over with a one-second flip whenever the
// view model names a new side. The front reports the screen; this controller reports nothing.
class CardViewController final : public BaseViewController {
public:
    struct LayoutMetrics {
        static constexpr double closeButtonWidthHeight = 40;
        static constexpr double headerHeight = 48;
        static constexpr double cardMargin = 16;
        static double cardBottomMargin(bool isCompact) { return isCompact ? 8 : 16; }
        static constexpr double flipAnimationDuration = 1.0;
    };

    static std::shared_ptr<CardViewController> make(std::shared_ptr<CardViewModelType> viewModel, bool isCompact);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    ui::View& contentView();

private:
    CardViewController(std::shared_ptr<CardViewModelType> viewModel, bool isCompact);

    ui::View& headerView();
    DMCBasicView& basicView();
    DMCDetailView& detailView();
    ui::Button& closeButton();
    ui::View& side(DMCMode mode);

    void setupSubviews();
    void bindToViewModel();
    void setUp(ui::View& subView);
    void flip(ui::View& from, ui::View& toView);

    const std::shared_ptr<CardViewModelType> viewModel_;
    const bool isCompact_;
    ui::View* headerView_ = nullptr;
    ui::Label* titleLabel_ = nullptr;
    DMCBasicView* basicView_ = nullptr;
    DMCDetailView* detailView_ = nullptr;
    ui::View* contentView_ = nullptr;
    ui::Button* closeButton_ = nullptr;
};

}  // namespace app

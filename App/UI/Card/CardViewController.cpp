#include "App/UI/Card/CardViewController.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"
#include "App/UI/Card/DMCBasicView.h"
#include "App/UI/Card/DMCDetailView.h"

#include "PhoneUI/Animation/ViewAnimations.h"
#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Views/Label.h"

#include "Rx/Operators/CatchError.h"
#include "Rx/Traits/SharedSequence.h"

namespace app {

std::shared_ptr<CardViewController> CardViewController::make(std::shared_ptr<CardViewModelType> viewModel,
                                                             bool isCompact)
{
    return std::shared_ptr<CardViewController>(new CardViewController(std::move(viewModel), isCompact));
}

// Untracked: the front reports the card's screen each time the view model judges it.
CardViewController::CardViewController(std::shared_ptr<CardViewModelType> viewModel, bool isCompact)
    : BaseViewController(), viewModel_(std::move(viewModel)), isCompact_(isCompact)
{
    setPrefersNavigationBarHidden(true);
}

void CardViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::VT::appBackground());
    setupSubviews();
    bindToViewModel();
}

void CardViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    (void)viewModel_->willAppearAction().execute(rx::Unit());
}

ui::View& CardViewController::headerView()
{
    if (!headerView_) {
        headerView_ = new ui::View;
        headerView_->setAccessibilityIdentifier("dmcHeader");
        titleLabel_ = new ui::Label;
        titleLabel_->setTextAlignment(ui::TextAlignment::center);
        headerView_->addSubview(titleLabel_);
    }
    return *headerView_;
}

ui::View& CardViewController::contentView()
{
    if (!contentView_)
        contentView_ = new ui::View;
    return *contentView_;
}

ui::Button& CardViewController::closeButton()
{
    if (!closeButton_) {
        closeButton_ = new ui::Button(ui::Button::Type::system);
        closeButton_->setImage(UIImage::VT::closeButton(), ui::ControlState::normal);
        closeButton_->setTintColor(UIColor::VT::secondaryText());
        closeButton_->setAccessibilityIdentifier("dmcViewClosebutton");
    }
    return *closeButton_;
}

// Each side is built the first time a mode names it or a flip needs it to leave; it then waits
// hidden in the card area.
DMCBasicView& CardViewController::basicView()
{
    if (!basicView_) {
        basicView_ = new DMCBasicView(viewModel_, isCompact_);
        basicView_->setAccessibilityIdentifier("dmcBasicView");
        contentView().addSubview(basicView_);
        basicView_->hide();
        viewDidLayoutSubviews();
    }
    return *basicView_;
}

DMCDetailView& CardViewController::detailView()
{
    if (!detailView_) {
        detailView_ = new DMCDetailView(viewModel_, isCompact_);
        detailView_->setAccessibilityIdentifier("dmcDetailedView");
        contentView().addSubview(detailView_);
        detailView_->hide();
        viewDidLayoutSubviews();
    }
    return *detailView_;
}

ui::View& CardViewController::side(DMCMode mode)
{
    if (mode == DMCMode::basic)
        return basicView();
    return detailView();
}

void CardViewController::setupSubviews()
{
    view()->addSubview(&headerView());
    view()->addSubview(&contentView());
    if (viewModel_->showCloseButton())
        headerView().addSubview(&closeButton());
}

void CardViewController::viewDidLayoutSubviews()
{
    if (!headerView_ || !contentView_)
        return;
    const int width = view()->width();
    const int headerHeight = int(LayoutMetrics::headerHeight);
    headerView_->setGeometry(0, 0, width, headerHeight);
    titleLabel_->setGeometry(0, 0, width, headerHeight);
    if (closeButton_) {
        const int side = int(LayoutMetrics::closeButtonWidthHeight);
        closeButton_->setGeometry(0, (headerHeight - side) / 2, side, side);
    }
    // The card ends its margin above the bottom of the screen's area, so that nothing of it
    // lies under the tab bar.
    const int margin = int(LayoutMetrics::cardMargin);
    const int bottom = view()->height() - int(LayoutMetrics::cardBottomMargin(isCompact_));
    contentView_->setGeometry(margin, headerHeight, std::max(0, width - 2 * margin), std::max(0, bottom - headerHeight));
    for (ui::View* card : std::initializer_list<ui::View*>{basicView_, detailView_}) {
        if (card)
            card->setGeometry(0, 0, contentView_->width(), contentView_->height());
    }
}

void CardViewController::setUp(ui::View& subView)
{
    subView.setGeometry(0, 0, contentView().width(), contentView().height());
    subView.raise();
    subView.show();
}

// A side that is not on show has nothing to turn away from (an expired card sent to its front at
// its first appearance): the arriving side is simply put in place.
void CardViewController::flip(ui::View& from, ui::View& toView)
{
    setUp(toView);
    if (from.isHidden() || &from == &toView)
        return;
    ui::transition(from, toView, LayoutMetrics::flipAnimationDuration, ui::ViewTransition::flipFromLeft);
}

void CardViewController::bindToViewModel()
{
    styledDriver(localizedStream("dmc.card.view.title"), TextType::titleBold, UIColor::VT::primaryText(),
                 ui::TextAlignment::center, false)
        .drive(ui::reactive::attributedText(titleLabel_))
        .disposed(disposeBag_);

    if (viewModel_->showCloseButton())
        ui::reactive::bindAction(&closeButton(), viewModel_->closeAction()).disposed(disposeBag_);

    // Not deferred: the first side is in place, and the switches watched (which starts the
    // automatic turn-over), before the screen's first will-appear notice. Both streams come from
    // the main thread.
    viewModel_->initialMode()
        .catchErrorJustReturn(DMCMode::basic)
        .subscribe(weakly(this, [](CardViewController& self, DMCMode mode) { self.setUp(self.side(mode)); }))
        .disposed(disposeBag_);
    viewModel_->switchMode()
        .catchErrorJustReturn(DMCMode::basic)
        .subscribe(weakly(this, [](CardViewController& self, DMCMode mode) {
            self.flip(self.side(app::switchMode(mode)), self.side(mode));
        }))
        .disposed(disposeBag_);
}

}  // namespace app

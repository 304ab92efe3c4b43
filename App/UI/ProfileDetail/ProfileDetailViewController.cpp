/*
 * Builds the profile details screen as a scrolling column that is filled once, from the view
 * model's three section flags. viewDidLoad sets up the navigation bar, adds the scroll view and
 * subscribes to the flags. The first combined flags call fillStack, which places the optional
 * banner, the title, the sections and the spacers, and binds each row. Each row view is kept in
 * rows_ at its Row index and stays hidden until its stream yields a model. Subscriptions go into
 * disposeBag_ through weakly, except the per-appearance analytics subscription, which screenEvent_
 * holds.
 */
#include "App/UI/ProfileDetail/ProfileDetailViewController.h"

#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/ScreenEvent.h"
#include "App/Shared/UI/Extensions/NavigationBarAnimation.h"
#include "App/Shared/UI/Extensions/NavigationBarContent.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"
#include "App/Shared/UI/Views/ScrollColumnView.h"
#include "App/Shared/UI/Views/SeperatorView.h"
#include "App/Shared/UI/Views/TitledParagraphView.h"
#include "App/UI/ProfileDetail/ProfileDetailCardExpiredView.h"
#include "App/UI/ProfileDetail/ProfileDetailSubtitleView.h"
#include "App/UI/ProfileDetail/ProfileTitleView.h"

#include "PhoneUI/Controllers/NavigationController.h"

#include "Rx/Operators/CombineLatest.h"
#include "Rx/Operators/Take.h"
#include "Rx/Traits/SharedSequence.h"

#include <tuple>

namespace app {

namespace {
// Indexed by the Row value, so this order must match the enum. For example, Row::email is 3 and
// rowIdentifiers[3] is "emailView".
constexpr std::array<const char*, 7> rowIdentifiers{"membershipNameView", "membershipNumberView", "usernameView",
                                                    "emailView",          "phoneNumberView",      "cardNumberView",
                                                    "cardExpiryView"};
}  // namespace

std::shared_ptr<ProfileDetailViewController>
ProfileDetailViewController::make(std::shared_ptr<ProfileDetailViewModelType> with)
{
    // Plain new is used rather than make_shared because the constructor is private.
    return std::shared_ptr<ProfileDetailViewController>(new ProfileDetailViewController(std::move(with)));
}

// Untracked: the screen reports itself, as the expired-card screen or the profile.
ProfileDetailViewController::ProfileDetailViewController(std::shared_ptr<ProfileDetailViewModelType> with)
    : BaseViewController(), viewModel_(std::move(with))
{
}

ProfileDetailViewController::~ProfileDetailViewController()
{
    // screenEvent_ is not in disposeBag_, so its last analytics subscription has to be ended here
    // explicitly.
    screenEvent_.dispose();
}

void ProfileDetailViewController::viewDidLoad()
{
    // The base class runs first. The steps after it only create the views they need through the
    // lazy getters. The stack is filled when the first flags arrive, which can happen during
    // bindToViewModel itself.
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::VT::appBackground());
    setupNavigationBar();
    setupSubviews();
    bindToViewModel();
}

void ProfileDetailViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    // This runs on every appearance, so each return to the screen sends a fresh screen event.
    trackScreenInAnalytics();
}

// The column sits 24 points from the left edge and runs to the right edge.
ScrollColumnView& ProfileDetailViewController::scrollView()
{
    if (!scrollView_) {
        scrollView_ = new ScrollColumnView({.left = LayoutMetrics::stackViewLeftInset});
        // Every pair of neighbouring arranged views, spacers included, is separated by
        // stackSpacing (20).
        scrollView_->stackView().setSpacing(LayoutMetrics::stackSpacing);
    }
    return *scrollView_;
}

ui::StackView& ProfileDetailViewController::stackView()
{
    return scrollView().stackView();
}

ProfileDetailCardExpiredView& ProfileDetailViewController::cardExpiredView()
{
    // The screen's own view model is passed, because ProfileDetailViewModelType also implements
    // the banner's view-model interface; the title view below gets it the same way.
    if (!cardExpiredView_)
        cardExpiredView_ = new ProfileDetailCardExpiredView(viewModel_);
    return *cardExpiredView_;
}

ProfileTitleView& ProfileDetailViewController::titleView()
{
    if (!titleView_)
        titleView_ = new ProfileTitleView(viewModel_);
    return *titleView_;
}

ProfileDetailSubtitleView& ProfileDetailViewController::memberDetailsSubtitleView()
{
    if (!memberDetailsSubtitleView_) {
        memberDetailsSubtitleView_ = new ProfileDetailSubtitleView(viewModel_->memberDetailsTitleViewModel());
        memberDetailsSubtitleView_->setAccessibilityIdentifier("Member Details Subtitle");
    }
    return *memberDetailsSubtitleView_;
}

SeperatorView& ProfileDetailViewController::separatorView()
{
    if (!separatorView_)
        separatorView_ = new SeperatorView(0);
    return *separatorView_;
}

ProfileDetailSubtitleView& ProfileDetailViewController::paymentCardSubtitleView()
{
    if (!paymentCardSubtitleView_) {
        paymentCardSubtitleView_ = new ProfileDetailSubtitleView(viewModel_->paymentCardTitleViewModel());
        paymentCardSubtitleView_->setAccessibilityIdentifier("Payment Card Subtitle");
    }
    return *paymentCardSubtitleView_;
}

void ProfileDetailViewController::setupNavigationBar()
{
    app::setupNavigationBar(*this);
    // The bar shows the same title stream as the title view, but in bold and left-aligned. A value
    // that arrives while the bar has no content is skipped.
    styled(viewModel_->profileTitle(), TextType::titleBold, UIColor::VT::primaryText(), ui::TextAlignment::left, false)
        .subscribe(weakly(this,
                          [](ProfileDetailViewController& self, const StyledText& title) {
                              if (auto* content = navigationBarContent(self))
                                  content->titleLabel().setAttributedText(title);
                          }))
        .disposed(disposeBag_);
    // The animation is driven by the scroll view, using the title block's 40-point height and
    // NavigationBarAnimation::range.
    animateNavigationBar(*this, &scrollView(), disposeBag_, LayoutMetrics::titleViewHeight,
                         NavigationBarAnimation::range);
}

void ProfileDetailViewController::setupSubviews()
{
    view()->addSubview(&scrollView());
}

void ProfileDetailViewController::viewDidLayoutSubviews()
{
    // The check covers a layout pass that runs before the scroll view has been created. Once it
    // exists, the scroll view fills the whole view.
    if (scrollView_)
        scrollView_->setGeometry(0, 0, view()->width(), view()->height());
}

// One event per appearance, judged from the card's state at that appearance.
void ProfileDetailViewController::trackScreenInAnalytics()
{
    // setDisposable ends the previous appearance's subscription. take(1) reads only the current
    // state, and on an error the driver yields false, which reports the profile screen.
    screenEvent_.setDisposable(
        viewModel_->isCardExpired().take(1).asDriverOnErrorJustReturn(false).drive([](bool isCardExpired) {
            trackInAnalytics(
                ScreenEvent(isCardExpired ? ScreenEvent::Screen::expiredCard : ScreenEvent::Screen::profileDetails));
        }));
}

// The sections come from the first three flags; later flags change nothing on screen.
void ProfileDetailViewController::bindToViewModel()
{
    // combineLatest waits until all three streams have emitted. take(1) then stops the
    // subscription, so fillStack runs at most once. If any of the three never emits, the column
    // stays empty.
    rx::combineLatest(viewModel_->isCardExpired(), viewModel_->memberDetailsAvailable(),
                      viewModel_->paymentCardAvailable())
        .take(1)
        .subscribe(weakly(this,
                          [](ProfileDetailViewController& self, const std::tuple<bool, bool, bool>& flags) {
                              const auto& [isCardExpired, memberDetailsAvailable, paymentCardAvailable] = flags;
                              self.fillStack(isCardExpired, memberDetailsAvailable, paymentCardAvailable);
                          }))
        .disposed(disposeBag_);
}

void ProfileDetailViewController::fillStack(bool isCardExpired, bool memberDetailsAvailable, bool paymentCardAvailable)
{
    // Order with member details and a card but no expiry: title, member subtitle, five rows,
    // 0-point spacer, separator, 0-point spacer, payment subtitle, two rows, 24-point spacer. The
    // rows land after their subtitle because bindRow appends them when it is called.
    auto& stack = stackView();
    if (isCardExpired)
        stack.addArrangedSubview(&cardExpiredView());
    stack.addArrangedSubview(&titleView());
    // ProfileTitleView does not bind in its constructor, so without this call the title would stay
    // empty.
    titleView().bindToViewModel();
    if (memberDetailsAvailable) {
        stack.addArrangedSubview(&memberDetailsSubtitleView());
        bindMemberDetails();
    }
    // The divider appears only between two sections that are both present.
    if (memberDetailsAvailable && paymentCardAvailable) {
        addSpacer(LayoutMetrics::separatorSpacerViewHeight);
        stack.addArrangedSubview(&separatorView());
        addSpacer(LayoutMetrics::separatorSpacerViewHeight);
    }
    if (paymentCardAvailable) {
        stack.addArrangedSubview(&paymentCardSubtitleView());
        bindPaymentCard();
    }
    addSpacer(LayoutMetrics::spacerViewHeight);
}

void ProfileDetailViewController::addSpacer(double height)
{
    auto* spacer = new ui::View;
    spacer->setBackgroundColor(UIColor::VT::appBackground());
    // int() truncates the height: 24.0 becomes 24.
    spacer->setFixedHeight(int(height));
    stackView().addArrangedSubview(spacer);
}

void ProfileDetailViewController::bindMemberDetails()
{
    // The call order sets the row order in the column and follows the Row enum.
    bindRow(Row::memberName, viewModel_->memberNameViewModel());
    bindRow(Row::membershipNumber, viewModel_->membershipNumberViewModel());
    bindRow(Row::username, viewModel_->usernameViewModel());
    bindRow(Row::email, viewModel_->emailViewModel());
    bindRow(Row::phoneNumber, viewModel_->phoneNumberViewModel());
}

void ProfileDetailViewController::bindPaymentCard()
{
    bindRow(Row::cardNumber, viewModel_->cardNumberViewModel());
    bindRow(Row::cardExpiry, viewModel_->cardExpiryViewModel());
}

// Each row has one place in the column, after its section's earlier rows: a later model
// replaces it there, and none leaves the place empty.
void ProfileDetailViewController::bindRow(Row row, const rx::Observable<ProfileDetailRow>& models)
{
    auto* view = new TitledParagraphView(std::string(rowIdentifiers[std::size_t(row)]));
    // rows_ is the only link showRow has to this view, so it must be set before the subscription
    // can deliver a model.
    rows_[std::size_t(row)] = view;
    stackView().addArrangedSubview(view);
    // Hidden until the first model arrives, so a row whose stream has not emitted yet shows
    // nothing.
    view->hide();
    models
        .subscribe(weakly(this, [row](ProfileDetailViewController& self,
                                      const ProfileDetailRow& model) { self.showRow(row, model); }))
        .disposed(disposeBag_);
}

void ProfileDetailViewController::showRow(Row row, const ProfileDetailRow& model)
{
    auto* view = rows_[std::size_t(row)];
    // Entries stay null for rows that bindRow never created, which makes showRow do nothing for
    // them.
    if (!view)
        return;
    if (!model) {
        view->hide();
        return;
    }
    // A new view model is built from a copy of the row's value on every emission.
    view->setViewModel(std::make_shared<TitledParagraphViewModel>(*model));
    view->show();
}

}  // namespace app

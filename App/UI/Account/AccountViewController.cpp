/*
 * Runs the account screen: a full-screen scroll column holding the profile block, the sign-in
 * block, the visit history block and then any option rows, with a version line as its footer and a
 * status bar strip on top. viewDidLoad builds the views and then binds them to the model, and each
 * time the screen appears the model is asked for fresh data. The login state decides which of the
 * profile and sign-in blocks shows, and every new option list replaces all the rows below the
 * fixed blocks.
 */
#include "App/UI/Account/AccountViewController.h"

#include "App/Shared/Extensions/StreamHelpers.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"
#include "App/UI/Account/AccountListOptionView.h"
#include "App/UI/Account/AccountLoginView.h"
#include "App/UI/Account/AccountProfileView.h"
#include "App/UI/Account/AccountVisitHistoryView.h"

#include "PhoneUI/Controllers/NavigationController.h"
#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Services/Device.h"

namespace app {

std::shared_ptr<AccountViewController> AccountViewController::make(std::shared_ptr<AccountViewModelType> viewModel)
{
    // Made through a shared_ptr so that the navigator can keep the controller weakly.
    return std::shared_ptr<AccountViewController>(new AccountViewController(std::move(viewModel)));
}

AccountViewController::AccountViewController(std::shared_ptr<AccountViewModelType> viewModel)
    : BaseViewController(ScreenEvent::Screen::account), viewModel_(std::move(viewModel))
{
    setPrefersNavigationBarHidden(true);
}

void AccountViewController::viewDidLoad()
{
    // Building before binding puts the three fixed blocks into the stack first, so the option rows
    // that the bindings add come after them.
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::VT::appBackground());
    setupSubviews();
    bindToViewModel();
}

// Also on the way back from a screen pushed above.
void AccountViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    viewModel_->requestLatestData();
}

ui::View& AccountViewController::statusBarBackground()
{
    if (!statusBarBackground_) {
        statusBarBackground_ = new ui::View;
        statusBarBackground_->setBackgroundColor(UIColor::VT::appBackground());
    }
    return *statusBarBackground_;
}

ScrollColumnView& AccountViewController::scrollView()
{
    if (!scrollView_)
        scrollView_ = new ScrollColumnView;
    return *scrollView_;
}

ui::StackView& AccountViewController::stackView()
{
    return scrollView().stackView();
}

AccountLoginView& AccountViewController::loginView()
{
    if (!loginView_)
        loginView_ = new AccountLoginView(viewModel_->loginViewModel());
    return *loginView_;
}

AccountVisitHistoryView& AccountViewController::visitHistoryView()
{
    if (!visitHistoryView_)
        visitHistoryView_ = new AccountVisitHistoryView(viewModel_->visitHistoryViewModel());
    return *visitHistoryView_;
}

AccountProfileView& AccountViewController::profileView()
{
    if (!profileView_)
        profileView_ = new AccountProfileView(viewModel_->profileViewModel());
    return *profileView_;
}

// Set once: the line does not follow later changes of language.
ui::Label& AccountViewController::versionLabel()
{
    if (!versionLabel_) {
        versionLabel_ = new ui::Label;
        versionLabel_->setAttributedText(styled(viewModel_->appVersion(), TextType::bodySmall,
                                                UIColor::with(UIColor::VT::secondaryText(), UIColor::Alpha::eighty)));
    }
    return *versionLabel_;
}

void AccountViewController::setupSubviews()
{
    setupScrollView();
    setupStackView();
    stackView().addArrangedSubview(&profileView());
    stackView().addArrangedSubview(&loginView());
    stackView().addArrangedSubview(&visitHistoryView());
    addStatusBarBackground();
}

void AccountViewController::setupScrollView() { view()->addSubview(&scrollView()); }

// The column is as wide as the screen; the version line follows it 24 points below and 24 points
// inside its edges, and closes the scrollable content 24 points further down.
void AccountViewController::setupStackView()
{
    const double margin = LayoutMetrics::versionLeftRightMargin;
    const double gap = LayoutMetrics::versionTopBottomMargin;
    scrollView().setFooterView(&versionLabel(), {.top = gap, .left = margin, .bottom = gap, .right = margin});
}

// Above the scroll view, so that content scrolled up passes under it; as tall as the status bar
// is when the screen loads.
void AccountViewController::addStatusBarBackground()
{
    view()->addSubview(&statusBarBackground());
    statusBarBackground().resize(view()->width(), int(ui::Device::safeAreaInsets().top));
}

void AccountViewController::viewDidLayoutSubviews()
{
    // Layout can run before viewDidLoad has built the scroll view; in that case there is nothing
    // to place yet.
    if (!scrollView_)
        return;
    scrollView_->setGeometry(0, 0, view()->width(), view()->height());
    // Only the width is updated here; the height stays what addStatusBarBackground set.
    statusBarBackground().setGeometry(0, 0, view()->width(), statusBarBackground().height());
}

void AccountViewController::bindToViewModel()
{
    viewModel_->optionList()
        .drive(weakly(this,
                      [](AccountViewController& self, const AccountOptionList& rows) {
                          // Each emitted list builds a new set of rows and swaps it in for the old
                          // set.
                          self.reloadAdditionalOptions(self.createViewsFromViewModels(rows));
                      }))
        .disposed(disposeBag_);
    const auto signedOut = negated(viewModel_->isUserLoggedIn());
    // The profile and sign-in blocks are driven from the same login stream with opposite sense, so
    // a signed-in user sees the profile and a signed-out user sees the sign-in button.
    signedOut.drive(ui::reactive::isHidden(&profileView())).disposed(disposeBag_);
    viewModel_->isUserLoggedIn().drive(ui::reactive::isHidden(&loginView())).disposed(disposeBag_);
    // The visit history block shows only while showVisitHistory is true.
    negated(viewModel_->showVisitHistory()).drive(ui::reactive::isHidden(&visitHistoryView())).disposed(disposeBag_);
}

std::vector<AccountListOptionView*> AccountViewController::createViewsFromViewModels(const AccountOptionList& viewModels)
{
    std::vector<AccountListOptionView*> views;
    views.reserve(viewModels.size());
    for (const auto& viewModel : viewModels) {
        auto* row = new AccountListOptionView(viewModel);
        // Every row starts with its hairline; reloadAdditionalOptions then hides the last one, so
        // three rows show two hairlines.
        row->setSeparatorVisible(true);
        views.push_back(row);
    }
    return views;
}

void AccountViewController::reloadAdditionalOptions(const std::vector<AccountListOptionView*>& newViews)
{
    removeAdditionalOptionsViewsFromStackView();
    addAdditionalOptionsViewsToStackView(newViews);
    // An empty list leaves no rows, so there is no last separator to hide.
    if (!newViews.empty())
        newViews.back()->setSeparatorVisible(false);
}

void AccountViewController::removeAdditionalOptionsViewsFromStackView()
{
    // Copied by value before the loop, because removing an arranged view changes the stack's own
    // list.
    const auto arranged = stackView().arrangedSubviews();
    for (ui::View* view : arranged) {
        // Only option rows sit in the stack as AccountListOptionView; the profile block's own row
        // lives inside AccountProfileView and is left alone.
        if (dynamic_cast<AccountListOptionView*>(view)) {
            // A row may be the one whose release led here: it goes once its event is over.
            stackView().removeArrangedSubview(view);
            view->hide();
            view->deleteLater();
        }
    }
}

void AccountViewController::addAdditionalOptionsViewsToStackView(const std::vector<AccountListOptionView*>& views)
{
    for (auto* view : views)
        stackView().addArrangedSubview(view);
}

}  // namespace app

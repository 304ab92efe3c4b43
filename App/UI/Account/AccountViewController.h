/*
 * Declares the account tab's root controller, built only through the static factory around a
 * shared view model. The controller keeps the model and plain pointers to its subviews, which
 * start null. A single scroll column holds the profile, sign-in and visit-history blocks, a run of
 * option rows and a version label. Option rows are rebuilt from the model's option list. Per the
 * names, the old rows leave the stack before the new ones are added.
 */
#pragma once

#include "App/Shared/UI/Helpers/BaseViewController.h"
#include "App/Shared/UI/Views/ScrollColumnView.h"
#include "App/UI/Account/AccountViewModel.h"

#include "PhoneUI/Views/Label.h"

#include <memory>
#include <vector>

namespace app {

class AccountListOptionView;
class AccountLoginView;
class AccountProfileView;
class AccountVisitHistoryView;

// The account tab's root: one scrolling column of the profile, sign-in and visit-history blocks,
// the option rows and the version line. The bar is hidden; each appearance refreshes the
// allocation.
class AccountViewController final : public BaseViewController {
public:
    // Margins around the version line, in layout units; the same value is used on opposite sides.
    struct LayoutMetrics {
        static constexpr double versionTopBottomMargin = 24;
        static constexpr double versionLeftRightMargin = 24;
    };

    // The only way for outside code to build one, since the constructor is private; the caller
    // gets shared ownership.
    static std::shared_ptr<AccountViewController> make(std::shared_ptr<AccountViewModelType> viewModel);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    explicit AccountViewController(std::shared_ptr<AccountViewModelType> viewModel);

    ui::View& statusBarBackground();
    ScrollColumnView& scrollView();
    ui::StackView& stackView();
    AccountLoginView& loginView();
    AccountVisitHistoryView& visitHistoryView();
    AccountProfileView& profileView();
    ui::Label& versionLabel();

    void setupSubviews();
    void setupScrollView();
    void setupStackView();
    void addStatusBarBackground();
    void bindToViewModel();
    // Turns each row model into one option view; the returned pointers feed the reload, remove and
    // add steps below.
    std::vector<AccountListOptionView*> createViewsFromViewModels(const AccountOptionList& viewModels);
    void reloadAdditionalOptions(const std::vector<AccountListOptionView*>& newViews);
    void removeAdditionalOptionsViewsFromStackView();
    void addAdditionalOptionsViewsToStackView(const std::vector<AccountListOptionView*>& views);

    std::shared_ptr<AccountViewModelType> viewModel_;
    ui::View* statusBarBackground_ = nullptr;
    ScrollColumnView* scrollView_ = nullptr;
    AccountLoginView* loginView_ = nullptr;
    AccountVisitHistoryView* visitHistoryView_ = nullptr;
    AccountProfileView* profileView_ = nullptr;
    ui::Label* versionLabel_ = nullptr;
};

}  // namespace app

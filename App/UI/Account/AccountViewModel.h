#pragma once

#include "App/UI/Account/AccountListOptionViewModel.h"
#include "App/UI/Account/AccountLoginViewModel.h"
#include "App/UI/Account/AccountNavigator.h"
#include "App/UI/Account/AccountProfileViewModel.h"
#include "App/UI/Account/AccountVisitHistoryViewModel.h"

#include "Domain/Services/LanguageServices.h"
#include "Domain/Services/LoginUseCase.h"
#include "Domain/Services/SignedInStateUseCases.h"
#include "Domain/UseCase/FetchAllocationUseCase.h"
#include "Domain/UseCase/UpdateAllocationUseCase.h"
#include "Domain/UseCase/UserProfileUseCase.h"

#include "Foundation/Bundle.h"
#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Traits/SharedSequence.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

// What the account screen shows by sign-in state and profile, and where its rows lead.
class AccountViewModelType {
public:
    virtual ~AccountViewModelType() = default;
    virtual std::shared_ptr<AccountLoginViewModelType> loginViewModel() const = 0;
    virtual std::shared_ptr<AccountVisitHistoryViewModelType> visitHistoryViewModel() const = 0;
    virtual std::shared_ptr<AccountProfileViewModelType> profileViewModel() const = 0;
    // A new list of new rows for every sign-in value, repeated values included.
    virtual rx::Driver<AccountOptionList> optionList() const = 0;
    // Whether the visit-history row shows: signed in, with a full membership.
    virtual rx::Driver<bool> showVisitHistory() const = 0;
    virtual rx::Driver<bool> isUserLoggedIn() const = 0;
    // Built on the first read and kept.
    virtual const std::string& appVersion() = 0;
    // Starts a refresh of the allocation; earlier ones go on.
    virtual void requestLatestData() = 0;
};

class AccountViewModel final : public AccountViewModelType {
public:
    AccountViewModel(std::shared_ptr<domain::FetchAllocationUseCaseType> fetchAllocationUseCase,
                     std::shared_ptr<domain::UpdateAllocationUseCaseType> updateAllocationUseCase,
                     std::shared_ptr<domain::LoginUseCaseType> loginUseCase,
                     std::shared_ptr<domain::WebViewUseCaseType> webViewUseCase,
                     std::shared_ptr<domain::UserProfileUseCaseType> userProfileUseCase,
                     std::shared_ptr<AccountNavigatorType> navigator);

    std::shared_ptr<AccountLoginViewModelType> loginViewModel() const override { return loginViewModel_; }
    std::shared_ptr<AccountVisitHistoryViewModelType> visitHistoryViewModel() const override
    {
        return visitHistoryViewModel_;
    }
    std::shared_ptr<AccountProfileViewModelType> profileViewModel() const override { return profileViewModel_; }
    rx::Driver<AccountOptionList> optionList() const override { return optionList_; }
    rx::Driver<bool> showVisitHistory() const override { return showVisitHistory_; }
    rx::Driver<bool> isUserLoggedIn() const override { return isUserLoggedIn_; }
    const std::string& appVersion() override;
    void requestLatestData() override;

    // The localised "account.version", one blank and the bundle's short version text (empty
    // when missing or not a text).
    static std::string versionText(const foundation::Bundle& bundle);

private:
    // What the rows' work needs; the rows hold these, not the model.
    struct RowServices {
        std::shared_ptr<domain::LoginUseCaseType> loginUseCase;
        std::shared_ptr<domain::WebViewUseCaseType> webViewUseCase;
        std::shared_ptr<AccountNavigatorType> navigator;
    };

    static AccountOptionList createOptionListBasedOnUserState(const RowServices& services, bool isUserLoggedIn);
    static std::shared_ptr<AccountListOptionViewModelType> createLanguagesOption(const RowServices& services);
    static std::shared_ptr<AccountListOptionViewModelType> createTermsOfUseOption(const RowServices& services);
    static std::shared_ptr<AccountListOptionViewModelType> createConditionsOfUseOption(const RowServices& services);
    static std::shared_ptr<AccountListOptionViewModelType> createPrivacyOption(const RowServices& services);
    static std::shared_ptr<AccountListOptionViewModelType> createLogoutOption(const RowServices& services);
    static std::shared_ptr<AccountListOptionViewModelType> createHistoryViewModel(const RowServices& services);
    static std::shared_ptr<AccountListOptionViewModelType> createWebOption(const RowServices& services,
                                                                          const std::string& titleKey,
                                                                          domain::URLType type);
    static rx::Observable<rx::Unit> navigateTo(const RowServices& services, domain::URLType type);

    std::shared_ptr<AccountLoginViewModelType> loginViewModel_;
    std::shared_ptr<AccountVisitHistoryViewModelType> visitHistoryViewModel_;
    std::shared_ptr<AccountProfileViewModelType> profileViewModel_;
    // The sign-in state, shared with replay: one subscription to the use case serves both outputs.
    rx::Observable<bool> signedIn_;
    rx::Driver<bool> isUserLoggedIn_;
    rx::Driver<bool> showVisitHistory_;
    rx::Driver<AccountOptionList> optionList_;
    std::optional<std::string> appVersion_;
    std::shared_ptr<domain::UpdateAllocationUseCaseType> updateAllocationUseCase_;
    rx::DisposeBag disposeBag_;
};

}  // namespace app

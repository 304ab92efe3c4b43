#pragma once

#include "App/UI/Account/AccountListOptionViewModel.h"

#include "Domain/Entity/UserProfile.h"
#include "Domain/UseCase/UserProfileUseCase.h"

#include "Rx/Observable.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

// The signed-in member's name and membership number, and the row to the profile details.
class AccountProfileViewModelType {
public:
    virtual ~AccountProfileViewModelType() = default;
    virtual std::shared_ptr<AccountListOptionViewModelType> optionViewModel() const = 0;
    virtual rx::Observable<std::optional<std::string>> membershipNumber() = 0;
    virtual void setMembershipNumber(rx::Observable<std::optional<std::string>> membershipNumber) = 0;
    virtual rx::Observable<std::optional<std::string>> memberName() = 0;
    virtual void setMemberName(rx::Observable<std::optional<std::string>> memberName) = 0;
};

class AccountProfileViewModel final : public AccountProfileViewModelType {
public:
    AccountProfileViewModel(std::shared_ptr<domain::UserProfileUseCaseType> useCase, AccountOptionAction action);

    std::shared_ptr<AccountListOptionViewModelType> optionViewModel() const override { return optionViewModel_; }
    // Each built on first read and kept; every subscription reads the profile afresh.
    rx::Observable<std::optional<std::string>> membershipNumber() override;
    void setMembershipNumber(rx::Observable<std::optional<std::string>> membershipNumber) override
    {
        membershipNumber_ = std::move(membershipNumber);
    }
    rx::Observable<std::optional<std::string>> memberName() override;
    void setMemberName(rx::Observable<std::optional<std::string>> memberName) override
    {
        memberName_ = std::move(memberName);
    }

    // Title, forename and surname joined by single spaces, without the spaces and tabs at
    // either end.
    static std::string memberName(const domain::UserProfile& profile);

private:
    std::shared_ptr<AccountListOptionViewModelType> optionViewModel_;
    std::optional<rx::Observable<std::optional<std::string>>> membershipNumber_;
    std::optional<rx::Observable<std::optional<std::string>>> memberName_;
    std::shared_ptr<domain::UserProfileUseCaseType> profileUseCase_;
};

}  // namespace app

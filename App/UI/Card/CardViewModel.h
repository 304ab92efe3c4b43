/*
 * Declares the membership card's view model, which can only be created through make(), so it is
 * always owned by a shared_ptr. The constructor stores the use cases, navigator, scheduler and
 * wallet library. start() then builds the streams and commands that hold a weak reference to the
 * object and fills the optional members that the getters dereference. Both card faces read this
 * one object through their own base types: the front for validity and the wallet, the back for the
 * barcode, and both for the line models and the turn-over command. Subscriptions live in the
 * dispose bag and end with the object.
 */
#pragma once

#include "App/UI/Card/CardNavigator.h"
#include "App/UI/Card/CardViewModelType.h"
#include "App/UI/Card/MembershipPassLibrary.h"

#include "Domain/Services/LoginUseCase.h"
#include "Domain/Services/SignedInStateUseCases.h"
#include "Domain/UseCase/DMCPackageUseCase.h"
#include "Domain/UseCase/UserProfileUseCase.h"

#include "Foundation/Date.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Schedulers/Scheduler.h"
#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Subjects/Variable.h"

#include <functional>
#include <memory>
#include <optional>

namespace app {

// The membership card: which side shows and when it turns over on its own, the lines printed on
// it, whether it is valid and may show its code, and its commands (turn over, close, open the
// page for an expired card, add to the wallet).
class CardViewModel final : public CardViewModelType, public std::enable_shared_from_this<CardViewModel> {
public:
    // The line titles and the expired marker shown on the card faces, plus the turn-over timing
    // value.
    struct Constants {
        static constexpr const char* name = "Member Name";
        static constexpr const char* membershipNumber = "Membership Number";
        static constexpr const char* cardCreationDate = "Digital Card Creation Date";
        static constexpr const char* membershipExpiryDate = "Membership Expiry Date";
        static constexpr const char* expiryDate = "Expiry Date";
        static constexpr const char* expired = "EXPIRED";
        static constexpr double initialSwitchModeDelay = 1.0;
    };

    // `scheduler` runs the automatic turn-over (the main scheduler in the app); `passLibrary`
    // is the wallet asked whether it holds the pass.
    static std::shared_ptr<CardViewModel> make(std::shared_ptr<domain::UserProfileUseCaseType> userProfileUseCase,
                                               std::shared_ptr<domain::LoginUseCaseType> loginUseCase,
                                               std::shared_ptr<domain::DMCPackageUseCaseType> dmcPackageUseCase,
                                               std::shared_ptr<domain::WebViewUseCaseType> webUrlUseCase,
                                               std::shared_ptr<CardNavigatorType> navigator, bool isDismissible,
                                               rx::SchedulerPtr scheduler,
                                               std::shared_ptr<const MembershipPassLibrary> passLibrary);

    // The line models are set once and returned unchanged; each face's line view reads its model
    // only when that view is constructed.
    std::shared_ptr<const DMCInfoViewModelType> memberNameViewModel() const override { return memberNameViewModel_; }
    std::shared_ptr<const DMCInfoViewModelType> memberNumberViewModel() const override { return memberNumberViewModel_; }
    std::shared_ptr<const DMCInfoViewModelType> creationDateViewModel() const override { return creationDateViewModel_; }
    std::shared_ptr<const DMCInfoViewModelType> membershipExpiryViewModel() const override
    {
        return membershipExpiryViewModel_;
    }
    std::shared_ptr<const DMCInfoViewModelType> expiredViewModel() const override { return expiredViewModel_; }

    rx::Observable<DMCMode> initialMode() const override { return initialMode_; }
    // The first subscription starts the automatic turn-over.
    rx::Observable<DMCMode> switchMode() const override { return switchMode_; }
    bool showCloseButton() const override { return showCloseButton_; }

    // These getters dereference optionals that stay empty until start() fills them, so reading one
    // before start() has run is undefined.
    rx::Observable<bool> isDMCValid() override { return *isDMCValid_; }
    rx::Observable<std::optional<std::string>> dmcBarCode() override { return *dmcBarCode_; }

    rx::Action<rx::Unit, rx::Unit> flipAction() override { return *flipAction_; }
    rx::Action<rx::Unit, rx::Unit> closeAction() override { return *closeAction_; }
    rx::Action<rx::Unit, rx::Unit> expiredAction() override { return *expiredAction_; }
    rx::Action<rx::Unit, rx::Unit> willAppearAction() override { return *willAppearAction_; }
    rx::Action<rx::Unit, rx::Unit> addToWalletAction() override { return *addToWalletAction_; }

    // Valid through the whole UTC day of the expiry date, invalid from the next UTC day on.
    static bool isCardValid(foundation::Date expiryDate, foundation::Date now = foundation::Date::now());

private:
    // Private so that make() is the only way to build the object; shared_from_this, which start()
    // needs, works only for an object already owned by a shared_ptr.
    CardViewModel(std::shared_ptr<domain::UserProfileUseCaseType> userProfileUseCase,
                  std::shared_ptr<domain::LoginUseCaseType> loginUseCase,
                  std::shared_ptr<domain::DMCPackageUseCaseType> dmcPackageUseCase,
                  std::shared_ptr<domain::WebViewUseCaseType> webUrlUseCase,
                  std::shared_ptr<CardNavigatorType> navigator, bool isDismissible, rx::SchedulerPtr scheduler,
                  std::shared_ptr<const MembershipPassLibrary> passLibrary);
    // The streams, commands and subscriptions that need the view model's own weak reference.
    void start();
    // Begins the timed turn-over on the scheduler; turnOverStarted_ records that it has begun.
    void startAutomaticTurnOver();
    rx::Observable<rx::Unit> openExpiredPage();
    rx::Observable<rx::Unit> addToWallet();
    void addPassToWallet(const foundation::Data& data);

    // Fixed at construction and never reassigned.
    const std::shared_ptr<domain::UserProfileUseCaseType> profileUseCase_;
    const std::shared_ptr<domain::LoginUseCaseType> loginUseCase_;
    const std::shared_ptr<domain::DMCPackageUseCaseType> dmcPackageUseCase_;
    const std::shared_ptr<domain::WebViewUseCaseType> webUrlUseCase_;
    const std::shared_ptr<CardNavigatorType> navigator_;
    const bool showCloseButton_;
    const rx::SchedulerPtr scheduler_;
    const std::shared_ptr<const MembershipPassLibrary> passLibrary_;

    // The side shown now; it starts on the front (basic).
    rx::Variable<DMCMode> dmcMode_{DMCMode::basic};
    // A publish subject delivers only values sent after a subscriber joins, never an earlier one.
    rx::PublishSubject<bool> willAppear_;
    rx::Observable<DMCMode> initialMode_;
    rx::Observable<DMCMode> switchMode_;

    std::shared_ptr<const DMCInfoViewModelType> memberNameViewModel_;
    std::shared_ptr<const DMCInfoViewModelType> memberNumberViewModel_;
    std::shared_ptr<const DMCInfoViewModelType> creationDateViewModel_;
    std::shared_ptr<const DMCInfoViewModelType> membershipExpiryViewModel_;
    std::shared_ptr<const DMCInfoViewModelType> expiredViewModel_;

    // Held as optionals because they are built in start(), after construction; each getter above
    // dereferences one of them.
    std::optional<rx::Observable<bool>> isDMCValid_;
    std::optional<rx::Observable<std::optional<std::string>>> dmcBarCode_;
    std::optional<rx::Action<rx::Unit, rx::Unit>> flipAction_;
    std::optional<rx::Action<rx::Unit, rx::Unit>> closeAction_;
    std::optional<rx::Action<rx::Unit, rx::Unit>> expiredAction_;
    std::optional<rx::Action<rx::Unit, rx::Unit>> willAppearAction_;
    std::optional<rx::Action<rx::Unit, rx::Unit>> addToWalletAction_;
    // Lets later subscriptions to switchMode() see that the turn-over has already begun.
    bool turnOverStarted_ = false;

    // Disposing the bag when the view model is destroyed ends every subscription that start()
    // made.
    rx::DisposeBag disposeBag_;
};

}  // namespace app

#include "App/UI/Card/CardViewModel.h"

#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/ScreenEvent.h"
#include "App/Shared/Extensions/Localized.h"
#include "App/UI/Card/DMCInfoViewModel.h"

#include "Foundation/Calendar.h"

#include "Rx/Operators/Delay.h"
#include "Rx/Operators/DistinctUntilChanged.h"
#include "Rx/Operators/Do.h"
#include "Rx/Operators/Filter.h"
#include "Rx/Operators/FlatMap.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/Skip.h"
#include "Rx/Operators/Take.h"
#include "Rx/Operators/WithLatestFrom.h"
#include "Rx/Traits/Single.h"

#include <mutex>
#include <optional>
#include <tuple>

namespace app {

using Profile = std::optional<domain::UserProfile>;
using Text = std::optional<std::string>;

namespace {

// The one message of every failure to add the card to the wallet; the error's own text is not shown.
std::string localizedMessage() { return localized("addToWallet.fail.error"); }

// Dates on the card: "5 Mar 2019", in English, in the device's time zone. Made when the first date
// is shown: the card screen is built at launch, and the first reading of the device's time zone
// costs about a millisecond.
class CardDateFormatter {
public:
    std::string string(foundation::Date date) const
    {
        std::call_once(made_, [this] {
            formatter_.emplace("d MMM yyyy",
                               foundation::Region{"en", foundation::Region::current().timeZoneIdentifier});
        });
        return formatter_->string(date);
    }

private:
    mutable std::once_flag made_;
    mutable std::optional<foundation::DateFormatter> formatter_;
};

std::shared_ptr<const DMCInfoViewModelType> row(const char* title, const rx::Observable<Profile>& profile,
                                                std::function<Text(const domain::UserProfile&)> value)
{
    return std::make_shared<DMCInfoViewModel>(title, profile.map([value](const Profile& profile) -> Text {
        return profile ? value(*profile) : std::nullopt;
    }));
}

}  // namespace

std::shared_ptr<CardViewModel> CardViewModel::make(
    std::shared_ptr<domain::UserProfileUseCaseType> userProfileUseCase,
    std::shared_ptr<domain::LoginUseCaseType> loginUseCase,
    std::shared_ptr<domain::DMCPackageUseCaseType> dmcPackageUseCase,
    std::shared_ptr<domain::WebViewUseCaseType> webUrlUseCase, std::shared_ptr<CardNavigatorType> navigator,
    bool isDismissible, rx::SchedulerPtr scheduler, std::shared_ptr<const MembershipPassLibrary> passLibrary)
{
    std::shared_ptr<CardViewModel> viewModel(
        new CardViewModel(std::move(userProfileUseCase), std::move(loginUseCase), std::move(dmcPackageUseCase),
                          std::move(webUrlUseCase), std::move(navigator), isDismissible, std::move(scheduler),
                          std::move(passLibrary)));
    viewModel->bindSignedIn();
    return viewModel;
}

CardViewModel::CardViewModel(std::shared_ptr<domain::UserProfileUseCaseType> userProfileUseCase,
                             std::shared_ptr<domain::LoginUseCaseType> loginUseCase,
                             std::shared_ptr<domain::DMCPackageUseCaseType> dmcPackageUseCase,
                             std::shared_ptr<domain::WebViewUseCaseType> webUrlUseCase,
                             std::shared_ptr<CardNavigatorType> navigator, bool isDismissible,
                             rx::SchedulerPtr scheduler, std::shared_ptr<const MembershipPassLibrary> passLibrary)
    : profileUseCase_(std::move(userProfileUseCase)), loginUseCase_(std::move(loginUseCase)),
      dmcPackageUseCase_(std::move(dmcPackageUseCase)), webUrlUseCase_(std::move(webUrlUseCase)),
      navigator_(std::move(navigator)), showCloseButton_(isDismissible), scheduler_(std::move(scheduler)),
      passLibrary_(std::move(passLibrary)), initialMode_(dmcMode_.asObservable().take(1)),
      // The first assignment after subscribing always arrives, even of the side already shown.
      switchMode_(dmcMode_.asObservable().skip(1).distinctUntilChanged())
{

    const auto profile = profileUseCase_->profile();
    memberNameViewModel_ = row(Constants::name, profile, [](const domain::UserProfile& p) -> Text {
        return p.title() + " " + p.forename() + " " + p.surname();
    });
    memberNumberViewModel_ = row(Constants::membershipNumber, profile,
                                 [](const domain::UserProfile& p) -> Text { return p.membershipNumber(); });
    const auto formatter = std::make_shared<const CardDateFormatter>();
    auto formattedDate = [formatter](const std::optional<foundation::Date>& date) -> Text {
        if (!date)
            return std::nullopt;
        return formatter->string(*date);
    };
    creationDateViewModel_ = row(Constants::cardCreationDate, profile, [formattedDate](const domain::UserProfile& p) {
        return formattedDate(p.membershipCreationDate());
    });
    membershipExpiryViewModel_ = row(Constants::membershipExpiryDate, profile,
                                     [formattedDate](const domain::UserProfile& p) {
                                         return formattedDate(p.membershipExpiryDate());
                                     });
    expiredViewModel_ = std::make_shared<DMCInfoViewModel>(
        Constants::expiryDate, rx::Observable<Text>::just(std::string(Constants::expired)), true);
}

CardViewModel::~CardViewModel() { disposeBag_ = rx::DisposeBag(); }

void CardViewModel::bindSignedIn()
{
    std::weak_ptr<CardViewModel> weakSelf = weak_from_this();
    loginUseCase_->isUserLoggedIn()
        .filter([](bool signedIn) { return !signedIn; })
        .subscribe([weakSelf](bool) {
            if (auto self = weakSelf.lock())
                self->dmcMode_.setValue(DMCMode::basic);
        })
        .disposed(disposeBag_);
}

bool CardViewModel::isCardValid(foundation::Date expiryDate, foundation::Date now)
{
    const foundation::Calendar utc(foundation::Region{"en", "UTC"});
    const auto expiry = utc.dateComponents(expiryDate);
    const auto today = utc.dateComponents(now);
    if (!expiry.year || !expiry.month || !expiry.day || !today.year || !today.month || !today.day)
        return false;
    return std::tie(*expiry.year, *expiry.month, *expiry.day) >= std::tie(*today.year, *today.month, *today.day);
}

rx::Observable<bool> CardViewModel::isDMCValid()
{
    if (!isDMCValid_) {
        std::weak_ptr<CardViewModel> weakSelf = weak_from_this();
        // An appearance before the profile has come is judged when it comes: the service hands
        // the current profile to each subscriber, at once or on a later turn of the main loop.
        const auto profile = profileUseCase_->profile();
        isDMCValid_ = willAppear_.asObservable()
                          .flatMapLatest([profile](bool) { return profile.take(1); })
                          .map([weakSelf](const Profile& profile) {
                              if (!weakSelf.lock() || !profile || !profile->membershipExpiryDate())
                                  return false;
                              return isCardValid(*profile->membershipExpiryDate());
                          });
    }
    return *isDMCValid_;
}

rx::Observable<Text> CardViewModel::dmcBarCode()
{
    if (!dmcBarCode_) {
        std::weak_ptr<CardViewModel> weakSelf = weak_from_this();
        dmcBarCode_ = profileUseCase_->profile().map([weakSelf](const Profile& profile) -> Text {
            if (!weakSelf.lock() || !profile || !profile->dmcBarcode() || !profile->membershipExpiryDate())
                return std::nullopt;
            if (profile->dmcBarcode()->empty() || !isCardValid(*profile->membershipExpiryDate()))
                return std::nullopt;
            return profile->dmcBarcode();
        });
    }
    return *dmcBarCode_;
}

void CardViewModel::bind()
{
    std::weak_ptr<CardViewModel> weakSelf = weak_from_this();
    // At most once: the side current now, turned over a second later when the card was found
    // valid at an appearance by then.
    initialMode_.delay(Constants::initialSwitchModeDelay, scheduler_)
        .withLatestFrom(isDMCValid(), [](DMCMode mode, bool valid) { return std::make_pair(mode, valid); })
        .filter([](const std::pair<DMCMode, bool>& modeAndValidity) { return modeAndValidity.second; })
        .subscribe([weakSelf](const std::pair<DMCMode, bool>& modeAndValidity) {
            if (auto self = weakSelf.lock())
                self->dmcMode_.setValue(app::switchMode(modeAndValidity.first));
        })
        .disposed(disposeBag_);

    isDMCValid()
        .filter([](bool valid) { return !valid; })
        .subscribe([weakSelf](bool) {
            if (auto self = weakSelf.lock())
                self->dmcMode_.setValue(DMCMode::basic);
        })
        .disposed(disposeBag_);
}

rx::Action<rx::Unit, rx::Unit> CardViewModel::command(std::function<void(CardViewModel&)> work)
{
    std::weak_ptr<CardViewModel> weakSelf = weak_from_this();
    return rx::Action<rx::Unit, rx::Unit>([weakSelf, work = std::move(work)](const rx::Unit&) {
        if (auto self = weakSelf.lock())
            work(*self);
        return rx::Observable<rx::Unit>::empty();
    });
}

rx::Action<rx::Unit, rx::Unit> CardViewModel::flipAction()
{
    if (!flipAction_)
        flipAction_ = command([](CardViewModel& self) { self.dmcMode_.setValue(app::switchMode(self.dmcMode_.value())); });
    return *flipAction_;
}

rx::Action<rx::Unit, rx::Unit> CardViewModel::closeAction()
{
    if (!closeAction_)
        closeAction_ = command([](CardViewModel& self) { self.navigator_->closeDMC(); });
    return *closeAction_;
}

rx::Action<rx::Unit, rx::Unit> CardViewModel::willAppearAction()
{
    if (!willAppearAction_)
        willAppearAction_ = command([](CardViewModel& self) { self.willAppear_.onNext(true); });
    return *willAppearAction_;
}

rx::Action<rx::Unit, rx::Unit> CardViewModel::expiredAction()
{
    if (!expiredAction_) {
        std::weak_ptr<CardViewModel> weakSelf = weak_from_this();
        expiredAction_ = rx::Action<rx::Unit, rx::Unit>([weakSelf](const rx::Unit&) {
            auto self = weakSelf.lock();
            if (!self)
                return rx::Observable<rx::Unit>::empty();
            // The page opens even when the screen has gone meanwhile: the request holds the view model.
            return self->webUrlUseCase_->url(domain::URLType::expiredDMC)
                .asObservable()
                .map([self](const foundation::URL& url) {
                    if (const auto screen = ScreenEvent::screenWith(domain::URLType::expiredDMC))
                        trackInAnalytics(ScreenEvent(*screen));
                    self->navigator_->openURL(url);
                    return rx::Unit();
                });
        });
    }
    return *expiredAction_;
}

rx::Action<rx::Unit, rx::Unit> CardViewModel::addToWalletAction()
{
    if (!addToWalletAction_) {
        std::weak_ptr<CardViewModel> weakSelf = weak_from_this();
        addToWalletAction_ = rx::Action<rx::Unit, rx::Unit>([weakSelf](const rx::Unit&) {
            auto self = weakSelf.lock();
            return self ? self->addToWallet() : rx::Observable<rx::Unit>::empty();
        });
    }
    return *addToWalletAction_;
}

rx::Observable<rx::Unit> CardViewModel::addToWallet()
{
    std::weak_ptr<CardViewModel> weakSelf = weak_from_this();
    auto navigator = navigator_;
    return dmcPackageUseCase_->dmcPackage()
        .asObservable()
        .do_({.onNext =
                  [weakSelf, navigator](const foundation::Data& data) {
                      navigator->hideActivityIndicator();
                      if (auto self = weakSelf.lock())
                          self->addPassToWallet(data);
                  },
              .onError =
                  [navigator](std::exception_ptr) {
                      navigator->hideActivityIndicator();
                      navigator->showErrorAlert(localizedMessage());
                  },
              .onSubscribe = [navigator] { navigator->showActivityIndicator(); }})
        .map([](const foundation::Data&) { return rx::Unit(); });
}

void CardViewModel::addPassToWallet(const foundation::Data& data)
{
    const auto pass = MembershipPassLibrary::pass(data);
    if (!pass) {
        navigator_->showErrorAlert(localizedMessage());
        return;
    }
    if (passLibrary_->containsPass(*pass))
        navigator_->openURL(passLibrary_->passURL(*pass));
    else
        navigator_->navigateToAddPass(pass);
    trackInAnalytics(ScreenEvent(ScreenEvent::Screen::addToWallet));
}

}  // namespace app

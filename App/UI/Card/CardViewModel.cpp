/*
 * Drives the membership card screen. dmcMode_ holds the side on show; initialMode_ gives its first
 * value and switchMode_ its later, distinct changes, and the controller renders both. make
 * constructs the object and then calls start, which wires every stream that needs this: validity
 * judged at each appearance, the barcode, the reset to the basic side on sign-out or on an invalid
 * card, and the commands and actions. The member-information rows are built in the constructor
 * from the profile stream. Wallet and expired-page work goes through the navigator, which also
 * shows failures.
 */
#include "App/UI/Card/CardViewModel.h"

#include "App/Analytics/AnalyticsService.h"
#include "App/Analytics/ScreenEvent.h"
#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/ShowingActivityIndicator.h"
#include "App/UI/Card/DMCInfoViewModel.h"

#include "Foundation/Calendar.h"

#include "Rx/Command.h"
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
#include "Rx/Weakly.h"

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
    // call_once builds the formatter on the first call, even when two threads ask at the same
    // moment; every later call reuses it.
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

// The row's value is nullopt whenever there is no profile, and otherwise whatever value returns
// for it.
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
    // The constructor is private, hence the plain new; start then wires the streams, so every view
    // model that make hands out is already started.
    std::shared_ptr<CardViewModel> viewModel(
        new CardViewModel(std::move(userProfileUseCase), std::move(loginUseCase), std::move(dmcPackageUseCase),
                          std::move(webUrlUseCase), std::move(navigator), isDismissible, std::move(scheduler),
                          std::move(passLibrary)));
    viewModel->start();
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
    // The parts are joined by single spaces: title T, forename F and surname S give "T F S".
    memberNameViewModel_ = row(Constants::name, profile, [](const domain::UserProfile& p) -> Text {
        return p.title() + " " + p.forename() + " " + p.surname();
    });
    memberNumberViewModel_ = row(Constants::membershipNumber, profile,
                                 [](const domain::UserProfile& p) -> Text { return p.membershipNumber(); });
    // A single formatter is shared by both date rows, so the device's time zone is read only once.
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

void CardViewModel::start()
{
    // Only sign-outs pass the filter; each one puts the card back on its basic side.
    loginUseCase_->isUserLoggedIn()
        .filter([](bool signedIn) { return !signedIn; })
        .subscribe(rx::weakly(this, [](CardViewModel& self, bool) { self.dmcMode_.setValue(DMCMode::basic); }))
        .disposed(disposeBag_);

    // An appearance before the profile has come is judged when it comes: the service hands the
    // current profile to each subscriber, at once or on a later turn of the main loop.
    const auto profile = profileUseCase_->profile();
    // Each will-appear event takes the next single profile; flatMapLatest drops a wait that is
    // still pending when a newer appearance comes. A missing profile, or a profile without an
    // expiry date, counts as invalid.
    isDMCValid_ = willAppear_.asObservable()
                      .flatMapLatest([profile](bool) { return profile.take(1); })
                      .map(rx::weakly(this, [](CardViewModel&, const Profile& profile) {
                          if (!profile || !profile->membershipExpiryDate())
                              return false;
                          return isCardValid(*profile->membershipExpiryDate());
                      }));
    // A barcode is given only when it is non-empty and the card is still valid today; otherwise
    // the value is nullopt. It is judged each time the profile changes, not at each appearance.
    dmcBarCode_ = profile.map(rx::weakly(this, [](CardViewModel&, const Profile& profile) -> Text {
        if (!profile || !profile->dmcBarcode() || !profile->membershipExpiryDate())
            return std::nullopt;
        if (profile->dmcBarcode()->empty() || !isCardValid(*profile->membershipExpiryDate()))
            return std::nullopt;
        return profile->dmcBarcode();
    }));
    // Watching the sides starts the automatic turn-over, once.
    const auto modeChanges = switchMode_;
    // switchMode_ is replaced by a deferred stream: each subscription first calls
    // startAutomaticTurnOver, which acts only the first time, and then subscribes to the change
    // stream captured before the replacement.
    switchMode_ = rx::Observable<DMCMode>::deferred(rx::weakly(this, [modeChanges](CardViewModel& self) {
        self.startAutomaticTurnOver();
        return modeChanges;
    }));

    // Subscribed here for the whole life of the view model, so any appearance that finds the card
    // invalid sets the basic side, whoever else is watching.
    isDMCValid_->filter([](bool valid) { return !valid; })
        .subscribe(rx::weakly(this, [](CardViewModel& self, bool) { self.dmcMode_.setValue(DMCMode::basic); }))
        .disposed(disposeBag_);

    // Reads the side on show and sets the other one; since the value differs, switchMode_ passes
    // it on.
    flipAction_ = rx::command(
        rx::weakly(this, [](CardViewModel& self) { self.dmcMode_.setValue(app::switchMode(self.dmcMode_.value())); }));
    closeAction_ = rx::command(rx::weakly(this, [](CardViewModel& self) { self.navigator_->closeDMC(); }));
    // Executing this action pushes true into willAppear_, and that is what triggers the validity
    // check.
    willAppearAction_ = rx::command(rx::weakly(this, [](CardViewModel& self) { self.willAppear_.onNext(true); }));
    expiredAction_.emplace(
        rx::weakly(this, [](CardViewModel& self, const rx::Unit&) { return self.openExpiredPage(); }));
    addToWalletAction_.emplace(
        rx::weakly(this, [](CardViewModel& self, const rx::Unit&) { return self.addToWallet(); }));
}

// Compares calendar days in UTC, ignoring the time of day. An expiry on day D checked at any time
// on day D gives equal triples, so the card is valid; on day D+1 today's triple is larger and it
// is not. A date with any missing component counts as invalid.
bool CardViewModel::isCardValid(foundation::Date expiryDate, foundation::Date now)
{
    const foundation::Calendar utc(foundation::Region{"en", "UTC"});
    const auto expiry = utc.dateComponents(expiryDate);
    const auto today = utc.dateComponents(now);
    if (!expiry.year || !expiry.month || !expiry.day || !today.year || !today.month || !today.day)
        return false;
    return std::tie(*expiry.year, *expiry.month, *expiry.day) >= std::tie(*today.year, *today.month, *today.day);
}

// At most once: the side current now, turned over a second later when the card was found valid at
// an appearance by then.
void CardViewModel::startAutomaticTurnOver()
{
    // exchange returns the old flag, so only the first call gets past this line.
    if (std::exchange(turnOverStarted_, true))
        return;
    // initialMode_ yields one value, delayed by initialSwitchModeDelay on scheduler_.
    // withLatestFrom pairs it with the latest validity and drops it if no appearance has been
    // judged yet; only a valid card is then turned to the other side.
    initialMode_.delay(Constants::initialSwitchModeDelay, scheduler_)
        .withLatestFrom(*isDMCValid_, [](DMCMode mode, bool valid) { return std::make_pair(mode, valid); })
        .filter([](const std::pair<DMCMode, bool>& modeAndValidity) { return modeAndValidity.second; })
        .subscribe(rx::weakly(this,
                              [](CardViewModel& self, const std::pair<DMCMode, bool>& modeAndValidity) {
                                  self.dmcMode_.setValue(app::switchMode(modeAndValidity.first));
                              }))
        .disposed(disposeBag_);
}

// The page opens even when the screen has gone meanwhile: the request holds the navigator.
rx::Observable<rx::Unit> CardViewModel::openExpiredPage()
{
    auto navigator = navigator_;
    return webUrlUseCase_->url(domain::URLType::expiredDMC)
        .asObservable()
        .do_({.onNext =
                  [navigator](const foundation::URL& url) {
                      // The screen is tracked only when the URL type maps to a screen event; the
                      // URL is opened either way.
                      if (const auto screen = ScreenEvent::screenWith(domain::URLType::expiredDMC))
                          trackInAnalytics(ScreenEvent(*screen));
                      navigator->openURL(url);
                  }})
        .map([](const foundation::URL&) { return rx::Unit(); });
}

// The indicator goes before the pass is looked at or the failure shown.
rx::Observable<rx::Unit> CardViewModel::addToWallet()
{
    auto navigator = navigator_;
    // onError shows the one failure message; do_ only observes, so the error still reaches the
    // action's subscribers.
    return showingActivityIndicator(dmcPackageUseCase_->dmcPackage().asObservable(), navigator_)
        .do_({.onNext = rx::weakly(
                  this, [](CardViewModel& self, const foundation::Data& data) { self.addPassToWallet(data); }),
              .onError = [navigator](std::exception_ptr) { navigator->showErrorAlert(localizedMessage()); }})
        .map([](const foundation::Data&) { return rx::Unit(); });
}

void CardViewModel::addPassToWallet(const foundation::Data& data)
{
    const auto pass = MembershipPassLibrary::pass(data);
    // Data that does not form a pass shows the failure alert and returns before the tracking
    // below.
    if (!pass) {
        navigator_->showErrorAlert(localizedMessage());
        return;
    }
    // A pass already in the library is opened through its URL; otherwise the add-pass screen is
    // shown. In both cases the add-to-wallet screen is tracked afterwards.
    if (passLibrary_->containsPass(*pass))
        navigator_->openURL(passLibrary_->passURL(*pass));
    else
        navigator_->navigateToAddPass(pass);
    trackInAnalytics(ScreenEvent(ScreenEvent::Screen::addToWallet));
}

}  // namespace app

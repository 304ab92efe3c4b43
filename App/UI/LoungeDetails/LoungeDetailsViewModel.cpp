/*
 * Feeds the lounge screen from the use case. make constructs the model and immediately subscribes
 * to the lounge, airport, terminal and sign-in streams, copying each value into a variable the
 * views read. Each lounge and airport pair also records an analytics event. The picture stream is
 * built on first read. The single command opens the card or sign-in, depending on the flags at the
 * moment it runs.
 */
#include "App/UI/LoungeDetails/LoungeDetailsViewModel.h"

#include "App/Analytics/AnalyticsEvents.h"
#include "App/Analytics/AnalyticsService.h"
#include "App/Shared/UI/Styles/DataAssets.h"

#include "Rx/Command.h"
#include "Rx/Operators/CatchError.h"
#include "Rx/Operators/CombineLatest.h"
#include "Rx/Weakly.h"

namespace app {

std::string loungeSubTitleText(const std::optional<domain::Terminal>& terminal, const domain::Airport& airport)
{
    // Example: the terminal "Terminal 1" at the airport "Central" gives "Terminal 1, Central";
    // with no terminal the result is "Central".
    return terminal ? terminal->name() + ", " + airport.name() : airport.name();
}

std::shared_ptr<LoungeDetailsViewModel> LoungeDetailsViewModel::make(
    std::shared_ptr<domain::FetchLoungeDetailsUseCaseType> useCase, std::shared_ptr<LoungeDetailsNavigatorType> navigator)
{
    std::shared_ptr<LoungeDetailsViewModel> viewModel(new LoungeDetailsViewModel(std::move(useCase), std::move(navigator)));
    // The command is created in start, so only a model from make has a value for
    // openLoginOrDMCAction to dereference.
    viewModel->start();
    return viewModel;
}

LoungeDetailsViewModel::LoungeDetailsViewModel(std::shared_ptr<domain::FetchLoungeDetailsUseCaseType> useCase,
                                               std::shared_ptr<LoungeDetailsNavigatorType> navigator)
    : useCase_(std::move(useCase)), navigator_(std::move(navigator))
{
}

// A read that fails is shown through the navigator; the screen keeps what it shows.
void LoungeDetailsViewModel::start()
{
    // One airport stream feeds both pairings below, so the title and the subtitle combine with the
    // same airport source.
    const auto airport = showingFailure(useCase_->airport(), navigator_);
    // combineLatest emits only once both the lounge and the airport have delivered, then again on
    // each new value of either.
    rx::combineLatest(showingFailure(useCase_->lounge(), navigator_), airport)
        .subscribe(
            rx::weakly(this,
                       [](LoungeDetailsViewModel& self, const std::tuple<domain::Lounge, domain::Airport>& pair) {
                           self.show(std::get<0>(pair), std::get<1>(pair));
                       }))
        .disposed(disposeBag_);
    rx::combineLatest(showingFailure(useCase_->terminal(), navigator_), airport)
        .subscribe(rx::weakly(
            this,
            [](LoungeDetailsViewModel& self, const std::tuple<std::optional<domain::Terminal>, domain::Airport>& pair) {
                self.loungeSubTitleVariable_.setValue(loungeSubTitleText(std::get<0>(pair), std::get<1>(pair)));
            }))
        .disposed(disposeBag_);
    // The use case's sign-in streams are mirrored into variables, so the view controller and
    // openLoginOrDMC can read their current values.
    useCase_->isUserAuthenticated()
        .subscribe(rx::weakly(this, [](LoungeDetailsViewModel& self,
                                       bool authenticated) { self.userIsAuthenticated_.setValue(authenticated); }))
        .disposed(disposeBag_);
    useCase_->userHasDMC()
        .subscribe(
            rx::weakly(this, [](LoungeDetailsViewModel& self, bool hasDMC) { self.userHasDMC_.setValue(hasDMC); }))
        .disposed(disposeBag_);
    // The command reaches this model weakly, so it does not keep the model alive by itself.
    openLoginOrDMCAction_ = rx::command(rx::weakly(this, [](LoungeDetailsViewModel& self) { self.openLoginOrDMC(); }));
}

void LoungeDetailsViewModel::show(const domain::Lounge& lounge, const domain::Airport& airport)
{
    // Every lounge text and the facilities are replaced together from a single lounge value.
    loungeTitleVariable_.setValue(lounge.name());
    openingHoursDescription_.setValue(lounge.openingHours());
    locationDescription_.setValue(lounge.location());
    conditionDescription_.setValue(lounge.conditions());
    additionalInfoDescription_.setValue(lounge.additionalInformation());
    facilities_.setValue(lounge.facilities());
    // The lounge's own airport code: the airport stream is looked up by it.
    trackInAnalytics(LoungeEvent(lounge.name(), lounge.code(), airport.name(), lounge.airportCode()));
}

rx::Observable<foundation::Data> LoungeDetailsViewModel::loungeImage()
{
    if (!loungeImage_) {
        // If the placeholder asset cannot be loaded, an empty Data value stands in for it.
        const auto placeholder = NSDataAsset::VT::loungePlaceholderImageData().value_or(foundation::Data());
        // On failure the picture stream delivers the placeholder instead of an error; the stream
        // is stored, so later reads share it.
        loungeImage_ = useCase_->dataForPrimaryImage().catchErrorJustReturn(placeholder);
    }
    return *loungeImage_;
}

// The flags as they stand at the tap: the card only for a signed-in member who has one.
void LoungeDetailsViewModel::openLoginOrDMC()
{
    if (userIsAuthenticated_.value() && userHasDMC_.value())
        navigator_->navigateToDMC();
    else
        navigator_->navigateToLogin();
}

}  // namespace app

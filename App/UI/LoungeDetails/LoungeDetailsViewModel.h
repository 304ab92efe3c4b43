#pragma once

#include "App/UI/LoungeDetails/LoungeDetailsNavigator.h"
#include "App/UI/LoungeDetails/LoungeDetailsViewModelType.h"

#include "Domain/Entity/Airport.h"
#include "Domain/Entity/Lounge.h"
#include "Domain/Entity/Terminal.h"
#include "Domain/UseCase/FetchLoungeDetailsUseCase.h"

#include "Rx/Disposables/DisposeBag.h"

#include <memory>
#include <optional>

namespace app {

// The lounge's texts, facilities, picture and the member's sign-in flags, set from the use case
// as its streams deliver, and the lounge-view event for every lounge and airport pair.
class LoungeDetailsViewModel final : public LoungeDetailsViewModelType,
                                     public std::enable_shared_from_this<LoungeDetailsViewModel> {
public:
    // The subscriptions start before this returns.
    static std::shared_ptr<LoungeDetailsViewModel> make(std::shared_ptr<domain::FetchLoungeDetailsUseCaseType> useCase,
                                                        std::shared_ptr<LoungeDetailsNavigatorType> navigator);

    rx::Driver<std::string> loungeTitle() const override { return loungeTitleVariable_.asDriver(); }
    rx::Driver<std::string> loungeSubTitle() const override { return loungeSubTitleVariable_.asDriver(); }
    // Built on the first read and kept: the primary picture, or the placeholder when it fails.
    rx::Observable<foundation::Data> loungeImage() override;
    const rx::Variable<std::string>& openingHoursDescription() const override { return openingHoursDescription_; }
    const rx::Variable<std::string>& locationDescription() const override { return locationDescription_; }
    const rx::Variable<std::string>& conditionDescription() const override { return conditionDescription_; }
    const rx::Variable<std::string>& additionalInfoDescription() const override { return additionalInfoDescription_; }
    const rx::Variable<std::vector<domain::LoungeFacility>>& facilities() const override { return facilities_; }
    rx::Action<rx::Unit, rx::Unit> openLoginOrDMCAction() override { return *openLoginOrDMCAction_; }
    const rx::Variable<bool>& userIsAuthenticated() const override { return userIsAuthenticated_; }
    const rx::Variable<bool>& userHasDMC() const override { return userHasDMC_; }

private:
    LoungeDetailsViewModel(std::shared_ptr<domain::FetchLoungeDetailsUseCaseType> useCase,
                           std::shared_ptr<LoungeDetailsNavigatorType> navigator);
    void start();
    void show(const domain::Lounge& lounge, const domain::Airport& airport);
    void openLoginOrDMC();

    rx::Variable<std::string> openingHoursDescription_{""};
    rx::Variable<std::string> locationDescription_{""};
    rx::Variable<std::string> conditionDescription_{""};
    rx::Variable<std::string> additionalInfoDescription_{""};
    rx::Variable<std::vector<domain::LoungeFacility>> facilities_{{}};
    std::optional<rx::Observable<foundation::Data>> loungeImage_;
    rx::Variable<bool> userIsAuthenticated_{false};
    rx::Variable<bool> userHasDMC_{false};
    rx::Variable<std::string> loungeTitleVariable_{""};
    rx::Variable<std::string> loungeSubTitleVariable_{""};
    std::optional<rx::Action<rx::Unit, rx::Unit>> openLoginOrDMCAction_;
    std::shared_ptr<domain::FetchLoungeDetailsUseCaseType> useCase_;
    std::shared_ptr<LoungeDetailsNavigatorType> navigator_;
    rx::DisposeBag disposeBag_;
};

// The line under the lounge's name: "terminal, airport", or the airport alone.
std::string loungeSubTitleText(const std::optional<domain::Terminal>& terminal, const domain::Airport& airport);

}  // namespace app

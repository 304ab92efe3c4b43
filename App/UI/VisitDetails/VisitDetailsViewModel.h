#pragma once

#include "App/Shared/UI/Views/LoungeImageBrowserViewModelType.h"
#include "App/Shared/UI/Views/LoungeTitleViewModelType.h"
#include "App/Shared/UI/Views/TitledParagraphView.h"

#include "Domain/Entity/Visit.h"
#include "Domain/UseCase/UserProfileUseCase.h"
#include "Domain/UseCase/VisitHistoryUseCase.h"

#include "Rx/Traits/SharedSequence.h"

#include <memory>
#include <optional>
#include <string>

namespace app {

using TitledParagraph = std::shared_ptr<const TitledParagraphViewModelType>;

// One past visit: the lounge's picture, name and place, five titled rows and whether the cost
// row shows.
class VisitDetailsViewModelType : public LoungeImageBrowserViewModelType, public LoungeTitleViewModelType {
public:
    virtual rx::Driver<TitledParagraph> referenceNumber() const = 0;
    virtual rx::Driver<TitledParagraph> visitDate() const = 0;
    virtual rx::Driver<TitledParagraph> processedDate() const = 0;
    virtual rx::Driver<TitledParagraph> numberOfPeople() const = 0;
    virtual rx::Driver<TitledParagraph> totalCost() const = 0;
    virtual rx::Driver<bool> showTotalCost() const = 0;
};

// Every output is built on the visit's item stream (the flag on the profile stream) and runs
// while the screen observes it; each read but the picture's builds a new driver. A failed item
// gives "-" values, empty lounge texts and the placeholder picture; dates and amounts are
// written in the device's region.
class VisitDetailsViewModel final : public VisitDetailsViewModelType {
public:
    VisitDetailsViewModel(const domain::Visit& visit, std::shared_ptr<domain::VisitHistoryUseCaseType> visitHistoryUseCase,
                          std::shared_ptr<domain::UserProfileUseCaseType> userProfileUseCase);

    // Made on the first read and kept: the pictures of every item, merged; a failure ends it with
    // the placeholder's bytes (none when the asset is missing). Not moved to the main thread.
    rx::Observable<foundation::Data> loungeImage() override;
    rx::Driver<std::string> loungeTitle() const override;
    // "Terminal, Airport", or the airport alone without a terminal name.
    rx::Driver<std::string> loungeSubTitle() const override;
    rx::Driver<TitledParagraph> referenceNumber() const override;
    rx::Driver<TitledParagraph> visitDate() const override;
    rx::Driver<TitledParagraph> processedDate() const override;
    rx::Driver<TitledParagraph> numberOfPeople() const override;
    // The fee with two fraction digits ("-" when it cannot be written), a space, the currency.
    rx::Driver<TitledParagraph> totalCost() const override;
    // False for a member billed onward, or when the profile fails; nothing while signed out.
    rx::Driver<bool> showTotalCost() const override;

private:
    rx::Driver<TitledParagraph> row(const std::string& titleKey,
                                    std::function<std::string(const domain::VisitHistoryItem&)> value) const;

    std::optional<rx::Observable<foundation::Data>> loungeImage_;
    rx::Observable<domain::VisitHistoryItem> visitHistoryItem_;
    std::shared_ptr<domain::VisitHistoryUseCaseType> visitHistoryUseCase_;
    std::shared_ptr<domain::UserProfileUseCaseType> userProfileUseCase_;
};

}  // namespace app

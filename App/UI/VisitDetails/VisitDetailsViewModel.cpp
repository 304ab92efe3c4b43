#include "App/UI/VisitDetails/VisitDetailsViewModel.h"

#include "App/Shared/Extensions/DateHelpers.h"
#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/DataAssets.h"

#include "Foundation/NumberFormatter.h"

#include "Rx/Operators/CatchError.h"
#include "Rx/Operators/CompactMap.h"
#include "Rx/Operators/FlatMap.h"
#include "Rx/Operators/Map.h"

#include <mutex>

namespace app {

namespace {

const char* const verboseDateFormat = "EEEE d MMMM, yyyy";
const char* const missingValue = "-";

// Decimal style with exactly two fraction digits, in the device's region, shared by every row.
foundation::NumberFormatter decimalCurrency()
{
    static std::mutex mutex;
    static std::optional<foundation::NumberFormatter> formatter;
    const foundation::Region region = foundation::Region::current();
    std::lock_guard lock(mutex);
    if (!formatter || formatter->region() != region)
        formatter.emplace(2, 2, region);
    return *formatter;
}

std::string verboseDate(foundation::Date date) { return deviceDateFormatter(verboseDateFormat).string(date); }

}  // namespace

VisitDetailsViewModel::VisitDetailsViewModel(const domain::Visit& visit,
                                             std::shared_ptr<domain::VisitHistoryUseCaseType> visitHistoryUseCase,
                                             std::shared_ptr<domain::UserProfileUseCaseType> userProfileUseCase)
    : visitHistoryItem_(visitHistoryUseCase->visitHistoryItem(visit)),
      visitHistoryUseCase_(std::move(visitHistoryUseCase)),
      userProfileUseCase_(std::move(userProfileUseCase))
{
}

rx::Observable<foundation::Data> VisitDetailsViewModel::loungeImage()
{
    if (!loungeImage_) {
        const foundation::Data placeholder =
            NSDataAsset::VT::loungePlaceholderImageData().value_or(foundation::Data());
        loungeImage_ = visitHistoryItem_
                           .flatMap([](const domain::VisitHistoryItem& item) { return item.imageData(); })
                           .catchErrorJustReturn(placeholder);
    }
    return *loungeImage_;
}

rx::Driver<std::string> VisitDetailsViewModel::loungeTitle() const
{
    return visitHistoryItem_.map([](const domain::VisitHistoryItem& item) { return item.loungeName(); })
        .asDriverOnErrorJustReturn(std::string());
}

rx::Driver<std::string> VisitDetailsViewModel::loungeSubTitle() const
{
    return visitHistoryItem_
        .map([](const domain::VisitHistoryItem& item) {
            const auto& terminal = item.terminalName();
            if (terminal && !terminal->empty())
                return *terminal + ", " + item.airportName();
            return item.airportName();
        })
        .asDriverOnErrorJustReturn(std::string());
}

rx::Driver<TitledParagraph> VisitDetailsViewModel::row(
    const std::string& titleKey, std::function<std::string(const domain::VisitHistoryItem&)> value) const
{
    auto paragraph = visitHistoryItem_.map(std::move(value)).asDriverOnErrorJustReturn(missingValue);
    return rx::combineLatest(localizedDriver(titleKey), paragraph,
                             [](const std::string& title, const std::string& text) -> TitledParagraph {
                                 return std::make_shared<TitledParagraphViewModel>(title, text);
                             });
}

rx::Driver<TitledParagraph> VisitDetailsViewModel::referenceNumber() const
{
    return row("visitHistory.referenceNumber",
               [](const domain::VisitHistoryItem& item) { return item.visit().visitReference(); });
}

rx::Driver<TitledParagraph> VisitDetailsViewModel::visitDate() const
{
    return row("visitHistory.visitDate",
               [](const domain::VisitHistoryItem& item) { return verboseDate(item.visit().visitDate()); });
}

rx::Driver<TitledParagraph> VisitDetailsViewModel::processedDate() const
{
    return row("visitHistory.processedDate",
               [](const domain::VisitHistoryItem& item) { return verboseDate(item.visit().creationDate()); });
}

rx::Driver<TitledParagraph> VisitDetailsViewModel::numberOfPeople() const
{
    // Plain digits, never grouped.
    return row("visitHistory.numberOfPeople",
               [](const domain::VisitHistoryItem& item) { return std::to_string(item.visit().totalVisitors()); });
}

rx::Driver<TitledParagraph> VisitDetailsViewModel::totalCost() const
{
    return row("visitHistory.totalCost", [](const domain::VisitHistoryItem& item) {
        const auto& visit = item.visit();
        return decimalCurrency().string(visit.memberChargeFee()).value_or(missingValue) + " " +
               visit.memberChargeCurrency();
    });
}

rx::Driver<bool> VisitDetailsViewModel::showTotalCost() const
{
    return userProfileUseCase_->profile()
        .compactMap([](const std::optional<domain::UserProfile>& profile) -> std::optional<bool> {
            if (!profile)
                return std::nullopt;
            return !profile->hasOnwardBilling();
        })
        .asDriverOnErrorJustReturn(false);
}

}  // namespace app

/*
 * Builds the three footer streams once, in the constructor, from the injected inputs: a
 * last-updated text evaluated again on a timer, an info line that joins the charge and validity
 * parts, and a flag that follows whether that line exists. Each localized format arrives as its
 * own stream and is combined with the data it formats, so a change of format renders the text
 * again. The static helpers take optional inputs and give optional text, where nullopt means there
 * is nothing to show.
 */
#include "App/UI/Account/EntitlementsFooterViewModel.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/RelativeTime.h"
#include "App/Shared/Extensions/Text.h"

#include "Foundation/Calendar.h"
#include "Rx/Operators/CombineLatest.h"
#include "Rx/Operators/DistinctUntilChanged.h"
#include "Rx/Operators/Map.h"
#include "Rx/Operators/StartWith.h"
#include "Rx/Operators/Timer.h"
#include "Rx/Operators/WithLatestFrom.h"
#include "Rx/Schedulers/MainScheduler.h"

#include <cstdint>
#include <tuple>

namespace app {

namespace {
using OptionalText = std::optional<std::string>;
}  // namespace

// showInfo_ is derived from info_, so info_ must already be built; the header declares
// lastUpdatedText_, info_ and showInfo_ in that order, and members are initialised in declaration
// order, not in the order written here.
EntitlementsFooterViewModel::EntitlementsFooterViewModel(
    const rx::Observable<std::optional<domain::VisitCharge>>& with,
    const rx::Observable<std::optional<foundation::Date>>& validUntil,
    const rx::Observable<std::optional<foundation::Date>>& lastUpdateDate, rx::SchedulerPtr scheduler)
    : lastUpdatedText_(makeLastUpdatedText(lastUpdateDate, std::move(scheduler))),
      info_(makeInfo(with, validUntil)),
      showInfo_(info_.map([](const OptionalText& line) { return line.has_value(); }).distinctUntilChanged())
{
}

rx::Observable<std::optional<std::string>> EntitlementsFooterViewModel::makeLastUpdatedText(
    const rx::Observable<std::optional<foundation::Date>>& lastUpdateDate, rx::SchedulerPtr scheduler)
{
    // A null scheduler, which is the default argument, falls back to the main scheduler.
    if (!scheduler)
        scheduler = rx::MainScheduler::instance();
    // A tick at subscription, then one a minute: each computes the relative time again.
    const auto ticks = rx::Observable<std::int64_t>::timer(updateInterval, updateInterval, scheduler).startWith(0);
    // combineLatest emits nothing until all three sources have emitted once; startWith(0) makes
    // ticks emit at once, so the text appears as soon as a date and the format are known instead
    // of after the first minute.
    return rx::combineLatest(lastUpdateDate, localizedStream("entitlements.last.updated"), ticks)
        .map([](const std::tuple<std::optional<foundation::Date>, std::string, std::int64_t>& values) -> OptionalText {
            const auto& date = std::get<0>(values);
            if (!date)
                return std::nullopt;
            return std::get<1>(values) + " " + RelativeTime::sinceNow(*date);
        });
}

rx::Observable<std::optional<std::string>> EntitlementsFooterViewModel::makeInfo(
    const rx::Observable<std::optional<domain::VisitCharge>>& with,
    const rx::Observable<std::optional<foundation::Date>>& validUntil)
{
    const auto charge = rx::combineLatest(with, localizedStream("entitlements.footer.visit.charge"))
                            .map([](const std::tuple<std::optional<domain::VisitCharge>, std::string>& values) {
                                return chargeText(std::get<0>(values), std::get<1>(values));
                            });
    const auto validity = rx::combineLatest(validUntil, localizedStream("entitlements.footer.visit.validity"))
                              .map([](const std::tuple<std::optional<foundation::Date>, std::string>& values) {
                                  return validityText(std::get<0>(values), std::get<1>(values));
                              });
    // Only the charge drives the line; a new validity on its own waits for the next charge.
    return charge.withLatestFrom(validity, [](const OptionalText& chargePart, const OptionalText& validityPart) {
        return infoLine(chargePart, validityPart);
    });
}

std::optional<std::string> EntitlementsFooterViewModel::chargeText(const std::optional<domain::VisitCharge>& charge,
                                                                   const std::string& format)
{
    // A charge with any other type code gives no text, the same as no charge at all.
    if (!charge || !hasFixs(charge->typeCode()))
        return std::nullopt;
    return formatted(format, {charge->fee() + " " + charge->currency()});
}

std::optional<std::string> EntitlementsFooterViewModel::validityText(const std::optional<foundation::Date>& validUntil,
                                                                     const std::string& format)
{
    if (!validUntil)
        return std::nullopt;
    // Built on each call; the date is formatted in UTC, so the day shown does not move with the
    // device's time zone, while the month names follow the device's locale.
    const foundation::DateFormatter formatter(
        "dd MMM yyyy", foundation::Region{foundation::Region::current().localeIdentifier, "UTC"});
    return formatted(format, {formatter.string(*validUntil)});
}

std::optional<std::string> EntitlementsFooterViewModel::infoLine(const std::optional<std::string>& chargeText,
                                                                 const std::optional<std::string>& validityText)
{
    // For a charge text X and a validity text Y the line is "X Y"; with no charge it is just Y;
    // with no validity it is "X " with the trailing space kept; with neither it is nullopt, which
    // turns showInfo off.
    const OptionalText chargePart = chargeText ? OptionalText(*chargeText + " ") : std::nullopt;
    if (!validityText)
        return chargePart;
    return chargePart.value_or(std::string()) + *validityText;
}

}  // namespace app

#pragma once

#include "Domain/Entity/Allocation.h"

#include "Foundation/Date.h"
#include "Rx/Observable.h"
#include "Rx/Schedulers/Scheduler.h"

#include <optional>
#include <string>

namespace app {

// The footer under the entitlement cards: when the allocation was last updated, and the line
// with the charge per visit and the validity date.
class EntitlementsFooterViewModelType {
public:
    virtual ~EntitlementsFooterViewModelType() = default;
    // Recomputed at subscription and then every minute; absent while no update date is known.
    virtual rx::Observable<std::optional<std::string>> lastUpdatedText() const = 0;
    virtual rx::Observable<std::optional<std::string>> info() const = 0;
    virtual rx::Observable<bool> showInfo() const = 0;
};

// The outputs are not shared: every subscriber runs its own chain, and its own minute timer.
class EntitlementsFooterViewModel final : public EntitlementsFooterViewModelType {
public:
    static constexpr double updateInterval = 60.0;

    // The timer runs on `scheduler` (the main scheduler in the app).
    EntitlementsFooterViewModel(const rx::Observable<std::optional<domain::VisitCharge>>& with,
                                const rx::Observable<std::optional<foundation::Date>>& validUntil,
                                const rx::Observable<std::optional<foundation::Date>>& lastUpdateDate,
                                rx::SchedulerPtr scheduler = nullptr);

    rx::Observable<std::optional<std::string>> lastUpdatedText() const override { return lastUpdatedText_; }
    rx::Observable<std::optional<std::string>> info() const override { return info_; }
    rx::Observable<bool> showInfo() const override { return showInfo_; }

    // Only a fixed charge is shown in the footer.
    static bool hasFixs(const std::string& typeCode) { return typeCode == "FIXS"; }
    // The charge argument of the footer's format: fee and currency as delivered.
    static std::optional<std::string> chargeText(const std::optional<domain::VisitCharge>& charge,
                                                 const std::string& format);
    // The valid-to day in UTC, in the device's locale.
    static std::optional<std::string> validityText(const std::optional<foundation::Date>& validUntil,
                                                   const std::string& format);
    // The charge part (with its trailing space) followed by the validity text.
    static std::optional<std::string> infoLine(const std::optional<std::string>& chargeText,
                                               const std::optional<std::string>& validityText);

private:
    static rx::Observable<std::optional<std::string>> makeLastUpdatedText(
        const rx::Observable<std::optional<foundation::Date>>& lastUpdateDate, rx::SchedulerPtr scheduler);
    static rx::Observable<std::optional<std::string>> makeInfo(
        const rx::Observable<std::optional<domain::VisitCharge>>& with,
        const rx::Observable<std::optional<foundation::Date>>& validUntil);

    rx::Observable<std::optional<std::string>> lastUpdatedText_;
    rx::Observable<std::optional<std::string>> info_;
    rx::Observable<bool> showInfo_;
};

}  // namespace app

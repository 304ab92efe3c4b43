#pragma once

#include "Domain/Entity/Allocation.h"

#include "Rx/Observable.h"
#include "Rx/Traits/SharedSequence.h"

#include <optional>
#include <string>

namespace app {

// The texts of one entitlement card.
class EntitlementViewModelType {
public:
    virtual ~EntitlementViewModelType() = default;
    // The key of the card's title; the view localises it.
    virtual const std::string& titleKey() const = 0;
    virtual rx::Driver<bool> showInfiniteSign() const = 0;
    // The remaining count inside the circle; empty when unlimited.
    virtual rx::Driver<std::string> remainingValue() const = 0;
    virtual rx::Driver<std::string> remainingTitle() const = 0;
    virtual rx::Driver<std::string> used() const = 0;
    virtual rx::Driver<std::string> pending() const = 0;
    virtual rx::Driver<std::optional<std::string>> guestVisits() const = 0;
};

// Every output comes from one shared subscription to the entitlement, which replays the latest
// one; absent entitlements leave the texts as they are.
class EntitlementViewModel final : public EntitlementViewModelType {
public:
    EntitlementViewModel(const rx::Observable<std::optional<domain::Entitlement>>& with, std::string titleKey,
                         const rx::Observable<std::optional<std::string>>& numberOfGuestVisits =
                             rx::Observable<std::optional<std::string>>::empty());

    const std::string& titleKey() const override { return titleKey_; }
    rx::Driver<bool> showInfiniteSign() const override { return showInfiniteSign_; }
    rx::Driver<std::string> remainingValue() const override { return remainingValue_; }
    rx::Driver<std::string> remainingTitle() const override { return remainingTitle_; }
    rx::Driver<std::string> used() const override { return used_; }
    rx::Driver<std::string> pending() const override { return pending_; }
    rx::Driver<std::optional<std::string>> guestVisits() const override { return guestVisits_; }

private:
    std::string titleKey_;
    // The one subscription to the entitlement that every output rides on.
    rx::Observable<domain::Entitlement> entitlement_;
    rx::Driver<bool> showInfiniteSign_;
    rx::Driver<std::string> remainingValue_;
    rx::Driver<std::string> remainingTitle_;
    rx::Driver<std::string> used_;
    rx::Driver<std::string> pending_;
    rx::Driver<std::optional<std::string>> guestVisits_;
};

}  // namespace app

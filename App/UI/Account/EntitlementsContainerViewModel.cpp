/*
 * Derives the entitlements block's visibility flags, and the models of its two cards and footer,
 * from the allocation stream and the user profile. The member flag and the footer flag are the
 * same stream, true while an allocation is present. The guest flag applies showsGuestEntitlement.
 * With distinctUntilChanged, the view gets a new value only when a flag flips. The card and footer
 * models receive per-field streams, where an absent allocation becomes nullopt.
 */
#include "App/UI/Account/EntitlementsContainerViewModel.h"

#include "Rx/Operators/DistinctUntilChanged.h"
#include "Rx/Operators/Map.h"

namespace app {

namespace {
using OptionalAllocation = std::optional<domain::Allocation>;

// Lifts one field accessor over the optional allocation: no allocation gives nullopt, otherwise
// the field's value wrapped in an optional. Field is the decayed return type, so an accessor
// returning a reference still yields an optional holding its own value.
template <class F>
auto mapAllocation(const rx::Observable<OptionalAllocation>& allocation, F field)
{
    using Field = std::decay_t<decltype(field(std::declval<const domain::Allocation&>()))>;
    return allocation.map([field](const OptionalAllocation& value) -> std::optional<Field> {
        if (!value)
            return std::nullopt;
        return field(*value);
    });
}
}  // namespace

// The entitlement card models drop the nullopt that mapAllocation emits for an absent allocation,
// so a card's texts keep their last values while that card is hidden.
EntitlementsContainerViewModel::EntitlementsContainerViewModel(
    std::shared_ptr<domain::FetchAllocationUseCaseType> fetchAllocationUseCase,
    const std::shared_ptr<domain::UserProfileUseCaseType>& userProfileUseCase, rx::SchedulerPtr footerScheduler)
    : fetchAllocationUseCase_(std::move(fetchAllocationUseCase)),
      allocation_(fetchAllocationUseCase_->allocation()),
      showEntitlements_(userProfileUseCase->profile()
                            .filterNil()
                            .map([](const domain::UserProfile& profile) { return !profile.hasOnwardBilling(); })
                            .asDriverOnErrorJustReturn(false)),
      showMemberEntitlement_(
          allocation_.map([](const OptionalAllocation& value) { return value.has_value(); }).distinctUntilChanged()),
      showGuestEntitlement_(allocation_.map(&showsGuestEntitlement).distinctUntilChanged()),
      showEntitlementsFooter_(showMemberEntitlement_),
      memberEntitlementViewModel_(std::make_shared<EntitlementViewModel>(
          mapAllocation(allocation_, [](const domain::Allocation& value) { return value.memberEntitlement(); }),
          "entitlements.member.title",
          mapAllocation(allocation_, [](const domain::Allocation& value) { return value.freeGuestsPerExperience(); }))),
      guestEntitlementViewModel_(std::make_shared<EntitlementViewModel>(
          mapAllocation(allocation_, [](const domain::Allocation& value) { return value.guestEntitlement(); }),
          "entitlements.guest.title")),
      // The footer shows the member entitlement's charge, never the guests'.
      entitlementsFooterViewModel_(std::make_shared<EntitlementsFooterViewModel>(
          mapAllocation(allocation_,
                        [](const domain::Allocation& value) { return value.memberEntitlement().visitCharge(); }),
          allocation_.map([](const OptionalAllocation& value) -> std::optional<foundation::Date> {
              return value ? value->validToDate() : std::nullopt;
          }),
          mapAllocation(allocation_, [](const domain::Allocation& value) { return value.creationDate(); }),
          std::move(footerScheduler)))
{
}

bool EntitlementsContainerViewModel::showsGuestEntitlement(const std::optional<domain::Allocation>& allocation)
{
    // No allocation hides the guest card, as it does the member card.
    if (!allocation)
        return false;
    const auto& guest = allocation->guestEntitlement();
    // For example, pending 0, used 0 and remaining 3 without a shared allowance shows the card.
    // All three at 0, or any counts with a shared allowance, hide it.
    const bool wanted = guest.pending() > 0 || guest.used() > 0 || guest.remaining() > 0;
    return wanted && !allocation->sharedMemberGuestAllowance();
}

}  // namespace app

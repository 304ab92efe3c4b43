/*
 * Turns a stream of optional entitlements into the display texts of one card: the infinity flag,
 * the remaining count and its caption, the used and pending counts, and a guest-visits line. Each
 * entitlement-derived output maps the same shared entitlement stream. An error in a mapped stream
 * becomes a neutral fallback value: false, an empty string or no line.
 */
#include "App/UI/Account/EntitlementViewModel.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/UI/Account/EntitlementCounts.h"

namespace app {

using Counts = EntitlementCounts;

// Members are initialised in declaration order, and later outputs read earlier ones: every mapping
// reads entitlement_, and remainingTitle_ reads showInfiniteSign_, so those fields must stay
// declared before their readers.
EntitlementViewModel::EntitlementViewModel(const rx::Observable<std::optional<domain::Entitlement>>& with,
                                           std::string titleKey,
                                           const rx::Observable<std::optional<std::string>>& numberOfGuestVisits)
    : titleKey_(std::move(titleKey)),
      entitlement_(with.filterNil().share(1, rx::SubjectLifetimeScope::whileConnected)),
      showInfiniteSign_(
          entitlement_.map([](const domain::Entitlement& value) { return Counts::isInfinite(value.remaining()); })
              .asDriverOnErrorJustReturn(false)),
      remainingValue_(entitlement_
                          .map([](const domain::Entitlement& value) {
                              return Counts::isInfinite(value.remaining()) ? std::string()
                                                                           : Counts::format(value.remaining());
                          })
                          .asDriverOnErrorJustReturn(std::string())),
      remainingTitle_(rx::combineLatest(showInfiniteSign_, localizedDriver("entitlements.visits.remaining"),
                                        localizedDriver("entitlements.visits.remaining.unlimited"))
                          .map([](const std::tuple<bool, std::string, std::string>& values) {
                              // The caption follows the infinity flag, so an unlimited entitlement
                              // shows the unlimited caption over an empty circle value, while a
                              // counted one shows the plain caption.
                              const auto& [unlimited, remaining, unlimitedText] = values;
                              return unlimited ? unlimitedText : remaining;
                          })),
      used_(entitlement_.map([](const domain::Entitlement& value) { return Counts::format(value.used()); })
                .asDriverOnErrorJustReturn(std::string())),
      pending_(entitlement_.map([](const domain::Entitlement& value) { return Counts::format(value.pending()); })
                   .asDriverOnErrorJustReturn(std::string())),
      guestVisits_(rx::combineLatest(numberOfGuestVisits, localizedStream("entitlements.guest.visits"))
                       .map([](const std::tuple<std::optional<std::string>, std::string>& values) {
                           // combineLatest waits until both the count stream and the localised
                           // template have produced a value, so nothing is emitted before the
                           // first guest count arrives.
                           return Counts::guestVisitsLine(std::get<0>(values), std::get<1>(values));
                       })
                       .asDriverOnErrorJustReturn(std::nullopt))
{
}

}  // namespace app

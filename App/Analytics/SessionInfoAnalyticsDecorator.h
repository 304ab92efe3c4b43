#pragma once

#include "App/Analytics/AnalyticsTracker.h"

#include "Domain/Entity/Language.h"
#include "Rx/Observable.h"

#include <memory>
#include <vector>

namespace app {

// Adds the current language and the signed-in flag to every event, then hands it to the
// decorated trackers in list order.
class SessionInfoAnalyticsDecorator final : public AnalyticsTracker,
                                            public std::enable_shared_from_this<SessionInfoAnalyticsDecorator> {
public:
    // Both streams are expected to give each new subscriber their current value at once.
    static std::shared_ptr<SessionInfoAnalyticsDecorator> make(
        std::vector<std::shared_ptr<AnalyticsTracker>> decoratedTrackers, rx::Observable<bool> isLoggedIn,
        rx::Observable<domain::Language> language);

    // Forwards the event once both streams have given a value; nothing when either never does.
    void track(const AnalyticsEvent& event) override;

private:
    SessionInfoAnalyticsDecorator(std::vector<std::shared_ptr<AnalyticsTracker>> decoratedTrackers,
                                  rx::Observable<bool> isLoggedIn, rx::Observable<domain::Language> language);

    std::vector<std::shared_ptr<AnalyticsTracker>> decoratedTrackers_;
    rx::Observable<bool> isLoggedIn_;
    rx::Observable<domain::Language> language_;
};

} // namespace app

/*
 * Holds back each event until both the signed-in flag and the current language are known, then
 * passes a copy that carries both to the wrapped trackers. For every event it subscribes afresh,
 * zipping the two streams and taking the first pair. The event itself is captured as a snapshot of
 * its name and parameters and is wrapped in a local event type for delivery. An error on either
 * stream reaches the empty error handler, and the event is then dropped without notice.
 */
#include "App/Analytics/SessionInfoAnalyticsDecorator.h"

#include "App/Analytics/AnalyticsEvents.h"

#include "Rx/Operators/Take.h"
#include "Rx/Operators/Zip.h"
#include "Rx/Weakly.h"

namespace app {

namespace {

// The event as the trackers receive it: the base's parameters with the session's two.
class EventDecorator final : public AnalyticsEvent {
public:
    EventDecorator(std::string baseName, AnalyticsParams baseParams, domain::Language language, bool isLoggedIn)
        : baseName_(std::move(baseName)), baseParams_(std::move(baseParams)), language_(std::move(language)),
          isLoggedIn_(isLoggedIn)
    {
    }

    std::string name() const override { return baseName_; }
    AnalyticsParams params() const override
    {
        auto params = baseParams_;
        // The session keys are assigned last, so they override any "language_code" or "logged_in"
        // key the base event already had; a true flag gives "logged_in": "logged-in".
        params["language_code"] = language_.code();
        params["logged_in"] = loggedInText(isLoggedIn_);
        return params;
    }

private:
    std::string baseName_;
    AnalyticsParams baseParams_;
    domain::Language language_;
    bool isLoggedIn_;
};

} // namespace

std::shared_ptr<SessionInfoAnalyticsDecorator> SessionInfoAnalyticsDecorator::make(
    std::vector<std::shared_ptr<AnalyticsTracker>> decoratedTrackers, rx::Observable<bool> isLoggedIn,
    rx::Observable<domain::Language> language)
{
    // Built with new because the constructor is private, which std::make_shared cannot reach.
    return std::shared_ptr<SessionInfoAnalyticsDecorator>(new SessionInfoAnalyticsDecorator(
        std::move(decoratedTrackers), std::move(isLoggedIn), std::move(language)));
}

SessionInfoAnalyticsDecorator::SessionInfoAnalyticsDecorator(std::vector<std::shared_ptr<AnalyticsTracker>> decoratedTrackers,
                                                             rx::Observable<bool> isLoggedIn,
                                                             rx::Observable<domain::Language> language)
    : decoratedTrackers_(std::move(decoratedTrackers)), isLoggedIn_(std::move(isLoggedIn)), language_(std::move(language))
{
}

void SessionInfoAnalyticsDecorator::track(const AnalyticsEvent& event)
{
    // Events are immutable values, so a snapshot stands for the event while the pair is awaited.
    auto name = event.name();
    auto params = event.params();
    // Nothing holds or cancels the wait: it ends by itself after the first pair or when a stream ends.
    [[maybe_unused]] const auto wait =
        rx::zip(isLoggedIn_, language_)
            .take(1)
            .subscribe(
                rx::weakly(this,
                           [name = std::move(name), params = std::move(params)](
                               SessionInfoAnalyticsDecorator& self, const std::tuple<bool, domain::Language>& pair) {
                               // The tuple keeps zip's order: element 0 is the flag and element 1
                               // is the language.
                               const EventDecorator decorated(name, params, std::get<1>(pair), std::get<0>(pair));
                               for (const auto& tracker : self.decoratedTrackers_) {
                                   tracker->track(decorated);
                               }
                           }),
                [](std::exception_ptr) {});
}

} // namespace app

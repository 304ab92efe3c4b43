/*
 * Declares the app's concrete analytics events. Each one derives from a base that keeps its
 * parameter map from construction, and each supplies only its own event name. The parameters are
 * filled in by the matching source file, and trackers read them through name() and params() of
 * AnalyticsEvent.
 */
#pragma once

#include "App/Analytics/AnalyticsEvent.h"

#include "Domain/Entity/OfferCategory.h"

namespace app {

// The text reported for a signed-in flag, by the login event and the session decorator.
const char* loggedInText(bool flag);

// A value whose parameters are fixed when it is built.
class StoredParamsEvent : public AnalyticsEvent {
public:
    // Returns a copy, so a tracker may add or remove keys without changing the stored event.
    AnalyticsParams params() const override { return params_; }

protected:
    // Protected, so only the concrete events below build one, each passing its complete map.
    explicit StoredParamsEvent(AnalyticsParams params) : params_(std::move(params)) {}

private:
    AnalyticsParams params_;
};

class LoggedInEvent final : public StoredParamsEvent {
public:
    explicit LoggedInEvent(bool successful);
    std::string name() const override { return "login"; }
};

class SearchEvent final : public StoredParamsEvent {
public:
    explicit SearchEvent(const std::string& searchPhrase);
    std::string name() const override { return "search"; }
};

class LoungeEvent final : public StoredParamsEvent {
public:
    LoungeEvent(const std::string& loungeName, const std::string& loungeCode,
                const std::string& airportName, const std::string& airportCode);
    std::string name() const override { return name_; }

private:
    std::string name_ = "lounge_view";
};

class GenerateCodeEvent final : public StoredParamsEvent {
public:
    GenerateCodeEvent(const std::string& merchantName, const std::string& offerDescription,
                      domain::OfferCategory offerCategory);
    std::string name() const override { return "generate_code"; }
};

class LogoutEvent final : public StoredParamsEvent {
public:
    // Has no parameters of its own, but trackers may still add theirs, such as the decorator's
    // session keys.
    LogoutEvent() : StoredParamsEvent({}) {}
    std::string name() const override { return "logout"; }
};

} // namespace app

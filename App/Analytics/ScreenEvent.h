#pragma once

#include "App/Analytics/AnalyticsEvent.h"

#include "Domain/Services/LanguageServices.h"

#include <optional>
#include <string_view>

namespace app {

class ScreenEvent final : public AnalyticsEvent {
public:
    // The tracked screens; the numbers are the case numbers a screen hashes by.
    enum class Screen {
        home = 0,
        search,
        terminalList,
        loungeAndOfferList,
        loungeList,
        offerList,
        loungeDetails,
        offerDetails,
        offerCode,
        dmc,
        addToWallet,
        expiredDMC,
        expiredDMCLink,
        faq,
        contactUs,
        signIn,
        account,
        languageSettings,
        termsOfUse,
        conditionsOfUse,
        privacyPolicy,
        forgotLoginDetials,
        register_, // "register" is a C++ keyword
        join,
        profileDetails,
        expiredCard,
        expiredCardLink,
        visitHistoryList,
        visitedLoungeDetails,
    };
    static constexpr int screenCount = 29;

    // The name reported as "screen_name".
    static std::string_view name(Screen screen);
    // The screen reported for a web page, or none.
    static std::optional<Screen> screenWith(domain::URLType urlType);

    explicit ScreenEvent(Screen screen);
    std::string name() const override { return "screenView"; }
    AnalyticsParams params() const override { return params_; }

private:
    AnalyticsParams params_;
};

} // namespace app

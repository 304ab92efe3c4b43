/*
 * Scene is a closed set of navigation destinations, held in a std::variant of small case structs,
 * one per destination, each carrying only what that screen needs. The constructor is private, so
 * scenes come only from the static factories. Callers read a scene either by visiting value() or
 * by asking as<Case>() for one case. The scene describer has a branch for every case and fails the
 * build at its static_assert when one is missing, so a new case needs a branch there too.
 */
#pragma once

#include "App/UI/Navigator/MembershipPass.h"
#include "App/UI/Navigator/WebViewConfigs.h"

#include "Domain/Entity/Airport.h"
#include "Domain/Entity/EitherAirportOrTerminal.h"
#include "Domain/Entity/Language.h"
#include "Domain/Entity/Lounge.h"
#include "Domain/Entity/Offer.h"
#include "Domain/Entity/OfferCategory.h"
#include "Domain/Entity/OfferCode.h"
#include "Domain/Entity/OutletOffer.h"
#include "Domain/UseCase/VisitHistoryItem.h"

#include <exception>
#include <memory>
#include <string>
#include <variant>

namespace app {

// A destination, with the data its screen needs. Features describe where they want to go with a
// scene and hand it to the application navigator, which consumes it in one navigate call.
class Scene {
public:
    // error may be null; the describer then reports it as unknown, and it reads a message only
    // from a SceneError.
    struct Error {
        std::exception_ptr error;
        bool isFatal = false;
    };
    struct TerminalsList {
        domain::Airport airport;
    };
    struct LoungesAndOffers {
        domain::EitherAirportOrTerminal teriminalOrAirport;
    };
    struct LoungeDetails {
        domain::Lounge lounge;
    };
    struct LoungesList {
        domain::EitherAirportOrTerminal terminalOrAirport;
    };
    // Holds the same three values that OfferCodeNavigator's constructor takes.
    struct OfferCode {
        domain::OfferCode offerCode;
        domain::Offer offer;
        std::string merchantName;
    };
    struct OfferDetails {
        domain::OutletOffer outletOffer;
    };
    // The selectors take category from the first offer of the place.
    struct OffersList {
        domain::EitherAirportOrTerminal terminalOrAirport;
        domain::OfferCategory category;
    };
    struct Login {
        bool isSessionExpired = false;
    };
    struct WebView {
        WebViewConfigs configs;
    };
    struct DMC {
        bool modally = false;
    };
    struct VisitDetails {
        domain::VisitHistoryItem visitHistoryItem;
    };
    // The pass is shared and const, so the scene and the add-pass screen can hold one pass between
    // them.
    struct AddMembershipPass {
        std::shared_ptr<const MembershipPass> pass;
    };
    struct FAQCategories {
        domain::FAQCategory category;
    };
    // Cases without data still need distinct types so that std::variant can tell them apart.
    struct Diagnostics {};
    struct InitialDataSyncError {};
    struct Search {};
    struct LanguageSettings {};
    struct VisitHistory {};
    struct ProfileDetails {};

    using Value = std::variant<Error, TerminalsList, LoungesAndOffers, LoungeDetails, LoungesList, OfferCode,
                               OfferDetails, OffersList, Login, WebView, DMC, VisitDetails, AddMembershipPass,
                               FAQCategories, Diagnostics, InitialDataSyncError, Search, LanguageSettings, VisitHistory,
                               ProfileDetails>;

    // isFatal has no default here, so each caller states it; the selectors pass false.
    static Scene error(std::exception_ptr error, bool isFatal) { return Scene(Error{std::move(error), isFatal}); }
    static Scene terminalsList(domain::Airport airport) { return Scene(TerminalsList{std::move(airport)}); }
    static Scene loungesAndOffers(domain::EitherAirportOrTerminal teriminalOrAirport)
    {
        return Scene(LoungesAndOffers{std::move(teriminalOrAirport)});
    }
    static Scene loungeDetails(domain::Lounge lounge) { return Scene(LoungeDetails{std::move(lounge)}); }
    static Scene loungesList(domain::EitherAirportOrTerminal terminalOrAirport)
    {
        return Scene(LoungesList{std::move(terminalOrAirport)});
    }
    static Scene offerCode(domain::OfferCode offerCode, domain::Offer offer, std::string merchantName)
    {
        return Scene(OfferCode{std::move(offerCode), std::move(offer), std::move(merchantName)});
    }
    static Scene offerDetails(domain::OutletOffer outletOffer) { return Scene(OfferDetails{std::move(outletOffer)}); }
    static Scene offersList(domain::EitherAirportOrTerminal terminalOrAirport, domain::OfferCategory category)
    {
        return Scene(OffersList{std::move(terminalOrAirport), category});
    }
    static Scene login(bool isSessionExpired) { return Scene(Login{isSessionExpired}); }
    static Scene webView(WebViewConfigs configs) { return Scene(WebView{std::move(configs)}); }
    static Scene dmc(bool modally) { return Scene(DMC{modally}); }
    static Scene visitDetails(domain::VisitHistoryItem visitHistoryItem)
    {
        return Scene(VisitDetails{std::move(visitHistoryItem)});
    }
    static Scene addMembershipPass(std::shared_ptr<const MembershipPass> pass)
    {
        return Scene(AddMembershipPass{std::move(pass)});
    }
    static Scene faqCategories(domain::FAQCategory category) { return Scene(FAQCategories{std::move(category)}); }
    static Scene diagnostics() { return Scene(Diagnostics{}); }
    static Scene initialDataSyncError() { return Scene(InitialDataSyncError{}); }
    static Scene search() { return Scene(Search{}); }
    static Scene languageSettings() { return Scene(LanguageSettings{}); }
    static Scene visitHistory() { return Scene(VisitHistory{}); }
    static Scene profileDetails() { return Scene(ProfileDetails{}); }

    // To handle every case, visit this with std::visit, as describe does.
    const Value& value() const { return value_; }
    // The case's payload, or null for another case.
    template <class Case>
    const Case* as() const
    {
        // The pointer points into this scene and is valid only while the scene lives; for example,
        // as<Scene::Login>() on a search scene gives null.
        return std::get_if<Case>(&value_);
    }

private:
    // Private, so the factories are the only way to build a scene from outside the class.
    explicit Scene(Value value) : value_(std::move(value)) {}

    Value value_;
};

}  // namespace app

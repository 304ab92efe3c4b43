/*
 * Tests the offer-code use case. A stored code for the link's offer is reused while it is younger
 * than a day. Otherwise a token is taken, the outlet number and offer type are encoded with it,
 * and the result is stored. The rig's fake store dates each stored code by storeAges, which lets a
 * test make a new code look already expired. The table test checks delivered codes, the error
 * kind, and token and store counts per case. The later tests destroy the use case mid-flow to
 * check that pending steps then fail.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "Domain/Tests/Recorder.h"
#include "Domain/Tests/UseCase/MemberFixtures.h"
#include "Domain/UseCase/OfferCodeUseCase.h"
#include "Rx/Rx.h"

namespace domain {
namespace {

using test::errorAs;
using test::record;
using ErrorCase = OfferCodeUseCase::ErrorCase;
using Strings = std::vector<std::string>;

// The encoder is given this alphabet for both of its arguments.
const std::string digits = "0123456789";
// What the encoder writes for outlet number 305, offer type 2 and token 4711.
const std::string encoded = "054792143515206";

// An error the use case does not know; tests use it for a missing stored code and for a failing
// token or store.
std::exception_ptr storeFailure() { return std::make_exception_ptr(std::runtime_error("store failed")); }

// Only the offer type varies; the offer identifier is always O1.
Offer offerOfType(std::string type) {
    return Offer("O1", "Title", "Description", {}, std::move(type), {}, "", 0, OfferCategory::retail, {}, {}, true);
}

// The second argument is what the table calls the outlet number, the value that gets encoded.
Outlet outletNumbered(std::string offerOutletId) {
    return Outlet("S1", std::move(offerOutletId), "Shop", std::nullopt, "LHR", "", "", "");
}

// The look-up goes by the link's offer, a new code is stored with the offer's identifier and
// the link's outlet: the identifiers differ here so that a mix-up shows.
const OutletOffer link("OUT-7", "O1-link", true);

struct OfferCodeRig : test::ServicesRig {
    OfferCodeRig() {
        auto& codes = *services->offerCode;
        // Token 4711 by default, so a stored call ends in 4711.
        codes.onNextOfferToken = [] { return rx::Observable<OfferToken>::just(OfferToken(4711, "device", false)); };
        codes.onStoreOfferCode = [this](const std::string& code, const std::string& offerID,
                                        const std::string& outletID, std::int64_t tokenID) {
            // With no ages left, every store fails.
            if (storeAges.empty()) return rx::Observable<OfferCode>::error(storeFailure());
            const auto age = storeAges.front();
            // Ages are used front first and the last one stays, so it repeats: {86400, 0} gives
            // 86400, then 0 for every later store.
            if (storeAges.size() > 1) storeAges.erase(storeAges.begin());
            return rx::Observable<OfferCode>::just(codeAged(age, code, offerID, outletID, tokenID));
        };
    }

    OfferCode codeAged(foundation::TimeInterval age, std::string code = "STORED", std::string offerID = "O1",
                       std::string outletID = "OUT-7", std::int64_t tokenID = 1) const {
        // The code's date is now minus the age, so a negative age dates it in the future.
        return OfferCode(std::move(code), clock->now() - age, true, std::move(offerID), std::move(outletID), tokenID);
    }

    std::shared_ptr<OfferCodeUseCase> makeUseCase() const {
        // Shared so that tests can destroy the use case while its streams are still pending.
        return std::make_shared<OfferCodeUseCase>(services->offerCode, services->offers,
                                                  std::make_shared<Encoder>(digits, digits));
    }

    // Ages, in seconds, of the codes the store returns, one per store; the last one repeats.
    // None: the store fails.
    std::vector<foundation::TimeInterval> storeAges{0};
};

TEST(OfferCodeUseCaseTests, RedemptionOutcomes) {
    struct Case {
        std::string name;
        // The stored-code look-up, given the rig.
        std::function<rx::Observable<OfferCode>(const OfferCodeRig&)> stored;
        bool tokenFails = false;
        std::string outletNumber = "305";
        std::string offerType = "2";
        // By default one store, with a fresh code.
        std::vector<foundation::TimeInterval> storeAges{0};
        // Expected:
        Strings delivered{};
        std::optional<ErrorCase> error{};
        bool otherError = false;
        std::size_t tokensTaken = 0;
        std::size_t stored_ = 0;
    };
    const auto storedAged = [](foundation::TimeInterval age) {
        return [age](const OfferCodeRig& rig) { return rx::Observable<OfferCode>::just(rig.codeAged(age)); };
    };
    const auto noStoredCode = [](const OfferCodeRig&) { return rx::Observable<OfferCode>::error(storeFailure()); };

    // 86399 seconds is reused and 86400 is not, so a stored code counts only while strictly
    // younger than a day. A code from the future also counts.
    const std::vector<Case> cases{
        {.name = "stored code younger than a day", .stored = storedAged(86399), .delivered = {"STORED"}},
        {.name = "stored code from the future", .stored = storedAged(-600), .delivered = {"STORED"}},
        {.name = "stored code exactly a day old",
         .stored = storedAged(86400),
         .delivered = {encoded},
         .tokensTaken = 1,
         .stored_ = 1},
        {.name = "no stored code", .stored = noStoredCode, .delivered = {encoded}, .tokensTaken = 1, .stored_ = 1},
        {.name = "new code already a day old by the store's date",
         .stored = noStoredCode,
         .storeAges = {86400, 0},
         .delivered = {encoded},
         .tokensTaken = 2,
         .stored_ = 2},
        {.name = "new code old by the store's date every time: no third attempt",
         .stored = noStoredCode,
         .storeAges = {86400},
         .delivered = {encoded},
         .tokensTaken = 2,
         .stored_ = 2},
        {.name = "look-up ends without a code",
         .stored = [](const OfferCodeRig&) { return rx::Observable<OfferCode>::empty(); }},
        {.name = "stored code, then a failed look-up",
         .stored = [](const OfferCodeRig& rig) {
             // The young code is delivered, then the look-up's failure leads to a new code, as
             // when nothing is stored.
             return rx::Observable<OfferCode>::just(rig.codeAged(10)).concat(
                 rx::Observable<OfferCode>::error(storeFailure()));
         },
         .delivered = {"STORED", encoded},
         .tokensTaken = 1,
         .stored_ = 1},
        {.name = "no token", .stored = noStoredCode, .tokenFails = true, .error = ErrorCase::offerCodeExpired,
         .tokensTaken = 1},
        {.name = "encoder throws",
         .stored = noStoredCode,
         .outletNumber = "-305",
         .error = ErrorCase::offerEncodingFailed,
         .tokensTaken = 1},
        {.name = "offer type that is no number gives no code",
         .stored = noStoredCode,
         .offerType = "x",
         .error = ErrorCase::offerEncodingFailed,
         .tokensTaken = 1},
        {.name = "outlet number that is no number gives no code",
         .stored = noStoredCode,
         .outletNumber = "3a5",
         .error = ErrorCase::offerEncodingFailed,
         .tokensTaken = 1},
        {.name = "store fails", .stored = noStoredCode, .storeAges = {}, .otherError = true, .tokensTaken = 1,
         .stored_ = 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OfferCodeRig rig;
        rig.storeAges = c.storeAges;
        rig.services->offerCode->onOfferCode = [&](const std::string&) { return c.stored(rig); };
        if (c.tokenFails) {
            rig.services->offerCode->onNextOfferToken = [] { return rx::Observable<OfferToken>::error(storeFailure()); };
        }
        const auto useCase = rig.makeUseCase();

        const auto result = record(useCase->offerCode(offerOfType(c.offerType), outletNumbered(c.outletNumber), link));

        Strings delivered{};
        for (const auto& code : result->elements) delivered.push_back(code.code());
        EXPECT_EQ(delivered, c.delivered);
        const auto error = errorAs<OfferCodeUseCase::Error>(result->error);
        EXPECT_EQ(error ? std::optional(error->errorCase()) : std::nullopt, c.error);
        // Any error that is not the use case's own must be the expected foreign one, and a stream
        // completes only when it has no error.
        EXPECT_EQ(result->error && !error, c.otherError);
        EXPECT_EQ(!result->error, result->completed);
        EXPECT_EQ(rig.count("offerCode.nextOfferToken"), c.tokensTaken);
        EXPECT_EQ(rig.services->log->callsStartingWith("offerCode.storeOfferCode").size(), c.stored_);
        // The look-up always goes by the link's offer O1-link, once per redemption.
        EXPECT_EQ(rig.services->log->callsStartingWith("offerCode.offerCode"), Strings{"offerCode.offerCode(O1-link)"});
    }
}

TEST(OfferCodeUseCaseTests, ANewCodeIsStoredWithTheOffersIdentifierTheLinksOutletAndTheToken) {
    OfferCodeRig rig;
    rig.services->offerCode->onOfferCode = [](const std::string&) {
        return rx::Observable<OfferCode>::error(storeFailure());
    };
    const auto result = record(rig.makeUseCase()->offerCode(offerOfType("2"), outletNumbered("305"), link));
    EXPECT_EQ(rig.services->log->callsStartingWith("offerCode.storeOfferCode"),
              Strings{"offerCode.storeOfferCode(" + encoded + ",O1,OUT-7,4711)"});
    ASSERT_EQ(result->elements.size(), 1u);
    // The store's returned code is delivered as it is.
    EXPECT_EQ(result->elements[0], rig.codeAged(0, encoded, "O1", "OUT-7", 4711)) << "the store's code, unchanged";
}

TEST(OfferCodeUseCaseTests, StepsAfterTheUseCaseIsGoneFail) {
    struct Case {
        std::string name;
        bool storedCodeArrives;
        ErrorCase error;
    };
    // Destroying the use case before a look-up fails gives offerCodeMissing; destroying it before
    // a stored code is checked gives offerCodeExpired. Neither takes a token.
    for (const auto& c : {Case{"failed look-up", false, ErrorCase::offerCodeMissing},
                          Case{"stored code to check", true, ErrorCase::offerCodeExpired}}) {
        SCOPED_TRACE(c.name);
        OfferCodeRig rig;
        rx::PublishSubject<OfferCode> lookUp;
        rig.services->offerCode->onOfferCode = [&](const std::string&) { return lookUp.asObservable(); };
        auto useCase = rig.makeUseCase();
        const auto result = record(useCase->offerCode(offerOfType("2"), outletNumbered("305"), link));

        // Destroyed while the look-up is pending; the recording still listens.
        useCase.reset();
        if (c.storedCodeArrives) {
            lookUp.onNext(rig.codeAged(0));
        } else {
            lookUp.onError(storeFailure());
        }
        const auto error = errorAs<OfferCodeUseCase::Error>(result->error);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->errorCase(), c.error);
        EXPECT_EQ(rig.count("offerCode.nextOfferToken"), 0u);
    }
}

TEST(OfferCodeUseCaseTests, ATokenArrivingAfterTheUseCaseIsGoneIsNotSpent) {
    OfferCodeRig rig;
    rig.services->offerCode->onOfferCode = [](const std::string&) {
        return rx::Observable<OfferCode>::error(storeFailure());
    };
    rx::PublishSubject<OfferToken> token;
    rig.services->offerCode->onNextOfferToken = [&] { return token.asObservable(); };
    auto useCase = rig.makeUseCase();
    const auto result = record(useCase->offerCode(offerOfType("2"), outletNumbered("305"), link));

    useCase.reset();
    // The token arrives after the use case is destroyed, so encoding fails with
    // offerEncodingFailed and nothing is stored.
    token.onNext(OfferToken(4711, "device", false));
    const auto error = errorAs<OfferCodeUseCase::Error>(result->error);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->errorCase(), ErrorCase::offerEncodingFailed);
    EXPECT_EQ(rig.services->log->callsStartingWith("offerCode.storeOfferCode").size(), 0u);
}

}  // namespace
}  // namespace domain

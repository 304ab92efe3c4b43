#include <gtest/gtest.h>

#include "Domain/Tests/Recorder.h"
#include "Domain/Tests/UseCase/Builders.h"
#include "Domain/UseCase/FetchLoungesForAirportOrTerminalUseCase.h"

namespace domain {
namespace {

using test::airport;
using test::lounge;
using test::loungeImage;
using test::terminal;
using Strings = std::vector<std::string>;
using LoungesUseCase = FetchLoungesForAirportOrTerminalUseCase;

struct LoungesRig {
    LoungesRig() {
        services->airports->onAirport = [](const std::string& code) {
            // The service's reading differs from the place's airport in a flag.
            return rx::Observable<Airport>::just(Airport(code, "Fetched", "City", "Country", false, false));
        };
        services->airports->onLoungesAtAirport = [](const Airport&) {
            return rx::Observable<std::vector<Lounge>>::just({lounge("L2"), lounge("L1")});
        };
        services->airports->onLoungesInTerminal = [](const Terminal& t) {
            return rx::Observable<std::vector<Lounge>>::just({lounge("L9", "LHR", t.code())});
        };
        test::answerBytesWithTheAddress(*services->images);
    }

    std::shared_ptr<testing::FakeServicesProvider> services = std::make_shared<testing::FakeServicesProvider>();
};

std::string loungeCodes(const std::vector<Lounge>& lounges) {
    return test::codes(lounges, [](const Lounge& l) { return l.code(); });
}

TEST(FetchLoungesForAirportOrTerminalUseCaseTests, AirportPlaceFetchesTheAirportByCodeAndAllItsLounges) {
    LoungesRig rig;
    const LoungesUseCase useCase(EitherAirportOrTerminal::airport(airport("LHR")), rig.services);
    EXPECT_EQ(rig.services->log->calls(), (Strings{"airports.airport(LHR)", "airports.loungesAtAirport(LHR)"}));

    const auto fetched = test::record(useCase.airport());
    ASSERT_EQ(fetched->elements.size(), 1u);
    EXPECT_EQ(fetched->elements[0].name(), "Fetched");
    EXPECT_FALSE(fetched->elements[0].hasOfferBenefits());
    const auto terminalRecording = test::record(useCase.terminal());
    EXPECT_EQ(terminalRecording->elements, std::vector<std::optional<Terminal>>{std::nullopt});
    EXPECT_TRUE(terminalRecording->completed);
    const auto lounges = test::record(useCase.lounges());
    ASSERT_EQ(lounges->elements.size(), 1u);
    EXPECT_EQ(loungeCodes(lounges->elements[0]), "L2,L1");

    // The requests were made once; subscribing again asks for nothing new of the use case.
    const auto again = test::record(useCase.lounges());
    EXPECT_EQ(rig.services->log->calls().size(), 2u);
}

TEST(FetchLoungesForAirportOrTerminalUseCaseTests, TerminalPlaceFetchesItsAirportByTheTerminalsAirportCode) {
    LoungesRig rig;
    const LoungesUseCase useCase(EitherAirportOrTerminal::terminal(terminal("T5", "LGW")), rig.services);
    EXPECT_EQ(rig.services->log->calls(), (Strings{"airports.airport(LGW)", "airports.loungesInTerminal(T5)"}));
    const auto terminalRecording = test::record(useCase.terminal());
    EXPECT_EQ(terminalRecording->elements, std::vector<std::optional<Terminal>>{terminal("T5", "LGW")});
    const auto lounges = test::record(useCase.lounges());
    ASSERT_EQ(lounges->elements.size(), 1u);
    EXPECT_EQ(loungeCodes(lounges->elements[0]), "L9");
}

TEST(FetchLoungesForAirportOrTerminalUseCaseTests, PrimaryPictureIsTheFirstListedWithAnAddress) {
    struct PictureCase {
        std::string name;
        std::vector<Image> pictures;
        std::vector<std::string> expectedBytes;
        bool fails;
    };
    const std::vector<PictureCase> cases = {
        {"first with an address, whatever the sort order",
         {loungeImage(""), loungeImage("https://img.test/b", 5), loungeImage("https://img.test/c", 1)},
         {"https://img.test/b"},
         false},
        {"empty list", {}, {}, true},
        {"no picture has an address", {loungeImage(""), loungeImage("")}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoungesRig rig;
        rig.services->airports->onLoungeImages = [&](const std::string&) {
            return rx::Observable<std::vector<Image>>::just(c.pictures);
        };
        const LoungesUseCase useCase(EitherAirportOrTerminal::airport(airport("LHR")), rig.services);
        const auto bytes = test::record(useCase.dataForPrimaryImage("L1"));
        std::vector<std::string> texts;
        for (const auto& data : bytes->elements) texts.push_back(data.toString());
        EXPECT_EQ(texts, c.expectedBytes);
        EXPECT_EQ(test::errorAs<LoungesUseCase::Error>(bytes->error).has_value(), c.fails);
        EXPECT_EQ(rig.services->log->count("airports.loungeImages(L1)"), 1u);
        EXPECT_EQ(rig.services->log->callsStartingWith("images.data").size(), c.expectedBytes.size());
    }
}

// Each list of pictures starts its own byte request; a later one neither cancels an earlier one
// nor saves the stream when it has no picture.
TEST(FetchLoungesForAirportOrTerminalUseCaseTests, EveryListOfPicturesGetsItsOwnRequest) {
    LoungesRig rig;
    rx::TestScheduler scheduler;
    using Pictures = std::vector<Image>;
    rig.services->airports->onLoungeImages = [&](const std::string&) {
        return scheduler.createColdObservable<Pictures>({rx::next(10, Pictures{loungeImage("https://img.test/a")}),
                                                         rx::next(20, Pictures{loungeImage("https://img.test/b")}),
                                                         rx::next(50, Pictures{})});
    };
    rig.services->images->onData = [&](const foundation::URL& address) {
        const rx::TestTime delay = address.absoluteString() == "https://img.test/a" ? 30 : 5;
        return scheduler.createColdObservable<foundation::Data>(
            {rx::next(delay, foundation::Data::fromString(address.absoluteString()))});
    };
    const LoungesUseCase useCase(EitherAirportOrTerminal::airport(airport("LHR")), rig.services);
    const auto observer = scheduler.start([&] { return useCase.dataForPrimaryImage("L1"); });
    const auto lines = test::timeline<foundation::Data>(observer->events(),
                                                        [](const foundation::Data& data) { return data.toString(); });
    EXPECT_EQ(lines, (Strings{"225 next(https://img.test/b)", "240 next(https://img.test/a)", "250 error"}));
}

TEST(EitherAirportOrTerminalTests, EqualWhenSameCaseWithEqualPayload) {
    const Airport heathrow = airport("LHR");
    Airport withoutLounges = heathrow;
    withoutLounges.setHasLoungeBenefits(false);
    struct EqualityCase {
        std::string name;
        EitherAirportOrTerminal a;
        EitherAirportOrTerminal b;
        bool equal;
    };
    const std::vector<EqualityCase> cases = {
        {"same airport", EitherAirportOrTerminal::airport(heathrow), EitherAirportOrTerminal::airport(heathrow), true},
        {"airports differing in a flag", EitherAirportOrTerminal::airport(heathrow),
         EitherAirportOrTerminal::airport(withoutLounges), false},
        {"airport and a terminal of it", EitherAirportOrTerminal::airport(heathrow),
         EitherAirportOrTerminal::terminal(Terminal("LHR", "LHR", "LHR")), false},
        {"equal terminals", EitherAirportOrTerminal::terminal(terminal("T5")),
         EitherAirportOrTerminal::terminal(terminal("T5")), true},
        {"terminals of other airports", EitherAirportOrTerminal::terminal(terminal("T1", "LHR")),
         EitherAirportOrTerminal::terminal(terminal("T1", "LGW")), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

}  // namespace
}  // namespace domain

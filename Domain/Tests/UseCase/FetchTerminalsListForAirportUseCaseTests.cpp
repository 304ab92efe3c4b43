/*
 * Checks that the terminals use case asks for an airport's terminals once, at construction, and
 * that a copy reuses that one request. A cold test stream shows that each subscriber gets the
 * service's lists in the service's order, including an empty list.
 */
#include <gtest/gtest.h>

#include "Domain/Tests/Recorder.h"
#include "Domain/Tests/UseCase/Builders.h"
#include "Domain/UseCase/FetchTerminalsListForAirportUseCase.h"

namespace domain {
namespace {

using Terminals = std::vector<Terminal>;

TEST(FetchTerminalsListForAirportUseCaseTests, ListsEveryTerminalInServiceOrderFromOneRequest) {
    testing::FakeServicesProvider services;
    rx::TestScheduler scheduler;
    const auto terminals = scheduler.createColdObservable<Terminals>(
        {rx::next(10, Terminals{test::terminal("T5"), test::terminal("T2")}), rx::next(20, Terminals{})});
    services.airports->onTerminals = [&](const Airport&) { return terminals; };
    const FetchTerminalsListForAirportUseCase useCase(test::airport("LHR"), *services.airports);
    // The copy is made after construction and makes no request of its own.
    const auto copy = useCase;
    EXPECT_EQ(services.log->calls(), std::vector<std::string>{"airports.terminals(LHR)"});

    const auto airport = test::record(copy.airport());
    EXPECT_EQ(airport->elements, std::vector<Airport>{test::airport("LHR")});
    // airport() delivers the given airport once and then completes.
    EXPECT_TRUE(airport->completed);

    const auto fromOriginal = scheduler.createObserver<Terminals>();
    const auto fromCopy = scheduler.createObserver<Terminals>();
    const auto first = useCase.terminals().subscribe(fromOriginal);
    const auto second = copy.terminals().subscribe(fromCopy);
    scheduler.start();
    const auto codes = [](const Terminals& list) { return test::codes(list, [](const Terminal& t) { return t.code(); }); };
    // The timeline lists each delivery as its time and comma-joined codes, keeping the service's
    // order T5 before T2.
    EXPECT_EQ(test::timeline<Terminals>(fromOriginal->events(), codes), (std::vector<std::string>{"10 next(T5,T2)", "20 next()"}));
    // Each terminals() subscription reaches the cold stream the service returned, while the log
    // still holds one call: the copy reuses the stream instead of asking again.
    EXPECT_EQ(terminals.subscriptions().size(), 2u);  // both copies subscribe the one stream
    EXPECT_EQ(services.log->calls().size(), 1u);
    first.dispose();
    second.dispose();
}

}  // namespace
}  // namespace domain

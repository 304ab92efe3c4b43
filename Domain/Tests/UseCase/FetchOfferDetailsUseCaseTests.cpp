/*
 * Tests the offer-details use case against fake services through a small rig whose constructor
 * makes the fake image service answer each picture with bytes whose text is that picture's
 * address. The use case asks for the offer record and its pictures while it is being built, so
 * each test must override the fake offer handlers before calling makeUseCase. Results are
 * collected with test::record, which keeps elements and the error. Where timing matters, a test
 * scheduler is used instead.
 */
#include <gtest/gtest.h>

#include "Domain/Tests/Recorder.h"
#include "Domain/Tests/UseCase/Builders.h"
#include "Domain/UseCase/FetchOfferDetailsUseCase.h"

namespace domain {
namespace {

using test::offerData;
using test::offerImage;
using Strings = std::vector<std::string>;
using OfferDetailsUseCase = FetchOfferDetailsUseCase;

struct OfferDetailsRig {
    // The expected bytes in the picture cases are written as addresses because of this image
    // answer.
    OfferDetailsRig() { test::answerBytesWithTheAddress(*services->images); }

    OfferDetailsUseCase makeUseCase() const
    {
        // Every use case is built for the same link, outlet OUT1 and offer O1.
        return OfferDetailsUseCase(OutletOffer("OUT1", "O1", false), services->offers, services->images);
    }

    // Shared so that the handlers a test sets and the offers and images the use case holds are the
    // same fakes.
    std::shared_ptr<testing::FakeServicesProvider> services = std::make_shared<testing::FakeServicesProvider>();
};

TEST(FetchOfferDetailsUseCaseTests, PictureIsTheFirstOfTheListOnly) {
    // Each case gives the picture list the service returns, the byte texts expected, and whether
    // the stream must end in the use case's own Error.
    struct PictureCase {
        std::string name;
        std::vector<OfferImage> pictures;
        Strings expectedBytes;
        bool fails;
    };
    // Only the first picture counts. An empty first address fails even when a good one follows,
    // and a higher priority on the second picture does not let it win.
    const std::vector<PictureCase> cases = {
        {"first has no address", {offerImage(""), offerImage("https://img.test/a")}, {}, true},
        {"first has an address", {offerImage("https://img.test/a"), offerImage("")}, {"https://img.test/a"}, false},
        {"priorities ignored", {offerImage("https://img.test/a", 9), offerImage("https://img.test/b", 0)},
         {"https://img.test/a"}, false},
        {"empty list", {}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OfferDetailsRig rig;
        rig.services->offers->onOfferImages = [&](const std::string&) {
            // Set before makeUseCase, because the pictures are requested at construction.
            return rx::Observable<std::vector<OfferImage>>::just(c.pictures);
        };
        const auto useCase = rig.makeUseCase();
        const auto bytes = test::record(useCase.image());
        Strings texts;
        for (const auto& data : bytes->elements) texts.push_back(data.toString());
        EXPECT_EQ(texts, c.expectedBytes);
        // The failure is checked by type: only the use case's Error counts, not just any error.
        EXPECT_EQ(test::errorAs<OfferDetailsUseCase::Error>(bytes->error).has_value(), c.fails);
    }
}

TEST(FetchOfferDetailsUseCaseTests, AsksOnceForTheRecordAndThePicturesOfTheLinksOffer) {
    OfferDetailsRig rig;
    // The record carries another offer identifier than the link.
    rig.services->offers->onOfferData = [](const OutletOffer&) { return rx::Observable<OfferData>::just(offerData("O9")); };
    const auto useCase = rig.makeUseCase();
    // Both requests are made at construction, once each, and the pictures are asked for by the
    // link's offer O1, not by the record's O9.
    EXPECT_EQ(rig.services->log->calls(), (Strings{"offers.offerData(OUT1,O1)", "offers.offerImages(O1)"}));
    const auto offer = test::record(useCase.offer());
    ASSERT_EQ(offer->elements.size(), 1u);
    // The offer is taken from the record, so it carries O9.
    EXPECT_EQ(offer->elements[0].offerId(), "O9");
}

// The record is shared with a replay of one: a second subscriber, while the first is still
// subscribed, gets the latest record without a second subscription to the service's stream.
TEST(FetchOfferDetailsUseCaseTests, OfferAndOutletShareOneRecordSubscription) {
    OfferDetailsRig rig;
    rx::TestScheduler scheduler;
    // Cold stream: each subscription starts its own timeline, so a subscriber from 200 sees values
    // at 210 and 230.
    const auto record = scheduler.createColdObservable<OfferData>(
        {rx::next(10, offerData("O1", OfferCategory::retail, "OUT1")),
         rx::next(30, offerData("O1", OfferCategory::retail, "OUT2"))});
    rig.services->offers->onOfferData = [&](const OutletOffer&) { return record; };
    const auto useCase = rig.makeUseCase();

    const auto offers = scheduler.createObserver<Offer>();
    const auto outlets = scheduler.createObserver<Outlet>();
    rx::Disposable offerSubscription, outletSubscription;
    (void)scheduler.scheduleAt(200, [&] { offerSubscription = useCase.offer().subscribe(offers); });
    (void)scheduler.scheduleAt(220, [&] { outletSubscription = useCase.outlet().subscribe(outlets); });
    (void)scheduler.scheduleAt(300, [&] {
        offerSubscription.dispose();
        outletSubscription.dispose();
    });
    scheduler.start();

    // A single subscription from 200 to 300 shows that offer and outlet share it and that
    // disposing both ends it.
    EXPECT_EQ(record.subscriptions(), (std::vector<rx::Subscription>{{200, 300}}));
    const auto outletLines = test::timeline<Outlet>(outlets->events(), [](const Outlet& o) { return o.outletId(); });
    // The outlet subscriber at 220 gets the replayed OUT1 at once, then OUT2 at 230.
    EXPECT_EQ(outletLines, (Strings{"220 next(OUT1)", "230 next(OUT2)"}));
    // The offer subscriber sees both records, at 210 and 230.
    EXPECT_EQ(offers->events().size(), 2u);
}

TEST(FetchOfferDetailsUseCaseTests, FailingRecordFailsOfferAndOutlet) {
    OfferDetailsRig rig;
    const auto failure = test::serviceFailure();
    rig.services->offers->onOfferData = [&](const OutletOffer&) { return rx::Observable<OfferData>::error(failure); };
    const auto useCase = rig.makeUseCase();
    // The service's failure reaches both streams as it is, not wrapped in the use case's Error.
    EXPECT_EQ(test::record(useCase.offer())->error, failure);
    EXPECT_EQ(test::record(useCase.outlet())->error, failure);
}

}  // namespace
}  // namespace domain

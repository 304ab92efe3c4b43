/*
 * Serves the airport, terminal, lounge and offer catalogue, and picture bytes. Each catalogue
 * query is wrapped by Context::live or liveOne over the referenceData topic. The query runs again
 * whenever that topic is signalled, and the liveOne streams fail with NotFoundError naming the
 * entity asked for. Clearing offers writes to the store first and then signals the topic. Pictures
 * are read from the current picture source at subscription time.
 */
#include "External/Repository/Catalogue.h"
#include "External/Services/Services.h"
#include "External/Source/DataSource.h"

namespace external {

using Topic = StoreTopic;

rx::Observable<domain::Airport> AirportsService::airport(const std::string& code)
{
    return context_->liveOne<domain::Airport>(
        Topic::referenceData, [code](Database& db) { return catalogue::airport(db, code); }, "airport " + code);
}

rx::Observable<std::vector<domain::Airport>> AirportsService::airports(const std::string& matching, bool)
{
    // The digital-card flag changes nothing here: every member sees every airport.
    return context_->live<std::vector<domain::Airport>>(
        Topic::referenceData, [search = search_, matching](Database& db) { return search->matching(db, matching); });
}

rx::Observable<std::vector<domain::Terminal>> AirportsService::terminals(const domain::Airport& atAirport)
{
    // The code is copied when the stream is made, so the stream does not depend on the Airport
    // object that was passed in.
    return context_->live<std::vector<domain::Terminal>>(
        Topic::referenceData, [code = atAirport.code()](Database& db) { return catalogue::terminalsAtAirport(db, code); });
}

rx::Observable<domain::Terminal> AirportsService::terminal(const std::string& code)
{
    return context_->liveOne<domain::Terminal>(
        Topic::referenceData, [code](Database& db) { return catalogue::terminal(db, code); }, "terminal " + code);
}

rx::Observable<domain::Lounge> AirportsService::lounge(const std::string& code)
{
    return context_->liveOne<domain::Lounge>(
        Topic::referenceData, [code](Database& db) { return catalogue::lounge(db, code); }, "lounge " + code);
}

rx::Observable<std::vector<domain::Image>> AirportsService::loungeImages(const std::string& loungeCode)
{
    return context_->live<std::vector<domain::Image>>(
        Topic::referenceData, [loungeCode](Database& db) { return catalogue::loungeImages(db, loungeCode); });
}

rx::Observable<std::vector<domain::Lounge>> AirportsService::lounges(const domain::Terminal& inTerminal)
{
    return context_->live<std::vector<domain::Lounge>>(
        Topic::referenceData, [code = inTerminal.code()](Database& db) { return catalogue::loungesInTerminal(db, code); });
}

rx::Observable<std::vector<domain::Lounge>> AirportsService::lounges(const domain::Airport& atAirport)
{
    return context_->live<std::vector<domain::Lounge>>(
        Topic::referenceData, [code = atAirport.code()](Database& db) { return catalogue::loungesAtAirport(db, code); });
}

rx::Observable<std::vector<domain::OfferData>> OffersService::offersDataInTerminal(const std::string& terminalCode)
{
    return context_->live<std::vector<domain::OfferData>>(
        Topic::referenceData, [terminalCode](Database& db) { return catalogue::offersDataInTerminal(db, terminalCode); });
}

rx::Observable<std::vector<domain::OfferData>> OffersService::offersDataAtAirport(const std::string& airportCode)
{
    return context_->live<std::vector<domain::OfferData>>(
        Topic::referenceData, [airportCode](Database& db) { return catalogue::offersDataAtAirport(db, airportCode); });
}

rx::Observable<domain::OfferData> OffersService::offerData(const domain::OutletOffer& outletOffer)
{
    // An offer is identified by its outlet and its offer id together.
    return context_->liveOne<domain::OfferData>(
        Topic::referenceData,
        [outletId = outletOffer.outletId(), offerId = outletOffer.offerId()](Database& db) {
            return catalogue::offerData(db, outletId, offerId);
        },
        "offer " + outletOffer.offerId() + " at outlet " + outletOffer.outletId());
}

rx::Observable<std::vector<domain::OfferImage>> OffersService::offerImages(const std::string& offerId)
{
    return context_->live<std::vector<domain::OfferImage>>(
        Topic::referenceData, [offerId](Database& db) { return catalogue::offerImages(db, offerId); });
}

void OffersService::removeAllOffersData()
{
    // If the write throws, no signal is sent, and streams keep their last delivery.
    context_->store->write([](Database& db) { catalogue::removeAllOffersData(db); });
    context_->changed(Topic::referenceData);
}

rx::Observable<foundation::Data> ImageService::data(const foundation::URL& url)
{
    auto context = context_;
    // The check and the read run on each subscription, and any failure is delivered as the
    // stream's error.
    return rx::Observable<foundation::Data>::deferred([context, url] {
        try {
            if (!url.scheme().empty() || url.host())
                throw std::invalid_argument("picture address \"" + url.absoluteString() +
                                            "\" is not a path inside the picture folder");
            // The source is looked up at subscription, so a stored pictureSource takes effect for
            // later subscriptions.
            const auto bytes = DataSource(context->pictureSource()).picture(url.path());
            return rx::Observable<foundation::Data>::just(foundation::Data(bytes.data(), bytes.size()));
        } catch (...) {
            return rx::Observable<foundation::Data>::error(std::current_exception());
        }
    });
}

} // namespace external

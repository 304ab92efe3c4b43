#include "Domain/UseCase/VisitHistoryUseCase.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "Rx/Rx.h"

namespace domain {

namespace {

using Providers = VisitHistoryUseCase::Providers;
using Items = std::vector<VisitHistoryItem>;

// The lounge's terminal; none when the lounge belongs to no terminal.
rx::Observable<std::optional<Terminal>> terminalFor(const std::shared_ptr<AirportsServiceType>& airports,
                                                    const Lounge& lounge) {
    if (!lounge.terminalCode()) return rx::Observable<std::optional<Terminal>>::just(std::nullopt);
    return airports->terminal(*lounge.terminalCode()).map([](const Terminal& terminal) {
        return std::optional<Terminal>(terminal);
    });
}

// The bytes of the first picture that has an address.
rx::Observable<foundation::Data> pictureData(const std::shared_ptr<DataServiceType>& images,
                                             const rx::Observable<std::vector<Image>>& pictures) {
    return pictures.flatMap([images](const std::vector<Image>& list) {
        const auto withAddress = std::find_if(list.begin(), list.end(), [](const Image& image) { return image.url(); });
        if (withAddress == list.end()) {
            return rx::Observable<foundation::Data>::error(
                std::make_exception_ptr(VisitHistoryUseCase::Error(VisitHistoryUseCase::ErrorCase::noImageAvailable)));
        }
        return images->data(*withAddress->url());
    });
}

// What a visit's row shows of its lounge, whichever visit it is.
struct LoungeNames {
    std::string lounge;
    std::optional<std::string> terminal;
    std::string airport;
};

// The lounge's names, again on every change of the lounge, its terminal or its airport. Never
// fails: a name that cannot be fetched has its fallback.
rx::Observable<LoungeNames> namesOf(const std::shared_ptr<AirportsServiceType>& airports,
                                    const rx::Observable<Lounge>& lounge) {
    auto loungeName = lounge.map([](const Lounge& l) { return l.name(); })
                          .catchErrorJustReturn(std::string("Unknown Lounge"));
    auto terminalName = lounge.flatMap([airports](const Lounge& l) { return terminalFor(airports, l); })
                            .map([](const std::optional<Terminal>& terminal) {
                                return terminal ? std::optional<std::string>(terminal->name()) : std::nullopt;
                            })
                            .catchErrorJustReturn(std::nullopt);
    auto airportName = lounge.flatMap([airports](const Lounge& l) {
                                 return airports->airport(l.airportCode()).map([](const Airport& a) { return a.name(); });
                             })
                           .catchErrorJustReturn(std::string());
    return rx::combineLatest(std::move(loungeName), std::move(terminalName), std::move(airportName),
                             [](const std::string& lounge, const std::optional<std::string>& terminal,
                                const std::string& airport) { return LoungeNames{lounge, terminal, airport}; });
}

// One lounge's names and picture, asked for once however many visits share it.
struct LoungeParts {
    rx::Observable<LoungeNames> names;
    rx::Observable<foundation::Data> imageData;
};

LoungeParts partsOf(const Providers& services, const std::string& loungeCode) {
    auto airports = services.provider<AirportsServiceProviderType>()->airportsService();
    auto images = services.provider<ImageServiceProviderType>()->imageService();
    auto lounge = airports->lounge(loungeCode);
    auto pictures = airports->loungeImages(loungeCode);
    return LoungeParts{namesOf(airports, lounge), pictureData(images, pictures)};
}

VisitHistoryItem itemOf(const LoungeParts& parts, const LoungeNames& names, const Visit& visit) {
    return VisitHistoryItem(parts.imageData, names.lounge, names.terminal, names.airport, visit);
}

rx::Observable<VisitHistoryItem> itemFor(const Providers& services, const Visit& visit) {
    auto parts = partsOf(services, visit.loungeCode());
    return parts.names.map([parts, visit](const LoungeNames& names) { return itemOf(parts, names, visit); });
}

// Newest first; the same instant by airport name, then lounge name (plain text order).
bool precedesInVisitHistory(const Visit& a, const LoungeNames& aNames, const Visit& b, const LoungeNames& bNames) {
    if (a.visitDate() != b.visitDate()) return a.visitDate() > b.visitDate();
    if (aNames.airport != bNames.airport) return aNames.airport < bNames.airport;
    return aNames.lounge < bNames.lounge;
}

// Every visit's item, in history order. Each lounge is asked for once however many visits it
// has, so a long history over a few lounges costs a few lookups; a further list comes once every
// lounge has delivered a further value. The order is found first, so each item is made once, in
// its place.
rx::Observable<Items> itemsFor(const Providers& services, const std::vector<Visit>& list) {
    if (list.empty()) return rx::Observable<Items>::just({});
    auto lounges = std::make_shared<std::vector<LoungeParts>>();
    auto loungeOfVisit = std::make_shared<std::vector<std::size_t>>();
    loungeOfVisit->reserve(list.size());
    std::unordered_map<std::string, std::size_t> known;
    std::vector<rx::Observable<LoungeNames>> names;
    for (const auto& visit : list) {
        const auto [found, added] = known.try_emplace(visit.loungeCode(), lounges->size());
        if (added) {
            lounges->push_back(partsOf(services, visit.loungeCode()));
            names.push_back(lounges->back().names);
        }
        loungeOfVisit->push_back(found->second);
    }
    auto visits = std::make_shared<const std::vector<Visit>>(list);
    return rx::zip(std::move(names)).map([lounges, loungeOfVisit, visits](const std::vector<LoungeNames>& latest) {
        const auto namesOfVisit = [&](std::size_t i) -> const LoungeNames& { return latest[(*loungeOfVisit)[i]]; };
        std::vector<std::size_t> order(visits->size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return precedesInVisitHistory((*visits)[a], namesOfVisit(a), (*visits)[b], namesOfVisit(b));
        });
        Items items;
        items.reserve(order.size());
        for (const std::size_t i : order)
            items.push_back(itemOf((*lounges)[(*loungeOfVisit)[i]], namesOfVisit(i), (*visits)[i]));
        return items;
    });
}

}  // namespace

const char* describe(VisitHistoryUseCase::ErrorCase) noexcept { return "The lounge has no picture."; }

VisitHistoryItem::VisitHistoryItem(rx::Observable<foundation::Data> imageData, std::string loungeName,
                                   std::optional<std::string> terminalName, std::string airportName, Visit visit)
    : imageData_(std::move(imageData)),
      loungeName_(std::move(loungeName)),
      terminalName_(std::move(terminalName)),
      airportName_(std::move(airportName)),
      visit_(std::move(visit)) {}

bool operator==(const VisitHistoryItem& a, const VisitHistoryItem& b) {
    return a.loungeName_ == b.loungeName_ && a.terminalName_ == b.terminalName_ && a.airportName_ == b.airportName_ &&
           a.visit_ == b.visit_;
}

VisitHistoryUseCase::VisitHistoryUseCase(const Providers& services) : services_(services) {}

rx::Observable<std::vector<VisitHistoryItem>> VisitHistoryUseCase::visitHistory() {
    if (!visitHistory_) {
        // The stream keeps the services, not this use case: it is stored here.
        auto visits = services_.provider<VisitHistoryServiceProviderType>()->visitHistoryService()->visits();
        visitHistory_ =
            visits.flatMap([services = services_](const std::vector<Visit>& list) { return itemsFor(services, list); });
    }
    return *visitHistory_;
}

rx::Observable<VisitHistoryItem> VisitHistoryUseCase::visitHistoryItem(const Visit& visit) {
    return itemFor(services_, visit);
}

rx::Completable VisitHistoryUseCase::update() {
    return services_.provider<VisitHistoryServiceProviderType>()->visitHistoryService()->update();
}

}  // namespace domain

#include "Domain/UseCase/VisitHistoryUseCase.h"

#include <algorithm>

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

rx::Observable<VisitHistoryItem> itemFor(const Providers& services, const Visit& visit) {
    auto airports = services.provider<AirportsServiceProviderType>()->airportsService();
    auto images = services.provider<ImageServiceProviderType>()->imageService();
    auto lounge = airports->lounge(visit.loungeCode());
    auto pictures = airports->loungeImages(visit.loungeCode());

    auto imageData = rx::Observable<rx::Observable<foundation::Data>>::just(pictureData(images, pictures));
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

    return rx::combineLatest(std::move(imageData), std::move(loungeName), std::move(terminalName),
                             std::move(airportName),
                             [visit](const rx::Observable<foundation::Data>& data, const std::string& loungeName,
                                     const std::optional<std::string>& terminalName, const std::string& airportName) {
                                 return VisitHistoryItem(data, loungeName, terminalName, airportName, visit);
                             });
}

// Newest first; the same instant by airport name, then lounge name (plain text order).
bool precedesInVisitHistory(const VisitHistoryItem& a, const VisitHistoryItem& b) {
    if (a.visit().visitDate() != b.visit().visitDate()) return a.visit().visitDate() > b.visit().visitDate();
    if (a.airportName() != b.airportName()) return a.airportName() < b.airportName();
    return a.loungeName() < b.loungeName();
}

Items sortedForHistory(Items items) {
    std::sort(items.begin(), items.end(), precedesInVisitHistory);
    return items;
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
        visitHistory_ = visits
                            .flatMap([services = services_](const std::vector<Visit>& list) {
                                if (list.empty()) return rx::Observable<Items>::just({});
                                std::vector<rx::Observable<VisitHistoryItem>> items;
                                items.reserve(list.size());
                                for (const auto& visit : list) items.push_back(itemFor(services, visit));
                                return rx::zip(std::move(items));
                            })
                            .map(sortedForHistory)
                            .catchErrorJustReturn({});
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

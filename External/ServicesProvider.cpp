/*
 * Builds the object that owns the app's data services. It takes options from the caller or from
 * the environment, checks the configuration, opens the store and reports any damaged store it
 * replaced. It then wraps the store, configuration, schedulers, localization and clock in one
 * shared Context and hands that context to each service it creates. The authentication service is
 * created and started before the allocation, update and visit-history services, which take it as a
 * dependency. The directory helpers pick the data and cache folders from XDG variables, with
 * HOME-based fallbacks.
 */
#include "External/ServicesProvider.h"

#include "External/Report.h"
#include "External/Services/Services.h"
#include "External/Source/DataSource.h"
#include "Rx/Rx.h"

#include <cstdlib>

namespace external {

namespace {

// Treats an unset variable and an empty one alike, so "NAME=" behaves as if NAME were not set at
// all.
std::optional<std::string> environment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

std::filesystem::path homeFolder(const char* xdgVariable, const char* fallback)
{
    // A relative value is ignored, as the XDG rules say: it would depend on the working folder.
    if (auto value = environment(xdgVariable); value && value->front() == '/')
        return *value;
    // When HOME is unset or empty, the system temporary folder stands in for it.
    const auto home = environment("HOME").value_or(std::filesystem::temp_directory_path().string());
    // The fallback is joined under home, e.g. HOME "/home/u" and fallback ".cache" give
    // "/home/u/.cache".
    return std::filesystem::path(home) / fallback;
}

// Throws ConfigurationError unless the value parses as a URL whose scheme is exactly "https" and
// whose host is present and non-empty; `name` only labels the message.
void requireHttps(const std::string& name, const std::string& value)
{
    const auto url = foundation::URL::fromString(value);
    if (!url || url->scheme() != "https" || !url->host() || url->host()->empty())
        throw ConfigurationError(name + " \"" + value + "\" is not an https address");
}

} // namespace

foundation::URL directoryURL(SearchPathDirectory directory)
{
    // Caches never look at VELTORA_DATA_DIR; only the documents folder can be overridden.
    if (directory == SearchPathDirectory::caches)
        return foundation::URL::fileURL(homeFolder("XDG_CACHE_HOME", ".cache") / "veltora");
    // The override is used exactly as given, relative or not, and no "veltora" folder is appended
    // to it.
    if (auto value = environment("VELTORA_DATA_DIR"))
        return foundation::URL::fileURL(*value);
    return foundation::URL::fileURL(homeFolder("XDG_DATA_HOME", ".local/share") / "veltora");
}

ServicesOptions ServicesOptions::fromEnvironment()
{
    ServicesOptions options;
    // With no overrides this is ~/.local/share/veltora/store.sqlite.
    options.storeFile = std::filesystem::path(directoryURL(SearchPathDirectory::documents).path()) / "store.sqlite";
    options.bundledData = environment("VELTORA_BUNDLED_DATA").value_or(VELTORA_BUNDLED_DATA_DIR);
    if (auto lifetime = environment("VELTORA_SESSION_LIFETIME")) {
        char* end = nullptr;
        // Accepted only when the whole text is a number above zero: "3600" gives one hour, while
        // "3600s", "0" or "-5" silently keep the 30-day default.
        const double seconds = std::strtod(lifetime->c_str(), &end);
        if (end && *end == '\0' && seconds > 0)
            options.sessionLifetime = seconds;
    }
    return options;
}

// Environment variables reach the provider only through this constructor; the other one uses the
// given options as they are.
ServicesProvider::ServicesProvider(std::optional<std::string> deviceID, std::string topFAQID, std::string apiHostURL,
                                   std::string apiAuthorisationKey, std::string baseURL, std::string registrationURL,
                                   std::string analyticsPlistName)
    : ServicesProvider(std::move(deviceID), std::move(topFAQID), std::move(apiHostURL), std::move(apiAuthorisationKey),
                       std::move(baseURL), std::move(registrationURL), std::move(analyticsPlistName),
                       ServicesOptions::fromEnvironment())
{
}

// The authorisation key and analytics name are unnamed parameters, so they are accepted only to
// keep both constructors' signatures alike.
ServicesProvider::ServicesProvider(std::optional<std::string> deviceID, std::string topFAQID, std::string apiHostURL,
                                   std::string, std::string baseURL, std::string registrationURL, std::string,
                                   ServicesOptions options)
{
    // The local data source needs no authorisation key and no analytics options; neither is kept.
    ServiceConfiguration configuration;
    try {
        // DataSource::locate reports a bad address as std::invalid_argument; it is rethrown as
        // ConfigurationError so callers see one error type for configuration mistakes.
        configuration.dataSource = DataSource::locate(apiHostURL);
    } catch (const std::invalid_argument& error) {
        throw ConfigurationError(error.what());
    }
    // Every check runs before the store is opened, so a rejected configuration never touches the
    // store file.
    requireHttps("baseURL", baseURL);
    requireHttps("registrationURL", registrationURL);
    // Checked again here because options passed in directly skip the positive check that
    // fromEnvironment makes.
    if (options.sessionLifetime <= 0)
        throw ConfigurationError("the session lifetime must be positive");
    configuration.deviceID = std::move(deviceID);
    configuration.topFAQID = std::move(topFAQID);
    configuration.bundledData = options.bundledData;
    configuration.baseURL = std::move(baseURL);
    configuration.registrationURL = std::move(registrationURL);
    configuration.sessionLifetime = options.sessionLifetime;

    auto store = Store::open(options.storeFile);
    // A recovered store is reported with the salvaged tables, e.g. kept {"offers", "airports"} and
    // lost "lounges" read "keeping offers, airports; lounges".
    if (store->recoveredFrom()) {
        std::string kept;
        for (const auto& table : store->salvaged().kept)
            kept += (kept.empty() ? "" : ", ") + table;
        const auto& lost = store->salvaged().lost;
        report("the store was damaged; it was moved to " + store->recoveredFrom()->string() +
               " and a new one was made, keeping " + (kept.empty() ? "nothing" : kept) + (lost.empty() ? "" : "; ") +
               lost);
    }
    // Each empty option is replaced by a default: the process main scheduler, a new
    // utility-quality concurrent queue, the shared Localize and the current clock.
    context_ = std::make_shared<Context>(
        std::move(store), std::move(configuration),
        options.mainScheduler ? options.mainScheduler : rx::MainScheduler::instance(),
        options.workScheduler ? options.workScheduler
                              : std::make_shared<rx::ConcurrentDispatchQueueScheduler>(rx::QualityOfService::utility),
        options.localize ? options.localize : localize::Localize::shared(),
        options.clock ? options.clock : foundation::Clock::current());

    airports_ = std::make_shared<AirportsService>(context_);
    authentication_ = std::make_shared<AuthenticationService>(context_);
    // Started before the services that depend on it are constructed, because allocation, update
    // and visit history receive it at construction.
    authentication_->start();
    allocation_ = std::make_shared<AllocationService>(context_, authentication_);
    dmcPackage_ = std::make_shared<DMCPackageService>(context_);
    faq_ = std::make_shared<FAQService>(context_);
    image_ = std::make_shared<ImageService>(context_);
    localization_ = std::make_shared<LocalizationService>(context_);
    localizedURL_ = std::make_shared<LocalizedURLService>(context_);
    offerCode_ = std::make_shared<OfferCodeService>(context_);
    offerToken_ = std::make_shared<OfferTokenService>(context_);
    offers_ = std::make_shared<OffersService>(context_);
    update_ = std::make_shared<UpdateService>(context_, authentication_);
    visitHistory_ = std::make_shared<VisitHistoryService>(context_, authentication_);
}

ServicesProvider::~ServicesProvider() = default;

std::shared_ptr<domain::AuthenticationServiceType> ServicesProvider::authenticationService() const
{
    return authentication_;
}

// Forwards to the store; this is empty when the store opened without recovery.
std::optional<std::filesystem::path> ServicesProvider::storeRecoveredFrom() const
{
    return context_->store->recoveredFrom();
}

} // namespace external

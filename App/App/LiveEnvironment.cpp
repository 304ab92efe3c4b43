// The coordinator's environment in the app: the only place that names the data-services library.
#include "App/App/AppCoordinator.h"

#include "App/Analytics/FirebaseTracker.h"
#include "App/Analytics/NewRelicTracker.h"
#include "App/Config/ConfigurationProvider.h"
#include "App/Shared/UI/Helpers/DeviceHelpers.h"
#include "App/UI/Router/AppNavigator.h"

#include "External/ServicesProvider.h"
#include "Foundation/UserDefaults.h"
#include "PhoneUI/Web/BundledSites.h"

namespace app {

namespace {

// The programme's pages ship with the bundled data; the web view serves them under the
// configured addresses.
void installBundledSites(const Configuration& configuration)
{
    // The pages live in a "web" folder under the bundled-data directory that the services options
    // take from the environment, with "site" and "registration" as its subfolders.
    const auto pages = external::ServicesOptions::fromEnvironment().bundledData / "web";
    // Pairs a configured address with a local folder, so that the web view answers requests under
    // that address from the folder's files.
    auto site = [&](const std::string& address, const char* folder) {
        return ui::BundledSite{QUrl(QString::fromStdString(address)), QString::fromStdString((pages / folder).string())};
    };
    // Both sites are registered together, in a single call.
    ui::setBundledSites({site(configuration.baseURL, "site"), site(configuration.registrationURL, "registration")});
}

}  // namespace

// The factories below read the shared configuration only when they are called, so building the
// environment does not yet read the resource.
AppCoordinator::Environment AppCoordinator::Environment::live()
{
    Environment environment;
    environment.deviceID = UIDevice::uuidString();
    // The device ID is captured by value, so services made later carry the same ID as
    // environment.deviceID. Each call installs the bundled sites again before it builds the
    // provider.
    environment.makeServices = [deviceID = environment.deviceID]() -> ServicesPtr {
        const auto& configuration = ConfigurationProvider::shared().configuration();
        installBundledSites(configuration);
        return std::make_shared<external::ServicesProvider>(
            deviceID, configuration.topFAQID, configuration.apiHost, configuration.apiAuthorisationKey,
            configuration.baseURL, configuration.registrationURL, configuration.analyticsPlistName);
    };
    // Each call makes a new pair of trackers; the first one is given the analytics resource name
    // from the configuration.
    environment.makeTrackers = [] {
        const auto& configuration = ConfigurationProvider::shared().configuration();
        return std::vector<std::shared_ptr<AnalyticsTracker>>{
            std::make_shared<FirebaseTracker>(configuration.analyticsPlistName),
            std::make_shared<NewRelicTracker>()};
    };
    // Services and the loading stream are moved into the navigator, and the result is viewed as
    // the coordinator's navigator type.
    environment.makeNavigator = [](ui::Window& window, ServicesPtr services, rx::Observable<LoadingState> loadingState) {
        return std::static_pointer_cast<AppNavigatorType>(
            AppNavigator::make(window, std::move(services), std::move(loadingState)));
    };
    environment.userDefaults = foundation::UserDefaults::standard();
    return environment;
}

} // namespace app

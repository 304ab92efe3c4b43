// Drives the data services as the app does, over and over, for the kill tests, which run it as a
// child process and kill it at random moments (see KillDriver.h).
#include "KillDriver.h"

#include "External/ServicesProvider.h"
#include "Rx/Rx.h"
#include "Rx/Schedulers/MainScheduler.h"
#include "Rx/Schedulers/ManualMainLoop.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace external;
using domain::UpdateMode;

std::filesystem::path folder;

std::unique_ptr<ServicesProvider> provider(const char* source)
{
    static auto defaults = std::make_shared<foundation::UserDefaults>(folder / "defaults.json");
    static auto localize = std::make_shared<localize::Localize>(localize::Tables{{"en", {}}}, defaults);
    ServicesOptions options;
    options.storeFile = folder / "store.sqlite";
    options.bundledData = folder / "a";
    options.localize = localize;
    return std::make_unique<ServicesProvider>(std::optional<std::string>(killtest::deviceID), "GEN",
                                              (folder / source).string(), "", "https://example.com",
                                              "https://example.com", "", options);
}

// Waits for `stream` to end, running the main loop meanwhile; its values, or its failure thrown.
template <class Stream>
auto await(const Stream& stream)
{
    using T = typename decltype(stream.asObservable())::Element;
    std::vector<T> values;
    std::exception_ptr error;
    bool ended = false;
    // Delivered on the main loop, which wakes for it, whatever thread the stream ends on.
    auto subscription = stream.asObservable()
                            .observeOn(rx::MainScheduler::instance())
                            .subscribe([&](const T& value) { values.push_back(value); },
                                       [&](std::exception_ptr e) { error = e, ended = true; }, [&] { ended = true; });
    const auto loop = std::static_pointer_cast<rx::ManualMainLoop>(rx::MainScheduler::loop());
    if (!loop->runUntil([&] { return ended; }, 60))
        throw std::runtime_error("a stream did not end");
    subscription.dispose();
    if (error)
        std::rethrow_exception(error);
    return values;
}

void update(ServicesProvider& services, UpdateMode mode)
{
    await(services.updateService()->update(domain::UpdateDetails(mode, domain::Language("en"), true)));
}

void signIn(ServicesProvider& services, const std::string& username)
{
    await(services.authenticationService()->login(username, killtest::password));
    update(services, UpdateMode::retrieveLatestThenPersist);
    await(services.authenticationService()->finishTransaction());
}

void storeCode(ServicesProvider& services, const std::string& code, std::int64_t tokenID)
{
    await(services.offerCodeService()->storeOfferCode(code, "F1", "101", tokenID));
    std::printf("code %s\n", code.c_str());
    std::fflush(stdout);
}

void redeem(ServicesProvider& services, const std::string& code)
{
    std::vector<domain::OfferToken> token;
    try {
        token = await(services.offerCodeService()->nextOfferToken());
    } catch (const NotFoundError&) {
        await(services.offerTokenService()->topupOfferTokens(killtest::deviceID));
        token = await(services.offerCodeService()->nextOfferToken());
    }
    storeCode(services, code, token.at(0).tokenID());
}

void ready()
{
    std::printf("ready\n");
    std::fflush(stdout);
}

int run(const std::string& task)
{
    if (task == "prepare") {
        auto services = provider("a");
        update(*services, UpdateMode::retrieveLatestThenPersist);
        signIn(*services, "ada");
        for (int i = 1; i <= killtest::keptCodes; ++i)
            redeem(*services, "KEEP-" + std::to_string(i));
        return 0;
    }
    if (task == "verify") {
        auto services = provider("a");
        update(*services, UpdateMode::persistPendingThenRetrieve);
        update(*services, UpdateMode::retrieveLatestThenPersist);
        const auto offers = await(services->offersService()->offersDataAtAirport("LHR").take(1));
        std::printf("offers %zu\n", offers.at(0).size());
        return 0;
    }
    if (task == "import") {
        ready();
        for (int i = 0;; ++i) {
            auto services = provider(i % 2 ? "b" : "a");
            if (i % 3 == 0) {
                services->offersService()->removeAllOffersData();
                update(*services, UpdateMode::persistPendingThenRetrieve);
            } else {
                update(*services, UpdateMode::retrieveLatestThenPersist);
            }
        }
    }
    if (task == "signin") {
        auto services = provider("a");
        ready();
        for (int i = 0;; ++i) {
            const std::string member = i % 2 ? "bob" : "ada";
            signIn(*services, member);
            storeCode(*services, member + "-" + std::to_string(i), i);
        }
    }
    if (task == "redeem") {
        auto services = provider("a");
        ready();
        for (int i = 0;; ++i)
            redeem(*services, "R-" + std::to_string(i));
    }
    std::fprintf(stderr, "unknown task %s\n", task.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <prepare|import|signin|redeem|verify>\n", argv[0]);
        return 2;
    }
    folder = argv[1];
    // Made here, so that this thread is the main thread the services deliver to.
    rx::MainScheduler::installLoop(std::make_shared<rx::ManualMainLoop>());
    try {
        return run(argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s failed: %s\n", argv[2], error.what());
        return 1;
    }
}

#pragma once

// What every service of the library shares: the store, the configuration, the schedulers and
// the change signals that make stored data into streams.

#include "External/NotFoundError.h"
#include "External/Store/Store.h"
#include "Foundation/Clock.h"
#include "Localize/Localize.h"
#include "Rx/Rx.h"

#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace external {

struct ServiceConfiguration {
    std::optional<std::string> deviceID;
    std::string topFAQID;
    std::filesystem::path dataSource;  // the folder apiHost names
    std::filesystem::path bundledData; // the data set shipped with the app
    std::string baseURL;
    std::string registrationURL;
    double sessionLifetime = 0; // seconds
};

class Context {
public:
    Context(std::shared_ptr<Store> store, ServiceConfiguration configuration, rx::SchedulerPtr main,
            rx::SchedulerPtr work, std::shared_ptr<localize::Localize> localize, std::shared_ptr<foundation::Clock> clock);

    const std::shared_ptr<Store> store;
    const ServiceConfiguration configuration;
    const rx::SchedulerPtr main;
    const rx::SchedulerPtr work;
    const std::shared_ptr<localize::Localize> localize;
    const std::shared_ptr<foundation::Clock> clock;

    // Tells the streams over `topic` to deliver again; any thread.
    void changed(StoreTopic topic);

    // The result of `query` now and after every change of `topic`, on the main scheduler. A
    // query that throws fails the stream.
    template <class T>
    rx::Observable<T> live(StoreTopic topic, std::function<T(Database&)> query) const
    {
        auto store = this->store;
        return changes(topic).map([store, query](const std::uint64_t&) { return store->read(query); });
    }

    // As live(), for one entity: the stream fails with NotFoundError when there is none.
    template <class T>
    rx::Observable<T> liveOne(StoreTopic topic, std::function<std::optional<T>(Database&)> query, std::string what) const
    {
        auto store = this->store;
        return changes(topic).map([store, query, what](const std::uint64_t&) {
            auto found = store->read(query);
            if (!found)
                throw NotFoundError(what + " is not known");
            return std::move(*found);
        });
    }

    // The data source the stored pictures come from.
    std::filesystem::path pictureSource() const;

private:
    rx::Observable<std::uint64_t> changes(StoreTopic topic) const;

    std::atomic<std::uint64_t> generation_ = 0;
    std::array<rx::BehaviorSubject<std::uint64_t>, 7> generations_;
};

} // namespace external

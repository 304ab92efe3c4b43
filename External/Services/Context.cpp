/*
 * Holds what every service shares and turns store changes into signals. Each topic has a
 * BehaviorSubject seeded with 0. changed pushes a fresh value from one shared counter onto the
 * topic's subject, and live streams map each value to a new query. Pictures come from the stored
 * source if one is set, or from the bundled data.
 */
#include "External/Services/Context.h"

namespace external {

Context::Context(std::shared_ptr<Store> store, ServiceConfiguration configuration, rx::SchedulerPtr main,
                 rx::SchedulerPtr work, std::shared_ptr<localize::Localize> localize,
                 std::shared_ptr<foundation::Clock> clock)
    : store(std::move(store)),
      configuration(std::move(configuration)),
      main(std::move(main)),
      work(std::move(work)),
      localize(std::move(localize)),
      clock(std::move(clock)),
      generations_{rx::BehaviorSubject<std::uint64_t>(0), rx::BehaviorSubject<std::uint64_t>(0),
                   rx::BehaviorSubject<std::uint64_t>(0), rx::BehaviorSubject<std::uint64_t>(0),
                   rx::BehaviorSubject<std::uint64_t>(0), rx::BehaviorSubject<std::uint64_t>(0),
                   rx::BehaviorSubject<std::uint64_t>(0)}
{
}

void Context::changed(StoreTopic topic)
{
    // The atomic increment gives concurrent changes distinct values. The topic's value indexes the
    // seven subjects.
    generations_[static_cast<std::size_t>(topic)].onNext(++generation_);
}

rx::Observable<std::uint64_t> Context::changes(StoreTopic topic) const
{
    // A BehaviorSubject hands its current value to each new subscriber, so a live query runs once
    // at subscription.
    return generations_[static_cast<std::size_t>(topic)].asObservable().observeOn(main);
}

std::filesystem::path Context::pictureSource() const
{
    // A stored picture source takes precedence over the bundled data.
    if (auto stored = store->meta("pictureSource"))
        return *stored;
    return configuration.bundledData;
}

} // namespace external

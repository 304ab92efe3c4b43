#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace foundation::detail {

// A replaceable process-wide instance (the standard store, the main bundle, the clock), safe to
// read and replace from any thread.
template <typename T>
class ProcessWide {
public:
    std::shared_ptr<T> get() const
    {
        std::lock_guard lock(mutex_);
        return value_;
    }

    // The installed instance, made by `make` if there is none yet.
    template <typename Make>
    std::shared_ptr<T> getOrMake(Make make)
    {
        std::lock_guard lock(mutex_);
        if (!value_)
            value_ = make();
        return value_;
    }

    // Installs `value` (nullptr to go back to the default) and gives back the previous one.
    std::shared_ptr<T> exchange(std::shared_ptr<T> value)
    {
        std::lock_guard lock(mutex_);
        return std::exchange(value_, std::move(value));
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<T> value_;
};

} // namespace foundation::detail

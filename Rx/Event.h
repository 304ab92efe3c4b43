#pragma once

#include <exception>
#include <optional>

namespace rx {

// One thing a stream delivers: an element, an error or the completion.
template <class T>
class Event {
public:
    enum class Kind { next, error, completed };

    static Event next(T value) { return Event(Kind::next, std::move(value), nullptr); }
    static Event error(std::exception_ptr e) { return Event(Kind::error, std::nullopt, std::move(e)); }
    static Event completed() { return Event(Kind::completed, std::nullopt, nullptr); }

    Kind kind() const { return kind_; }
    bool isNext() const { return kind_ == Kind::next; }
    bool isError() const { return kind_ == Kind::error; }
    bool isCompleted() const { return kind_ == Kind::completed; }
    bool isStopEvent() const { return kind_ != Kind::next; }

    // The element of a next event.
    const std::optional<T>& element() const { return element_; }
    const std::exception_ptr& error() const { return error_; }

    // Errors are equal when they are the same exception object.
    friend bool operator==(const Event& a, const Event& b)
        requires requires(const T& x) { x == x; }
    {
        return a.kind_ == b.kind_ && a.element_ == b.element_ && a.error_ == b.error_;
    }

private:
    Event(Kind kind, std::optional<T> element, std::exception_ptr error)
        : kind_(kind), element_(std::move(element)), error_(std::move(error)) {}

    Kind kind_;
    std::optional<T> element_;
    std::exception_ptr error_;
};

}  // namespace rx

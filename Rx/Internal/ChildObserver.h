#pragma once

#include <cstddef>
#include <memory>

#include "Rx/Observer.h"

namespace rx::detail {

// Observes one of several sources of an operator and reports to the operator's sink, tagged with
// which source it is. Parent provides childNext(tag, value), childError(tag, e), childCompleted(tag).
template <class T, class Parent, class Tag = std::size_t>
class ChildObserver final : public ObserverBase<T> {
public:
    ChildObserver(std::shared_ptr<Parent> parent, Tag tag) : parent_(std::move(parent)), tag_(tag) {}
    void onNext(const T& value) override { parent_->childNext(tag_, value); }
    void onError(std::exception_ptr error) override { parent_->childError(tag_, std::move(error)); }
    void onCompleted() override { parent_->childCompleted(tag_); }

private:
    std::shared_ptr<Parent> parent_;
    Tag tag_;
};

template <class T, class Parent, class Tag>
std::shared_ptr<ChildObserver<T, Parent, Tag>> makeChild(std::shared_ptr<Parent> parent, Tag tag) {
    return std::make_shared<ChildObserver<T, Parent, Tag>>(std::move(parent), tag);
}

}  // namespace rx::detail

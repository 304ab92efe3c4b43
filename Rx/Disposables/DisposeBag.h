#pragma once

#include <mutex>
#include <vector>

#include "Rx/Disposables/Disposable.h"

namespace rx {

// Owns subscriptions and disposes them when it is destroyed or replaced
// (`bag = rx::DisposeBag()` ends everything it held).
class DisposeBag {
public:
    DisposeBag() = default;
    DisposeBag(const DisposeBag&) = delete;
    DisposeBag& operator=(const DisposeBag&) = delete;
    DisposeBag(DisposeBag&& other) noexcept;
    DisposeBag& operator=(DisposeBag&& other) noexcept;
    ~DisposeBag();

    void insert(Disposable d);

private:
    void disposeAll();

    std::mutex m_;
    std::vector<Disposable> items_;
};

}  // namespace rx

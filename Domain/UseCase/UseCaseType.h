#pragma once

namespace domain {

// The marker of use cases; most use-case interfaces refine it.
class UseCaseType {
public:
    virtual ~UseCaseType() = default;
};

}  // namespace domain

#pragma once

#include <cstddef>
#include <exception>
#include <functional>

namespace app {

// Why no screen could be chosen for a place. Compared by case; what() is the description an
// alert shows.
class SceneError final : public std::exception {
public:
    enum class Case { offerDetailSceneUnavailable, offerListSceneUnavailable, unavailable };

    explicit SceneError(Case errorCase) : case_(errorCase) {}

    Case errorCase() const { return case_; }
    const char* what() const noexcept override;

    friend bool operator==(const SceneError& a, const SceneError& b) { return a.case_ == b.case_; }

private:
    Case case_;
};

}  // namespace app

template <>
struct std::hash<app::SceneError> {
    std::size_t operator()(const app::SceneError& error) const noexcept
    {
        return std::hash<int>()(static_cast<int>(error.errorCase()));
    }
};

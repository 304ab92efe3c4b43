#pragma once

#include "App/UI/Navigator/ActivityViewPresenter.h"

#include <algorithm>
#include <string>
#include <vector>

namespace app::testing {

// An activity view presenter that records each show ("show", or "show dmc" in the card's look)
// and each hide.
struct ActivityRecorder final : ActivityViewPresenterType {
    using ActivityViewPresenterType::showActivityIndicator;
    void showActivityIndicator(ActivityViewPresenterStyle style) override
    {
        calls.push_back(style == ActivityViewPresenterStyle::dmc ? "show dmc" : "show");
    }
    void hideActivityIndicator() override { calls.push_back("hide"); }

    // The shows not hidden yet.
    long shown() const
    {
        const auto hides = std::count(calls.begin(), calls.end(), "hide");
        return long(calls.size()) - 2 * hides;
    }

    std::vector<std::string> calls;
};

}  // namespace app::testing

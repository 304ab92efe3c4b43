#pragma once

#include "App/UI/WebView/WebViewNavigator.h"

#include "Domain/Services/SignedInStateUseCases.h"

#include "Rx/Traits/Single.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace app::testing {

// The web page screen's navigator, recording each show and hide of the activity view.
struct WebNavigatorRecorder final : WebViewNavigatorType {
    std::shared_ptr<ui::ViewController> start() override { return nullptr; }
    void showActivityIndicator() override { calls.push_back("show"); }
    void hideActivityIndicator() override { calls.push_back("hide"); }

    long times(const std::string& call) const { return long(std::count(calls.begin(), calls.end(), call)); }

    std::vector<std::string> calls;
};

// A page address use case for screens given their address: it never answers.
struct UnusedWebViewUseCase final : domain::WebViewUseCaseType {
    rx::Single<foundation::URL> url(domain::URLType) override { return rx::Single<foundation::URL>::never(); }
};

}  // namespace app::testing

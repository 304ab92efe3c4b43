#pragma once

#include "App/Shared/UI/Views/ErrorView.h"
#include "App/UI/Navigator/WebViewConfigs.h"

#include "Domain/Services/SignedInStateUseCases.h"

#include <memory>
#include <optional>

namespace app {

class WebViewViewModelType {
public:
    virtual ~WebViewViewModelType() = default;
    // Made anew at each call, in the language of that moment.
    virtual std::shared_ptr<const ErrorViewModelType> errorViewModel() const = 0;
    virtual const foundation::URL& url() const = 0;
    virtual const std::optional<foundation::URL>& cutOffURL() const = 0;
    virtual std::optional<ScreenEvent::Screen> screen() const = 0;
    // Tells the configuration's subject that the cut-off page was reached.
    virtual void onSuccess() = 0;
    // Whether a navigation to `url` reaches the cut-off page: the same path, whatever the
    // scheme, host, port, query or fragment.
    virtual bool shouldCutOff(const std::optional<foundation::URL>& url) const = 0;
};

class WebViewViewModel final : public WebViewViewModelType {
public:
    // The use case is only held for the screen's lifetime.
    WebViewViewModel(std::shared_ptr<domain::WebViewUseCaseType> webViewUseCase, WebViewConfigs configs);

    std::shared_ptr<const ErrorViewModelType> errorViewModel() const override;
    const foundation::URL& url() const override { return configs_.url(); }
    const std::optional<foundation::URL>& cutOffURL() const override { return configs_.cutOffURL(); }
    std::optional<ScreenEvent::Screen> screen() const override { return screen_; }
    void onSuccess() override;
    bool shouldCutOff(const std::optional<foundation::URL>& url) const override;

    struct Constants {
        static constexpr const char* errorImageName = "internet";
        static constexpr const char* errorMessageKey = "webview.error.message";
    };

private:
    std::optional<ScreenEvent::Screen> screen_;
    WebViewConfigs configs_;
    std::shared_ptr<domain::WebViewUseCaseType> webViewUseCase_;
};

}  // namespace app

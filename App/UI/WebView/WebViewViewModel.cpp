/*
 * Serves the web view screen from its configuration. It hands out the addresses and the screen,
 * builds fresh error content, matches the cut-off page by path and signals success to the
 * configured subject.
 */
#include "App/UI/WebView/WebViewViewModel.h"

#include "App/Shared/Extensions/Localized.h"

#include <cassert>

namespace app {

// screen_ is declared before configs_, so it is read from configs before the move; swapping the
// two members would read a moved-from configuration.
WebViewViewModel::WebViewViewModel(std::shared_ptr<domain::WebViewUseCaseType> webViewUseCase, WebViewConfigs configs)
    : screen_(configs.screen()), configs_(std::move(configs)), webViewUseCase_(std::move(webViewUseCase))
{
}

std::shared_ptr<const ErrorViewModelType> WebViewViewModel::errorViewModel() const
{
    return std::make_shared<ErrorViewModel>(Constants::errorImageName, localized(Constants::errorMessageKey));
}

void WebViewViewModel::onSuccess()
{
    const auto& subject = configs_.successPublisher();
    assert(subject && "Haven't configured the success action");
    if (subject)
        subject->onNext(true);
}

bool WebViewViewModel::shouldCutOff(const std::optional<foundation::URL>& url) const
{
    const auto& cutOff = configs_.cutOffURL();
    if (!cutOff || !url)
        return false;
    return url->path() == cutOff->path();
}

}  // namespace app

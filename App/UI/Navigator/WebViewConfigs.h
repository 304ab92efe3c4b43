#pragma once

#include "App/Analytics/ScreenEvent.h"

#include "Foundation/URL.h"
#include "Rx/Subjects/PublishSubject.h"

#include <optional>

namespace app {

// The web page to show. On reaching a page whose path is that of `cutOffURL`, the web-page
// screen tells `successPublisher` and closes itself. The cut-off address and the subject come
// together or not at all, and nothing changes a configuration once made.
class WebViewConfigs {
public:
    WebViewConfigs(foundation::URL with, std::optional<ScreenEvent::Screen> screen)
        : url_(std::move(with)), screen_(screen)
    {
    }
    WebViewConfigs(foundation::URL with, foundation::URL cutOffURL, rx::PublishSubject<bool> successPublisher,
                   std::optional<ScreenEvent::Screen> screen)
        : url_(std::move(with)), cutOffURL_(std::move(cutOffURL)), successPublisher_(std::move(successPublisher)),
          screen_(screen)
    {
    }

    const foundation::URL& url() const { return url_; }
    const std::optional<foundation::URL>& cutOffURL() const { return cutOffURL_; }
    // Copies of the configuration share the subject with the caller.
    const std::optional<rx::PublishSubject<bool>>& successPublisher() const { return successPublisher_; }
    // The screen tracked on every appearance; none, no tracking.
    std::optional<ScreenEvent::Screen> screen() const { return screen_; }

private:
    foundation::URL url_;
    std::optional<foundation::URL> cutOffURL_;
    std::optional<rx::PublishSubject<bool>> successPublisher_;
    std::optional<ScreenEvent::Screen> screen_;
};

}  // namespace app

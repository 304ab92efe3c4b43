#pragma once

#include "App/Analytics/ScreenEvent.h"

#include "Foundation/URL.h"
#include "Rx/Subjects/PublishSubject.h"

#include <optional>

namespace app {

// The web page to show. On reaching a page whose path is that of `cutOffURL`, the web-page
// screen tells `successPublisher` and closes itself.
struct WebViewConfigs {
    foundation::URL url;
    std::optional<foundation::URL> cutOffURL;
    std::optional<rx::PublishSubject<bool>> successPublisher;  // copies share the subject
    std::optional<ScreenEvent::Screen> screen;

    WebViewConfigs(foundation::URL with, std::optional<ScreenEvent::Screen> screen)
        : url(std::move(with)), screen(screen)
    {
    }
    WebViewConfigs(foundation::URL with, std::optional<foundation::URL> cutOffURL,
                   std::optional<rx::PublishSubject<bool>> successPublisher, std::optional<ScreenEvent::Screen> screen)
        : url(std::move(with)), cutOffURL(std::move(cutOffURL)), successPublisher(std::move(successPublisher)),
          screen(screen)
    {
    }
};

}  // namespace app

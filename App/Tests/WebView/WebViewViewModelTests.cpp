// The web page's configuration and view model: the cut-off by path alone, the success signal,
// the error view's texts, and the response and shadow rules.
#include "App/Shared/Extensions/Localized.h"
#include "App/UI/WebView/WebPageRules.h"
#include "App/UI/WebView/WebViewViewModel.h"

#include "Domain/Services/LanguageServices.h"
#include "Rx/Testing/Recorder.h"
#include "Rx/Traits/Single.h"

#include <gtest/gtest.h>

namespace {

// Unwraps the parsed address directly, so every caller passes literal text it expects to parse.
foundation::URL url(const char* text) { return *foundation::URL::fromString(text); }

struct UnusedWebViewUseCase final : domain::WebViewUseCaseType {
    // Returns a Single that never emits, so anything that asked it would simply wait; these
    // configs carry their address themselves.
    rx::Single<foundation::URL> url(domain::URLType) override { return rx::Single<foundation::URL>::never(); }
};

app::WebViewViewModel viewModel(app::WebViewConfigs configs)
{
    return app::WebViewViewModel(std::make_shared<UnusedWebViewUseCase>(), std::move(configs));
}

TEST(WebViewConfigsTests, CutOffAndSubjectComeTogetherAndCopiesShareTheSubject)
{
    // The two-argument form sets neither a cut-off, a success subject nor a screen.
    const app::WebViewConfigs plain(url("https://site.example/en/terms"), std::nullopt);
    EXPECT_FALSE(plain.cutOffURL());
    EXPECT_FALSE(plain.successPublisher());
    EXPECT_FALSE(plain.screen());

    rx::PublishSubject<bool> subject;
    const auto told = rx::testing::record(subject.asObservable());
    const app::WebViewConfigs withCutOff(url("https://join.example/en/join"), url("https://site.example/en/dashboard"),
                                         subject, app::ScreenEvent::Screen::faq);
    ASSERT_TRUE(withCutOff.cutOffURL());
    ASSERT_TRUE(withCutOff.successPublisher());
    EXPECT_EQ(withCutOff.screen(), app::ScreenEvent::Screen::faq);
    // A copy holds the same subject, so a value sent through the copy reaches the recorder
    // subscribed to the original.
    const app::WebViewConfigs copy = withCutOff;
    copy.successPublisher()->onNext(true);
    EXPECT_EQ(told->elements, std::vector<bool>{true});
}

TEST(WebViewViewModelTests, CutOffIsByPathAloneWithoutTrailingSlashAndWithCase)
{
    rx::PublishSubject<bool> subject;
    auto model = viewModel(app::WebViewConfigs(url("https://join.example/en/join"),
                                               url("https://site.example/en/account/dashboard"), subject, std::nullopt));
    // Scheme, host, port, query and fragment are all ignored, a trailing slash is dropped, and a
    // percent-encoded letter counts as that letter; a difference in case, a longer path, another
    // path or no address at all does not match.
    const std::vector<std::pair<std::optional<foundation::URL>, bool>> cases{
        {url("https://site.example/en/account/dashboard"), true},
        {url("http://other.example:8080/en/account/dashboard?from=join#top"), true},
        {url("https://site.example/en/account/dashboard/"), true},
        {url("https://site.example/en/account/%64ashboard"), true},
        {url("https://site.example/en/account/Dashboard"), false},
        {url("https://site.example/en/account/dashboard/more"), false},
        {url("https://site.example/en/join"), false},
        {std::nullopt, false},
    };
    for (const auto& [request, expected] : cases)
        EXPECT_EQ(model.shouldCutOff(request), expected) << (request ? request->absoluteString() : "no address");

    // Without a cut-off, no address matches, not even the page's own.
    auto withoutCutOff = viewModel(app::WebViewConfigs(url("https://site.example/en/terms"), std::nullopt));
    EXPECT_FALSE(withoutCutOff.shouldCutOff(url("https://site.example/en/terms")));
    EXPECT_FALSE(withoutCutOff.shouldCutOff(url("https://site.example/")));
}

TEST(WebViewViewModelTests, SuccessTellsTheSubjectTrueAndTheErrorViewTakesTheTextOfTheMoment)
{
    rx::PublishSubject<bool> subject;
    const auto told = rx::testing::record(subject.asObservable());
    auto model = viewModel(app::WebViewConfigs(url("https://join.example/en/join"), url("https://site.example/done"),
                                               subject, app::ScreenEvent::Screen::contactUs));
    // Success sends true to the subject from the configs.
    model.onSuccess();
    EXPECT_EQ(told->elements, std::vector<bool>{true});
    EXPECT_EQ(model.screen(), app::ScreenEvent::Screen::contactUs);
    EXPECT_EQ(model.url().absoluteString(), "https://join.example/en/join");

    const auto error = model.errorViewModel();
    EXPECT_EQ(error->imageName(), "internet");
    EXPECT_EQ(error->text(), app::localized("webview.error.message"));
    // Each call builds a new error view model, so two calls never give the same pointer, and its
    // text is looked up at that moment.
    EXPECT_NE(model.errorViewModel(), error) << "made anew at each call";
}

TEST(WebPageRulesTests, OnlyHTTPResponsesBelow400AreShown)
{
    // A non-HTTP response is refused even with status 200.
    const std::vector<std::tuple<bool, int, bool>> cases{
        {true, 200, true}, {true, 399, true}, {true, 400, false}, {true, 404, false}, {true, 500, false},
        {false, 200, false}, {false, 0, false},
    };
    for (const auto& [isHTTP, status, allowed] : cases)
        EXPECT_EQ(app::webPage::isResponseAllowed(isHTTP, status), allowed) << isHTTP << " " << status;
}

TEST(WebPageRulesTests, TheHeadersShadowFollowsTheFirstPointsOfScrolling)
{
    // The cases fit opacity = offset / 16, held between 0 and 0.24: for example 2 gives 0.125,
    // 3.84 gives the cap of 0.24, and 100 stays at 0.24, while negative offsets give 0.
    const std::vector<std::pair<double, double>> cases{{-20, 0}, {0, 0}, {2, 0.125}, {3.84, 0.24}, {100, 0.24}};
    for (const auto& [offset, opacity] : cases)
        EXPECT_DOUBLE_EQ(app::webPage::shadowOpacity(offset), opacity) << offset;
}

}  // namespace

// The profile details' navigator: a new screen at each start, and pages leaving only through the
// app's opener.
#include "App/Tests/Support/ScreenFixture.h"
#include "App/UI/ProfileDetail/ProfileDetailNavigator.h"
#include "App/UI/ProfileDetail/ProfileDetailViewController.h"

#include "PhoneUI/Testing/RecordingURLOpener.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;

// Services and the app navigator come from ScreenFixture. The test expects the address passed to
// navigateToURL to reach this fixture's recording opener.
class ProfileDetailNavigatorTests : public ScreenFixture {
protected:
    std::vector<std::string> opened() const
    {
        std::vector<std::string> urls;
        // URLs are turned into std::string so the test can compare them with literals.
        for (const auto& url : opener.opened())
            urls.push_back(url.toString().toStdString());
        return urls;
    }

    ui::test::RecordingURLOpener opener;
};

TEST_F(ProfileDetailNavigatorTests, ProfileDetailsAreBuiltAnewAtEachStartAndOpenPagesThroughTheOpener)
{
    auto profile = std::make_shared<app::ProfileDetailNavigator>(services, appNavigator);
    // Two starts in a row must give two different controllers.
    auto first = profile->start();
    auto second = profile->start();
    EXPECT_NE(dynamic_cast<app::ProfileDetailViewController*>(second.get()), nullptr);
    EXPECT_NE(first, second);
    // viewController() returns the controller made by the latest start, not the first.
    EXPECT_EQ(profile->viewController(), second);
    profile->navigateToURL(*foundation::URL::fromString("https://example.com/update-card"));
    EXPECT_EQ(opened(), std::vector<std::string>{"https://example.com/update-card"});
}

}  // namespace

// The expired-card banner as a view on its own: its two lines and its height.
#include "App/Shared/Extensions/Localized.h"
#include "App/Tests/Support/AppTables.h"
#include "App/Tests/Support/ProfileFakes.h"
#include "App/UI/ProfileDetail/ProfileDetailCardExpiredView.h"
#include "App/UI/ProfileDetail/ProfileDetailViewModel.h"

#include "Foundation/Region.h"

#include <gtest/gtest.h>

namespace {

using namespace app::testing;

class ProfileDetailViewTests : public ::testing::Test {
protected:
    AppTables tables;
    foundation::ScopedRegion region{foundation::Region{"en_GB", "UTC"}};
    std::shared_ptr<FakeProfileUseCase> profileUseCase = std::make_shared<FakeProfileUseCase>();
    std::shared_ptr<FakeWebViewUseCase> webUseCase = std::make_shared<FakeWebViewUseCase>();
};

TEST_F(ProfileDetailViewTests, TheBannerUnderlinesOnlyItsSecondLineAndGrowsForALongText)
{
    // No navigator is given, because only the banner's texts and size are checked.
    auto viewModel = app::ProfileDetailViewModel::make(profileUseCase, webUseCase, nullptr);
    const auto text = app::ProfileDetailCardExpiredView::errorLabelText();
    ASSERT_TRUE(text.has_value());
    const std::string first = app::localized("profileDetail.cardExpired.hasExpired");
    // The banner text is the two localised lines joined by one line break.
    EXPECT_EQ(text->string(), first + "\n" + app::localized("profileDetail.cardExpired.update"));
    EXPECT_FALSE(text->attributes(0).underlineStyle.has_value());
    // Index first.size() is the line break, and first.size() + 1 is the second line's first
    // character, where the underline starts.
    EXPECT_FALSE(text->attributes(first.size()).underlineStyle.has_value()) << "not under the line break";
    EXPECT_EQ(text->attributes(first.size() + 1).underlineStyle, ui::UnderlineStyle::single);

    app::ProfileDetailCardExpiredView banner(viewModel);
    // Two 22-point lines fit the least height exactly: 24 + 44 + 24.
    EXPECT_EQ(banner.heightForWidth(358), 92);
    // At a 120-point width the text wraps onto more lines, so the height passes the least 92.
    EXPECT_GT(banner.heightForWidth(120), 92) << "a narrow banner wraps its text and grows";
}

}  // namespace

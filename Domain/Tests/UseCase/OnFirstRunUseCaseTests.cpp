#include <cstdlib>

#include <gtest/gtest.h>

#include "Domain/Tests/UseCase/MemberFixtures.h"
#include "Domain/UseCase/OnFirstRunUseCase.h"
#include "Foundation/Testing/TemporaryDirectory.h"

namespace domain {
namespace {

using Strings = std::vector<std::string>;

struct FirstRunRig : test::ServicesRig {
    FirstRunRig() {
        // The device's preferences: these three, most preferred first.
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        setenv("LANGUAGE", "fr_CA:de", 1);
        services->localization->onSupportedLanguage = [](const Strings&) { return Language("fr"); };
        services->authentication->storedUsername = "member";
    }

    std::shared_ptr<foundation::UserDefaults> openDefaults() const {
        return std::make_shared<foundation::UserDefaults>(folder.path() / "defaults.plist");
    }

    foundation::testing::TemporaryDirectory folder;
};

TEST(OnFirstRunUseCaseTests, TheFirstRunMarksItselfPicksTheLanguageAndSignsOut) {
    FirstRunRig rig;
    OnFirstRunUseCase(rig.services, rig.openDefaults()).prepareSystemForUse();

    EXPECT_EQ(rig.calls(), (Strings{"localization.supportedLanguage(fr-CA,de,de-DE)", "localization.setCurrentLanguage(fr)",
                                    "auth.setUsername(nil)", "auth.logout"}));
    EXPECT_EQ(rig.services->authentication->storedUsername, std::nullopt);
    const auto mark = rig.openDefaults()->object("isFirstRun");
    ASSERT_TRUE(mark.has_value()) << "the mark reached the file";
    EXPECT_EQ(*mark, foundation::PropertyList(std::int64_t{1}));
}

TEST(OnFirstRunUseCaseTests, LaterRunsDoNothing) {
    FirstRunRig rig;
    OnFirstRunUseCase first(rig.services, rig.openDefaults());
    first.prepareSystemForUse();
    rig.services->log->clear();

    first.prepareSystemForUse();
    OnFirstRunUseCase(rig.services, rig.openDefaults()).prepareSystemForUse();
    EXPECT_TRUE(rig.calls().empty());
}

TEST(OnFirstRunUseCaseTests, AnyStoredValueMeansTheFirstRunIsOver) {
    for (const auto& stored : {foundation::PropertyList(std::int64_t{0}), foundation::PropertyList(false),
                               foundation::PropertyList("no")}) {
        FirstRunRig rig;
        rig.openDefaults()->set("isFirstRun", stored);
        OnFirstRunUseCase(rig.services, rig.openDefaults()).prepareSystemForUse();
        EXPECT_TRUE(rig.calls().empty());
        EXPECT_EQ(rig.openDefaults()->object("isFirstRun"), stored) << "the mark is left as it was";
    }
}

}  // namespace
}  // namespace domain

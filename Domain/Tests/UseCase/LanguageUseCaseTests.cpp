/*
 * Tests the language use case. A change runs a data update in the new language and sets the
 * current language only after that update completes. The rig gives the fake localization the
 * languages en and fr and routes every update request to one publish subject, so a test steps,
 * ends or fails the update by hand. The sign-in state, pushed before the use case is built,
 * decides the last flag of the update request.
 */
#include <gtest/gtest.h>

#include "Domain/Tests/Recorder.h"
#include "Domain/Tests/UseCase/MemberFixtures.h"
#include "Domain/UseCase/LanguageUseCase.h"
#include "Rx/Rx.h"

namespace domain {
namespace {

using test::record;
using test::serviceFailure;
using Strings = std::vector<std::string>;

struct LanguageRig : test::ServicesRig {
    LanguageRig() {
        services->localization->languages = {Language("en"), Language("fr")};
        // Every update request returns this subject, so completing or failing it ends the update.
        services->update->onUpdate = [this](const UpdateDetails&) { return updates.asObservable(); };
    }

    rx::PublishSubject<UpdateState> updates;
};

TEST(LanguageUseCaseTests, ChangingUpdatesTheDataInTheNewLanguageThenSwitches) {
    struct Case {
        AuthenticationState state;
        std::string request;
    };
    // The last flag is true only for test::signedIn. A member signed in without an offer set, or a
    // signed-out user, gets false.
    for (const auto& [state, request] : {
             Case{test::signedIn, "update.update(retrieveLatestThenPersist,fr,true)"},
             Case{test::signedInWithoutOfferSet, "update.update(retrieveLatestThenPersist,fr,false)"},
             Case{test::signedOut, "update.update(retrieveLatestThenPersist,fr,false)"},
         }) {
        LanguageRig rig;
        rig.services->authentication->state.onNext(state);
        // Cleared after the sign-in state is pushed, so only calls caused by the change are
        // compared.
        rig.services->log->clear();
        LanguageUseCase useCase(rig.services);
        const auto result = record(useCase.changeLanguage(Language("fr")).asObservable());

        // Progress states, even a failed step, do not end the change; only the stream's completion
        // does.
        rig.updates.onNext(UpdateState::willBegin(UpdateTask::requestLatest));
        rig.updates.onNext(UpdateState::didFail(UpdateTask::requestLatest));
        rig.updates.onNext(UpdateState::didComplete(UpdateTask::computeBenefits));
        EXPECT_EQ(rig.count("localization.setCurrentLanguage(fr)"), 0u) << "waits for the end of the update";
        rig.updates.onCompleted();

        // Exactly one update request is made per change.
        EXPECT_EQ(rig.services->log->callsStartingWith("update."), Strings{request});
        EXPECT_EQ(rig.count("localization.setCurrentLanguage(fr)"), 1u);
        EXPECT_TRUE(result->completed);
    }
}

TEST(LanguageUseCaseTests, TheLanguageIsSwitchedBeforeTheCallerHearsOfIt) {
    LanguageRig rig;
    LanguageUseCase useCase(rig.services);
    std::optional<Language> currentAtCompletion;
    rx::DisposeBag bag;
    useCase.changeLanguage(Language("fr"))
        .subscribe([&] {
            // Reads the current language inside the completion handler. take(1) with an immediate
            // dispose picks up the value that is current at that moment.
            rig.services->localization->language.asObservable()
                .take(1)
                .subscribe([&](const Language& language) { currentAtCompletion = language; })
                .dispose();
        })
        .disposed(bag);
    rig.updates.onCompleted();
    EXPECT_EQ(currentAtCompletion, Language("fr"));
}

TEST(LanguageUseCaseTests, AFailedUpdateKeepsTheLanguage) {
    LanguageRig rig;
    LanguageUseCase useCase(rig.services);
    const auto result = record(useCase.changeLanguage(Language("fr")).asObservable());
    // An error on the update stream fails the change, and the language is never set.
    rig.updates.onError(serviceFailure());
    EXPECT_TRUE(result->error);
    EXPECT_EQ(rig.count("localization.setCurrentLanguage(fr)"), 0u);
}

// A full disk: the data came in the new language, but the choice cannot be kept.
TEST(LanguageUseCaseTests, ALanguageThatCannotBeKeptFailsTheChange)
{
    LanguageRig rig;
    // The fake localization refuses to keep the chosen language.
    rig.services->localization->keeps = false;
    LanguageUseCase useCase(rig.services);
    const auto result = record(useCase.changeLanguage(Language("fr")).asObservable());
    rig.updates.onCompleted();
    // Setting is still tried once after the update, but its refusal fails the change with
    // languageNotKept, and the current language stays en.
    EXPECT_EQ(rig.count("localization.setCurrentLanguage(fr)"), 1u);
    EXPECT_FALSE(result->completed);
    EXPECT_EQ(test::errorAs<LanguageUseCase::Error>(result->error),
              LanguageUseCase::Error(LanguageUseCase::ErrorCase::languageNotKept));
    EXPECT_EQ(rig.services->localization->language.value(), Language("en"));
}

TEST(LanguageUseCaseTests, WithoutASignInStateTheLanguageSwitchesAtOnce) {
    LanguageRig rig;
    // The sign-in stream completes without a state, so the change skips the update and switches at
    // once.
    rig.services->authentication->state.onCompleted();
    LanguageUseCase useCase(rig.services);

    const auto result = record(useCase.changeLanguage(Language("fr")).asObservable());
    EXPECT_TRUE(rig.services->update->requests.empty());
    EXPECT_EQ(rig.count("localization.setCurrentLanguage(fr)"), 1u);
    EXPECT_TRUE(result->completed);
}

TEST(LanguageUseCaseTests, LanguagesFollowTheCurrentLanguageUntilTheUseCaseIsGone) {
    LanguageRig rig;
    auto useCase = std::make_unique<LanguageUseCase>(rig.services);
    const auto languages = useCase->languages();
    (void)useCase->languages();
    EXPECT_EQ(rig.count("localization.currentLanguage"), 1u) << "made once";

    const auto recording = record(languages);
    rig.services->localization->languages = {Language("de")};
    rig.services->localization->language.onNext(Language("fr"));
    useCase.reset();
    rig.services->localization->language.onNext(Language("en"));

    // Trace: the recording first gets en,fr. The switch to fr re-reads the list, now de. After the
    // use case is destroyed, the next language yields an empty list.
    EXPECT_EQ(recording->elements, (std::vector<std::vector<Language>>{
                                       {Language("en"), Language("fr")}, {Language("de")}, {}}));
}

TEST(LanguageUseCaseTests, NamesAndSupportedLanguagesAreTheServices) {
    LanguageRig rig;
    rig.services->localization->onLanguageName = [](const std::string& code) { return "name of " + code; };
    rig.services->localization->onSupportedLanguage = [](const Strings&) { return Language("it"); };
    LanguageUseCase useCase(rig.services);
    // Names and the supported-language choice come straight from the localization service.
    EXPECT_EQ(useCase.languageName("xx"), "name of xx");
    EXPECT_EQ(useCase.supportedLanguage({}), Language("it"));
    const auto current = record(useCase.currentLanguage());
    EXPECT_EQ(current->elements, std::vector<Language>{Language("en")});
}

}  // namespace
}  // namespace domain

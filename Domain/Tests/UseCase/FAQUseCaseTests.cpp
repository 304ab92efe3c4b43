#include <gtest/gtest.h>

#include "Domain/Services/RemoveFAQUseCase.h"
#include "Domain/Tests/Recorder.h"
#include "Domain/Tests/UseCase/MemberFixtures.h"
#include "Domain/UseCase/FetchFAQUseCase.h"
#include "Domain/UseCase/UpdateFAQUseCase.h"
#include "Rx/Rx.h"

namespace domain {
namespace {

using test::record;
using test::serviceFailure;
using Strings = std::vector<std::string>;

// The questions stored at launch stay until new ones are read; a change of language removes them.
TEST(RemoveFAQUseCaseTests, KeepsTheQuestionsOfTheLanguageAtSubscriptionAndRemovesThemOnEveryChange)
{
    struct Case {
        std::vector<std::string> languages;  // the first is current at subscription
        std::size_t removals;
    };
    for (const auto& [languages, removals] : {
             Case{{"en"}, 0},
             Case{{"en", "fr"}, 1},
             Case{{"en", "fr", "fr"}, 1},
             Case{{"en", "en", "fr"}, 1},
             Case{{"en", "fr", "en"}, 2},
         }) {
        test::ServicesRig rig;
        auto& language = rig.services->localization->language;
        language.onNext(Language(languages.front()));
        RemoveFAQUseCase useCase(rig.services);
        const auto result = record(useCase.removeAllFAQsOnLanguageChange().asObservable());
        for (std::size_t i = 1; i < languages.size(); ++i) language.onNext(Language(languages[i]));
        EXPECT_EQ(rig.count("faq.removeAllFAQs"), removals) << languages.size();
        EXPECT_FALSE(result->completed);
    }
}

TEST(RemoveFAQUseCaseTests, EndsWithTheLanguageStream) {
    test::ServicesRig rig;
    RemoveFAQUseCase useCase(rig.services);
    const auto result = record(useCase.removeAllFAQsOnLanguageChange().asObservable());
    rig.services->localization->language.onError(serviceFailure());
    EXPECT_TRUE(result->error);
}

TEST(UpdateFAQUseCaseTests, UpdatesOnceForTheLanguageCurrentAtSubscription) {
    test::ServicesRig rig;
    rx::PublishSubject<rx::Never> update;
    rig.services->faq->onUpdateFAQs = [&](const Language&) { return rx::Completable::fromTrusted(update.asObservable()); };
    UpdateFAQUseCase useCase(rig.services);
    const auto result = useCase.update();
    rig.services->localization->language.onNext(Language("fr"));

    const auto recording = record(result.asObservable());
    rig.services->localization->language.onNext(Language("de"));
    EXPECT_FALSE(recording->completed);
    update.onCompleted();
    EXPECT_TRUE(recording->completed);
    EXPECT_EQ(rig.services->log->callsStartingWith("faq."), Strings{"faq.updateFAQs(fr)"});
}

TEST(UpdateFAQUseCaseTests, FailsWithTheUpdateAndCompletesWithoutALanguage) {
    test::ServicesRig rig;
    rig.services->faq->onUpdateFAQs = [](const Language&) {
        return rx::Completable::error(std::make_exception_ptr(FAQServiceError(FAQServiceErrorCase::serviceFailed)));
    };
    UpdateFAQUseCase useCase(rig.services);
    EXPECT_TRUE(test::errorAs<FAQServiceError>(record(useCase.update().asObservable())->error));

    rig.services->localization->language.onCompleted();
    const auto withoutLanguage = record(useCase.update().asObservable());
    EXPECT_TRUE(withoutLanguage->completed);
    EXPECT_EQ(rig.count("faq.updateFAQs(en)"), 1u);
}

TEST(FetchFAQUseCaseTests, QuestionsAreAskedForByCategoryCodeOnly) {
    test::ServicesRig rig;
    const FetchFAQUseCase useCase(rig.services);
    const auto first = record(useCase.faqItems(FAQCategory("C1", "Travel", 1)));
    const auto second = record(useCase.faqItems(FAQCategory("C1", "Reisen", 7)));
    EXPECT_EQ(rig.services->log->callsStartingWith("faq."), (Strings{"faq.faqItems(C1)", "faq.faqItems(C1)"}));

    const auto categories = record(useCase.faqCategories());
    EXPECT_EQ(categories->elements, std::vector<std::vector<FAQCategory>>{{}});
}

}  // namespace
}  // namespace domain

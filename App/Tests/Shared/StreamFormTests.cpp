// The stream forms of the text styles, localised texts and the stream helpers.
#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/StreamHelpers.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "Foundation/Testing/TemporaryDirectory.h"
#include "Localize/Localize.h"
#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Operators/CatchError.h"
#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Testing/Recorder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
// What `source` delivers until `bag` ends.
template <class Source>
auto record(const Source& source, rx::DisposeBag& bag)
{
    // Subscribes at once, so only values delivered after this call are recorded.
    auto recording = rx::testing::record(source.asObservable());
    // Ties the subscription to the bag, so replacing the bag stops the recording.
    recording->subscription.disposed(bag);
    return recording;
}

// How the recorded stream ended: "error", "end", or not yet.
template <class T>
std::vector<std::string> ends(const rx::testing::Recording<T>& recording)
{
    // An error is checked first; the result is a list so that tests can compare it in one
    // expectation.
    if (recording.error)
        return {"error"};
    return recording.completed ? std::vector<std::string>{"end"} : std::vector<std::string>{};
}

// Makes a new exception on each call.
std::exception_ptr failure() { return std::make_exception_ptr(std::runtime_error("source failed")); }
}  // namespace

TEST(StyledTextStreamTests, EachTextIsStyledAndFailuresFollowTheForm)
{
    rx::DisposeBag bag;
    rx::PublishSubject<std::string> texts;
    // All four forms listen to the same subject, so each sees the one element and the one failure.
    const auto plain = record(app::styled(texts.asObservable(), app::TextType::bodySmall), bag);
    const auto driven = record(app::styledDriver(texts.asObservable(), app::TextType::bodySmall), bag);
    const auto underlined = record(app::underlineStyledDriver(texts.asObservable(), app::TextType::bodySmall), bag);
    const auto spaced = record(app::lineHeightStyle(texts.asObservable(), app::TextType::bodySmall), bag);

    texts.onNext("abc");
    texts.onError(failure());

    const auto expected = app::styled("abc", app::TextType::bodySmall);
    ASSERT_TRUE(expected);
    // The plain and line-height forms pass the failure on as an error.
    EXPECT_EQ(plain->elements, std::vector<app::StyledText>{expected});
    EXPECT_EQ(ends(*plain), std::vector<std::string>{"error"});
    EXPECT_EQ(spaced->elements, std::vector<app::StyledText>{app::lineHeightStyle("abc", app::TextType::bodySmall)});
    EXPECT_EQ(ends(*spaced), std::vector<std::string>{"error"});

    // The main-thread forms: one empty value in place of the failure, then the end.
    EXPECT_EQ(driven->elements, (std::vector<app::StyledText>{expected, std::nullopt}));
    EXPECT_EQ(ends(*driven), std::vector<std::string>{"end"});
    ASSERT_EQ(underlined->elements.size(), 2u);
    EXPECT_EQ(underlined->elements[0], app::underlineStyled("abc", app::TextType::bodySmall));
    EXPECT_EQ(underlined->elements[1], std::nullopt);
    EXPECT_EQ(ends(*underlined), std::vector<std::string>{"end"});
}

namespace {
class LocalizedStreamTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A two-language table with a single key, backed by defaults in a temporary folder. It is
        // made shared so the app's localised helpers read from it.
        tables = std::make_shared<localize::Localize>(
            localize::Tables{{"en", {{"viewAll", "View all"}}}, {"fr", {{"viewAll", "Tout voir"}}}},
            std::make_shared<foundation::UserDefaults>(folder.path() / "defaults.plist"));
        localize::Localize::setShared(tables);
    }
    // Clears the shared tables so later tests do not see them.
    void TearDown() override { localize::Localize::setShared(nullptr); }

    // Declared before the tables, so the folder outlives the defaults kept inside them.
    foundation::testing::TemporaryDirectory folder;
    std::shared_ptr<localize::Localize> tables;
};
}  // namespace

TEST_F(LocalizedStreamTests, TextsFollowEveryChangeOfLanguage)
{
    EXPECT_EQ(app::localized("viewAll"), "View all");
    // A missing key comes back unchanged as the text.
    EXPECT_EQ(app::localized("no.such.key"), "no.such.key");

    rx::DisposeBag bag;
    // Each stream emits the current text on subscription, then once more for each language change.
    const auto stream = record(app::localizedStream("viewAll"), bag);
    const auto driven = record(app::localizedDriver("viewAll"), bag);
    const auto upper = record(app::uppercasedDriver(app::localizedStream("viewAll")), bag);
    tables->setCurrentLanguage("fr");
    tables->setCurrentLanguage("fr");  // told again: the text comes again

    const std::vector<std::string> expected{"View all", "Tout voir", "Tout voir"};
    EXPECT_EQ(stream->elements, expected);
    EXPECT_EQ(driven->elements, expected);
    EXPECT_EQ(upper->elements, (std::vector<std::string>{"VIEW ALL", "TOUT VOIR", "TOUT VOIR"}));
    // Language streams never end on their own.
    EXPECT_TRUE(ends(*stream).empty());

    // Replacing the bag disposes all three recordings.
    bag = rx::DisposeBag();
    tables->setCurrentLanguage("en");
    EXPECT_EQ(stream->elements.size(), 3u);  // disposed: no longer listening
}

TEST(StreamHelperTests, UppercasingNegationAndApply)
{
    rx::DisposeBag bag;
    rx::PublishSubject<std::string> texts;
    const auto upper = record(app::uppercased(texts.asObservable()), bag);
    const auto upperDriven = record(app::uppercasedDriver(texts.asObservable()), bag);
    texts.onNext("abc");
    texts.onNext("Abc");
    // Uppercasing turns ß into SS, so the result is one character longer.
    texts.onNext("straße");
    texts.onError(failure());
    EXPECT_EQ(upper->elements, (std::vector<std::string>{"ABC", "ABC", "STRASSE"}));
    EXPECT_EQ(ends(*upper), std::vector<std::string>{"error"});
    // The driver form replaces the failure with an empty string and then ends.
    EXPECT_EQ(upperDriven->elements, (std::vector<std::string>{"ABC", "ABC", "STRASSE", ""}));
    EXPECT_EQ(ends(*upperDriven), std::vector<std::string>{"end"});

    rx::PublishSubject<bool> flags;
    const auto negated = record(app::negated(flags.asObservable()), bag);
    // On failure the driver delivers false, which negation turns into the fourth value, true.
    const auto negatedDriven = record(app::negated(flags.asObservable().asDriverOnErrorJustReturn(false)), bag);
    // Passing the identity function shows that apply hands the stream through unchanged, failure
    // included.
    const auto applied = record(app::apply(flags.asObservable(), [](const rx::Observable<bool>& s) { return s; }), bag);
    for (bool flag : {true, false, true})
        flags.onNext(flag);
    flags.onError(failure());
    EXPECT_EQ(negated->elements, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(ends(*negated), std::vector<std::string>{"error"});
    EXPECT_EQ(negatedDriven->elements, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(applied->elements, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(ends(*applied), std::vector<std::string>{"error"});
}

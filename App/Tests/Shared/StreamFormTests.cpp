// The stream forms of the text styles, localised texts and the stream helpers.
#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/Extensions/StreamHelpers.h"
#include "App/Shared/UI/Styles/StyledTextStreams.h"

#include "Foundation/Testing/TemporaryDirectory.h"
#include "Localize/Localize.h"
#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Operators/CatchError.h"
#include "Rx/Subjects/PublishSubject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
// What a stream delivered, in order: each value, then "error" or "end".
template <class T>
struct Recording {
    std::vector<T> values;
    std::vector<std::string> ends;
};

template <class Source>
auto record(const Source& source, rx::DisposeBag& bag)
{
    using T = typename Source::Element;
    auto recording = std::make_shared<Recording<T>>();
    source.asObservable()
        .subscribe([recording](const T& value) { recording->values.push_back(value); },
                   [recording](std::exception_ptr) { recording->ends.push_back("error"); },
                   [recording] { recording->ends.push_back("end"); })
        .disposed(bag);
    return recording;
}

std::exception_ptr failure() { return std::make_exception_ptr(std::runtime_error("source failed")); }
}  // namespace

TEST(StyledTextStreamTests, EachTextIsStyledAndFailuresFollowTheForm)
{
    rx::DisposeBag bag;
    rx::PublishSubject<std::string> texts;
    const auto plain = record(app::styled(texts.asObservable(), app::TextType::bodySmall), bag);
    const auto driven = record(app::styledDriver(texts.asObservable(), app::TextType::bodySmall), bag);
    const auto underlined = record(app::underlineStyledDriver(texts.asObservable(), app::TextType::bodySmall), bag);
    const auto spaced = record(app::lineHeightStyle(texts.asObservable(), app::TextType::bodySmall), bag);

    texts.onNext("abc");
    texts.onError(failure());

    const auto expected = app::styled("abc", app::TextType::bodySmall);
    ASSERT_TRUE(expected);
    EXPECT_EQ(plain->values, std::vector<app::StyledText>{expected});
    EXPECT_EQ(plain->ends, std::vector<std::string>{"error"});
    EXPECT_EQ(spaced->values, std::vector<app::StyledText>{app::lineHeightStyle("abc", app::TextType::bodySmall)});
    EXPECT_EQ(spaced->ends, std::vector<std::string>{"error"});

    // The main-thread forms: one empty value in place of the failure, then the end.
    EXPECT_EQ(driven->values, (std::vector<app::StyledText>{expected, std::nullopt}));
    EXPECT_EQ(driven->ends, std::vector<std::string>{"end"});
    ASSERT_EQ(underlined->values.size(), 2u);
    EXPECT_EQ(underlined->values[0], app::underlineStyled("abc", app::TextType::bodySmall));
    EXPECT_EQ(underlined->values[1], std::nullopt);
    EXPECT_EQ(underlined->ends, std::vector<std::string>{"end"});
}

namespace {
class LocalizedStreamTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        tables = std::make_shared<localize::Localize>(
            localize::Tables{{"en", {{"viewAll", "View all"}}}, {"fr", {{"viewAll", "Tout voir"}}}},
            std::make_shared<foundation::UserDefaults>(folder.path() / "defaults.plist"));
        localize::Localize::setShared(tables);
    }
    void TearDown() override { localize::Localize::setShared(nullptr); }

    foundation::testing::TemporaryDirectory folder;
    std::shared_ptr<localize::Localize> tables;
};
}  // namespace

TEST_F(LocalizedStreamTests, TextsFollowEveryChangeOfLanguage)
{
    EXPECT_EQ(app::localized("viewAll"), "View all");
    EXPECT_EQ(app::localized("no.such.key"), "no.such.key");

    rx::DisposeBag bag;
    const auto stream = record(app::localizedStream("viewAll"), bag);
    const auto driven = record(app::localizedDriver("viewAll"), bag);
    const auto upper = record(app::uppercasedDriver(app::localizedStream("viewAll")), bag);
    tables->setCurrentLanguage("fr");
    tables->setCurrentLanguage("fr");  // told again: the text comes again

    const std::vector<std::string> expected{"View all", "Tout voir", "Tout voir"};
    EXPECT_EQ(stream->values, expected);
    EXPECT_EQ(driven->values, expected);
    EXPECT_EQ(upper->values, (std::vector<std::string>{"VIEW ALL", "TOUT VOIR", "TOUT VOIR"}));
    EXPECT_TRUE(stream->ends.empty());

    bag = rx::DisposeBag();
    tables->setCurrentLanguage("en");
    EXPECT_EQ(stream->values.size(), 3u);  // disposed: no longer listening
}

TEST(StreamHelperTests, UppercasingNegationAndApply)
{
    rx::DisposeBag bag;
    rx::PublishSubject<std::string> texts;
    const auto upper = record(app::uppercased(texts.asObservable()), bag);
    const auto upperDriven = record(app::uppercasedDriver(texts.asObservable()), bag);
    texts.onNext("abc");
    texts.onNext("Abc");
    texts.onNext("straße");
    texts.onError(failure());
    EXPECT_EQ(upper->values, (std::vector<std::string>{"ABC", "ABC", "STRASSE"}));
    EXPECT_EQ(upper->ends, std::vector<std::string>{"error"});
    EXPECT_EQ(upperDriven->values, (std::vector<std::string>{"ABC", "ABC", "STRASSE", ""}));
    EXPECT_EQ(upperDriven->ends, std::vector<std::string>{"end"});

    rx::PublishSubject<bool> flags;
    const auto negated = record(app::negated(flags.asObservable()), bag);
    const auto negatedDriven = record(app::negated(flags.asObservable().asDriverOnErrorJustReturn(false)), bag);
    const auto applied = record(app::apply(flags.asObservable(), [](const rx::Observable<bool>& s) { return s; }), bag);
    for (bool flag : {true, false, true})
        flags.onNext(flag);
    flags.onError(failure());
    EXPECT_EQ(negated->values, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(negated->ends, std::vector<std::string>{"error"});
    EXPECT_EQ(negatedDriven->values, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(applied->values, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(applied->ends, std::vector<std::string>{"error"});
}

// The contact blocks' models: numbered keys, the translation test, the alternative number's
// highlight, taps handing the shown number or address to the section's commands, and the
// section forwarding its commands to all three blocks.
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"
#include "App/Tests/Support/ViewTesting.h"
#include "App/UI/Help/SegmentViews/ContactUs/Contact/ContactViewModel.h"
#include "App/UI/Help/SegmentViews/ContactUs/ContactUsViewModel.h"

#include "Foundation/Testing/TemporaryDirectory.h"
#include "Localize/Localize.h"

#include "Rx/Disposables/DisposeBag.h"

#include <gtest/gtest.h>

namespace {

using Keys = std::vector<std::string>;

// Installs a shared translation table before each test and clears it after, so contact models
// resolve their keys against these entries, starting in English.
class ContactModelTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Block 1 has only an alternative-number description, block 2 a description and an empty
        // alternative one, block 3 a description whose text is its own key. German overrides only
        // block 1's number and block 2's alternative number.
        tables = std::make_shared<localize::Localize>(
            localize::Tables{{"en",
                              {{"contact.phone.1", "+44 20 7946 0001"},
                               {"contact.email.1", "help@example.org"},
                               {"contact.phone.alt.2", "From abroad +1 212 555 0100"},
                               {"contact.phone.description.2", "Members"},
                               {"contact.phone.alt.description.1", "Abroad"},
                               {"contact.phone.alt.description.2", ""},
                               {"contact.phone.description.3", "contact.phone.description.3"}}},
                             {"de",
                              {{"contact.phone.1", "+49 69 1234 5678"},
                               {"contact.phone.alt.2", "Aus dem Ausland +49 69 0000"}}}},
            std::make_shared<foundation::UserDefaults>(folder.path() / "defaults.plist"));
        // Models read the shared instance, so it must be set before any is made; TearDown clears
        // it so no test sees another's table.
        localize::Localize::setShared(tables);
    }
    void TearDown() override { localize::Localize::setShared(nullptr); }

    // The five keys a block looks up, in a fixed order, so one assertion compares them all.
    static Keys keys(const app::ContactViewModel& model)
    {
        return {model.titleKey(), model.descriptionKey(), model.phoneKey(), model.emailKey(), model.mailKey()};
    }

    foundation::testing::TemporaryDirectory folder;
    std::shared_ptr<localize::Localize> tables;
    rx::DisposeBag bag;
};

TEST_F(ContactModelTests, EveryKeyIsItsPrefixAndTheBlockNumber)
{
    struct Case {
        int number;
        Keys expected;
    };
    // Blocks 2 and 10 show that the number is appended as-is, with two digits too.
    for (const auto& c : {Case{2, {"contact.subtitle.2", "contact.description.2", "contact.phone.2", "contact.email.2",
                                   "contact.mail.2"}},
                          Case{10, {"contact.subtitle.10", "contact.description.10", "contact.phone.10",
                                    "contact.email.10", "contact.mail.10"}}}) {
        EXPECT_EQ(keys(*app::ContactViewModel::make(c.number)), c.expected) << c.number;
    }
}

// A key with a text of its own counts, an empty text too; a missing key or one whose text is the
// key itself does not. The alternative number's description does not depend on having one.
TEST_F(ContactModelTests, DescriptionKeysArePresentOnlyWhenTranslated)
{
    struct Case {
        int number;
        bool alternative;
        std::optional<std::string> phoneDescription;
        std::optional<std::string> alternativeDescription;
    };
    // Block 1: no phone description, but "Abroad" counts as an alternative description without an
    // alternative number. Block 2: "Members" and the empty text both count. Block 3: a text equal
    // to its key and a missing key both give none.
    for (const auto& c : {Case{1, false, std::nullopt, "contact.phone.alt.description.1"},
                          Case{2, true, "contact.phone.description.2", "contact.phone.alt.description.2"},
                          Case{3, true, std::nullopt, std::nullopt}}) {
        const auto model = app::ContactViewModel::make(c.number, c.alternative);
        EXPECT_EQ(model->hasAlternativePhone(), c.alternative) << c.number;
        EXPECT_EQ(model->phoneDescriptionKey(), c.phoneDescription) << c.number;
        EXPECT_EQ(model->alternativePhoneDescriptionKey(), c.alternativeDescription) << c.number;
    }
}

TEST_F(ContactModelTests, TheAlternativeNumberIsHighlightedFromItsPlusSignToTheEndOfItsLine)
{
    struct Case {
        const char* text;
        std::optional<ui::TextRange> highlight;
    };
    // The highlight starts at a plus sign followed directly by a digit and runs to the end of its
    // line: "From abroad " is 12 units, "+1 212 555 0100" 15; "+1 555 or +2 666" is 16 before the
    // newline; "+ 44" has a space after the plus, so nothing. In the last case the first character
    // takes two units and the space one, so "+7 495" starts at 3.
    const Case cases[] = {
        {"From abroad +1 212 555 0100", ui::TextRange{12, 15}},
        {"+44 20", ui::TextRange{0, 6}},
        {"Call + 44 20", std::nullopt},
        {"No number here", std::nullopt},
        {"Either +1 555 or +2 666\nnot +3 777", ui::TextRange{7, 16}},
        {"\xF0\x9F\x93\x9E +7 495", ui::TextRange{3, 6}},  // a character outside the BMP counts two units
    };
    for (const auto& c : cases) {
        const auto text = app::ContactViewModel::highlightedAlternativePhone(c.text);
        // Expected text: the whole string in the regular body style, with underline and the
        // secondary colour added over the highlight only.
        auto expected = ui::AttributedString(c.text, *app::TextType(app::TextType::bodyRegular).stylingAttributes());
        if (c.highlight) {
            ui::TextAttributes highlight;
            highlight.underlineStyle = ui::UnderlineStyle::single;
            highlight.foregroundColor = app::UIColor::VT::secondary();
            expected.addAttributes(highlight, *c.highlight);
        }
        EXPECT_EQ(text, expected) << c.text;
    }
}

TEST_F(ContactModelTests, TheAlternativeNumberFollowsTheLanguageAndABlockWithoutOneEndsAtOnce)
{
    std::vector<std::string> texts;
    bool completed = false;
    // Block 2 has an alternative number, and its text is emitted again when the language changes.
    app::ContactViewModel::make(2, true)
        ->alternativeAttributedPhone()
        .drive([&](const ui::AttributedString& text) { texts.push_back(text.string()); })
        .disposed(bag);
    // Block 1 has none, so its stream must complete without emitting.
    app::ContactViewModel::make(1)
        ->alternativeAttributedPhone()
        .drive([](const ui::AttributedString&) { ADD_FAILURE() << "block 1 has no alternative number"; },
               [&] { completed = true; })
        .disposed(bag);
    // Lets pending deliveries run before the language changes and before the checks.
    app::testing::settle();
    tables->setCurrentLanguage("de");
    app::testing::settle();
    EXPECT_EQ(texts, (Keys{"From abroad +1 212 555 0100", "Aus dem Ausland +49 69 0000"}));
    EXPECT_TRUE(completed);
}

// A tap does nothing without the section's command, and otherwise hands on the text shown in the
// language current at the tap.
TEST_F(ContactModelTests, TapsHandTheShownNumberAndAddressToTheCommandsTheBlockWasGiven)
{
    Keys handed;
    // Makes a command that logs its kind and the text it was handed, then finishes at once.
    auto recorder = [&handed](const char* kind) {
        return app::ContactAction([&handed, kind](const std::string& text) {
            handed.push_back(std::string(kind) + " " + text);
            return rx::Observable<rx::Unit>::empty();
        });
    };
    (void)app::ContactViewModel::make(1)->phoneClickedAction().execute(rx::Unit());
    // The block above was made without commands, so its tap handed nothing on.
    EXPECT_TRUE(handed.empty());

    auto model = app::ContactViewModel::make(1, false, recorder("call"), recorder("email"));
    // The tap action is kept apart from the model so it can be tried after the model is gone.
    auto phoneTap = model->phoneClickedAction();
    (void)phoneTap.execute(rx::Unit());
    (void)model->emailClickedAction().execute(rx::Unit());
    // After the switch to German the next phone tap hands on the German number; the earlier taps
    // handed on the English texts.
    tables->setCurrentLanguage("de");
    (void)model->phoneClickedAction().execute(rx::Unit());
    EXPECT_EQ(handed, (Keys{"call +44 20 7946 0001", "email help@example.org", "call +49 69 1234 5678"}));

    // Releasing the model leaves the kept action doing nothing, so the action does not keep the
    // block alive.
    model.reset();
    (void)phoneTap.execute(rx::Unit());
    EXPECT_EQ(handed.size(), 3u) << "a tap on a block that is gone does nothing";
}

TEST_F(ContactModelTests, TheSectionBuildsThreeBlocksAndHandsEachOfItsCommandsToAllOfThem)
{
    const app::ContactAction call([](const std::string&) { return rx::Observable<rx::Unit>::empty(); });
    const app::ContactAction email([](const std::string&) { return rx::Observable<rx::Unit>::empty(); });
    // Only a call command is given; block 1 has no alternative number, blocks 2 and 3 have one.
    app::ContactUsViewModel callOnly(call, std::nullopt);
    EXPECT_EQ((std::vector<bool>{callOnly.contact1ViewModel()->hasAlternativePhone(),
                                 callOnly.contact2ViewModel()->hasAlternativePhone(),
                                 callOnly.contact3ViewModel()->hasAlternativePhone()}),
              (std::vector<bool>{false, true, true}));
    EXPECT_EQ(callOnly.contact3ViewModel()->titleKey(), "contact.subtitle.3");

    // Reads one flag from each of the three blocks in order; the reference cast throws
    // std::bad_cast for a block that is not a ContactType.
    auto inBlocks = [](const app::ContactUsViewModel& section, auto read) {
        std::vector<bool> held;
        for (const auto& block :
             {section.contact1ViewModel(), section.contact2ViewModel(), section.contact3ViewModel()})
            held.push_back(read(dynamic_cast<app::ContactType&>(*block)));
        return held;
    };
    auto holdsCall = [](const app::ContactType& block) { return block.callAction().has_value(); };
    auto holdsEmail = [](const app::ContactType& block) { return block.emailAction().has_value(); };
    // A command given reaches all three blocks, and one not given reaches none.
    EXPECT_EQ(inBlocks(callOnly, holdsCall), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(inBlocks(callOnly, holdsEmail), (std::vector<bool>{false, false, false}));
    app::ContactUsViewModel emailOnly(std::nullopt, email);
    EXPECT_EQ(inBlocks(emailOnly, holdsCall), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(inBlocks(emailOnly, holdsEmail), (std::vector<bool>{true, true, true}));
}

}  // namespace

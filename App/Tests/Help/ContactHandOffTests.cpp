// The telephone and e-mail addresses the help screen hands to the desktop: tables of what is
// accepted and what is refused, and the navigator handing only those to the one opener.
#include "App/Tests/Support/ActivityRecorder.h"
#include "App/Tests/Support/SceneRecorder.h"
#include "App/UI/Help/ContactHandOffs.h"
#include "App/UI/Help/HelpNavigator.h"

#include "Domain/Testing/FakeServices.h"

#include "PhoneUI/Testing/RecordingURLOpener.h"

#include <gtest/gtest.h>

namespace {

TEST(ContactHandOffs, ATelephoneNumberLosesItsOrdinarySpacesAndNothingElse)
{
    struct Case {
        const char* number;
        std::optional<std::string> address;
    };
    const Case cases[] = {
        {"+44 20 7946 0000", "tel://+442079460000"},
        {"02079460000", "tel://02079460000"},
        {"+44 (0)20-7946.0000", "tel://+44(0)20-7946.0000"},
        {"  0800 123  ", "tel://0800123"},
        {"+44\xC2\xA0"
         "20 7946",
         std::nullopt},  // a non-breaking space stays and cannot stand in the address
        {"+44\t20", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"//evil.example/path", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"123?subject=x", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::telephoneAddress(c.number), c.address) << '"' << c.number << '"';
}

TEST(ContactHandOffs, OnlyOnePlainMailboxIsARecipient)
{
    struct Case {
        const char* address;
        bool accepted;
    };
    // Accepted only as a bare local part, "@" and domain: no query, "&", line break, comma,
    // semicolon, display name, percent-encoding or trailing space, and something on both sides of
    // "@".
    const Case cases[] = {
        {"help@example.org", true},
        {"first.last+lounge@mail.example.co.uk", true},
        {"help@example.org?bcc=spy@evil.example", false},
        {"help@example.org&cc=spy@evil.example", false},
        {"help@example.org\r\nBcc: spy@evil.example", false},
        {"help@example.org,spy@evil.example", false},
        {"help@example.org;spy@evil.example", false},
        {"Help <help@example.org>", false},
        {"help%40example.org", false},
        {"help@example.org ", false},
        {"help", false},
        {"@example.org", false},
        {"help@", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::isSingleMailRecipient(c.address), c.accepted) << '"' << c.address << '"';
}

}  // namespace

namespace {

// Nothing leaves for a refused number, a second recipient, a gone screen or a desktop without a
// handler.
TEST(HelpNavigatorHandOffs, OnlyCheckedAddressesReachTheOpenerAndMailOnlyWhileTheScreenExists)
{
    auto navigator = std::make_shared<app::HelpNavigator>(std::make_shared<domain::testing::FakeServicesProvider>(),
                                                          std::make_shared<app::testing::SceneRecorder>(),
                                                          std::make_shared<app::testing::ActivityRecorder>());
    // Collects what is handed to the desktop; setAccepts(false) below makes it refuse.
    ui::test::RecordingURLOpener opener;
    // Before start there is no screen, so the e-mail goes nowhere.
    navigator->sendEmail("help@example.org");
    EXPECT_TRUE(opener.opened().empty()) << "no screen to present from";

    // The started screen is kept alive to the end, since the e-mails below need it.
    auto screen = navigator->start();
    navigator->call("+44 20 7946 0000");
    navigator->call("+44\xC2\xA0" "20");
    navigator->sendEmail("help@example.org");
    navigator->sendEmail("help@example.org?bcc=spy@evil.example");
    // From here the opener refuses, so the last call and e-mail are not in the list.
    opener.setAccepts(false);
    navigator->call("0800 123 456");
    navigator->sendEmail("help@example.org");

    std::vector<std::string> opened;
    for (const auto& url : opener.opened())
        opened.push_back(url.toString(QUrl::FullyEncoded).toStdString());
    // Only the checked number and the plain address arrive; the number reaches the opener as
    // "tel:" without slashes or spaces.
    EXPECT_EQ(opened, (std::vector<std::string>{"tel:+442079460000", "mailto:help@example.org"}));
}

}  // namespace

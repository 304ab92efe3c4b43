#include "PhoneUI/Services/MailComposer.h"
#include "PhoneUI/Services/URLOpener.h"
#include "PhoneUI/Testing/QtPrinters.h"
#include "PhoneUI/Testing/RecordingURLOpener.h"

#include <gtest/gtest.h>

namespace {

struct Address {
    const char* text;
    bool opens;
    friend void PrintTo(const Address& a, std::ostream* os) { *os << '"' << a.text << '"'; }
};

class URLOpenerSchemes : public testing::TestWithParam<Address> { };

TEST_P(URLOpenerSchemes, HandsOnOnlyHttpsTelAndMailto)
{
    ui::test::RecordingURLOpener recorder;
    EXPECT_EQ(ui::URLOpener::canOpen(GetParam().text), GetParam().opens);
    EXPECT_EQ(ui::URLOpener::open(GetParam().text), GetParam().opens);
    EXPECT_EQ(recorder.opened().size(), GetParam().opens ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, URLOpenerSchemes,
    testing::Values(Address{"https://example.org/terms", true}, Address{"HTTPS://example.org", true},
                    Address{"tel://+44(0)20-7946;ext=12", true}, Address{"tel:+442079460000", true},
                    Address{"tel://+44 20 7946", false},
                    Address{"tel://+44\xC2\xA0"
                            "20",
                            false},
                    Address{"mailto:help@example.org", true}, Address{"http://example.org", false},
                    Address{"file:///etc/passwd", false}, Address{"javascript:alert(1)", false},
                    Address{"shoebox://card/1", false}, Address{"https:///nohost", false}, Address{"tel://", false},
                    Address{"", false}, Address{"/usr/bin/xterm", false},
                    // Service codes are run by a dialler, not called.
                    Address{"tel:*100#", false}, Address{"tel://+44*21", false}, Address{"tel:+44%2A21%23", false},
                    // Only the body of a message may break lines, and nothing attaches a file.
                    Address{"mailto:help@example.org?subject=Lounge%20access&body=Line%20one%0D%0ALine%20two", true},
                    Address{"mailto:help@example.org?cc=desk@example.org&BODY=a%0Ab", true},
                    Address{"mailto:help@example.org?subject=Hi%0D%0ABcc:%20spy@evil.org", false},
                    Address{"mailto:help@example.org?cc=desk@example.org%0a", false},
                    Address{"mailto:help@example.org%0D%0ABcc:spy@evil.org", false},
                    Address{"mailto:help@example.org?attach=/etc/passwd", false},
                    Address{"mailto:help@example.org?body=hi&Attachment=%2Fetc%2Fpasswd", false},
                    Address{"mailto:help@example.org?%61ttach=/etc/passwd", false},
                    // A name is read as a mail program reads it, and any kind of line break counts.
                    Address{"mailto:help@example.org?attach%00=/etc/passwd", false},
                    Address{"mailto:help@example.org? attach=/etc/passwd", false},
                    Address{"mailto:help@example.org?%20Attach%09=/etc/passwd", false},
                    // Invisible format characters (zero-width space, joiners, byte-order mark)
                    // are no part of a name.
                    Address{"mailto:help@example.org?%E2%80%8Battach=/etc/passwd", false},
                    Address{"mailto:help@example.org?subject=Hi&\xE2\x80\x8B"
                            "attach=/etc/passwd",
                            false},
                    Address{"mailto:help@example.org?att%E2%80%8Cach%EF%BB%BF=/etc/passwd", false},
                    Address{"mailto:help@example.org?subject=Hi%E2%80%A8Bcc:%20spy@evil.org", false},
                    Address{"mailto:help@example.org?subject=Hi%C2%85Bcc:%20spy@evil.org", false},
                    Address{"mailto:help@example.org%E2%80%A9@evil.org", false},
                    Address{"mailto:help@example.org?body=One%E2%80%A8two", true}));

TEST(URLOpener, HandsATelephoneNumberOnAsTheAddressPath)
{
    ui::test::RecordingURLOpener recorder;
    ASSERT_TRUE(ui::URLOpener::open("tel://+442079460000"));
    ASSERT_EQ(recorder.opened().size(), 1u);
    EXPECT_EQ(recorder.opened().front().toString().toStdString(), "tel:+442079460000");
}

TEST(URLOpener, ReportsFalseWhenNothingTakesTheAddress)
{
    ui::test::RecordingURLOpener recorder(false);
    EXPECT_FALSE(ui::URLOpener::canOpen("tel://123"));
    EXPECT_FALSE(ui::URLOpener::open("tel://123"));
    EXPECT_TRUE(recorder.opened().empty());
}

TEST(MailComposer, EncodesEveryPartSoNoneCanAddFields)
{
    const std::string address = ui::MailComposer::mailtoAddress(
        {{"help@example.org", "x@y.org?bcc=spy@evil.org"}, "Lounge & spa: 50% off?", "Line one\nLine two"});
    EXPECT_EQ(address,
        "mailto:help@example.org,x@y.org%3Fbcc%3Dspy@evil.org"
        "?subject=Lounge%20%26%20spa%3A%2050%25%20off%3F&body=Line%20one%0D%0ALine%20two");
}

TEST(MailComposer, OneRecipientWithoutSubjectOrBodyIsABareAddress)
{
    EXPECT_EQ(ui::MailComposer::mailtoAddress({{"help@example.org"}, "", ""}), "mailto:help@example.org");
}

TEST(MailComposer, HandsTheMessageToTheOpenerOnlyWhenMailCanBeSent)
{
    ui::test::RecordingURLOpener recorder;
    EXPECT_TRUE(ui::MailComposer::canSendMail());
    EXPECT_TRUE(ui::MailComposer::compose({{"help@example.org"}, "Hi", ""}));
    ASSERT_EQ(recorder.opened().size(), 1u);
    EXPECT_EQ(
        recorder.opened().front().toString(QUrl::FullyEncoded).toStdString(), "mailto:help@example.org?subject=Hi");

    recorder.setAccepts(false);
    EXPECT_FALSE(ui::MailComposer::canSendMail());
    EXPECT_FALSE(ui::MailComposer::compose({{"help@example.org"}, "Hi", ""}));
    EXPECT_EQ(recorder.opened().size(), 1u);
}

} // namespace

/*
 * Checks URL::fromString against malformed addresses and a range of accepted forms, the parts it
 * reports, fileURL's escaping, and equality and hashing. host() is optional: empty when there is
 * no authority, and an empty string when the authority is empty.
 */
#include "Foundation/URL.h"

#include <gtest/gtest.h>

using foundation::URL;

TEST(URLTests, RefusesWhatAnAddressMayNotHoldUnescaped)
{
    // These are refused for spaces, tabs, non-ASCII text and other characters that need escaping,
    // a second #, brackets outside a host, incomplete or non-hex percent escapes, and a port that
    // is not a number or is above 65535. Also refused are a scheme starting with a digit or
    // holding a space, and an unclosed IPv6 host.
    for (const char* text : {"", "https://example.com/a b", " https://example.com", "https://example.com/ü",
                             "https://example.com/<x>", "https://example.com/a\"b", "https://example.com/a|b",
                             "https://example.com/{x}", "https://example.com/a\\b", "https://example.com/^",
                             "https://example.com/`", "https://example.com/a#b#c", "https://example.com/[x]",
                             "https://example.com/%", "https://example.com/%4", "https://example.com/%zz",
                             "https://exa mple.com/", "https://example.com:80a/", "https://example.com:99999/",
                             "1http://example.com", "ht tp://example.com", "https://example.com/\t",
                             "https://[::1/"}) {
        EXPECT_FALSE(URL::fromString(text).has_value()) << '"' << text << '"';
    }
}

TEST(URLTests, ReadsTheParts)
{
    const auto url = URL::fromString("HTTPS://user@images.example.com:8443/lounges/LHR%20T5/1.png/?size=2#top");
    ASSERT_TRUE(url);
    // The scheme is lower-cased, while absoluteString keeps the text as given.
    EXPECT_EQ(url->scheme(), "https");
    // The user part before @ is not part of the host.
    EXPECT_EQ(url->host(), "images.example.com");
    EXPECT_EQ(url->port(), 8443);
    // path() decodes %20 and drops the trailing slash, while encodedPath keeps both.
    EXPECT_EQ(url->path(), "/lounges/LHR T5/1.png");
    EXPECT_EQ(url->encodedPath(), "/lounges/LHR%20T5/1.png/");
    EXPECT_EQ(url->query(), "size=2");
    EXPECT_EQ(url->fragment(), "top");
    EXPECT_EQ(url->absoluteString(), "HTTPS://user@images.example.com:8443/lounges/LHR%20T5/1.png/?size=2#top");
}

TEST(URLTests, AcceptsOtherForms)
{
    const struct {
        const char* text;
        const char* scheme;
        std::optional<std::string> host;
        const char* path;
    } cases[] = {
        {"https://example.com", "https", "example.com", ""},
        {"https://example.com/", "https", "example.com", "/"},
        {"tel://+44-20-7946-0000", "tel", "+44-20-7946-0000", ""},
        {"mailto:help@example.com", "mailto", std::nullopt, "help@example.com"},
        {"file:///srv/data/a.json", "file", "", "/srv/data/a.json"},
        {"http://[::1]:8080/x", "http", "[::1]", "/x"},
        {"pictures/1.png", "", std::nullopt, "pictures/1.png"},
        {"/absolute/path", "", std::nullopt, "/absolute/path"},
    };
    for (const auto& c : cases) {
        const auto url = URL::fromString(c.text);
        ASSERT_TRUE(url) << c.text;
        EXPECT_EQ(url->scheme(), c.scheme) << c.text;
        EXPECT_EQ(url->host(), c.host) << c.text;
        EXPECT_EQ(url->path(), c.path) << c.text;
    }
}

TEST(URLTests, FileURLEscapesThePathAndReadsBack)
{
    const URL url = URL::fileURL("/tmp/a dir/b#1?.json");
    // Space, # and ? become %20, %23 and %3F, so they stay in the path instead of starting a
    // fragment or query.
    EXPECT_EQ(url.absoluteString(), "file:///tmp/a%20dir/b%231%3F.json");
    EXPECT_TRUE(url.isFileURL());
    EXPECT_EQ(url.path(), "/tmp/a dir/b#1?.json");
}

TEST(URLTests, EqualWhenTheSameAddress)
{
    EXPECT_EQ(URL::fromString("https://a.example/x"), URL::fromString("https://a.example/x"));
    EXPECT_NE(URL::fromString("https://a.example/x"), URL::fromString("https://a.example/y"));
    // Equal URLs must hash alike so they can serve as keys in hashed containers.
    EXPECT_EQ(std::hash<URL>{}(*URL::fromString("https://a.example/x")),
              std::hash<URL>{}(*URL::fromString("https://a.example/x")));
}

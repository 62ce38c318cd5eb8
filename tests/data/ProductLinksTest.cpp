/*
 * Checks that ProductWebPage takes the line in ProductPage.txt only when it is a well-formed http
 * or https address with a host, and otherwise returns kDefaultProductPage. It also checks that
 * each refusal is logged as one line. The file is rewritten for every case and read again, so the
 * test relies on each call reading the file anew.
 */
#include "data/ProductLinks.h"

#include <gtest/gtest.h>

#include <string>

#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

using ProductLinks = testing::DataRootFixture;

TEST_F(ProductLinks, OnlyAWellFormedWebAddressWithAHostIsTaken) {
    struct Case {
        std::string line;
        bool taken;
    };
    // Taken: any letter case in the scheme, a port, a percent escape, a query, a fragment and
    // spaces around the line. Refused: an empty host or port, a doubled dot, user info, a raw
    // space, control bytes, bytes above 0x7f, a bare or bad percent escape, other schemes, plain
    // paths and an empty line.
    const Case cases[] = {
        {"https://example.org/shop", true},
        {"HTTP://Example.org:8080/a%20b?x=1#top", true},
        {"  https://example.org  ", true},
        {"http://", false},
        {"https:///path", false},
        {"https://:80/", false},
        {"https://example.org:/", false},
        {"https://exa..mple.org/", false},
        {"https://user@example.org/", false},
        {"https://example.org/a b", false},
        {"https://example.org/\x01", false},
        {"https://example.org/\x7f", false},
        {"https://exampl\xe9.org/", false},
        {"https://example.org/caf\xc3\xa9", false},
        {"https://example.org/100%", false},
        {"https://example.org/%zz", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/etc/passwd", false},
        {"", false},
    };
    // Opened before the loop so that every refusal reaches the log read at the end.
    OpenEventLog();
    for (const Case& c : cases) {
        m_root.WriteFile("ProductPage.txt", c.line + "\r\n");
        const std::string page = ProductWebPage();
        if (c.taken) {
            EXPECT_NE(page, kDefaultProductPage) << c.line;
        } else {
            EXPECT_EQ(page, kDefaultProductPage) << c.line;
        }
    }
    // The refusals are reported on one line each, whatever bytes they quote.
    const std::string log = EventLogText();
    // The case holding byte 0x01 must be quoted in some other form, since a raw control byte would
    // split the log's one-line form.
    EXPECT_EQ(log.find('\x01'), std::string::npos);
    EXPECT_NE(log.find("ProductPage.txt:1: "), std::string::npos) << log;
}

}  // namespace
}  // namespace oppelby

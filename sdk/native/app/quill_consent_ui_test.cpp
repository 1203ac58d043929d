/*
 * Checks the tagging and the target list of QuillTextWithLinks, including a link whose words the
 * message lacks.
 */
#include "sdk/native/app/quill_consent_ui.h"

#include <gtest/gtest.h>

namespace Quillfern::Native {
namespace {

TEST(QuillTextWithLinksTest, WrapsTheFirstOccurrenceOfEachLinkAsPlainText) {
    QuillTextWithLinks text("Read the Terms and the Privacy Policy (a+b). Terms again.");
    // The spaces around Terms test trimming, "(a+b)" would mean something else as a pattern, and
    // the missing link still yields its target.
    text.urls = {{"https://t", " Terms "}, {"https://p", "Privacy Policy (a+b)"}, {"https://x", "missing"}};
    EXPECT_EQ(text.Message(), "Read the <a>Terms</a> and the <a>Privacy Policy (a+b)</a>. Terms again.");
    EXPECT_EQ(text.Urls(), (std::vector<std::string>{"https://t", "https://p", "https://x"}));
    EXPECT_EQ(QuillTextWithLinks("plain").Message(), "plain");
    EXPECT_TRUE(QuillTextWithLinks().Urls().empty());
}

}  // namespace
}  // namespace Quillfern::Native

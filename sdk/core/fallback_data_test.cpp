/*
 * Holds the error records to their exact text form, then to the wider promise that the text parses
 * as JSON whatever strings they carry. The first test compares literal text, so key order and
 * spacing count; the second parses the output and compares values. A last test covers equality and
 * hashing of QuillId.
 */
#include "sdk/core/fallback_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/core/quill_id.h"

namespace Quillfern::Core {
namespace {

TEST(FallbackDataTest, TextFormsAreOneLineJsonWithEscapedTexts) {
    StorageFallbackData storage;
    storage.AvailableSpace = 10;
    storage.RequiredStorageSpace = 20;
    ServerFallbackData server;
    server.Url = "https://h/x?q=\"a\"";
    server.ServerCode = 503;
    server.Message = "busy";
    // Set to a nonzero value although the expected text has no such key: ToString leaves this
    // field out.
    server.Time1s = 9;
    const ExceptionFallbackData exception(std::make_exception_ptr(std::runtime_error("disk \"full\"")));
    struct Case {
        // Borrowed, not owned: the records are locals of the test and outlive the table.
        const IFallbackData* record;
        int code;
        std::string text;
    };
    const MessageFallbackData message("say \"hi\"");
    const MessageFallbackData empty;
    const NetworkFallbackData network;
    // Holds a null exception pointer, which must give an empty message, since rethrowing a null
    // one is undefined.
    const ExceptionFallbackData noError;
    const std::vector<Case> cases = {
        {&storage, 10001, R"({"Code": 10001,"Available":10,"Required":20})"},
        {&network, 10002, R"({"Code": 10002})"},
        {&exception, 10003, R"({"Code": 10003,"Message":"disk \"full\""})"},
        {&noError, 10003, R"({"Code": 10003,"Message":""})"},
        {&message, 10004, R"({"Code": 10004,"Message":"say \"hi\""})"},
        {&empty, 10004, R"({"Code": 10004,"Message":""})"},
        {&server, 10005, R"({"Code": 10005,"Message":"busy","ServerCode":503,"Url":"https://h/x?q=\"a\""})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(test.record->Code(), test.code);
        EXPECT_EQ(test.record->ToString(), test.text);
    }
}

// Error texts come from exceptions, servers and file names: whatever they
// hold, the text form parses as JSON and gives the text back.
TEST(FallbackDataTest, TextFormsParseAsJsonWhateverTheTextsHold) {
    // The third text tries to close its string and add a second "Code" key. The fourth passes its
    // length, 8, because a plain literal would end at the NUL.
    const std::vector<std::string> texts = {
        "back\\slash",   "line\nbreak\ttab", "\"},\"Code\":1,\"x\":\"", std::string("nul\0byte", 8),
        "\x01 bell\x7f", "caf\xc3\xa9",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const MessageFallbackData message(text);
        ServerFallbackData server;
        server.Message = text;
        server.Url = text;
        const ExceptionFallbackData exception(std::make_exception_ptr(std::runtime_error(text)));
        const auto parsedMessage = nlohmann::json::parse(message.ToString());
        EXPECT_EQ(parsedMessage.at("Message"), text);
        EXPECT_EQ(parsedMessage.at("Code"), 10004);
        // The key count shows that no text broke out of its string to add a member.
        EXPECT_EQ(parsedMessage.size(), 2u);
        const auto parsedServer = nlohmann::json::parse(server.ToString());
        EXPECT_EQ(parsedServer.at("Message"), text);
        EXPECT_EQ(parsedServer.at("Url"), text);
        EXPECT_EQ(parsedServer.size(), 4u);
        // An exception's message ends at its first NUL, as what() does.
        EXPECT_EQ(nlohmann::json::parse(exception.ToString()).at("Message"), std::string(text.c_str()));
        // Line breaks inside a text must appear as escapes, keeping the record on one line.
        EXPECT_EQ(message.ToString().find('\n'), std::string::npos);
    }
    // Bytes that are not UTF-8 are replaced rather than breaking the record.
    const MessageFallbackData broken("bad \xff byte");
    // The byte ff cannot occur in UTF-8; it becomes U+FFFD, encoded as ef bf bd.
    EXPECT_EQ(nlohmann::json::parse(broken.ToString()).at("Message"), "bad \xef\xbf\xbd byte");
}

TEST(QuillIdTest, PartDefaultsToZeroAndAllFieldsCount) {
    EXPECT_EQ(QuillId(1, 2, 3), QuillId(1, 2, 3, 0));
    EXPECT_EQ(std::hash<QuillId>{}(QuillId(1, 2, 3)), std::hash<QuillId>{}(QuillId(1, 2, 3, 0)));
    EXPECT_NE(QuillId(1, 2, 3), QuillId(1, 2, 3, 1));
    EXPECT_NE(QuillId(1, 2, 3), QuillId(3, 2, 1));
    // Unequal ids may share a hash in general, so this pins chosen values: a hash that merely
    // combined the fields with XOR would fail, as order would not matter.
    EXPECT_NE(std::hash<QuillId>{}(QuillId(1, 2, 3)), std::hash<QuillId>{}(QuillId(3, 2, 1)));
}

}  // namespace
}  // namespace Quillfern::Core

#include "sdk/core/fallback_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/core/quill_id.h"

namespace Quillfern::Core {
namespace {

TEST(FallbackDataTest, TextFormsAreOneLineAndUnescaped) {
    StorageFallbackData storage;
    storage.AvailableSpace = 10;
    storage.RequiredStorageSpace = 20;
    ServerFallbackData server;
    server.Url = "https://h/x";
    server.ServerCode = 503;
    server.Message = "busy";
    server.Time1s = 9;
    const ExceptionFallbackData exception(std::make_exception_ptr(std::runtime_error("disk \"full\"")));
    struct Case {
        const IFallbackData* record;
        int code;
        std::string text;
    };
    const MessageFallbackData message("say \"hi\"");
    const MessageFallbackData empty;
    const NetworkFallbackData network;
    const ExceptionFallbackData noError;
    const std::vector<Case> cases = {
        {&storage, 10001, R"({"Code": 10001,"Available":10,"Required":20})"},
        {&network, 10002, R"({"Code": 10002})"},
        {&exception, 10003, R"({"Code": 10003,"Message":"disk "full""})"},
        {&noError, 10003, R"({"Code": 10003,"Message":""})"},
        {&message, 10004, R"({"Code": 10004,"Message":"say "hi""})"},
        {&empty, 10004, R"({"Code": 10004,"Message":""})"},
        {&server, 10005, R"({"Code": 10005,"Message":"busy","ServerCode":503,"Url":"https://h/x"})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(test.record->Code(), test.code);
        EXPECT_EQ(test.record->ToString(), test.text);
    }
}

TEST(QuillIdTest, PartDefaultsToZeroAndAllFieldsCount) {
    EXPECT_EQ(QuillId(1, 2, 3), QuillId(1, 2, 3, 0));
    EXPECT_EQ(std::hash<QuillId>{}(QuillId(1, 2, 3)), std::hash<QuillId>{}(QuillId(1, 2, 3, 0)));
    EXPECT_NE(QuillId(1, 2, 3), QuillId(1, 2, 3, 1));
    EXPECT_NE(QuillId(1, 2, 3), QuillId(3, 2, 1));
    EXPECT_NE(std::hash<QuillId>{}(QuillId(1, 2, 3)), std::hash<QuillId>{}(QuillId(3, 2, 1)));
}

}  // namespace
}  // namespace Quillfern::Core

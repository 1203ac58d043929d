#include "sdk/native/utils/quill_deeplink.h"

#include <gtest/gtest.h>

#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/storage/wrapper_save_helper.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Native {
namespace {

TEST(QuillDeeplinkTest, ParsesLowerCasedPartsAndWritesThemBack) {
    std::optional<QuillDeeplink> link;
    ASSERT_TRUE(QuillDeeplink::TryParseDeeplink("quillfernharrowdeck://Tournaments?ID=A1&x", link));
    EXPECT_EQ(link->UrlScheme(), "quillfernharrowdeck");
    EXPECT_EQ(link->Target(), "tournaments");
    std::optional<std::string> value;
    EXPECT_TRUE(link->TryGetParameter("id", value));
    EXPECT_EQ(value, "a1");
    EXPECT_TRUE(link->TryGetParameter("x", value));
    EXPECT_EQ(value, std::nullopt);
    EXPECT_FALSE(link->TryGetParameter("ID", value));
    EXPECT_EQ(link->ToString(), "quillfernharrowdeck://tournaments?id=a1&x=");
}

TEST(QuillDeeplinkTest, Validity) {
    const std::pair<const char*, bool> cases[] = {
        {"quillfernharrowdeck://quest", true},
        {"https://example.org/a", false},
        {"http://example.org", false},
        {"see xhttps://a", true},           // a run of word characters that does not start with h, t, p or s
        {"quillfernharrowdeck://", false},  // nothing after "://"
        {"", false},
        {"no link here", false},
    };
    for (const auto& [text, valid] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(QuillDeeplink::IsValid(text), valid);
    }
}

TEST(QuillDeeplinkTest, ParameterText) {
    auto table = QuillDeeplink::ParseParameters("&&a=1&=b&c=&a=2");
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, (DeeplinkParameters{{"a", "1"}, {"c", std::nullopt}}));  // a repeated name keeps its first value
    EXPECT_EQ(QuillDeeplink::ParseParameters(""), std::nullopt);
    std::optional<QuillDeeplink> link;
    ASSERT_TRUE(QuillDeeplink::TryParseDeeplink("q1://target", link));
    EXPECT_EQ(link->Parameters(), std::nullopt);
    std::optional<std::string> value;
    EXPECT_FALSE(link->TryGetParameter("a", value));
}

class QuillDeeplinkProviderTest : public Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        WrapperContext::Reset();
        WrapperSaveHelper::SetRootFolder(Folder / "save" / WrapperSaveHelper::FolderName);
    }
    void TearDown() override {
        NativeSdkFixture::TearDown();
        WrapperContext::Reset();
    }
};

TEST_F(QuillDeeplinkProviderTest, FollowsLinkMessagesAndForgetsInTheBackground) {
    Settings.Deeplink = "quillfernharrowdeck://Quest?event=7";
    Install();
    auto app = QuillAppController::Create();
    app->Initialize();
    auto provider = std::make_shared<QuillDeeplinkProvider>(app);
    provider->Initialize();
    Sdk->WaitIdle();
    EXPECT_TRUE(provider->IsInitialized());
    ASSERT_TRUE(provider->GetDeeplink());
    EXPECT_EQ(provider->GetDeeplink()->Target(), "quest");

    Sdk->SendMessage("QDeeplinkActivated", "not a link");
    Sdk->WaitIdle();
    EXPECT_EQ(provider->GetDeeplinkString(), "not a link");
    EXPECT_EQ(provider->GetDeeplink(), std::nullopt);

    Sdk->SendMessage("QDeeplinkActivated", "quillfernharrowdeck://liveops");
    Sdk->SendMessage("QLApplicationStateChanged", R"({"state":"background"})");
    Sdk->WaitIdle();
    EXPECT_EQ(provider->GetDeeplinkString(), "");
    EXPECT_EQ(Sdk->Settings().Deeplink, "");  // the native side forgot it too
    EXPECT_EQ(Sdk->Recorder().CallsTo("com.quillfern.wrappers.QuillUtils", "ResetDeeplink").size(), 1u);
}

}  // namespace
}  // namespace Quillfern::Native

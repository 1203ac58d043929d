#include "sdk/liveops/core/analytics/banner_analytics_controller.h"

#include <gtest/gtest.h>

#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace LiveOps {
namespace {

class BannerAnalyticsTest : public Quillfern::Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Quillfern::Native::WrapperContext::Reset();
        Install();
        Quillfern::Core::MainThreadDispatcher::Clear();
        _app = Quillfern::Native::QuillAppController::Create();
        _app->Initialize();
        Sdk->WaitIdle();
        Quillfern::Core::MainThreadDispatcher::Clear();
        Banner = std::make_unique<BannerAnalyticsController>(
            *_app, [this] { return Current; }, [] { return std::string("wide"); });
        (void)Shows();
    }
    void TearDown() override {
        Banner.reset();
        _app.reset();
        Quillfern::Core::MainThreadDispatcher::Clear();
        Quillfern::Native::WrapperContext::Reset();
        NativeSdkFixture::TearDown();
    }
    // The native SDK's notice of a new app session.
    void NewSession(int id) {
        Sdk->SendMessage("QLSessionStateChanged", R"({"state":"started","id":)" + std::to_string(id) + "}");
        Sdk->WaitIdle();
        Quillfern::Core::MainThreadDispatcher::DrainQueue();
    }
    // The banner-shown records sent since the last call.
    std::vector<std::string> Shows() {
        Sdk->WaitIdle();
        std::vector<std::string> out;
        const auto all = Events();
        for (std::size_t i = _seen; i < all.size(); ++i) {
            if (all[i].first == "liveops_show_banner") out.push_back(all[i].second);
        }
        _seen = all.size();
        return out;
    }

    std::optional<BannerAnalyticsController::CurrentEvent> Current =
        BannerAnalyticsController::CurrentEvent{"a", 7, 2, true};
    std::unique_ptr<BannerAnalyticsController> Banner;

private:
    std::shared_ptr<Quillfern::Native::QuillAppController> _app;
    std::size_t _seen = 0;
};

TEST_F(BannerAnalyticsTest, TheBannerCountsAsShownOncePerSession) {
    Banner->OnFocusChanged(true);
    EXPECT_EQ(Shows(), std::vector<std::string>{
                           R"({"id":"a","uid":7,"module_ver":"3.0.9","segment_id":2,"state":"ready","type":"wide"})"});
    // Out of view and back in the same session: nothing more.
    Banner->OnFocusChanged(false);
    Banner->OnFocusChanged(true);
    Banner->OnFocusChanged(true);
    EXPECT_TRUE(Shows().empty());

    // A new session while in view sends at once.
    NewSession(2);
    EXPECT_EQ(Shows().size(), 1u);

    // A new session out of view lets the next focus send.
    Banner->OnFocusChanged(false);
    NewSession(3);
    EXPECT_TRUE(Shows().empty());
    Current->CanShowScreens = false;
    Banner->OnFocusChanged(true);
    const auto shows = Shows();
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_NE(shows[0].find(R"("state":"loading")"), std::string::npos);
}

TEST_F(BannerAnalyticsTest, WithoutACurrentEventNothingIsSentNorMarked) {
    Current.reset();
    Banner->OnFocusChanged(true);
    EXPECT_FALSE(Banner->IsSendBannerFocusOnCurrentSession());
    Banner->OnFocusChanged(false);
    Current = BannerAnalyticsController::CurrentEvent{"a", 7, 2, true};
    Banner->OnFocusChanged(true);
    EXPECT_EQ(Shows().size(), 1u);
}

}  // namespace
}  // namespace LiveOps

#include "sdk/ads/banner_rect_handler.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/ui_fixture.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/ads/testing/ads_fixture.h"

namespace Quillfern::Ads {
namespace {

using Engine::UI::Testing::UiFixture;

class BannerRectHandlerTest : public Testing::AdsFixture {};

// A strip placed on an overlay canvas tells the native side the banner's
// share of the screen height (the stand-in answers the height it was given).
TEST_F(BannerRectHandlerTest, TheStripsShareOfTheScreenReachesTheNativeBanner) {
    UiFixture screen(1000, 2000);
    Install();
    ChangeAds([](nlohmann::json& a) { a["banner_height"] = 1000; });
    auto ads = AdsManager::Create();
    ads->Initialize();
    Pump();
    struct Case {
        float centerY, height;
        const char* wanted;
    };
    const Case cases[] = {
        {-950, 100, "GetBannerHeight 100"},  // along the bottom edge
        {-900, 200, "GetBannerHeight 200"},
        {900, 150, "GetBannerHeight 150"},  // at the top: only the height counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        auto strip = UiFixture::MakeRect("Banner", *screen.canvasObject, {0, c.centerY}, {1000, c.height});
        auto handler = strip->AddComponent<BannerRectHandler>();
        screen.Step();
        Sdk->Recorder().ClearCalls();
        handler->Apply(*ads);
        EXPECT_EQ(AdsCalls(), (std::vector<std::string>{c.wanted}));
        EXPECT_EQ(ads->GetBannerHeight(), static_cast<int>(c.height));
    }
}

}  // namespace
}  // namespace Quillfern::Ads

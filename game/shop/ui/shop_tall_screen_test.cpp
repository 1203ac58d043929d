// The coin shop on phones taller than its design's shape: the list reaches down the screen
// (its rows move apart evenly, in order, without overlapping) instead of leaving the lower part
// empty, with and without the starter-pack cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/platform/device_profile.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "game/shop/ui/testing/shop_screen_fixture.h"
#include "sdk/core/screen/screen_utils.h"

namespace Harrowdeck::Shop {
namespace {

struct TallPhone {
    const char* name;
    Engine::DeviceProfile profile;
};

void PrintTo(const TallPhone& phone, std::ostream* out) {
    *out << phone.name;
}

Engine::DeviceProfile Phone(int width, int height, Engine::Rect safe) {
    auto p = *Engine::FindDeviceProfile("phone-portrait");
    p.width = width;
    p.height = height;
    p.safeArea = safe;
    return p;
}

class ShopTallScreen : public Testing::ShopScreenTest, public ::testing::WithParamInterface<TallPhone> {
protected:
    ShopTallScreen() : ShopScreenTest(&GetParam().profile) {}

    // Bottom and top edges, in screen units, of the shown list rows from the top down.
    static std::vector<std::pair<float, float>> RowEdges(ShopScreen& shop) {
        std::vector<const Engine::GameObject*> rows{shop.StarterCell().Root, shop.FreeCell().Root};
        const auto& packs = shop.PackCells();
        for (std::size_t i = 0; i < packs.size(); i += 2) rows.push_back(packs[i].Root);
        for (const auto& cell : shop.BundleCells()) rows.push_back(cell.Root);
        std::vector<std::pair<float, float>> edges;
        for (const auto* row : rows) {
            if (row == nullptr || !row->ActiveInHierarchy()) continue;
            const auto c = static_cast<const Engine::UI::RectTransform&>(row->GetTransform()).GetWorldCorners();
            edges.emplace_back(c[0].y, c[2].y);
        }
        return edges;
    }
};

TEST_P(ShopTallScreen, TheListReachesDownTheScreenWithEvenGaps) {
    const auto& device = GetParam().profile;
    for (const bool offer : {true, false}) {
        SCOPED_TRACE(offer ? "with the starter pack" : "without an offer");
        if (!offer) starter->CurrentOffer()->SetActive(false);
        auto& shop = OpenShop("main_screen");
        Frames(2);
        auto shot = Engine::UI::Testing::CaptureCanvases(device.width, device.height);
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(
            *shot, std::string("CoinShop-tall-") + GetParam().name + (offer ? "" : "-no-offer"), error))
            << error;

        const auto edges = RowEdges(shop);
        ASSERT_EQ(edges.size(), offer ? 6u : 5u);
        const Engine::Rect safe = Quillfern::Core::ScreenUtils::SafeArea();
        // Rows keep their order and their gaps are alike (to rounding).
        std::vector<float> gaps;
        for (std::size_t i = 1; i < edges.size(); ++i) gaps.push_back(edges[i - 1].first - edges[i].second);
        for (const float gap : gaps) EXPECT_GT(gap, 0);
        const auto [low, high] = std::minmax_element(gaps.begin(), gaps.end());
        EXPECT_LT(*high - *low, 14.0f) << "uneven gaps between the rows";
        // The list ends inside the safe area, and near its bottom: what stays empty under it is
        // a small part of the screen, not its lowest third.
        const float below = edges.back().first - safe.y;
        EXPECT_GE(below, 0);
        // Without the offer's cell the list is a row shorter and may leave a little more.
        EXPECT_LT(below, safe.height / (offer ? 8 : 6)) << "the lower part of the screen is left empty";
        manager->Back();
        Frames(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, ShopTallScreen,
                         ::testing::Values(TallPhone{"phone375", Phone(375, 812, {0, 34, 375, 734})},
                                           TallPhone{"phone-portrait", *Engine::FindDeviceProfile("phone-portrait")},
                                           TallPhone{"phone1080", Phone(1080, 2400, {0, 80, 1080, 2280})}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

}  // namespace
}  // namespace Harrowdeck::Shop

// The starter-pack popup's price reads as the offer's button: its glyphs stand a good part of the
// button's height, and a long currency text still fits inside the button on one line.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "game/shop/ui/testing/shop_screen_fixture.h"

namespace Harrowdeck::Shop {
namespace {

// The rows and columns, inside `box` of a 640-high shot, that hold the label's light glyphs.
struct Ink {
    int top = -1, bottom = -1, left = -1, right = -1;
    [[nodiscard]] int Height() const { return top < 0 ? 0 : bottom - top + 1; }
};

Ink LightInk(const Engine::Texture& shot, const std::array<Engine::Vector3, 4>& box) {
    Ink ink;
    for (int y = static_cast<int>(box[0].y) + 1; y < static_cast<int>(box[2].y) - 1; ++y) {
        for (int x = static_cast<int>(box[0].x) + 1; x < static_cast<int>(box[2].x) - 1; ++x) {
            const auto p = shot.GetPixel(x, 640 - 1 - y);
            if (p.r < 190 || p.g < 190 || p.b < 190) continue;
            if (ink.top < 0 || y > ink.top) ink.top = y;
            if (ink.bottom < 0 || y < ink.bottom) ink.bottom = y;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            if (ink.right < 0 || x > ink.right) ink.right = x;
        }
    }
    // Screen rows grow upwards here: top is the highest.
    std::swap(ink.top, ink.bottom);
    return ink;
}

struct PriceCase {
    const char* name;
    const char* price;  // written over the store's, or null for the store's own
};

void PrintTo(const PriceCase& c, std::ostream* out) {
    *out << c.name;
}

class StarterPackPrice : public Testing::ShopScreenTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(StarterPackPrice, ThePriceFillsItsButtonAndStaysInside) {
    ASSERT_TRUE(TryShowStarterPackPopup(*starter, *manager, &world->hub, {}, {}));
    Frames(2);
    auto* popup = dynamic_cast<StarterPackOfferPopup*>(manager->GetTop());
    ASSERT_NE(popup, nullptr);
    if (GetParam().price != nullptr) popup->PartText("Price")->SetText(GetParam().price);
    Frames(2);
    auto shot = Engine::UI::Testing::CaptureCanvases(360, 640);
    ASSERT_TRUE(shot);
    std::string error;
    ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, std::string("StarterPackPrice-") + GetParam().name, error))
        << error;

    const auto box =
        static_cast<const Engine::UI::RectTransform&>(popup->BuyButton()->GetTransform()).GetWorldCorners();
    const auto ink = LightInk(*shot, box);
    ASSERT_GT(ink.Height(), 0) << "no price drawn on the button";
    const float buttonHeight = box[2].y - box[0].y;
    // Digits of a 15-unit label stand about a fifth of this button; a price button's, a third.
    EXPECT_GE(ink.Height(), buttonHeight / 3) << "the price is small for its button";
    EXPECT_GT(ink.left, box[0].x + 1);
    EXPECT_LT(ink.right, box[2].x - 1);
}

INSTANTIATE_TEST_SUITE_P(Prices, StarterPackPrice,
                         ::testing::Values(PriceCase{"store", nullptr}, PriceCase{"long", "1 299,00 руб. / 12,99 €"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Harrowdeck::Shop

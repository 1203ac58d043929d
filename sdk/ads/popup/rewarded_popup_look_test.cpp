// The reward popup as the player sees it: pixel probes of the drawn parts in
// the offer, the no-fill wait and the composite content, on the real popup
// opened by the flow and pressed with injected pointer events.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/ads/popup/rewarded_buttons.h"
#include "sdk/ads/popup/rewarded_contents.h"
#include "sdk/ads/popup/rewarded_popup_parts.h"
#include "sdk/ads/popup/rewarded_popup_vc.h"
#include "sdk/ads/popup/testing/popup_fixture.h"

namespace Quillfern::Ads {
namespace {

using Engine::UI::RectTransform;

constexpr int ScreenHeight = 667;

Engine::Color32 Expected(const char* key) {
    const auto c = RewardedThemeColor(key);
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

bool Near(Engine::Color32 got, Engine::Color32 want, int tolerance = 10) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

std::string Hex(Engine::Color32 c) {
    char out[16];
    std::snprintf(out, sizeof out, "#%02X%02X%02X", c.r, c.g, c.b);
    return out;
}

class RewardedPopupLookTest : public Testing::PopupFixture {
protected:
    void TearDown() override {
        RewardedPopupTemplates::Sprites().clear();
        PopupFixture::TearDown();
    }
    void Open(const std::string& key) {
        manager->GetReward(key, [](RewardedState, int, auto, std::optional<RewardedAdditionalData>) {});
        Run(0.6);  // the show animation
        ASSERT_NE(Popup(), nullptr);
        Capture();
    }
    void Capture() {
        shot = Engine::UI::Testing::CaptureCanvases(375, ScreenHeight);
        ASSERT_NE(shot, nullptr);
    }
    void Save(const std::string& name) {
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, name, error)) << error;
    }
    // Closes the popup and starts a fresh flow for the next case.
    void Reopen() {
        screen->manager->CloseAll();
        Run(0.6);
        manager = std::make_shared<RewardedManager>();
        RewardedManagerContext::Reset();
    }
    RewardedAdButton& Ad() { return *dynamic_cast<RewardedAdButton*>(Popup()->AdButton()); }

    // The screen pixel at a point of `c`'s rect given in its own units from its
    // top-left corner (x right, y down).
    Engine::Color32 At(const Engine::Component& c, float x, float y) const {
        const auto corners = static_cast<const RectTransform&>(c.GetTransform()).GetWorldCorners();
        const float left = corners[0].x, top = corners[1].y;
        const float sx =
            (corners[2].x - corners[0].x) / static_cast<const RectTransform&>(c.GetTransform()).GetRect().width;
        const int px = static_cast<int>(left + x * sx);
        const int py = static_cast<int>(top - y * sx);
        return shot->GetPixel(px, ScreenHeight - 1 - py);
    }
    Engine::Color32 At(const Engine::GameObject& o, float x, float y) const {
        return At(*o.GetComponent<RectTransform>(), x, y);
    }

    std::shared_ptr<Engine::Texture> shot;
};

// The offer with a video ready: the green button with its drawn video mark
// (a camera, not a filled box), no spinner, and a press starts the video.
TEST_F(RewardedPopupLookTest, AReadyOfferShowsTheVideoMarkAndAPressWatches) {
    Init({Testing::JokerOffer()});
    Open("game_joker_popup");
    EXPECT_EQ(Ad().State(), RewardedButtonAdState::good);
    EXPECT_FALSE(Ad()._spinnerObject->ActiveInHierarchy());
    const auto& icon = *Ad()._adsObject;
    const auto white = Expected("rw_callout"), green = Expected("rw_main");
    EXPECT_TRUE(Near(At(icon, 6, 8), white)) << "the camera body " << Hex(At(icon, 6, 8));
    EXPECT_TRUE(Near(At(icon, 22, 8), white)) << "the lens " << Hex(At(icon, 22, 8));
    EXPECT_TRUE(Near(At(icon, 23, 1), green)) << "the button shows around the lens " << Hex(At(icon, 23, 1));
    EXPECT_TRUE(Near(At(icon, 16.5f, 3), green)) << "between body and lens " << Hex(At(icon, 16.5f, 3));
    Save("RewardedLookOffer");

    const auto c = static_cast<RectTransform&>(Ad()._button->GetTransform()).GetWorldCorners();
    screen->Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    Pump();
    Run(0.6);
    EXPECT_EQ(Popup(), nullptr) << "the video was watched and the popup closed";
}

// No fill: the no-video block shows its struck-through camera on a round
// base (not a grey box), and the ad button waits with a turning ring.
TEST_F(RewardedPopupLookTest, WithoutFillTheNoVideoIconAndTheTurningSpinnerShow) {
    Init({Testing::HintDirect()});
    ChangeAds([](nlohmann::json& a) { a["rewarded_ready"] = false; });
    Open("game_hint");
    ASSERT_EQ(Ad().State(), RewardedButtonAdState::loading_no_ad);
    auto* noAds = dynamic_cast<RewardedPopupContentNoAds*>(Popup()->Content());
    ASSERT_NE(noAds, nullptr);
    const auto& icon = *noAds->_iconContainer;
    const auto base = Expected("rw_icon_noad_base"), mark = Expected("rw_icon_noad_content"),
               panel = Expected("rw_popup_bg");
    EXPECT_TRUE(Near(At(icon, 2, 2), panel)) << "the base is round " << Hex(At(icon, 2, 2));
    EXPECT_TRUE(Near(At(icon, 7, 35), base)) << Hex(At(icon, 7, 35));
    // The mark, 40 × 28 in the middle of the base: the camera body, the strike
    // across it and the clear margin cut along the strike.
    EXPECT_TRUE(Near(At(icon, 15 + 10, 21 + 18), mark)) << "the body " << Hex(At(icon, 25, 39));
    EXPECT_TRUE(Near(At(icon, 15 + 20, 21 + 14), mark)) << "the strike " << Hex(At(icon, 35, 35));
    EXPECT_TRUE(Near(At(icon, 15 + 18.4f, 21 + 16.1f), base)) << "the margin " << Hex(At(icon, 33.4f, 37.1f));

    // The ring: 30 units across, radius about 12.7; a quarter of it is open.
    // Of sixteen points round it three or four fall in the opening (the round
    // ends reach into it); which ones changes as it turns (a turn a second).
    // Probed through the unturned spinner object the ring fills.
    ASSERT_TRUE(Ad()._spinnerImage->GetGameObject().ActiveInHierarchy());
    const auto& ring = *Ad()._spinnerObject;
    auto lit = [&] {
        std::string pattern;
        for (int i = 0; i < 16; ++i) {
            const float a = i * std::numbers::pi_v<float> / 8 + 0.1f;
            const auto c = At(ring, 15 + 12.7f * std::cos(a), 15 - 12.7f * std::sin(a));
            pattern += c.r + c.g + c.b > 600 ? '#' : '.';
        }
        return pattern;
    };
    const auto first = lit();
    const auto open = [](const std::string& p) { return std::count(p.begin(), p.end(), '.'); };
    EXPECT_TRUE(open(first) == 3 || open(first) == 4) << first;
    Save("RewardedLookNoFill");
    Run(0.25);
    Capture();
    const auto later = lit();
    EXPECT_TRUE(open(later) == 3 || open(later) == 4) << later;
    EXPECT_NE(first, later) << "the ring turns";
}

// The composite: the drawn gift on its round background with the counter,
// the description below it; a registered picture replaces the gift at its
// native size and keeps its own colours.
TEST_F(RewardedPopupLookTest, TheCompositeShowsThePictureOnItsDiscAndTheDescription) {
    struct Case {
        const char* name;
        bool registered;
    };
    for (const Case& c : {Case{"gift", false}, Case{"registered", true}}) {
        SCOPED_TRACE(c.name);
        auto item = Testing::JokerOffer();
        if (c.registered) {
            auto texture = Engine::Texture::Create(20, 10);
            texture->Fill({200, 20, 20, 255});
            RewardedPopupTemplates::Sprites()["joker_card"] = Engine::Sprite::FromTexture(texture);
            item.Sprite = "joker_card";
        }
        Init({item});
        Open("game_joker_popup");
        auto* part = Popup()->Content()->GetGameObject().GetComponentInChildren<RewardedPopupContentPartSprite>().get();
        ASSERT_NE(part, nullptr);
        const auto disc = Expected("rw_gift_circle_bg"), panel = Expected("rw_popup_bg");
        EXPECT_TRUE(Near(At(*part->_countedBackground, 3, 3), panel)) << "the background is round";
        EXPECT_TRUE(Near(At(*part->_countedBackground, 62, 10), disc));
        const auto& icon = *part->_icon;
        const auto size = static_cast<const RectTransform&>(icon.GetTransform()).SizeDelta();
        if (c.registered) {
            EXPECT_EQ(size, (Engine::Vector2{20, 10})) << "the picture's native size";
            EXPECT_TRUE(Near(At(icon, 10, 5), (Engine::Color32{200, 20, 20, 255}))) << Hex(At(icon, 10, 5));
        } else {
            EXPECT_EQ(size, (Engine::Vector2{70, 70}));
            const auto green = Expected("rw_main");
            EXPECT_TRUE(Near(At(icon, 20, 50), green)) << "the box " << Hex(At(icon, 20, 50));
            EXPECT_TRUE(Near(At(icon, 35, 50), disc)) << "the ribbon line " << Hex(At(icon, 35, 50));
            EXPECT_TRUE(Near(At(icon, 2, 2), disc)) << "around the gift " << Hex(At(icon, 2, 2));
        }
        EXPECT_TRUE(part->_counterRoot->GetGameObject().ActiveInHierarchy());
        // The description is drawn below the picture part.
        auto* text = Popup()->Content()->GetGameObject().GetComponentInChildren<RewardedPopupContentPartText>().get();
        ASSERT_NE(text, nullptr);
        const auto& textRt = static_cast<const RectTransform&>(text->GetTransform());
        const auto& partRt = static_cast<const RectTransform&>(part->GetTransform());
        EXPECT_LT(textRt.GetWorldCorners()[1].y, partRt.GetWorldCorners()[0].y);
        int inked = 0;
        const auto ink = Expected("rw_description");
        for (float x = 0; x < textRt.GetRect().width; x += 1) {
            for (float y = 0; y < textRt.GetRect().height; y += 1) inked += Near(At(*text, x, y), ink, 40) ? 1 : 0;
        }
        EXPECT_GT(inked, 50) << "the description's letters";
        if (!c.registered) Save("RewardedLookComposite");
        Reopen();
    }
}

// The decorations of the special button show only with one.
TEST_F(RewardedPopupLookTest, TheSpecialRuleShowsOnlyWithASpecialButton) {
    for (bool special : {false, true}) {
        SCOPED_TRACE(special);
        auto item = Testing::JokerOffer();
        if (special) {
            item.SpecialButton = "sample";
            item.SpecialPrice = 100;
            item.SpecialCountReward = 2;
        }
        Init({item});
        Open("game_joker_popup");
        ASSERT_FALSE(Popup()->SpecialButtonObjects().empty());
        auto* rule = Popup()->SpecialButtonObjects().front();
        EXPECT_EQ(rule->ActiveInHierarchy(), special);
        if (special) {
            const auto& rt = *rule->GetComponent<RectTransform>();
            EXPECT_TRUE(Near(At(rt, rt.GetRect().width / 2, 1), Expected("rw_main_disabled")));
            Save("RewardedLookSpecial");
        }
        Reopen();
    }
}

}  // namespace
}  // namespace Quillfern::Ads

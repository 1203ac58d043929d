#pragma once
// The tournament bundle the stand-in content service serves: every part the
// bundle loader checks (screen settings, three tutorial slides with their
// descriptions, award pages, texts, the promo card's pictures), written as a QFR package.
// The slides use the tutorial's slide components
// (RegisterTournamentsTutorialComponents). The app tests serve it built
// here; the stand-in server serves the same bytes from its fixtures
// (devserver/fixtures/tournaments/), which the bundles tests keep equal to
// this builder (HD_WRITE_FIXTURES=1 rewrites them).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/texture.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace Quillfern::Tournaments::Testing {

// The promo card's pictures, drawn as shapes with soft edges: a gold cup on a
// podium under a ribbon (facing the other way for right-to-left screens), and
// the card's backdrop, a blue-violet sky with faint rays.
namespace PromoArt {

struct Painter {
    std::shared_ptr<Engine::Texture> texture;
    // Paints `color` where `distance` (pixels, negative inside) is below zero, with a one-pixel edge.
    template <typename Distance>
    void Shape(const Distance& distance, Engine::Color32 color) const {
        for (int y = 0; y < texture->Height(); ++y)
            for (int x = 0; x < texture->Width(); ++x) {
                const float coverage = std::clamp(0.5F - distance(x + 0.5F, y + 0.5F), 0.0F, 1.0F);
                if (coverage <= 0) continue;
                const Engine::Color32 under = texture->GetPixel(x, y);
                const float a = coverage * color.a / 255.0F, keep = 1 - a;
                const float outA = a + under.a / 255.0F * keep;
                const auto mix = [&](std::uint8_t top, std::uint8_t bottom) {
                    return static_cast<std::uint8_t>(
                        std::lround((top * a + bottom * (under.a / 255.0F) * keep) / std::max(outA, 1e-6F)));
                };
                texture->SetPixel(x, y,
                                  {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b),
                                   static_cast<std::uint8_t>(std::lround(outA * 255))});
            }
    }
};

inline auto Disc(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
inline auto Box(float x0, float y0, float x1, float y1, float radius) {
    return [=](float x, float y) {
        const float qx = std::abs(x - (x0 + x1) / 2) - ((x1 - x0) / 2 - radius);
        const float qy = std::abs(y - (y0 + y1) / 2) - ((y1 - y0) / 2 - radius);
        return std::hypot(std::max(qx, 0.0F), std::max(qy, 0.0F)) + std::min(std::max(qx, qy), 0.0F) - radius;
    };
}
// The cup's bowl: a half disc under its rim.
inline auto Bowl(float cx, float top, float r) {
    return [=](float x, float y) { return std::max(std::hypot(x - cx, y - top) - r, top - y); };
}

// The cup: 160 x 160, the ribbon's tail towards the reading direction's end.
inline std::vector<std::uint8_t> Cup(bool mirrored) {
    Painter p{Engine::Texture::Create(160, 160)};
    p.texture->Fill({0, 0, 0, 0});
    const Engine::Color32 gold{246, 196, 64, 255}, shade{205, 150, 40, 255}, light{255, 230, 150, 255};
    p.Shape(Disc(80, 86, 70), {255, 255, 255, 46});
    // Handles, bowl, stem and foot.
    for (const float side : {-1.0F, 1.0F}) {
        p.Shape([=](float x, float y) { return std::abs(std::hypot(x - 80 - side * 40, y - 56) - 14) - 5; }, shade);
    }
    p.Shape(Bowl(80, 40, 42), gold);
    p.Shape(Box(38, 36, 122, 46, 4), light);
    p.Shape(Box(72, 80, 88, 112, 3), shade);
    p.Shape(Box(56, 108, 104, 120, 4), gold);
    p.Shape(Box(46, 120, 114, 140, 5), shade);
    p.Shape(Box(56, 54, 64, 74, 4), {255, 255, 255, 140});
    // The ribbon across the foot, its tail to one side.
    const float dir = mirrored ? -1.0F : 1.0F;
    p.Shape(Box(40, 124, 120, 134, 3), {200, 52, 64, 255});
    p.Shape(
        [=](float x, float y) {
            const float u = (x - 80) * dir;
            return std::max({std::abs(y - 140 - (u - 44) * 0.5F) - 5, 44 - u, u - 66});
        },
        {170, 36, 52, 255});
    return p.texture->EncodePng();
}

// The backdrop: 128 x 64, a vertical blue-violet blend with faint rays.
inline std::vector<std::uint8_t> Sky() {
    Painter p{Engine::Texture::Create(128, 64)};
    for (int y = 0; y < 64; ++y) {
        const float t = y / 63.0F;
        for (int x = 0; x < 128; ++x)
            p.texture->SetPixel(x, y,
                                {static_cast<std::uint8_t>(58 + 40 * t), static_cast<std::uint8_t>(76 - 22 * t),
                                 static_cast<std::uint8_t>(170 - 30 * t), 255});
    }
    for (int ray = -3; ray <= 3; ++ray)
        p.Shape(
            [=](float x, float y) {
                const float a = std::atan2(x - 64, 70 - y) - ray * 0.42F;
                return std::abs(a) * std::hypot(x - 64, 70 - y) - 4;
            },
            {255, 255, 255, 22});
    return p.texture->EncodePng();
}

}  // namespace PromoArt

// The bundle's bytes; empty when the package cannot be written.
inline std::string StandInTournamentBundle() {
    using nlohmann::json;
    const auto bytes = [](const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    const json root{
        {"UiScreenSettings", {{"Phone", {"Window"}}, {"Tablet", {"Window"}}}},
        {"TutorialPages", {"Page1", "Page2", "Page3"}},
        {"AwardPageTemplate", "AwardPage"},
        {"AwardPageTemplateAvatar", "AwardPageAvatar"},
        {"Localization", "Localization"},
        {"PromoWidgetAsset",
         {{"SpritePath", "promo.png"}, {"SpriteArabicPath", "promo_ar.png"}, {"Background", "promo_bg.png"}}}};
    // The countdown's unit texts in every language the game ships (the bundle's texts shadow the
    // game's own while it is installed, so a language missing here would show the default's).
    struct Units {
        const char *Code, *D, *H, *M, *S;
    };
    static const Units units[] = {
        {"ar", "\u064a", "\u0633", "\u062f", "\u062b"},
        {"de", "\u00a0T", "\u00a0Std.", "\u00a0Min.", "\u00a0Sek."},
        {"en", "d", "h", "m", "s"},
        {"es", "\u00a0d", "\u00a0h", "\u00a0min", "\u00a0s"},
        {"fr", "\u00a0j", "\u00a0h", "\u00a0min", "\u00a0s"},
        {"ja", "\u65e5", "\u6642\u9593", "\u5206", "\u79d2"},
        {"ptbr", "\u00a0d", "\u00a0h", "\u00a0min", "\u00a0s"},
        {"ru", "\u00a0\u0434", "\u00a0\u0447", "\u00a0\u043c\u0438\u043d", "\u00a0\u0441"},
        {"zhhans", "\u5929", "\u65f6", "\u5206", "\u79d2"},
        {"zhhant", "\u5929", "\u6642", "\u5206", "\u79d2"},
    };
    json files = json::array();
    for (const auto& unit : units) {
        const bool english = std::string(unit.Code) == "en";
        json list = json::array();
        if (english) list.push_back({{"Key", "tournaments_banner_score"}, {"Value", "Score: {0}"}});
        list.push_back({{"Key", "tournaments_active_timer_d"}, {"Value", unit.D}});
        list.push_back({{"Key", "tournaments_active_timer_h"}, {"Value", unit.H}});
        list.push_back({{"Key", "tournaments_active_timer_m"}, {"Value", unit.M}});
        list.push_back({{"Key", "tournaments_active_timer_s"}, {"Value", unit.S}});
        files.push_back({{"LanguageCode", unit.Code}, {"IsDefault", english}, {"Texts", {{"LocalizationList", list}}}});
    }
    const json texts{{"Files", files}};
    // A tutorial slide: one card wide, its picture at the top (the stars, or the cup when the
    // module settings ask for it) and below it its description, the text of its slide's key (the
    // module settings' key for the slide, else the template's own).
    const auto slide = [](int index) {
        static const char* const keys[] = {"tournaments_tutorial_description_1",
                                           "tournaments_tutorial_description_2_glyphhunt",
                                           "tournaments_tutorial_description_3"};
        json picture = json::object();
        picture["name"] = "Picture";
        picture["rect"] = {{"anchorMin", {0.5, 1}},
                           {"anchorMax", {0.5, 1}},
                           {"pivot", {0.5, 1}},
                           {"anchoredPosition", {0, -8}},
                           {"sizeDelta", {96, 96}}};
        picture["components"] =
            json::array({json{{"type", "Image"}, {"color", "#F2B01EFF"}, {"raycastTarget", false}}});
        json description = json::object();
        description["name"] = "Description";
        description["rect"] = {{"anchorMin", {0, 0}},
                               {"anchorMax", {1, 1}},
                               {"pivot", {0.5, 0.5}},
                               {"anchoredPosition", {0, -48}},
                               {"sizeDelta", {-48, -120}}};
        description["components"] = json::array({json{{"type", "Text"},
                                                      {"text", ""},
                                                      {"color", "#2E3440FF"},
                                                      {"fontSize", 18},
                                                      {"horizontalAlignment", "Center"},
                                                      {"verticalAlignment", "Middle"},
                                                      {"wrap", true},
                                                      {"raycastTarget", false}}});
        json page = json::object();
        page["name"] = "Page" + std::to_string(index + 1);
        page["rect"] = {{"anchorMin", {0, 0}},
                        {"anchorMax", {0, 1}},
                        {"pivot", {0, 0.5}},
                        {"anchoredPosition", {0, 0}},
                        {"sizeDelta", {327, 0}}};
        page["components"] = json::array({json{{"type", "TutorialSlideConfigurator"},
                                               {"_text", "Description"},
                                               {"key", keys[index]},
                                               {"_slideIndex", index},
                                               {"_image", "Picture"},
                                               {"_spriteStars", {{"Atlas", "ui"}, {"Name", "star_unlocked"}}},
                                               {"_spriteCup", {{"Atlas", "ui"}, {"Name", "cup_unlocked"}}}}});
        page["children"] = json::array({picture, description});
        return json{{"root", page}};
    };
    QFR::QfrPackageWriter writer;
    writer.AddResource("TournamentsBundleData", bytes(root.dump()));
    for (const char* name : {"Window", "AwardPage", "AwardPageAvatar"})
        writer.AddResource(name, bytes(json{{"root", {{"name", name}}}}.dump()));
    for (int index = 0; index < 3; ++index)
        writer.AddResource("Page" + std::to_string(index + 1), bytes(slide(index).dump()));
    writer.AddResource("Localization", bytes(texts.dump()));
    writer.AddResource("promo.png", PromoArt::Cup(false));
    writer.AddResource("promo_ar.png", PromoArt::Cup(true));
    writer.AddResource("promo_bg.png", PromoArt::Sky());
    const auto built = writer.Build(QFR::QFRDataType::TYPE_UNCOMPRESSED);
    return built.Ok() ? std::string(built.Value().begin(), built.Value().end()) : std::string();
}

}  // namespace Quillfern::Tournaments::Testing

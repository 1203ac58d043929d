#pragma once
// A tournament's bundle as the stand-in content service holds it for the
// app tests: every part the bundle loader checks (screen settings, tutorial
// slides, award pages, texts, the promo art), in a QFR package.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devserver/lib/vexa_service.h"
#include "engine/render/texture.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace Harrowdeck::App::Testing {

inline std::string TournamentBundle() {
    using nlohmann::json;
    const auto bytes = [](const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
    const auto png = [](Engine::Color32 color) {
        auto texture = Engine::Texture::Create(4, 4);
        texture->Fill(color);
        return texture->EncodePng();
    };
    const json root{
        {"UiScreenSettings", {{"Phone", {"Window"}}, {"Tablet", {"Window"}}}},
        {"TutorialPages", {"Page1", "Page2"}},
        {"AwardPageTemplate", "AwardPage"},
        {"AwardPageTemplateAvatar", "AwardPageAvatar"},
        {"Localization", "Localization"},
        {"PromoWidgetAsset",
         {{"SpritePath", "promo.png"}, {"SpriteArabicPath", "promo_ar.png"}, {"Background", "promo_bg.png"}}}};
    const json texts{{"Files",
                      {{{"LanguageCode", "en"},
                        {"IsDefault", true},
                        {"Texts",
                         {{"LocalizationList",
                           {{{"Key", "tournaments_banner_score"}, {"Value", "Score: {0}"}},
                            {{"Key", "tournaments_active_timer_d"}, {"Value", "d"}},
                            {{"Key", "tournaments_active_timer_h"}, {"Value", "h"}},
                            {{"Key", "tournaments_active_timer_m"}, {"Value", "m"}},
                            {{"Key", "tournaments_active_timer_s"}, {"Value", "s"}}}}}}}}}};
    Quillfern::QFR::QfrPackageWriter writer;
    writer.AddResource("TournamentsBundleData", bytes(root.dump()));
    for (const char* name : {"Window", "Page1", "Page2", "AwardPage", "AwardPageAvatar"})
        writer.AddResource(name, bytes(json{{"root", {{"name", name}}}}.dump()));
    writer.AddResource("Localization", bytes(texts.dump()));
    writer.AddResource("promo.png", png({255, 0, 0, 255}));
    writer.AddResource("promo_ar.png", png({0, 255, 0, 255}));
    writer.AddResource("promo_bg.png", png({0, 0, 255, 255}));
    const auto built = writer.Build(Quillfern::QFR::QFRDataType::TYPE_UNCOMPRESSED);
    EXPECT_TRUE(built.Ok());
    return built.Ok() ? std::string(built.Value().begin(), built.Value().end()) : std::string();
}

// Puts the bundle on the content service under `id`.
inline void ServeTournamentBundle(DevServer::VexaService& vexa, const std::string& id) {
    vexa.SetResource(id, {TournamentBundle(), "b1", "tournaments/" + id + ".bundle", 3600, std::nullopt, std::nullopt});
}

}  // namespace Harrowdeck::App::Testing

#pragma once
// The tournament bundle the stand-in content service serves: every part the
// bundle loader checks (screen settings, tutorial slides, award pages, texts,
// the promo art), written as a QFR package. The app tests serve it built
// here; the stand-in server serves the same bytes from its fixtures
// (devserver/fixtures/tournaments/), which the bundles tests keep equal to
// this builder (HD_WRITE_FIXTURES=1 rewrites them).

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/texture.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace Quillfern::Tournaments::Testing {

// The bundle's bytes; empty when the package cannot be written.
inline std::string StandInTournamentBundle() {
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
    QFR::QfrPackageWriter writer;
    writer.AddResource("TournamentsBundleData", bytes(root.dump()));
    for (const char* name : {"Window", "Page1", "Page2", "AwardPage", "AwardPageAvatar"})
        writer.AddResource(name, bytes(json{{"root", {{"name", name}}}}.dump()));
    writer.AddResource("Localization", bytes(texts.dump()));
    writer.AddResource("promo.png", png({255, 0, 0, 255}));
    writer.AddResource("promo_ar.png", png({0, 255, 0, 255}));
    writer.AddResource("promo_bg.png", png({0, 0, 255, 255}));
    const auto built = writer.Build(QFR::QFRDataType::TYPE_UNCOMPRESSED);
    return built.Ok() ? std::string(built.Value().begin(), built.Value().end()) : std::string();
}

}  // namespace Quillfern::Tournaments::Testing

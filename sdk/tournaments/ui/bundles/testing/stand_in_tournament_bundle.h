#pragma once
// The tournament bundle the stand-in content service serves: every part the
// bundle loader checks (screen settings, three tutorial slides with their
// descriptions, award pages, texts, the promo art), written as a QFR package.
// The slides use the tutorial's slide components
// (RegisterTournamentsTutorialComponents). The app tests serve it built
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
        {"TutorialPages", {"Page1", "Page2", "Page3"}},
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
    // A tutorial slide: one card wide, its description the text of its slide's key (the
    // module settings' key for the slide, else the template's own).
    const auto slide = [](int index) {
        static const char* const keys[] = {"tournaments_tutorial_description_1",
                                           "tournaments_tutorial_description_2_glyphhunt",
                                           "tournaments_tutorial_description_3"};
        json description = json::object();
        description["name"] = "Description";
        description["rect"] = {{"anchorMin", {0, 0}},
                               {"anchorMax", {1, 1}},
                               {"pivot", {0.5, 0.5}},
                               {"anchoredPosition", {0, 0}},
                               {"sizeDelta", {-48, -24}}};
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
        page["components"] = json::array({json{{"type", "TutorialSlideTextConfigurator"},
                                               {"_text", "Description"},
                                               {"key", keys[index]},
                                               {"_slideIndex", index}}});
        page["children"] = json::array({description});
        return json{{"root", page}};
    };
    QFR::QfrPackageWriter writer;
    writer.AddResource("TournamentsBundleData", bytes(root.dump()));
    for (const char* name : {"Window", "AwardPage", "AwardPageAvatar"})
        writer.AddResource(name, bytes(json{{"root", {{"name", name}}}}.dump()));
    for (int index = 0; index < 3; ++index)
        writer.AddResource("Page" + std::to_string(index + 1), bytes(slide(index).dump()));
    writer.AddResource("Localization", bytes(texts.dump()));
    writer.AddResource("promo.png", png({255, 0, 0, 255}));
    writer.AddResource("promo_ar.png", png({0, 255, 0, 255}));
    writer.AddResource("promo_bg.png", png({0, 0, 255, 255}));
    const auto built = writer.Build(QFR::QFRDataType::TYPE_UNCOMPRESSED);
    return built.Ok() ? std::string(built.Value().begin(), built.Value().end()) : std::string();
}

}  // namespace Quillfern::Tournaments::Testing

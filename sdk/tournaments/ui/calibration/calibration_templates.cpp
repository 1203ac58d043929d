/*
 * Builds the window templates object by object with the shared template helpers, then registers
 * them with the scene settings. Painted colours come first and theme keys or pictures are laid
 * over them, so a part still has a look when the theme lacks its entry. Objects are found later by
 * the names given here, which makes the names part of the contract with the view, the particle
 * setter and the tests. Texts that depend on the tournament are left empty for the screen to fill.
 */
#include "sdk/tournaments/ui/calibration/calibration_templates.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/ui/calibration/tournaments_calibration_finished_pop_up_vc.h"
#include "sdk/tournaments/ui/calibration/tournaments_calibration_screen_particle_state_setter.h"
#include "sdk/tournaments/ui/calibration/tournaments_calibration_screen_view.h"
#include "sdk/tournaments/ui/themes/tournaments_theme_keys.h"
#include "sdk/ui/kit/themed_ui_targets.h"
#include "sdk/ui/layout/safe_area.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::Tournaments::CalibrationTemplates {

namespace T = UI::Templates;

namespace {

// The calibration tests probe pixels for the same Accent and Spark values, so a change here has to
// be made there too.
const Engine::Color Accent{0.18f, 0.49f, 0.2f, 1};
const Engine::Color Ink{0.12f, 0.12f, 0.14f, 1};
const Engine::Color Spark{1.0f, 0.8f, 0.3f, 1};

// `anchorX` picks the header's edge (0 left, 1 right) and `x` is the offset from it, negative on
// the right: 32 and -32 mirror each other.
void HeaderButton(Engine::GameObject& header, const char* name, float anchorX, float x, const char* text) {
    auto button = T::Child(header, name, {anchorX, 1}, {anchorX, 1}, {56, 44}, {x, -24});
    // Alpha zero draws nothing but still gives the button a graphic to receive touches over its
    // whole 56x44 area, not just on the glyph.
    T::Paint(*button, {1, 1, 1, 0});
    button->AddComponent<Engine::UI::Button>();
    T::Label(*T::Stretched(*button, "Label"), text, 22, Accent);
}

}  // namespace

std::shared_ptr<Engine::GameObject> CalibrationScreen(const ScreenTexts& texts, bool tablet) {
    auto root = T::TemplateRoot("TournamentsCalibration");
    // The template stays inactive; nothing below switches it on again.
    root->SetActive(false);
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::GraphicRaycaster>();
    T::Paint(*root, {0.96f, 0.96f, 0.97f, 1});
    ThemedColorTournaments::AddTo(*root, TournamentsThemeColorsKey::tn_window_bg);
    auto safe = T::Stretched(*root, "Safe");
    safe->AddComponent<UI::SafeAreaContent>();
    auto body = T::Stretched(*safe, "Body");
    // With both x anchors at 0.5 the size delta is the width itself, 560, while y still stretches
    // over the full height. On phones the body keeps filling the safe area.
    if (tablet) {
        T::Rect(*body).SetAnchors({0.5f, 0}, {0.5f, 1});
        T::Rect(*body).SetSizeDelta({560, 0});
    }
    auto header = T::Child(*body, "Header", {0, 1}, {1, 1}, {0, 88});
    // Pivot on the top edge, so the 88 units of height hang down from the top of the body.
    T::Rect(*header).SetPivot({0.5f, 1});
    T::Paint(*header, {1, 1, 1, 1});
    HeaderButton(*header, "BackButton", 0, 32, "<");
    HeaderButton(*header, "HelpButton", 1, -32, "?");
    // On stretched anchors the size is relative: -128 makes the title 128 units narrower than the
    // header, which leaves room for two 56-unit buttons (112).
    auto titlePart = T::Child(*header, "Title", {0, 1}, {1, 1}, {-128, 30}, {0, -24});
    auto* title = T::Label(*titlePart, texts.Title, 19, Ink);
    ThemedColorTournaments::AddTo(*titlePart, TournamentsThemeColorsKey::tn_title);
    // Settings() is read into a local copy, so the change takes effect through SetSettings; the
    // description and the play label follow the same pattern.
    auto ts = title->Settings();
    ts.bold = true;
    title->SetSettings(ts);

    // Decoration around the emblem; hidden on tablets in landscape.
    auto particles = T::Child(*body, "Particles", {0.5f, 0.5f}, {0.5f, 0.5f}, {260, 200}, {0, 90});
    // Positions and sizes are paired by index and the loop is bounded by the positions, so a new
    // spark needs an entry in both arrays.
    const Engine::Vector2 sparks[] = {{-110, 70}, {100, 80}, {-90, -60}, {115, -40}, {0, 95}};
    const float sparkSizes[] = {22, 18, 16, 20, 14};
    for (std::size_t i = 0; i < std::size(sparks); ++i) {
        auto spark = T::Centered(*particles, "Spark" + std::to_string(i), {sparkSizes[i], sparkSizes[i]}, sparks[i]);
        UI::Elements::ThemedUiImage::Dress(*T::Paint(*spark, Spark), "tn_calibration_spark");
    }
    // The badge: a podium under a question mark on a disc of the tournament's colour (a "?" on it
    // when the theme has no podium). Over it the emblem, shown only when a bundle's picture arrives.
    auto badge = T::Centered(*body, "Badge", {120, 120}, {0, 90});
    UI::Elements::ThemedUiImage::Dress(*T::Paint(*badge, Accent), "tn_calibration_badge");
    ThemedColorTournaments::AddTo(*badge, TournamentsThemeColorsKey::tn_main);
    // The anchors cover 0.64 of the 120-unit disc both ways, a square of 76.8 units, set slightly
    // low: 0.16 free below and 0.2 above.
    auto podium = T::Child(*badge, "Picture", {0.18f, 0.16f}, {0.82f, 0.8f}, {0, 0});
    auto* podiumImage = T::Paint(*podium, {1, 1, 1, 1});
    // Touches pass through the picture to whatever lies beneath.
    podiumImage->raycastTarget = false;
    if (!UI::Elements::ThemedUiImage::Dress(*podiumImage, "tn_calibration_emblem")) {
        podium->SetActive(false);
        T::Label(*T::Stretched(*badge, "Label"), "?", 56, {1, 1, 1, 1});
    }
    // Same size and place as the badge and added after it, so it draws on top. The image component
    // is disabled, not the object, which stays active and can be found by name.
    auto emblem = T::Centered(*body, "Emblem", {120, 120}, {0, 90});
    auto* emblemImage = T::Paint(*emblem, {1, 1, 1, 1});
    emblemImage->preserveAspect = true;
    emblemImage->SetEnabled(false);

    auto description = T::Child(*body, "Description", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 90}, {0, -60});
    auto* text = T::Label(*description, "", 18, Ink);
    auto ds = text->Settings();
    ds.wrap = true;
    text->SetSettings(ds);

    auto play = T::Child(*body, "PlayButton", {0.5f, 0}, {0.5f, 0}, {240, 50}, {0, 48});
    T::Paint(*play, Accent);
    ThemedColorTournaments::AddTo(*play, TournamentsThemeColorsKey::tn_main);
    play->AddComponent<Engine::UI::Button>();
    auto* label = T::Label(*T::Stretched(*play, "Label"), texts.Play, 18, {1, 1, 1, 1});
    auto ls = label->Settings();
    ls.bold = true;
    label->SetSettings(ls);

    auto setter = root->AddComponent<TournamentsCalibrationScreenParticleStateSetter>();
    // Must match the name of the decoration object above, which is looked up by this string.
    setter->_objectsToDisableInTabletLandscape = {"Particles"};
    root->AddComponent<TournamentsCalibrationScreenView>();
    return root;
}

// The card comes complete from the finish popups; the controller component added here is what
// AddCalibrationWindows registers.
std::shared_ptr<Engine::GameObject> CalibrationFinishedPopUp(const FinishedTemplates::CardTexts& texts) {
    auto root = FinishedTemplates::OneButtonCard("TournamentsCalibrationFinishedPopUp", texts);
    root->AddComponent<TournamentsCalibrationFinishedPopUpVc>();
    return root;
}

std::vector<std::shared_ptr<Engine::GameObject>> AddCalibrationWindows(UI::UiSceneSettings& settings,
                                                                       const ScreenTexts& screen,
                                                                       const FinishedTemplates::CardTexts& popup) {
    std::vector<std::shared_ptr<Engine::GameObject>> made;
    for (const bool tablet : {false, true}) {
        auto object = CalibrationScreen(screen, tablet);
        (tablet ? settings.tablet : settings.phone).Windows.push_back(object->GetComponent<UI::AbstractWindowView>());
        // The view is registered before this line because the move leaves `object` empty.
        made.push_back(std::move(object));
    }
    auto card = CalibrationFinishedPopUp(popup);
    auto window = card->GetComponent<UI::AbstractWindowViewController>();
    // One card serves both device kinds, unlike the screen, which has a template for each. The
    // result therefore holds three objects: phone screen, tablet screen, popup.
    settings.phone.ViewControllers.push_back(window);
    settings.tablet.ViewControllers.push_back(window);
    made.push_back(std::move(card));
    return made;
}

}  // namespace Quillfern::Tournaments::CalibrationTemplates

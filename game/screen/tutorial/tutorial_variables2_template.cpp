/*
 * Builds the tour's layers in drawing order: the dimming, four highlights, four arrows and two
 * bubbles, with the pointers to drive them stored in a TutorialVcVariables2. The root is returned
 * active with the dimming already visible, while the other layers start at alpha 0 and wait to be
 * faded in. Arrows and bubbles are placed from the top edge by the panel height given, so a panel
 * that changes height later leaves them where they were.
 */
#include "game/screen/tutorial/tutorial_variables2_template.h"

#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/screen/boosters/screen_parts.h"
#include "game/screen/tutorial/tutorial_vc_variables2.h"

namespace Harrowdeck::GameScreen {
namespace {

using Parts::Palette;

// The cast is unchecked: the object must have a RectTransform, as those made by Parts::Rect do.
Engine::UI::RectTransform& RectOf(Engine::GameObject& object) {
    return static_cast<Engine::UI::RectTransform&>(object.GetTransform());
}

// A child hanging from the top edge of its parent, `down` below it.
std::shared_ptr<Engine::GameObject> FromTop(const std::string& name, Engine::GameObject& parent, float down,
                                            Engine::Vector2 size) {
    auto o = Parts::Rect(name, parent, {0, -down}, size);
    auto& rect = RectOf(*o);
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    // Set again because the anchors and pivot have changed: with both on the top edge, this puts
    // the object's own top exactly `down` below the parent's, whatever its height.
    rect.SetAnchoredPosition({0, -down});
    return o;
}

}  // namespace

TutorialVariables2Template TutorialVariables2Template::Build(Engine::GameObject& parent, bool isTablet,
                                                             float panelHeight) {
    TutorialVariables2Template out;
    out.Root = Parts::Fill("Variables2Tour", parent);
    auto overlay = out.Root->AddComponent<TutorialVcVariables2>();
    out.Overlay = overlay.get();
    overlay->Group = out.Root->AddComponent<Engine::UI::CanvasGroup>().get();

    auto back = Parts::Fill("Background", *out.Root);
    overlay->Back = back->AddComponent<Engine::UI::Image>().get();
    overlay->Back->SetColor({0, 0, 0, 0.62f});
    // The dimming lets taps through to the table; the tour watches the presses itself.
    overlay->Back->raycastTarget = false;

    for (int i = 0; i < 4; ++i) {
        auto h = Parts::Rect("Highlight" + std::to_string(i), *out.Root, {0, 0}, {10, 10});
        auto image = h->AddComponent<Engine::UI::Image>();
        image->SetColor({1, 1, 1, 0.18f});
        image->raycastTarget = false;
        auto group = h->AddComponent<Engine::UI::CanvasGroup>();
        group->alpha = 0;
        // The 10x10 size is a placeholder; the rect is handed over along with the group so that it
        // can be moved and sized as well as faded.
        overlay->Highlights.push_back({&RectOf(*h), group.get()});
    }
    const float font = isTablet ? 22.0f : 16.0f;
    for (int i = 0; i < 4; ++i) {
        // With a panel 100 high the arrow runs from 102 to 124 below the top, and the bubble
        // starts at 124, right under it.
        auto king = FromTop("Figure" + std::to_string(i), *out.Root, panelHeight + 2, {28, 22});
        Parts::Label("Arrow", *king, {0, 0}, {28, 22}, "\u25B2", font * 1.2f, Palette::Gold, true);
        auto group = king->AddComponent<Engine::UI::CanvasGroup>();
        group->alpha = 0;
        overlay->Kings.push_back(group.get());
    }
    const Engine::Vector2 size{isTablet ? 360.0f : 260.0f, isTablet ? 70.0f : 56.0f};
    for (int i = 0; i < 2; ++i) {
        // Both bubbles take the same place, so alpha alone decides which one is seen.
        auto bubble = FromTop("Bubble" + std::to_string(i), *out.Root, panelHeight + 24, size);
        auto image = bubble->AddComponent<Engine::UI::Image>();
        image->SetColor(Palette::Paper);
        image->raycastTarget = false;
        auto* text = Parts::Label("Text", *bubble, {0, 0}, {size.x - 20, size.y - 8}, "", font, Palette::Ink, true);
        auto settings = text->Settings();
        settings.wrap = true;
        text->SetSettings(settings);
        overlay->BubbleTexts[i] = text;
        auto group = bubble->AddComponent<Engine::UI::CanvasGroup>();
        group->alpha = 0;
        // Alpha 0 does not stop touches by itself, and the image's flag does not cover the label;
        // this lets them through the whole bubble.
        group->blocksRaycasts = false;
        overlay->Bubbles[i] = group.get();
    }
    return out;
}

}  // namespace Harrowdeck::GameScreen

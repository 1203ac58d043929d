/*
 * Builds the overlay as an inactive tree under the parent and fills a TutorialVc with raw pointers
 * to the parts it drives. Those pointers own nothing, so the tree has to outlive their use. Fixed
 * captions are looked up here, while the bubble's lines are handed over as keys and the remaining
 * labels start empty. The cards anchor can hang outside the overlay's root: with a safe area given
 * it is a child of that, so hiding or dropping the root leaves it in place.
 */
#include "game/screen/tutorial/tutorial_template.h"

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/screen/boosters/screen_parts.h"
#include "game/screen/tutorial/tutorial_vc.h"

namespace Harrowdeck::GameScreen {
namespace {

// Distance from the top of the safe area, or of the overlay without one, down to the line where
// the cards begin.
constexpr float CardsTopInset = 56;

using Parts::Palette;

// Background and Panel are plain pointers into the tree below Root, good only while that tree
// lives.
struct Popup {
    std::shared_ptr<Engine::GameObject> Root;
    Engine::UI::Image* Background = nullptr;
    Engine::GameObject* Panel = nullptr;
};

// A popup over a dimming background that starts transparent.
Popup MakePopup(const std::string& name, Engine::GameObject& parent, float height) {
    Popup p;
    p.Root = Parts::Fill(name, parent);
    auto back = Parts::Fill("Background", *p.Root);
    p.Background = back->AddComponent<Engine::UI::Image>().get();
    p.Background->SetColor({0, 0, 0, 0});
    // A later sibling of the background, not its child, so it is drawn over the dimming.
    p.Panel = Parts::Panel("Panel", *p.Root, {0, 0}, {320, height}, Palette::Paper).get();
    return p;
}

// Changes one setting on a copy and writes the copy back, so the rest keep their values; returning
// the text lets the call wrap a Label call directly.
Engine::UI::Text* Wrapped(Engine::UI::Text* text) {
    auto s = text->Settings();
    s.wrap = true;
    text->SetSettings(s);
    return text;
}

}  // namespace

const char* const TutorialTemplate::StepKeys[StepCount] = {"tutorial_step_foundation", "tutorial_step_tableau",
                                                           "tutorial_step_faceup",     "tutorial_step_run",
                                                           "tutorial_step_stock",      "tutorial_step_finish"};

TutorialTemplate TutorialTemplate::Build(Engine::GameObject& parent,
                                         const std::function<std::string(const std::string&)>& text,
                                         const PictureLookup& picture, Engine::GameObject* safeArea) {
    // Without a lookup the key itself becomes the caption, so the start button reads
    // "play_button".
    const auto t = [&](const char* key) { return text ? text(key) : std::string(key); };
    TutorialTemplate out;
    out.Root = Parts::Fill("TutorialOverlay", parent);
    out.Root->SetActive(false);
    auto overlay = out.Root->AddComponent<TutorialVc>();
    out.Overlay = overlay.get();

    // The step bubble along the bottom, its figure at the left, and the skip button under it at the right,
    // clear of the table's piles. The bubble only tells: touches on it reach the cards under it.
    auto bubble = Parts::Rect("Bubble", *out.Root, {0, 0}, {330, 84});
    auto& brt = static_cast<Engine::UI::RectTransform&>(bubble->GetTransform());
    // Tied to the middle of the bottom edge, so the bubble keeps its distance from it on any
    // screen height.
    brt.SetAnchors({0.5f, 0}, {0.5f, 0});
    brt.SetAnchoredPosition({0, 150});
    auto bubbleBack = Parts::Panel("BubbleBack", *bubble, {30, 0}, {270, 84}, Palette::Paper);
    overlay->BubbleText =
        Wrapped(Parts::Label("BubbleText", *bubbleBack, {0, 0}, {246, 76}, "", 16, Palette::Ink, true));
    bubbleBack->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    const auto coach = picture ? picture(CoachPicture) : nullptr;
    const auto cheer = picture ? picture(CoachCheerPicture) : nullptr;
    // Runs to 6 inclusive: seven figures for six texts. Figure 5 takes the cheering picture if
    // there is one; figure 6, which has no text, is the pointing coach again.
    for (int i = 0; i <= StepCount; ++i) {
        // The coach stands a little taller than the bubble, his feet on its bottom edge.
        const auto& sprite = i == StepCount - 1 && cheer ? cheer : coach;
        std::shared_ptr<Engine::GameObject> king;
        if (sprite) {
            king = Parts::Rect("King" + std::to_string(i), *bubble, {-136, 4}, {64, 84});
            auto image = king->AddComponent<Engine::UI::Image>();
            image->SetSprite(sprite);
            image->preserveAspect = true;
            image->raycastTarget = false;
        } else {
            king = Parts::Panel("King" + std::to_string(i), *bubble, {-135, 0}, {56, 72}, Palette::Gold);
            king->GetComponent<Engine::UI::Image>()->raycastTarget = false;
            Parts::Label("Face", *king, {0, 0}, {56, 72}, "K", 30, Palette::White, true);
        }
        king->SetActive(false);
        // Added in step order, so Kings[i] and Keys[i] share an index; a figure left out would
        // shift all later ones.
        overlay->Kings.push_back(king.get());
    }
    bubble->SetActive(false);
    overlay->Bubble = bubble.get();
    for (const char* key : StepKeys) overlay->Keys.emplace_back(key);

    auto* skip = Parts::TextButton("InGameSkipButton", *out.Root, {0, 0}, {110, 40}, "", Palette::Grey);
    auto& srt = static_cast<Engine::UI::RectTransform&>(skip->GetTransform());
    srt.SetAnchors({1, 0}, {1, 0});
    srt.SetAnchoredPosition({-70, 70});
    overlay->InGameSkipButton = skip;
    // The button is made with an empty caption; keeping its label lets the wording be set later.
    overlay->InGameSkipText = Parts::FindLabel(skip->GetGameObject());

    auto start = MakePopup("StartPopup", *out.Root, 260);
    overlay->StartPopup = start.Root.get();
    overlay->StartBackground = start.Background;
    overlay->Title = Parts::Label("Title", *start.Panel, {0, 85}, {290, 40}, "", 22, Palette::Ink, true);
    overlay->Description = Wrapped(Parts::Label("Description", *start.Panel, {0, 25}, {290, 70}, "", 17, Palette::Ink));
    overlay->StartButton =
        Parts::TextButton("StartButton", *start.Panel, {0, -50}, {240, 46}, t("play_button"), Palette::Green);
    overlay->SkipButton = Parts::TextButton("SkipButton", *start.Panel, {0, -102}, {240, 40}, "", Palette::Grey);
    overlay->SkipText = Parts::FindLabel(overlay->SkipButton->GetGameObject());

    auto complete = MakePopup("CompletePopup", *out.Root, 190);
    overlay->CompletePopup = complete.Root.get();
    overlay->CompleteBackground = complete.Background;
    Parts::Label("CompleteTitle", *complete.Panel, {0, 45}, {290, 60}, t("win_screen_title_game_completed"), 22,
                 Palette::Ink, true);
    overlay->NewGameButton =
        Parts::TextButton("NewGameButton", *complete.Panel, {0, -45}, {240, 46}, t("game_newgame"), Palette::Green);
    // Only this popup is switched off; the start popup stays active and so appears with the root
    // unless it is hidden first.
    complete.Root->SetActive(false);

    // The cards start under the row of the back button on every layout, which keeps out of a notch
    // with the rest of the header; the tutorial's auto-solve button comes in above the bubble.
    auto cards = Parts::Rect("TutorialCardsAnchor", safeArea ? *safeArea : *out.Root, {0, 0}, {0, 4});
    auto& crt = static_cast<Engine::UI::RectTransform&>(cards->GetTransform());
    // Stretched across the full width as a strip 4 high: its bottom edge lies 60 below the top
    // (-56 - 4), its top edge 56 below.
    crt.SetAnchors({0, 1}, {1, 1});
    crt.SetOffsetMin({0, -CardsTopInset - 4});
    crt.SetOffsetMax({0, -CardsTopInset});
    auto* cardsAnchor = &crt;
    // Each layout type gets an entry, so the lookup by type does not fall back to the empty record
    // with null anchors. One strip serves as both the stats and the cards anchor.
    for (auto type :
         {AnchorsType::Phone, AnchorsType::PhoneLong, AnchorsType::TabletPortrait, AnchorsType::TabletLandscape})
        overlay->CameraAnchorsContainer._tutorialAnchors.push_back({type, cardsAnchor, cardsAnchor});
    auto autosolve = Parts::Rect("AutosolveAnchor", *out.Root, {0, 0}, {10, 10});
    auto& art = static_cast<Engine::UI::RectTransform&>(autosolve->GetTransform());
    // A bare rect that only marks a place, measured from the bottom edge like the bubble, so the
    // two keep their spacing on any screen.
    art.SetAnchors({0.5f, 0}, {0.5f, 0});
    art.SetAnchoredPosition({0, AutosolveAnchorY});
    overlay->AutosolveAncor = &art;
    return out;
}

}  // namespace Harrowdeck::GameScreen

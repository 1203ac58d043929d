#pragma once
// TutorialVcVariables2: the one-time tour of the high-score panel. Once the
// deal has been dealt it dims the table and highlights the panel's stage,
// time, moves and score one after the other, each with its figure and its
// bubble; every press on the screen moves on, and the press after the last
// element ends the tour, which then destroys itself and brings the bottom
// banner back. The dimming takes no taps: the press that moves the tour on
// still plays on the table (or the control) under it. The highlighted value
// is drawn above the dimming through a canvas of its own.
//
//   auto tour = TutorialVariables2Template::Build(window, isTablet);
//   tour.Overlay->Init(services, elements);

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "game/save/animations/animation_configs.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/subscription.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::GameScreen {

using TutorialVariables2AnimationConfig = Core::Data::TutorialVariables2AnimationConfig;

// Where the tour draws a highlight: under `transform`, from its lower-left corner moved by
// `lowerLeft` to its upper-right corner moved by `upperRight`.
struct HighlightTuple {
    Engine::Transform* transform = nullptr;
    Engine::Vector2 lowerLeft{0, 0};
    Engine::Vector2 upperRight{0, 0};
};

// One element of the panel the tour points at: its value text, and the
// highlight's place around it (offsets from the text's lower-left and upper-right corners),
// or, when `Highlight` is given, what it answers once the deal is on the table.
struct TourElement {
    Engine::UI::RectTransform* Text = nullptr;
    Engine::Vector2 LowerLeft{-6, -3};
    Engine::Vector2 UpperRight{6, 3};
    std::function<HighlightTuple()> Highlight;
};

struct TutorialVariables2Highlight {
    Engine::UI::RectTransform* Rect = nullptr;
    Engine::UI::CanvasGroup* Group = nullptr;
};

// What the tour uses; empty functions are skipped.
struct Variables2TourServices {
    std::function<std::string(const std::string&)> Text;
    std::function<void()> FinishVariables2Tutorial;  // the tutorial provider
    std::function<void()> SendDisplay;               // with the game's start placement
    std::function<void()> SendFinish;
    std::function<void()> HideBanner;
    std::function<void()> ShowBottomBanner;
    // The table's deal-finished event, and whether the deal is on the table already (asked every
    // frame until the tour is prepared, for a tour opened after the event). Both may be absent.
    Quillfern::Core::Event<>* CardsDealFinished = nullptr;
    std::function<bool()> IsDealt;
    TutorialVariables2AnimationConfig Config;
};

class TutorialVcVariables2 final : public Engine::Behaviour {
public:
    static constexpr const char* TextKeys[4] = {"tutorial_variables_stage", "tutorial_variables_time",
                                                "tutorial_variables_moves", "tutorial_variables_score"};
    static constexpr const char* HighlightLayer = "DC";
    static constexpr int HighlightSortingOrder = 2;

    // Set by the template.
    std::vector<TutorialVariables2Highlight> Highlights;
    Engine::UI::Text* BubbleTexts[2] = {nullptr, nullptr};
    Engine::UI::CanvasGroup* Bubbles[2] = {nullptr, nullptr};
    std::vector<Engine::UI::CanvasGroup*> Kings;
    Engine::UI::CanvasGroup* Group = nullptr;
    Engine::UI::Image* Back = nullptr;

    // `elements`: the panel's elements whose value is shown, in the order stage, time, moves, score.
    void Init(Variables2TourServices services, std::vector<TourElement> elements);
    // The deal is on the table: the highlights go around their elements and the first step shows.
    void Prepare();
    // A press anywhere: the next step (once prepared), or the end after the last.
    void OnBackgroundClicked();
    [[nodiscard]] int CurrentStep() const { return _step; }
    [[nodiscard]] bool IsPlaying() const { return _sequence.IsActive(); }
    [[nodiscard]] std::size_t ElementCount() const { return _elements.size(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Step(int n);
    void Play(int n, int bubble, bool animate);
    void Finish();
    void PlaceGuide(int n, int bubble);
    [[nodiscard]] std::string Text(const std::string& key) const;

    Variables2TourServices _s;
    std::vector<TourElement> _elements;
    std::vector<Engine::UI::Canvas*> _canvases;
    std::vector<bool> _addedCanvas;
    int _step = 0;
    float _startBackAlpha = 1;
    bool _prepared = false;
    bool _finished = false;
    Engine::Anim::Tween _sequence;
    Quillfern::Core::Subscription _dealFinished;
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Harrowdeck::GameScreen

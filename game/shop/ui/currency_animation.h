#pragma once
// CurrencyAnimation: a reward shown over a dimmed backdrop; its items (the
// coins alone, or coins, jokers, hints and undos) pop in one after another,
// then each flies along an arc into its target counter. The caller hears
// each landing (to start that counter's count-up) and the end.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/save/services/audio_manager.h"
#include "game/shop/store/shop_data.h"

namespace Harrowdeck::Shop {

// One flying item: its group, the "+amount" label, the glow behind it and the icon.
struct CurrencyAnimationItem {
    Engine::GameObject* Root = nullptr;
    Engine::UI::CanvasGroup* Group = nullptr;
    Engine::UI::Text* Counter = nullptr;
    Engine::UI::CanvasGroup* Backs = nullptr;  // optional
    Engine::UI::RectTransform* Icon = nullptr;

    void SetActive(bool value) const;
    [[nodiscard]] bool IsActive() const;
    // The label reads "+" and the text.
    void SetText(const std::string& text) const;
    void SetScale(float scale) const;
    void SetCounterScale(float scale) const;
    void SetAlpha(float alpha) const;
    void SetCounterAlpha(float alpha) const;
    void SetBacksAlpha(float alpha) const;
    void SetActiveIcon(bool value) const;
    // The icon's width (1 without an icon).
    [[nodiscard]] float IconSize() const;
};

struct CurrencyAnimationContainer {
    BundleRewardType RewardType = BundleRewardType::None;
    CurrencyAnimationItem Item;
    Engine::UI::RectTransform* Target = nullptr;           // where the item lands; its width sets the final scale
    Engine::Vector2 SingleMediumTarget;                    // first stop with one item (world position)
    Engine::Vector2 DoubleMediumTarget;                    // first stop with several items
    Engine::UI::CanvasGroup* CanvasGroupTarget = nullptr;  // booster counters: hidden outside the animation
    Engine::UI::RectTransform* TargetRoot = nullptr;
};

class CurrencyAnimation final : public Engine::Behaviour {
public:
    // Ordered coins, joker, hint, undo; set before Init.
    std::vector<CurrencyAnimationContainer> _currencyContainers;
    Engine::UI::Image* _back = nullptr;
    Core::Data::AudioManager* _audio = nullptr;  // reveal and landing sounds; none: silent

    void Init();
    // Shows the items of the given (type, amount text) pairs.
    void Prepare(const std::vector<std::pair<BundleRewardType, std::string>>& items);
    // Runs the animation; `onCompleteCurrency[i]` runs when shown item i lands.
    void Play(std::vector<std::function<void()>> onCompleteCurrency, std::function<void()> onComplete);
    [[nodiscard]] bool IsPlaying() const { return _sequence.IsActive(); }
    // Ends a running animation where it stands, without its callbacks, and makes it idle again.
    void Stop();
    [[nodiscard]] float FinalIconScale(std::size_t container) const { return _finalIconScales.at(container); }

    // 1 − (1 − t)² × (cos 5t + 0.4 sin 5t): 0 at 0, 1 at 1, springing past 1 between.
    [[nodiscard]] static float GetElasticEaseValue(float t);
    // The cubic Bezier at t.
    [[nodiscard]] static Engine::Vector2 CalculateBezierPoint(float t, Engine::Vector2 p0, Engine::Vector2 h1,
                                                              Engine::Vector2 h2, Engine::Vector2 p3);
    // Handles of the cubic that approximates the circular arc from `start` to
    // `end` with `radius` (below 0: their distance), on the side `direction` picks.
    static void GetBezierArcHandles(Engine::Vector2 start, Engine::Vector2 end, Engine::Vector2& h1,
                                    Engine::Vector2& h2, bool direction, float radius);

private:
    void Reset();

    float _startBackAlpha = 1;
    std::vector<float> _finalIconScales;
    std::vector<std::size_t> _items;  // shown containers, in order
    std::vector<Engine::Vector2> _points1;
    Engine::Anim::Tween _sequence;
};

// Fills `animation`'s containers from the items below `fly` ("FlyCoins",
// "FlyJoker", "FlyHint", "FlyUndo": a CanvasGroup, an "Icon", a "Counter"
// text and optionally a "Backs" glow with its CanvasGroup each; each item's own centre is its first stop) and the
// targets `targetOf` gives for their kinds (a booster target's CanvasGroup hides it outside the animation), takes the
// backdrop image of `fly`, then Init; the backdrop is clear until rewards fly.
void SetUpCurrencyAnimation(CurrencyAnimation& animation, const Engine::Transform& fly,
                            const std::function<Engine::UI::RectTransform*(BundleRewardType)>& targetOf);

}  // namespace Harrowdeck::Shop

#pragma once
// GameSceneLook: what the game scene shows on its table besides the cards:
// the background of the player's style, the card faces and backs of the
// player's styles (a change at run time re-skins the open table), the tap
// rings where a press hits no card, the visual hints, and the win animation
// after a won game with its effects (skippable, paused while the app has no
// focus). It hangs on the card table controller's hook points.

#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/model/input_locker.h"
#include "game/table/backgrounds/background_customization_facade.h"
#include "game/table/backgrounds/game_background.h"
#include "game/table/controller/game_controller.h"
#include "game/table/effects/card_particles_pool.h"
#include "game/table/effects/effect_pool.h"
#include "game/table/effects/tap_animation.h"
#include "game/table/hints/visual_hint_controller.h"
#include "game/table/mover/animation_switches.h"
#include "game/table/styles/card_customizations_facade.h"
#include "game/table/win/card_win_animation_controller.h"
#include "sdk/core/event.h"

namespace Harrowdeck::App {

namespace TableBackgrounds = Scripts::GameView::Background::Implementations;
namespace TableStyleEnums = Scripts::GameView::Style::Enums;
namespace TableCardStyles = Scripts::GameView::CardViewProvider::Implementation;

// The styles the table opens with (the player's customization record).
struct TableStyles {
    TableStyleEnums::CardStyle Face = TableStyleEnums::CardStyle::CardFace1;
    TableStyleEnums::CardBackStyle Back = TableStyleEnums::CardBackStyle::CardBack17;
    TableStyleEnums::BackgroundStyle Background = TableStyleEnums::BackgroundStyle::Background1;
};

struct GameSceneLookServices {
    GameView::GameController* Controller = nullptr;
    Engine::Camera* Camera = nullptr;
    Core::GameBase* Game = nullptr;
    Scripts::Klondike::Hint::IHintProvider* HintProvider = nullptr;
    GameView::HintController* Hints = nullptr;  // may be null (no tutorial pointers)
    const Scripts::GameView::AnimationNewProvider* Animations = nullptr;
    Core::InputLocker* InputLocker = nullptr;  // may be null
    std::string ArtDir;
    bool LeftHanded = false;
    TableStyles Styles;
    // The app's background facade; null: the look makes its own over the art folder.
    std::shared_ptr<TableBackgrounds::IBackgroundCustomizationFacade> Backgrounds;
};

class GameSceneLook {
public:
    explicit GameSceneLook(GameSceneLookServices services);
    ~GameSceneLook();
    GameSceneLook(const GameSceneLook&) = delete;
    GameSceneLook& operator=(const GameSceneLook&) = delete;

    // The game screen's hint button: shows the hint search's answer on the table, or stops the
    // hint that plays.
    void ShowOrStopHint();
    // The game screen's skip button.
    void SkipWinAnimation();
    void OnFocusChanged(bool hasFocus);
    // The table was fitted again: the background covers the new view.
    void OnTableFitted();
    // The table was turned to the other hand (the win animation's cards fly the other way).
    void SetLeftHanded(bool leftHanded) { _s.LeftHanded = leftHanded; }

    // Raised when the win animation may be skipped (the game screen shows its skip button).
    Quillfern::Core::Event<> SkipOffered;

    // Null when the effect art could not be read.
    [[nodiscard]] GameView::VisualHintController* VisualHints() const { return _visualHints.get(); }
    [[nodiscard]] GameView::CardWinAnimationController* WinAnimation() const { return _win.get(); }
    [[nodiscard]] const GameView::TapAnimationsHandler* Taps() const { return _taps.get(); }
    // The pooled table effects (null without the effect art) and the object they hang under.
    [[nodiscard]] const GameView::EffectPool* Effects() const { return _pool.get(); }
    [[nodiscard]] const std::shared_ptr<Engine::GameObject>& EffectsRoot() const { return _effectsObject; }
    [[nodiscard]] TableCardStyles::ICardCustomizationFacade& CardStyles() { return *_cardStyles; }
    [[nodiscard]] TableBackgrounds::IBackgroundCustomizationFacade& Backgrounds() { return *_backgrounds; }
    [[nodiscard]] Klondike::GameView::GameBackground& Background() { return *_background; }

    void Dispose();

private:
    void StartWinAnimation();
    // The flash and the suit-coloured burst of a card that a move took to a foundation.
    void PlayFoundationEffects(GameView::CardView& card);

    GameSceneLookServices _s;
    bool _disposed = false;
    std::unique_ptr<Engine::Assets::Resources> _resources;
    std::unique_ptr<Klondike::GameView::GameBackground> _background;
    std::unique_ptr<TableBackgrounds::BackgroundCustomizationFacade> _ownBackgrounds;
    // The app's facade or the look's own.
    TableBackgrounds::IBackgroundCustomizationFacade* _backgrounds = nullptr;
    std::unique_ptr<TableCardStyles::CardCustomizationsFacade> _cardStyles;
    std::shared_ptr<GameView::EffectSprites> _sprites;
    std::shared_ptr<Engine::GameObject> _effectsObject;
    std::unique_ptr<GameView::EffectPool> _pool;
    std::unique_ptr<GameView::CardParticlesPool> _cardParticles;
    std::unique_ptr<GameView::TapAnimationsHandler> _taps;
    std::unique_ptr<GameView::VisualHintController> _visualHints;
    std::unique_ptr<GameView::CardWinAnimationController> _win;
    Quillfern::Core::Subscription _missTapToken;
    Quillfern::Core::Subscription _wonToken;
    Quillfern::Core::Subscription _foundationToken;
};

}  // namespace Harrowdeck::App

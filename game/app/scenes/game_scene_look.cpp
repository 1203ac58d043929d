#include "game/app/scenes/game_scene_look.h"

#include <cstdio>

#include "engine/core/world.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/kept_table_data.h"
#include "game/app/scenes/win_screen_opener.h"

namespace Harrowdeck::App {
namespace {

void Log(const std::string& text) {
    std::fprintf(stderr, "[game scene] %s\n", text.c_str());
}

}  // namespace

GameSceneLook::GameSceneLook(GameSceneLookServices services) : _s(std::move(services)) {
    auto& table = _s.Controller->Table();
    _resources = std::make_unique<Engine::Assets::Resources>(_s.ArtDir);
    _resources->AttachFrames(Engine::World::Require());
    _background = std::make_unique<Klondike::GameView::GameBackground>(*_s.Camera, table.ViewData());
    if (_s.Backgrounds) {
        _backgrounds = _s.Backgrounds.get();
    } else {
        _ownBackgrounds = std::make_unique<TableBackgrounds::BackgroundCustomizationFacade>(
            TableBackgrounds::BackgroundStylesConfig::Packaged(), *_resources, "backgrounds/");
        _backgrounds = _ownBackgrounds.get();
    }
    _backgrounds->OnGameSceneLoaded(_background.get());
    _backgrounds->ApplyBackgroundStyle(_s.Styles.Background);
    _cardStyles =
        std::make_unique<TableCardStyles::CardCustomizationsFacade>(table, _s.ArtDir, _s.Styles.Face, _s.Styles.Back);

    _visualHints = std::make_unique<GameView::VisualHintController>(table, *_s.HintProvider, _s.Hints);
    _visualHints->SetSpiderRoutines(_s.Game->GameRules &&
                                    GameView::CardWinAnimationController::IsSpiderGame(*_s.Game->GameRules));

    std::string error;
    _sprites = KeptTableData::Effects(_s.ArtDir, error);
    if (!_sprites) {
        // The table plays on without tap rings and win animation; a won game goes to its win screen.
        Log("no table effects: " + error);
        return;
    }
    _effectsObject = Engine::GameObject::Create("TableEffects");
    _pool = std::make_unique<GameView::EffectPool>(_sprites, &_effectsObject->GetTransform());
    _cardParticles = std::make_unique<GameView::CardParticlesPool>(*_pool);
    _taps = std::make_unique<GameView::TapAnimationsHandler>(*_sprites, &_effectsObject->GetTransform());
    _missTapToken = _s.Controller->MissTap.Subscribe([this](Core::Vector3 p, bool effect) {
        if (effect) _taps->CreateTap({p.x, p.y, 0});
    });

    _foundationToken = _s.Controller->CardsMover().CardMovedToFoundation.Subscribe(
        [this](GameView::CardView& card) { PlayFoundationEffects(card); });

    GameView::WinAnimationHost host;
    auto* controller = _s.Controller;
    host.OnWinAnimationEnded = [controller](bool skipped) { controller->OnWinAnimationEnded(skipped); };
    host.ShowSkip = [this] { SkipOffered.Raise(); };
    // The scene's win screens keep the picture of the finished table, taken as the animation opens.
    host.CapturePreWinPicture = [] {
        auto* scene = GameSceneContext::Current();
        if (auto opener = scene ? scene->GetGameObject().GetComponent<WinScreenOpener>() : nullptr)
            opener->KeepPreWinPicture();
    };
    _win = std::make_unique<GameView::CardWinAnimationController>(
        table, *_s.Camera, *_pool, GameView::WinAnimationSettings{}, std::move(host), _s.InputLocker);
    _wonToken = _s.Controller->GameWon.Subscribe([this] { StartWinAnimation(); });
    // The table is composed while the app is in front. The animation only hears of changes, so
    // without this the first focus loss after composing (the app gained focus before the scene
    // existed) would read as no change and the animation would play on to the win screen.
    _win->OnFocusChanged(true);
}

GameSceneLook::~GameSceneLook() {
    Dispose();
}

void GameSceneLook::ShowOrStopHint() {
    if (_visualHints) _visualHints->ShowOrStopHint(_s.HintProvider->GetHint());
}

void GameSceneLook::StartWinAnimation() {
    // A hint still on the table gives its cards back first.
    if (_visualHints) _visualHints->Stop();
    if (_s.Game->GameRules && GameView::CardWinAnimationController::IsSpiderGame(*_s.Game->GameRules))
        return _win->StartSpiderWinAnimation(_s.Game->GameMode);
    _win->StartWinAnimation(_s.Animations->WinAnimationEnabled(), _s.Game->GameMode, _s.LeftHanded);
}

void GameSceneLook::PlayFoundationEffects(GameView::CardView& card) {
    if (!_pool) return;
    if (_s.Animations != nullptr && !_s.Animations->FoundationAnimationEnabled()) {
        // The old style: the card's own white flash and a burst lent to the card.
        card.AnimateOutline(_sprites->Get("card_outline"));
        card.RunParticles(*_cardParticles);
        return;
    }
    // The flash and the burst stand over the card where it landed; they hang under the table's
    // effects (not the card), so a card view that goes takes no pooled effect with it.
    const Core::Vector3 at = card.Position();
    // Just over the landed card on its own layer.
    const int order = card.SortingOrder() + 1;
    auto* pool = _pool.get();
    auto& outline = pool->Get<GameView::CardOutlineAnimation>(GameView::PoolObjectType::CardOutlineAnimation);
    outline.SetParent(&_effectsObject->GetTransform());
    outline.Transform().SetPosition({at.x, at.y, 0});
    outline.PlayAnimation(GameView::CardView::SortingLayer, order,
                          [pool, &outline] { pool->Return(GameView::PoolObjectType::CardOutlineAnimation, outline); });
    auto& particles = pool->Get<GameView::CardParticlesNew>(GameView::PoolObjectType::CardParticlesNew);
    particles.SetParent(&_effectsObject->GetTransform());
    particles.Transform().SetPosition({at.x, at.y, 0});
    particles.PlayParticles(card.Card().Suit(), order, [pool, &particles] {
        pool->Return(GameView::PoolObjectType::CardParticlesNew, particles);
    });
}

void GameSceneLook::SkipWinAnimation() {
    if (_win && _win->IsStarted()) _win->SkipWinAnimation();
}

void GameSceneLook::OnFocusChanged(bool hasFocus) {
    // Every change, also before the win: the animation keeps the last state it heard.
    if (_win) _win->OnFocusChanged(hasFocus);
}

void GameSceneLook::OnTableFitted() {
    if (_background) _background->UpdateBackground();
    if (_win && _win->IsStarted()) _win->ResizeWellDoneText();
}

void GameSceneLook::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _missTapToken.Reset();
    _wonToken.Reset();
    _foundationToken.Reset();
    if (_win) _win->Dispose();
    _win.reset();
    if (_visualHints) _visualHints->Dispose();
    _visualHints.reset();
    _taps.reset();
    // Bursts lent to cards go back while their pool still holds them.
    if (_cardParticles)
        for (const auto& card : _s.Controller->Table().Cards()) card->StopAllEffect();
    _cardParticles.reset();
    _pool.reset();
    if (_effectsObject) Engine::Destroy(*_effectsObject);
    _effectsObject.reset();
    _cardStyles.reset();
    // The app's facade outlives this table: it must not draw on it any more.
    _backgrounds->OnGameSceneLoaded(nullptr);
    _backgrounds = nullptr;
    _s.Backgrounds.reset();
    _ownBackgrounds.reset();
    _background.reset();
    _resources.reset();
}

}  // namespace Harrowdeck::App

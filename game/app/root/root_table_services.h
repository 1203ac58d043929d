#pragma once
// What the composition root's second phase builds once for the card table of
// every game scene (and the menus' settings and customization windows): the
// input locker, the animation switches and move timing, the automatic moves
// to the foundations, the no-more-moves switch, the card and background
// styles with their catalogues, the background loader, the Vegas cumulative
// switch and keeper, the daily game's date, the scoring mode, the card
// factory, the device type and the scripted tutorial's unlocked piles.

#include <memory>

#include "engine/assets/resources.h"
#include "game/menus/customization/style_provider.h"
#include "game/menus/main/main_screen_parts.h"
#include "game/rules/deals/mode_level_sources.h"
#include "game/rules/model/card_provider.h"
#include "game/rules/model/input_locker.h"
#include "game/rules/scoring/score_accumulator.h"
#include "game/rules/scoring/score_provider.h"
#include "game/save/player_profile.h"
#include "game/save/services/audio_manager.h"
#include "game/session/stages/high_scores_game_session.h"
#include "game/session/tutorial/tutorial_config_model.h"
#include "game/table/backgrounds/background_customization_facade.h"
#include "game/table/hints/no_more_moves_provider.h"
#include "game/table/mover/animation_switches.h"
#include "game/table/mover/card_animation_settings.h"
#include "sdk/core/screen/device_type.h"

namespace Harrowdeck::App {

// The game's tablet decision (never on a Pixel Fold, else the device's) as the windows ask it.
class HarrowdeckDeviceType final : public Quillfern::Core::IDeviceTypeProvider {
public:
    explicit HarrowdeckDeviceType(const Core::Data::IsPixelFoldProvider& fold);
    [[nodiscard]] bool IsTablet() const override { return _provider.IsTablet(); }

private:
    Core::Data::HarrowdeckDeviceTypeProvider _provider;
};

// The scoring mode as the player's settings record keeps it.
class ProfileScoringSettings final : public Core::Score::IPlayerSettings {
public:
    explicit ProfileScoringSettings(Core::Data::PlayerProfile& profile) : _profile(profile) {}
    [[nodiscard]] Core::ETypeScore ScoringMode() const override { return _profile.Settings.ScoringMode(); }
    void SetScoringMode(Core::ETypeScore mode) override { _profile.Settings.SetScoringMode(mode); }
    void Save() override { _profile.Settings.Save(); }

private:
    Core::Data::PlayerProfile& _profile;
};

// The background pictures' loader and the facade that shows them on the open table.
struct RootBackgrounds {
    RootBackgrounds(const std::string& artDir,
                    Scripts::GameView::Background::Implementations::BackgroundStylesConfig config);
    Engine::Assets::Resources Loader;
    Scripts::GameView::Background::Implementations::BackgroundCustomizationFacade Facade;
};

struct RootTableServices {
    std::shared_ptr<Core::Data::IsPixelFoldProvider> PixelFold;
    std::shared_ptr<HarrowdeckDeviceType> DeviceType;
    std::shared_ptr<Session::VegasCumulativeEnabledProvider> VegasEnabled;
    std::shared_ptr<Core::InputLocker> InputLocker;
    std::shared_ptr<Scripts::GameView::AutoFoundationProvider> AutoFoundation;
    std::shared_ptr<Menus::MeButtonProvider> MeButton;
    std::shared_ptr<Scripts::GameView::AnimationNewProvider> Animations;
    std::shared_ptr<Core::Cards::CardFactory> CardFactory;
    std::shared_ptr<Core::GameDataProvider::DailyGameProvider> DailyGame;
    std::shared_ptr<Core::Score::ScoringModeProvider> ScoringMode;
    std::shared_ptr<Session::TutorialConfigModel> TutorialConfig;
    std::shared_ptr<Menus::CardsStyleConfig> CardsStyles;
    std::shared_ptr<Menus::CardBackConfig> CardBacks;
    std::shared_ptr<Scripts::GameView::Background::Implementations::BackgroundStylesConfig> BackgroundStyles;
    std::shared_ptr<Menus::StyleProvider> Styles;
    std::shared_ptr<RootBackgrounds> Backgrounds;
    std::shared_ptr<GameView::CardAnimationSettings> AnimationSettings;
    std::shared_ptr<GameView::CardMoveTimeProvider> MoveTime;
    std::shared_ptr<Core::Score::VegasCumulativeScoreProvider> VegasScore;
    std::shared_ptr<GameView::NoMoreMovesProvider> NoMoreMoves;
};

}  // namespace Harrowdeck::App

/*
 * Fills the table's service slots in one straight pass, so a part built from another slot comes
 * after it. Parts that stand alone use plain make_shared; most of those over the profile or the
 * session go through a helper that ties the owner's lifetime to the part's.
 */
#include "game/app/root/table_installer.h"

#include "game/app/root/root_session_services.h"
#include "game/app/root/root_table_services.h"
#include "game/menus/common/windows_touch_block.h"

namespace Harrowdeck::App {

namespace {

namespace Backgrounds = Scripts::GameView::Background::Implementations;

// A new T over `args` whose binding also keeps `owner` (what T refers to) alive.
template <typename T, typename... Args>
std::shared_ptr<T> Keeping(std::shared_ptr<const void> owner, Args&&... args) {
    // The owner lives in the deleter, which is destroyed only after it has run, so T's destructor
    // can still reach what it refers to. make_shared takes no deleter, hence the plain new.
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [owner = std::move(owner)](T* p) { delete p; });
}

}  // namespace

void InstallTable(const TableInput& input, RootTableServices& table) {
    const auto& profile = input.Profile;
    const auto& session = input.Session;
    table.VegasEnabled = Keeping<Session::VegasCumulativeEnabledProvider>(session, session->Values);
    table.InputLocker = std::make_shared<Core::InputLocker>(Menus::WindowsTouchBlock::ForInputLocker());
    table.AutoFoundation = std::make_shared<Scripts::GameView::AutoFoundationProvider>();
    // Whether the Me tab replaces the main window's navigation bar.
    table.MeButton = std::make_shared<Menus::MeButtonProvider>();
    table.Animations = std::make_shared<Scripts::GameView::AnimationNewProvider>();
    table.CardFactory = std::make_shared<Core::Cards::CardFactory>();
    table.DailyGame = std::make_shared<Core::GameDataProvider::DailyGameProvider>();
    // A chain of owners: ScoringMode's deleter holds these settings, and theirs holds the profile.
    // The local pointer ends with this function, so without the chain the settings would go with
    // it.
    auto settings = Keeping<ProfileScoringSettings>(profile, *profile);
    table.ScoringMode = Keeping<Core::Score::ScoringModeProvider>(settings, *settings);
    table.TutorialConfig =
        std::make_shared<Session::TutorialConfigModel>(Session::TutorialConfigModel::KlondikeDefault());
    table.CardsStyles = std::make_shared<Menus::CardsStyleConfig>(Menus::CardsStyleConfig::Packaged());
    table.CardBacks = std::make_shared<Menus::CardBackConfig>(Menus::CardBackConfig::Packaged());
    table.BackgroundStyles =
        std::make_shared<Backgrounds::BackgroundStylesConfig>(Backgrounds::BackgroundStylesConfig::Packaged());
    // Dereferences the three catalogues, so they must be filled by now.
    table.Styles =
        std::make_shared<Menus::StyleProvider>(profile, *table.CardsStyles, *table.CardBacks, *table.BackgroundStyles);
    table.Backgrounds = std::make_shared<RootBackgrounds>(input.ArtDir.string(), *table.BackgroundStyles);
    table.AnimationSettings = std::make_shared<GameView::CardAnimationSettings>();
    table.MoveTime = Keeping<GameView::CardMoveTimeProvider>(table.AnimationSettings, *table.AnimationSettings);
    // The owner is the whole session bundle, not the inner Session the argument is reached
    // through.
    table.VegasScore = Keeping<Core::Score::VegasCumulativeScoreProvider>(session, session->Session->HighScoreSession);
    table.NoMoreMoves = Keeping<GameView::NoMoreMovesProvider>(profile, profile->Settings);
}

}  // namespace Harrowdeck::App

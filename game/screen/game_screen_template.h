#pragma once
// The game screen's templates, built in code: the window (full screen, its
// content kept inside the safe area: stats root at the top, bottom-bar root
// at the bottom, the camera anchors under the panel, the hint caption, the
// auto-solve button, the win text and the back button), the three stats
// panels and the two bottom bars, each for phones and tablets. The app's game
// scene and the tests use the same builders.

#include <memory>
#include <optional>

#include "engine/core/vector.h"
#include "game/screen/boosters/booster_bar.h"
#include "game/screen/bottom_buttons.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Harrowdeck::GameScreen {

enum class StatsPanelKind { None, Default, DCLOVariables2, DCLOVariables2InApps, NHSVariables2 };

// The panel of a game mode: none in the tutorial; the high-score panel in HighScore;
// the newer panel in the other modes with the new loop on (its shop layout with the shop
// on), else the classic one.
[[nodiscard]] StatsPanelKind ChooseStatsPanel(Core::GameMode mode, bool isNewLoopOn, bool isShopEnabled);

struct GameScreenLayout {
    // Layout units of the reference resolution (phones 375 wide, tablets 768).
    float StatsHeight;
    float BarHeight;
    float ButtonWidth;
    float FontSize;
    float ValueFontSize;
    // The coin balance's width on the panel (0: the width of its share of the panel).
    float CoinsBankWidth = 0;

    // A bar button's box, and the height of the badge on its top right corner.
    [[nodiscard]] Engine::Vector2 ButtonSize() const { return {ButtonWidth, BarHeight - 12}; }
    [[nodiscard]] float BadgeSize() const { return FontSize * 1.6f; }
    // The look of the bar's buttons for a booster button that joins the bar.
    [[nodiscard]] Boosters::UI::BoosterBar::RowLook BarRowLook() const { return {ButtonSize(), FontSize, BadgeSize()}; }

    [[nodiscard]] static GameScreenLayout For(bool isTablet);
};

struct GameScreenTemplates {
    // Names of the window's parts.
    static constexpr const char* Safe = "SafeArea";
    static constexpr const char* StatsRoot = "StatsRoot";
    static constexpr const char* BottomRoot = "BottomRoot";
    static constexpr const char* CardsAnchor = "CardsAnchor";
    static constexpr const char* Controls = "Controls";
    static constexpr const char* OverBar = "OverBar";
    static constexpr const char* HintCaption = "HintCaption";
    static constexpr const char* HintCaptionText = "HintCaptionText";
    static constexpr const char* AutoSolveButton = "AutoSolveButton";
    static constexpr const char* TutorialAutoSolveButton = "TutorialAutoSolveButton";
    static constexpr const char* WinText = "WinText";
    static constexpr const char* SkipWinButton = "SkipWinButton";
    static constexpr const char* SkipWinText = "SkipWinText";
    static constexpr const char* BackButton = "BackButton";
    static constexpr const char* SettingsButton = "SettingsButton";
    static constexpr const char* CustomizeButton = "CustomizeButton";
    static constexpr const char* NextStage = "NextStage";
    static constexpr const char* Tooltip = "Tooltip";
    static constexpr const char* BannerWafer = "BannerWafer";
    // The height the table background sets its extra pictures at (lifted above the banner strip).
    static constexpr const char* MedievalImageAnchorY = "MedievalImageAnchorY";
    static constexpr const char* InputLock = "InputLock";
    static constexpr const char* QuestMessage = "QuestMessage";

    // The window template (inactive, carrying its GameScreenVc); the same for phones and tablets.
    [[nodiscard]] static std::shared_ptr<Engine::GameObject> BuildWindow();
    // The window's parts under a made window, laid out for its real size (the window builds them at OnInit).
    static void BuildWindowContent(Engine::GameObject& root, bool isTablet);
    // A panel or bar stretched over `parent`; null for None. With the coin shop on the high-score
    // panel takes its shop layout (the coin balance in place of the record to beat); the shop
    // template of the newer panel always has the balance.
    static std::shared_ptr<Engine::GameObject> BuildStats(StatsPanelKind kind, bool isTablet, Engine::Transform& parent,
                                                          bool isShopEnabled = false);
    static std::shared_ptr<Engine::GameObject> BuildBar(BottomBarKind kind, bool isTablet, Engine::Transform& parent);
    // The auto-solve button with its flare, glow and sweep (AutosolveButtonAnimation), hidden; its
    // middle `height` layout units above the bottom of `parent`, by default a little over the bar.
    static void BuildAutoSolveButton(Engine::GameObject& parent, const GameScreenLayout& layout,
                                     const char* name = AutoSolveButton, std::optional<float> height = std::nullopt);
};

}  // namespace Harrowdeck::GameScreen

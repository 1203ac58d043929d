#pragma once
// GameScreenVc: the window "game_screen" over the card table for the whole of
// a game. It makes the top stats panel and the bottom bar that suit the game
// mode and the new-loop group, holds the auto-solve button, the win text and
// the hint caption, answers the table's events (refused moves, hints, taps,
// auto-solve, the win) and is the hub through which the bars, the boosters
// and the animations reach the screen's controls.
//
// The window is made by the windows manager from its template (see
// game_screen_template.h); its parts are found by name at OnInit. The opener
// sets `services` and `hooks` on the template before opening it.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/callback_list.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "game/menus/common/menu_services.h"
#include "game/rules/scoring/ab_newloop_on.h"
#include "game/screen/game_screen_parts.h"
#include "game/screen/game_screen_services.h"
#include "game/screen/screen_text_direction.h"
#include "game/screen/tutorial/camera_anchors.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/subscription.h"
#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Engine {
class Sequence;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine::UI
namespace Harrowdeck::Core {
class Move;
}
namespace Harrowdeck::Core::Data {
enum class SoundType : std::int32_t;
}
namespace Harrowdeck::GameView {
class ColumnView;
}
namespace Harrowdeck::Widgets {
class NewHintMessage;
}

namespace Harrowdeck::Scripts::GameView {
class AnimationNewProvider;
}

namespace Harrowdeck::GameScreen {

class AutosolveButtonAnimation;
class GameScreenAnimationsHandler;
class GameScreenInputLocker;
class NextStageView;
class TooltipGameScreen;
class TutorialVc;

class GameScreenVc : public Quillfern::UI::AbstractWindowViewController, public Core::IAbNewloopOn {
public:
    static constexpr const char* ScreenIdDefault = "game_screen";
    static constexpr float BottomButtonsOffsetY = 31;
    static constexpr const char* Tag = "[game screen]";

    // Set on the template by the opener; copies keep them.
    GameScreenServices services;
    GameScreenHooks hooks;

    GameScreenVc() = default;
    // A window made from the template takes the template's services and hooks; its parts come at OnInit.
    GameScreenVc(const GameScreenVc& other)
        : AbstractWindowViewController(other), services(other.services), hooks(other.hooks) {}
    GameScreenVc& operator=(const GameScreenVc&) = delete;
    ~GameScreenVc() override = default;

    [[nodiscard]] std::string ScreenId() const override { return ScreenIdDefault; }
    [[nodiscard]] bool AbNewloopOn() const override { return services.NewLoopOn; }

    // ---- parts for the bars, the boosters and the animations ----
    [[nodiscard]] IGameScreenStats* Stats() const { return _stats.get(); }
    [[nodiscard]] IGameScreenBottomButtons* BottomButtons() const { return _bottomButtons.get(); }
    [[nodiscard]] const GameScreenServices& Services() const { return services; }
    [[nodiscard]] const GameScreenHooks& Hooks() const { return hooks; }
    [[nodiscard]] const Harrowdeck::Menus::MenuServices& Menu() const { return _menu; }
    [[nodiscard]] Widgets::NewHintMessage* HintMessage() const { return _hintMessage; }
    // Where the cards start: the tutorial overlay's anchors in the tutorial game, else the window's.
    [[nodiscard]] CameraAnchorsContainer& CameraAnchors();
    // The tutorial game's overlay (its camera anchors and the place of its auto-solve button); null: none.
    void SetTutorialOverlay(TutorialVc* overlay) { _tutorialOverlay = overlay; }
    // The bar's top anchor, or the bottom-bar root when no bar was built.
    [[nodiscard]] Engine::UI::RectTransform* BottomAnchor() const;
    // The bar's open-cards anchor, or the bottom-bar root.
    [[nodiscard]] Engine::UI::RectTransform* LowerBottomAnchor() const;
    [[nodiscard]] Engine::UI::RectTransform* StatsRoot() const { return _statsRoot; }
    [[nodiscard]] Engine::UI::RectTransform* BottomRoot() const { return _bottomRoot; }

    // ---- operations ----
    // Shows or hides the screen's controls; animated, holds an input lock for the fade.
    void ShowUI(bool instant, std::function<void()> onShown = nullptr);
    void HideUI(bool instant, std::function<void()> onHidden = nullptr);
    [[nodiscard]] bool ControlsShown() const;
    // The localized text of `key` in the hint caption; `atOnce` skips the caption's start delay.
    void ShowHint(const std::string& key, bool autohide, bool atOnce = false);
    // A text already localized, in the hint caption.
    void ShowHintText(const std::string& text, bool autohide, bool atOnce = false);
    void HideHint(std::function<void()> onComplete = nullptr);
    // Stops an animated hint and hides the caption.
    void StopHint();
    // While the screen's own input lock is held, the coin balance widget of the stats panel takes no
    // touches either (coin shop games whose panel carries one).
    void SetCoinsRaycasterLockState(bool locked);
    // The caption draws above the windows on a canvas of its own (the tutorial's steps), and back.
    void ShowHintAboveUI();
    // The caption draws in the sorting layer at `layerId` of the layers' order (the hinted cards'
    // layer, say) until RemoveCanvasFromHint. Throws std::out_of_range for an id no layer has.
    void SetHintLayerId(int layerId);
    void RemoveCanvasFromHint();
    void SetAutosolveButtonActive(bool active);
    [[nodiscard]] bool AutosolveButtonActive() const;
    // The tutorial's own auto-solve button (its presses auto-solve in the tutorial game).
    void SetAutosolveTutorialButtonActive(bool active);
    [[nodiscard]] bool AutosolveTutorialButtonActive() const;
    // The table's win animation sizes the win text: `preferredWidth` wide, its anchored y at
    // `positionY` (less half its height with the old win animation).
    void ResizeWellDonePanel(float preferredWidth, float positionY);
    // "g_screen_action" "add_scrolls".
    void SendAddScrollAction() const;
    [[nodiscard]] AutosolveButtonAnimation* AutosolveAnimation() const { return _autoSolveAnimation; }
    // Stops the win text and hides it with the skip text and button.
    void HideWellDoneText();
    [[nodiscard]] bool SkipWinShown() const;
    // The stage number flash of a high-score stage, with its sound.
    void ShowNextStageView(int stage);
    [[nodiscard]] NextStageView* NextStage() const { return _nextStage; }
    [[nodiscard]] TooltipGameScreen* Tooltip() const { return _tooltip; }
    // The queue of the screen's overlay animations; null in the tutorial.
    [[nodiscard]] GameScreenAnimationsHandler* Animations() const { return _animations; }
    // The banner backdrop strip: shown outside the tutorial, sized once per window when the
    // banner's measures are known; the bar sits on top of it.
    void SetBannerWaferRectActive(bool active);
    void SetBannerWaferSizeAndOffsets();
    // The banner's measures changed: reads them again and refits.
    void RefreshBannerWafer();
    void SetBannerWaferColor(Engine::Color color);
    [[nodiscard]] std::optional<float> BannerWaferHeight() const { return _cachedBannerHeight; }
    // The point whose height the table background sets its extra pictures at; null before the
    // window is built.
    [[nodiscard]] Engine::UI::RectTransform* MedievalImageAnchorY() const { return _medievalImageAnchorY; }
    // The bubble of `key` where it last was; the show time stays as it was.
    void ShowUndoTooltip(const std::string& key, bool instant);
    // The bubble with the text it has.
    void ShowUndoBubble(bool instant);
    // The bubble of `key` with its tip at `world` (canvas world units); the show time stays as it was.
    void ShowUndoTooltipAtPosition(Engine::Vector3 world, const std::string& key, bool instant);
    // The bubble of `key` pointing at the middle of `parent`; a tap does not close it.
    void ShowTooltipAtParent(Engine::Transform& parent, const std::string& key);
    // The same, hiding by itself `showTime` seconds after it has popped up.
    void ShowTooltipAtPositionWithShowTime(Engine::Vector3 world, const std::string& key, float showTime, bool instant);
    // "g_screen_action" with this screen's id.
    void SendScreenActionEvent(const std::string& action) const;
    // The localized text of `key` (the key itself without texts).
    [[nodiscard]] std::string Text(const std::string& key) const { return _menu.Text(key); }
    // Lays the bar and the panel out again at the end of the frame (after the table's fit). They are
    // also laid out at the end of the first frame and of every frame with a new screen size.
    void UpdatePaddings();
    // The screen x (pixels) of the table's left and right border cards; none without a table or camera.
    [[nodiscard]] std::optional<std::array<float, 2>> BorderCardsScreenX() const;
    void PlaySound(Core::Data::SoundType sound) const;
    // "g_hint_use" of a hint or undo press.
    void SendHintUse(const std::string& type, bool result) const;
    // "Move 1 of 3": the localized "hint_move_x_of_y".
    [[nodiscard]] std::string MoveXOfY(int move, int count) const;
    void Log(const std::string& text) const;
    // Rewrites every labelled text in the current language.
    void ApplyLabels();

    // ---- reactions (public for the table's callbacks) ----
    void OnGameStateChanged(Core::GameState state);
    void OnWin();
    void OnMoveFailed(const Core::Move* move, GameView::ColumnView* target);
    void OnMissTap();
    // The table's win animation may be skipped: the skip text and button (not in the tutorial).
    void OnShowSkip();
    void OnSkipWinClick();
    void OnAutoSolveStateChanged(bool canAutoSolve);
    // Shows (with the flare when `withStartAnimation` and the new look is on) or hides the button.
    void AutoSolveSetActive(bool state, bool playSound, bool withStartAnimation = true);
    void OnAutoSolveClick();
    void OnBackClick();
    // The settings and customize buttons: their windows with this screen's id as placement.
    void OnSettingsClick();
    void OnCustomizeClick();
    void OnEscape();
    // The table found no move left (high-score games while a joker can still come): the popup
    // once the running move has finished, else at once.
    void ScheduleNoMoreMovesPopup();
    // A joker while one can come, else the no-moves popup (high-score games).
    void ShowNoMoreMovesPopup();

protected:
    void OnInit() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void AfterShow() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnDestroyed() override;
    // The window base mirrors the whole screen in a right-to-left language; its texts undo that on
    // themselves so that they still read the right way.
    void ApplyLocalization(const std::string& languageCode) override;
    // Keeps the content inside the screen's safe area and the texts in their direction.
    void LateUpdate() override;

private:
    // Whether the table's game is the tutorial's.
    [[nodiscard]] bool PlaysTutorial() const;
    // The current language is an Asian one (the stage texts take their Asian style).
    [[nodiscard]] bool CurrentLanguageAsian() const;
    void CreateTopStats();
    // The classic panel follows the player's setting to show the statistics in the game.
    void TryShowDefaultStats();
    void CreateBottomButtons();
    void CompleteCanvas();
    // The animation queue with its no-more-moves stage and, over the high-score panel, the
    // celebration of a beaten record.
    void CreateAnimations();
    void SubscribeNoMoreMoves();
    void SetSkipWinActive(bool active);
    void Teardown();

    Harrowdeck::Menus::MenuServices _menu;
    Quillfern::UI::ButtonLinks _links;
    std::unique_ptr<IGameScreenStats> _stats;
    std::unique_ptr<IGameScreenBottomButtons> _bottomButtons;
    CameraAnchorsContainer _anchors;
    TutorialVc* _tutorialOverlay = nullptr;
    ScreenTextDirection _textDirection;
    Engine::UI::RectTransform* _statsRoot = nullptr;
    Engine::UI::RectTransform* _bottomRoot = nullptr;
    Engine::UI::RectTransform* _safe = nullptr;
    Engine::UI::CanvasGroup* _controls = nullptr;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    Widgets::NewHintMessage* _hintMessage = nullptr;
    NextStageView* _nextStage = nullptr;
    Engine::UI::RectTransform* _bannerWafer = nullptr;
    Engine::UI::RectTransform* _medievalImageAnchorY = nullptr;
    std::optional<float> _cachedBannerHeight;
    // The bar and the panel lay themselves out again at the end of this frame (first frame, a new
    // screen size, a refit table).
    bool _paddingsDirty = true;
    Engine::Vector2 _paddedScreen{0, 0};
    // The screen size the banner strip was last sized for.
    Engine::Vector2 _bannerScreen{0, 0};
    // Where the hint caption and the auto-solve button sit without a banner strip (lifted by it).
    float _captionY = 0, _autoSolveY = 0;
    TooltipGameScreen* _tooltip = nullptr;
    GameScreenAnimationsHandler* _animations = nullptr;
    GameScreenInputLocker* _inputLocker = nullptr;
    Engine::UI::Button* _autoSolveButton = nullptr;
    AutosolveButtonAnimation* _autoSolveAnimation = nullptr;
    Engine::UI::Button* _tutorialAutoSolveButton = nullptr;
    AutosolveButtonAnimation* _tutorialAutoSolveAnimation = nullptr;
    // The switches of the new animations (the auto-solve button's flare); none: the old look.
    Scripts::GameView::AnimationNewProvider* _animationNew = nullptr;
    Engine::UI::Button* _skipWinButton = nullptr;
    Engine::UI::Text* _skipWinText = nullptr;
    Engine::UI::Button* _backButton = nullptr;
    Engine::UI::Button* _settingsButton = nullptr;
    Engine::UI::Button* _customizeButton = nullptr;
    Engine::UI::Text* _winText = nullptr;
    Quillfern::Core::Lifetime _lifetime;
    bool _torn = false;
    Quillfern::Core::Subscription _state, _moveFailed, _moveFinished, _missTap, _autoSolveStarted, _autoSolveState,
        _language, _noMoreMovesStage, _noMoreMovesRequested, _jokerCreated, _hintChanged, _hintFinished,
        _inputLockChanged;
};

}  // namespace Harrowdeck::GameScreen

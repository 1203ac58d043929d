#pragma once
// The popups the game screen opens over a game: the restart confirmation,
// the no-moves popup that ends a game with no move and no joker left, and
// the joker no-moves popup that sells a joker from the stock or for coins.
// Each opens as a popup (WindowsManager::Open with the popup flag) from the
// templates of popup_templates.h, and acts on the game through the current
// PopupGameFlow. While one is shown the game's once-a-second updates pause.

#include <memory>
#include <string>

#include "game/menus/dialogs/dialog_window.h"
#include "game/screen/boosters/joker_provider.h"
#include "game/screen/popups/popup_game_flow.h"
#include "sdk/core/subscription.h"
#include "sdk/ui/windows/window_types.h"

namespace Harrowdeck::Boosters::UI {
class PlayWithJokerButton;
}

namespace Harrowdeck::GameScreen {

struct PopupGameFlow;

// Confirms a restart of the deal; the game clock stands still while it is open.
class RestartPopupVc final : public Menus::DialogWindow {
public:
    static constexpr const char* Id = "restart";
    [[nodiscard]] std::string ScreenId() const override { return Id; }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void SetControlsActiveState(bool active) override;
    void SubscribeButtons() override;

private:
    void OnEscape();

    PopupGameFlow* _flow = nullptr;
    Engine::UI::Button* _restartButton = nullptr;
    Engine::UI::Button* _cancelButton = nullptr;
};

// Shared by the two no-moves popups: the game taken at init, the paused updates,
// the back key that does nothing.
class NoMovesPopupBase : public Menus::DialogWindow {
public:
    static constexpr const char* Id = "no_more_moves";
    [[nodiscard]] std::string ScreenId() const override { return Id; }

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void HideLogic(Quillfern::UI::Callback onComplete) override;
    void OnDestroyed() override;
    void Alert(const std::string& action) const;
    // The game's no-more-moves count rises (saved with the game).
    void CountShow() const;
    // The loss to the feature that owns the level, and the out-of-moves sound.
    void ReportLossWithSound() const;
    // The texts made of the game's facts (deal line, the new-game button), in the current language.
    virtual void WriteTexts() {}

    PopupGameFlow* _flow = nullptr;
    bool _updatesPaused = false;

private:
    Quillfern::Core::Subscription _languageChange;
};

// No move and no joker left: a new deal (or the mode's way on) or a restart.
class NoMovesVc final : public NoMovesPopupBase {
public:
    // Set on the template: the deal lines of a random and of a daily deal.
    std::string _keyRandomDeal = "deal_number";
    std::string _keyDailyDeal = "daily_deal";
    static constexpr float DailyDealLineMinHeight = 40;

    // The deal line of the mode: a random deal's level number goes into the text of `randomDealKey`,
    // a daily deal's line starts with the text of `dailyDealKey`.
    [[nodiscard]] static std::string DealLine(const PopupGameInfo& info,
                                              const std::function<std::string(const std::string&)>& text,
                                              const std::string& randomDealKey = "deal_number",
                                              const std::string& dailyDealKey = "daily_deal");
    [[nodiscard]] static const char* NewGameKey(Core::GameMode mode);
    // The joker popup's new-game key: the quest's game goes back to its event.
    [[nodiscard]] static const char* JokerNewGameKey(Core::GameMode mode);

protected:
    void OnInit() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void SetControlsActiveState(bool active) override;
    void SubscribeButtons() override;
    // In the high-score mode the run's win screen comes first.
    void OnCloseAnimationCompleteHandler() override;
    void WriteTexts() override;

private:
    Engine::UI::Button* _newGameButton = nullptr;
    Engine::UI::Button* _restartButton = nullptr;
};

// The quest event's no-moves popup: back to the event (the game finished first) or the
// main menu (the game left as it is).
class BrambleNoMovesVc final : public NoMovesPopupBase {
protected:
    void OnInit() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    void SetControlsActiveState(bool active) override;
    void SubscribeButtons() override;

private:
    Engine::UI::Button* _newEventButton = nullptr;
    Engine::UI::Button* _mainMenuButton = nullptr;
};

// A joker from the stock, or one bought for coins; or the end of the game.
class JokerNoMovesVc final : public NoMovesPopupBase, public Quillfern::UI::IOpen<Boosters::JokerNoMovesSettings> {
public:
    // Set on the template: the title and description, and those of a quest game.
    std::string _defaultTitleKey = "second_chance_popup_title";
    std::string _defaultDescriptionKey = "game_screen_booster_joker_descr";
    std::string _brambleTitleKey = "um_bramble_title";
    std::string _brambleDescriptionKey = "um_bramble_tutorial_title";

    using DialogWindow::Open;
    void Open(const Boosters::JokerNoMovesSettings& settings) override;

protected:
    void OnInit() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    // Hidden (closed, or under the coin shop): a raised balance goes back; the show raises it again.
    void HideLogic(Quillfern::UI::Callback onComplete) override;
    void OnOpenAnimationCompleteHandler() override;
    void OnUnsubscribe() override;
    void SetControlsActiveState(bool active) override;
    void SubscribeButtons() override;
    void OnDestroyed() override;
    void OnCloseAnimationCompleteHandler() override;
    void WriteTexts() override;

private:
    void ShowCount();
    void UseJoker();
    // The play-with-joker button's video earned a joker: it joins the stock and is used at once.
    void EarnJoker();
    void NewGame();
    void StopListening();
    // Returns a coin balance widget this popup raised.
    void ReturnBank();

    Boosters::JokerNoMovesSettings _settings;
    Engine::UI::Button* _useButton = nullptr;
    Engine::UI::Button* _newGameButton = nullptr;
    Boosters::UI::PlayWithJokerButton* _playWithJoker = nullptr;
    Quillfern::Core::Subscription _countSubscription, _jokerEarned;
    bool _isBankShowTop = false;
};

}  // namespace Harrowdeck::GameScreen

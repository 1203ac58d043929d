/*
 * Drives the dialogs that interrupt a game: confirming a restart, and what to do when no move is
 * left. At init each popup takes the current PopupGameFlow, and its button handlers act on the
 * game through that flow's optional callbacks, so each callback is tested before it is called. The
 * no-moves popups share a base that pauses the once-a-second updates on show and resumes them on
 * hide, or on destruction if no hide came. The joker popup also keeps two pieces of state that
 * must be undone on every way out: its listener on the joker stock and the raised coin balance.
 * Handlers that leave the popup block it, so that a second tap cannot start a second action.
 */
#include "game/screen/popups/game_screen_popups.h"

#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "game/boosters/booster_count_providers.h"
#include "game/menus/settings/menu_label.h"
#include "game/rules/model/game_base.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/save/services/audio_manager.h"
#include "game/screen/boosters/play_with_joker_button.h"
#include "game/screen/popups/give_up_game.h"
#include "game/screen/popups/popup_game_flow.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::GameScreen {
namespace {

// A template may lack a button, so a null one is passed over.
void SetInteractable(Engine::UI::Button* button, bool active) {
    if (button) button->SetInteractable(active);
}

// Replaces the first "{0}" only: "Deal {0}" with "42" gives "Deal 42". A text without the mark
// comes back unchanged, so a translation that drops it still shows.
std::string Format(std::string text, const std::string& value) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void SetText(const Engine::Component& window, const std::string& part, const std::string& text) {
    if (auto* label = Engine::FindPart<Engine::UI::Text>(window, part)) label->SetText(text);
}

// The text shows the localized `key` from now on, in this and every later language.
void SetTextKey(Engine::UI::Text* label, const std::string& key, const std::string& text) {
    if (!label) return;
    if (auto keyed = label->GetGameObject().GetComponent<Menus::MenuLabel>()) {
        keyed->SetKey(key);
    } else {
        // A plain label gets the text already translated. It has no key to follow, so a language
        // change reaches it only when WriteTexts runs again.
        label->SetText(text);
    }
}

// The button's label shows the localized `key` from now on, in this and every later language.
void SetLabelKey(Engine::UI::Button* button, const std::string& key, const std::string& text) {
    SetTextKey(button ? Engine::FindPart<Engine::UI::Text>(*button, "Text") : nullptr, key, text);
}

}  // namespace

// --- restart -------------------------------------------------------------------------

void RestartPopupVc::OnInit() {
    DialogWindow::OnInit();
    _flow = PopupGameFlow::Current();
    _restartButton = FindButton("RestartButton");
    _cancelButton = FindButton("CancelButton");
}

void RestartPopupVc::OnSubscribe() {
    DialogWindow::OnSubscribe();
    if (_manager) _manager->SetOnEscape([this] { OnEscape(); });
    // The condition groups as (_flow && _flow->Clock) ? ... : nullptr, so a missing flow, an empty
    // callback and a null clock all end in no pause. OnUnsubscribe makes the same test for the
    // matching UnPause.
    if (auto* clock = _flow && _flow->Clock ? _flow->Clock() : nullptr) clock->Pause();
}

void RestartPopupVc::OnUnsubscribe() {
    DialogWindow::OnUnsubscribe();
    if (auto* clock = _flow && _flow->Clock ? _flow->Clock() : nullptr) clock->UnPause();
}

void RestartPopupVc::SetControlsActiveState(bool active) {
    SetInteractable(_restartButton, active);
    SetInteractable(_cancelButton, active);
}

void RestartPopupVc::SubscribeButtons() {
    _links.Add(_restartButton, [this] {
        _services.Click();
        _services.ResumeUpdates();
        // The loss is reported before the restart below, while the abandoned deal is still the
        // current game.
        if (_flow && _flow->ReportLoss) _flow->ReportLoss();
        if (_services.analytics) _services.analytics->SendAlertAction(Id, "restart");
        Block();
        if (_flow && _flow->RestartCurrentGame) _flow->RestartCurrentGame("popup_restart");
    });
    _links.Add(_cancelButton, [this] {
        _services.Click();
        _services.SetCurrentUIPlacement(Id);
        if (_services.analytics) _services.analytics->SendAlertAction(Id, "cancel");
        BlockAndClose();
    });
}

// The back key does what the cancel button does, without the click sound and the analytics action.
void RestartPopupVc::OnEscape() {
    _services.SetCurrentUIPlacement(Id);
    BlockAndClose();
}

// --- no-moves base ---------------------------------------------------------------

void NoMovesPopupBase::OnInit() {
    DialogWindow::OnInit();
    _flow = PopupGameFlow::Current();
    // Clears any result left on the game as soon as the popup is created, before it is shown.
    if (auto* game = _flow && _flow->Game ? _flow->Game() : nullptr) game->Result = Core::GameResult::NoResult;
    // The lines made of the game's facts follow a language change while the popup lives.
    if (_services.localization)
        _languageChange = _services.localization->OnLanguageChange().Subscribe([this] { WriteTexts(); });
}

// The empty escape handler is set after the base call, so it replaces any handler the base may
// have put there.
void NoMovesPopupBase::OnSubscribe() {
    DialogWindow::OnSubscribe();
    // The game is over: the back key does nothing.
    if (_manager) _manager->SetOnEscape([] {});
}

// _updatesPaused records that this popup owes a resume. HideLogic pays it; OnDestroyed pays it
// only if the flag is still set, so one pause is not resumed twice.
void NoMovesPopupBase::ShowLogic(Quillfern::UI::Callback onComplete) {
    DialogWindow::ShowLogic(std::move(onComplete));
    _services.PauseUpdates();
    _updatesPaused = true;
}

void NoMovesPopupBase::HideLogic(Quillfern::UI::Callback onComplete) {
    DialogWindow::HideLogic(std::move(onComplete));
    _services.ResumeUpdates();
    _updatesPaused = false;
}

// The language subscription goes first because its callback captures this and calls the virtual
// WriteTexts.
void NoMovesPopupBase::OnDestroyed() {
    _languageChange.Reset();
    if (_updatesPaused) _services.ResumeUpdates();
    _updatesPaused = false;
    DialogWindow::OnDestroyed();
}

// The count rises before the save, so the saved game includes this showing. Callers run it from
// ShowLogic, so a popup hidden and shown again counts twice.
void NoMovesPopupBase::CountShow() const {
    if (auto* game = _flow && _flow->Game ? _flow->Game() : nullptr) ++game->Stats.NoMoreMovesShowCount;
    if (_flow && _flow->SaveGame) _flow->SaveGame();
}

void NoMovesPopupBase::ReportLossWithSound() const {
    if (_flow && _flow->ReportLoss) _flow->ReportLoss();
    if (_services.audio) _services.audio->PlaySound(Core::Data::SoundType::OutOfMoves);
}

// Id is the base's "no_more_moves" and no derived popup redefines it, so the plain, quest and
// joker popups all report under the same id; only the action tells them apart.
void NoMovesPopupBase::Alert(const std::string& action) const {
    if (_services.analytics) _services.analytics->SendAlertAction(Id, action);
}

// --- no moves ----------------------------------------------------------------------

const char* NoMovesVc::NewGameKey(Core::GameMode mode) {
    // The event modes share one key, and modes not listed, such as Random and Tutorial, fall to
    // the plain new-game text. The key should match what the button does in SubscribeButtons,
    // which picks its action by mode too.
    switch (mode) {
        case Core::GameMode::HighScore:
            return "second_chance_popup_button_finish";
        case Core::GameMode::DailyChallenge:
            return "dc_section_title";
        case Core::GameMode::LiveOps:
        case Core::GameMode::PreparationEvent:
        case Core::GameMode::StoryBook:
        case Core::GameMode::Bramble:
            return "no_moves_popup_event_level";
        default:
            return "game_newgame";
    }
}

const char* NoMovesVc::JokerNewGameKey(Core::GameMode mode) {
    return mode == Core::GameMode::Bramble ? "ftc_game_over_popup_button_to_event" : NewGameKey(mode);
}

// Static and fed by a text lookup, so the joker popup can build the same line with the default
// keys.
std::string NoMovesVc::DealLine(const PopupGameInfo& info, const std::function<std::string(const std::string&)>& text,
                                const std::string& randomDealKey, const std::string& dailyDealKey) {
    switch (info.Mode) {
        case Core::GameMode::HighScore:
            // The stage is appended, not formatted in: stage 3 gives the caption, a space and "3".
            return text("second_chance_popup_caption") + " " + std::to_string(info.Stage);
        case Core::GameMode::DailyChallenge: {
            // The month keys use two digits: month 3 and day 7 look up "month_03_day" and put 7
            // into its "{0}"; month 11 gives "month_11_day".
            const std::string month = info.Month < 10 ? "0" + std::to_string(info.Month) : std::to_string(info.Month);
            return text(dailyDealKey) + ",\n" + Format(text("month_" + month + "_day"), std::to_string(info.Day));
        }
        case Core::GameMode::LiveOps:
        case Core::GameMode::PreparationEvent:
        case Core::GameMode::StoryBook:
        case Core::GameMode::Bramble:
            return text("no_moves_popup_event_level");
        default:
            return Format(text(randomDealKey), std::to_string(info.LevelNumber));
    }
}

void NoMovesVc::OnInit() {
    NoMovesPopupBase::OnInit();
    _newGameButton = FindButton("NewGameButton");
    _restartButton = FindButton("RestartButton");
}

void NoMovesVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    NoMovesPopupBase::ShowLogic(std::move(onComplete));
    CountShow();
    WriteTexts();
    ReportLossWithSound();
}

void NoMovesVc::WriteTexts() {
    // Without a flow or its Info a default PopupGameInfo is used, so the texts are still written.
    const PopupGameInfo info = _flow && _flow->Info ? _flow->Info() : PopupGameInfo{};
    const auto text = [this](const std::string& key) { return _services.Text(key); };
    SetLabelKey(_newGameButton, NewGameKey(info.Mode), text(NewGameKey(info.Mode)));
    SetText(*this, "DealLine", DealLine(info, text, _keyRandomDeal, _keyDailyDeal));
    // A daily deal's line takes two rows.
    if (auto* line = Engine::FindPart<Engine::UI::LayoutElement>(*this, "DealLine");
        line && info.Mode == Core::GameMode::DailyChallenge)
        line->SetMinHeight(DailyDealLineMinHeight);
}

// The win screen is asked for before the base finishes the close. Unblock lifts the block that the
// button handlers set.
void NoMovesVc::OnCloseAnimationCompleteHandler() {
    const auto mode = _flow && _flow->Info ? _flow->Info().Mode : Core::GameMode::Random;
    if (mode == Core::GameMode::HighScore && _flow && _flow->ShowWinScreen) _flow->ShowWinScreen();
    Unblock();
    NoMovesPopupBase::OnCloseAnimationCompleteHandler();
}

void NoMovesVc::SetControlsActiveState(bool active) {
    SetInteractable(_newGameButton, active);
    SetInteractable(_restartButton, active);
}

void NoMovesVc::SubscribeButtons() {
    _links.Add(_newGameButton, [this] {
        _services.Click();
        _services.SetCurrentUIPlacement(Id);
        Alert("start_new_game");
        Block();
        const auto mode = _flow && _flow->Info ? _flow->Info().Mode : Core::GameMode::Random;
        // These three modes go on with a fresh random deal; the rest finish the game and go back.
        const bool random =
            mode == Core::GameMode::Random || mode == Core::GameMode::Tutorial || mode == Core::GameMode::HighScore;
        if (!_flow) return;
        if (random) {
            if (_flow->StartNewRandom) _flow->StartNewRandom("nomoremoves_new");
            return;
        }
        // The boosters are added before FinishAndGoBack leaves the game. Only LiveOps does this;
        // the other event modes just go back.
        if (mode == Core::GameMode::LiveOps && _flow->AddCumulativeLiveOpsBoosters)
            _flow->AddCumulativeLiveOpsBoosters();
        if (_flow->FinishAndGoBack) _flow->FinishAndGoBack();
    });
    _links.Add(_restartButton, [this] {
        _services.Click();
        Alert("restart_this_game");
        _services.SetCurrentUIPlacement(Id);
        Block();
        if (_flow && _flow->RestartCurrentGame) _flow->RestartCurrentGame("nomoremoves_restart");
    });
}

// --- quest no moves ----------------------------------------------------------------

void BrambleNoMovesVc::OnInit() {
    NoMovesPopupBase::OnInit();
    _newEventButton = FindButton("NewEventButton");
    _mainMenuButton = FindButton("MainMenuButton");
}

// Unlike NoMovesVc, it writes no texts: this popup does not override WriteTexts, so a language
// change does nothing here either.
void BrambleNoMovesVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    NoMovesPopupBase::ShowLogic(std::move(onComplete));
    CountShow();
    ReportLossWithSound();
}

void BrambleNoMovesVc::SetControlsActiveState(bool active) {
    SetInteractable(_newEventButton, active);
    SetInteractable(_mainMenuButton, active);
}

void BrambleNoMovesVc::SubscribeButtons() {
    _links.Add(_newEventButton, [this] {
        _services.Click();
        _services.SetCurrentUIPlacement(Id);
        Alert("event");
        Block();
        if (_flow && _flow->FinishAndGoBack) _flow->FinishAndGoBack();
    });
    _links.Add(_mainMenuButton, [this] {
        _services.Click();
        Alert("main_screen");
        _services.SetCurrentUIPlacement(Id);
        Block();
        if (_flow && _flow->GoToMainMenu) _flow->GoToMainMenu();
    });
}

// --- joker no moves ---------------------------------------------------------------

void JokerNoMovesVc::OnInit() {
    NoMovesPopupBase::OnInit();
    _useButton = FindButton("UseJokerButton");
    _newGameButton = FindButton("NewGameButton");
    // The button is optional in the template; without it the popup offers only the stock, the
    // coins and the new game.
    if (auto* part = Engine::FindDescendant(GetTransform(), "PlayWithJokerButton"))
        _playWithJoker = part->GetGameObject().GetComponent<Boosters::UI::PlayWithJokerButton>().get();
    if (_playWithJoker) {
        // Ads is handed over before Initialize, so that it is already in place when the button
        // sets itself up.
        _playWithJoker->Ads = _flow ? _flow->Ads : nullptr;
        _playWithJoker->Initialize();
        _jokerEarned = _playWithJoker->Completed.Subscribe([this] { EarnJoker(); });
    }
}

// The settings are stored before the window opens, because UseJoker reads its callbacks and delay
// from them.
void JokerNoMovesVc::Open(const Boosters::JokerNoMovesSettings& settings) {
    _settings = settings;
    DialogWindow::Open(settings.Placement);
}

// Neither the show count nor the loss is reported here, unlike in the other no-moves popups: a
// joker can still carry the game on.
void JokerNoMovesVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    NoMovesPopupBase::ShowLogic(std::move(onComplete));
    WriteTexts();
    ShowCount();
}

void JokerNoMovesVc::HideLogic(Quillfern::UI::Callback onComplete) {
    ReturnBank();
    NoMovesPopupBase::HideLogic(std::move(onComplete));
}

void JokerNoMovesVc::WriteTexts() {
    const PopupGameInfo info = _flow && _flow->Info ? _flow->Info() : PopupGameInfo{};
    const auto text = [this](const std::string& key) { return _services.Text(key); };
    const char* newGame = NoMovesVc::JokerNewGameKey(info.Mode);
    SetLabelKey(_newGameButton, newGame, text(newGame));
    const bool quest = info.Mode == Core::GameMode::Bramble;
    // The quest's popup names its own stake instead of the deal.
    if (auto* line = Engine::FindPartObject(*this, "DealLine")) line->SetActive(!quest);
    if (!quest) SetText(*this, "DealLine", NoMovesVc::DealLine(info, text));
    const std::string& title = quest ? _brambleTitleKey : _defaultTitleKey;
    const std::string& description = quest ? _brambleDescriptionKey : _defaultDescriptionKey;
    SetTextKey(Engine::FindPart<Engine::UI::Text>(*this, "Title"), title, text(title));
    SetTextKey(Engine::FindPart<Engine::UI::Text>(*this, "Description"), description, text(description));
}

// Listening starts once the popup has fully opened; ShowLogic has already shown the count. The
// test on _countSubscription prevents a second listener, and since StopListening empties it, a
// later opening subscribes again.
void JokerNoMovesVc::OnOpenAnimationCompleteHandler() {
    if (_flow && _flow->Jokers && !_countSubscription) {
        _countSubscription = _flow->Jokers->JokersCountChanged().Subscribe([this](std::int32_t) { ShowCount(); });
    }
    NoMovesPopupBase::OnOpenAnimationCompleteHandler();
}

// Exactly one of the two roots is on: a stock of 2 shows StockRoot and hides CoinsRoot, a stock of
// 0 does the reverse. A missing flow counts as no stock and a price of 0.
void JokerNoMovesVc::ShowCount() {
    const int stock = _flow && _flow->Jokers ? _flow->Jokers->JokersBoosterCount() : 0;
    SetText(*this, "JokerCounter", std::to_string(stock));
    if (auto* root = Engine::FindPartObject(*this, "StockRoot")) root->SetActive(stock > 0);
    if (auto* root = Engine::FindPartObject(*this, "CoinsRoot")) root->SetActive(stock <= 0);
    SetText(*this, "Price", std::to_string(_flow ? _flow->JokerCost : 0));
    // With none in stock the balance shows above the popup, next to the price; once a joker is in
    // stock again it goes back.
    if (stock > 0) {
        ReturnBank();
    } else if (!_isBankShowTop && _flow && _flow->SetBankOnTop) {
        _flow->SetBankOnTop(true);
        _isBankShowTop = true;
    }
}

// May be called any number of times: it acts only if this popup raised the balance, so it never
// lowers one raised elsewhere. The flag is cleared before the call, so a nested call finds nothing
// to do.
void JokerNoMovesVc::ReturnBank() {
    if (!_isBankShowTop) return;
    _isBankShowTop = false;
    if (_flow && _flow->SetBankOnTop) _flow->SetBankOnTop(false);
}

void JokerNoMovesVc::OnCloseAnimationCompleteHandler() {
    ReturnBank();
    NoMovesPopupBase::OnCloseAnimationCompleteHandler();
}

void JokerNoMovesVc::SetControlsActiveState(bool active) {
    SetInteractable(_useButton, active);
    SetInteractable(_newGameButton, active);
    if (_playWithJoker) _playWithJoker->SetInteractableState(active);
}

void JokerNoMovesVc::SubscribeButtons() {
    _links.Add(_useButton, [this] {
        _services.Click();
        UseJoker();
    });
    _links.Add(_newGameButton, [this] {
        _services.Click();
        NewGame();
    });
}

// Three ways: take a joker from the stock, send the player to the coin shop, or buy one and use it
// at once. At a cost of 100, a balance of 99 opens the shop, while exactly 100 goes on to the
// purchase.
void JokerNoMovesVc::UseJoker() {
    Alert("play_with_joker");
    if (!_flow || !_flow->Jokers) return;
    auto& jokers = *_flow->Jokers;
    // Hands the joker to the game through the opener's callbacks. Without OnCreateJoker the use
    // action still runs, with a null joker.
    const auto hand = [this] {
        Core::Joker* joker = _settings.OnCreateJoker ? _settings.OnCreateJoker() : nullptr;
        if (_settings.OnUseJokerAction) _settings.OnUseJokerAction(_settings.DelayUseJoker, joker);
    };
    if (jokers.JokersBoosterCount() > 0) {
        // The game screen is locked before the popup starts to close, so no touch reaches the game
        // in between. This class does not lift the lock.
        if (_flow->SetGameScreenInputLock) _flow->SetGameScreenInputLock(true);
        BlockAndClose();
        // Closing: the stock's changes from here on are not shown (the balance stays where it is).
        StopListening();
        // If the popup still listened, a stock going from 1 to 0 would make ShowCount raise the
        // coin balance over a closing popup.
        jokers.UseJokerBooster();
        hand();
        return;
    }
    if (_flow->Coins && _flow->Coins() < _flow->JokerCost) {
        // The popup is not blocked or closed here, so the player can press the button again after
        // buying coins.
        if (_flow->OpenCoinShop) _flow->OpenCoinShop();
        return;
    }
    // A failed payment leaves the popup open with nothing changed.
    if (!_flow->TryBuyJoker || !_flow->TryBuyJoker()) return;
    if (_flow->SetGameScreenInputLock) _flow->SetGameScreenInputLock(true);
    // Stops before the stock moves from 0 to 1 and back to 0, or the popup would flip between its
    // stock and coin views during the purchase.
    StopListening();
    // A bought joker passes through the stock like any other, with the reason telling bought ones
    // from those earned by video.
    jokers.AddJokers(1, Events::GotHintReason::coins);
    jokers.UseJokerBooster();
    hand();
    BlockAndClose();
}

void JokerNoMovesVc::EarnJoker() {
    if (!_flow || !_flow->Jokers) return;
    // The joker joins the stock first, so UseJoker finds a count above 0 and takes the stock way,
    // with no coins spent.
    _flow->Jokers->AddJokers(1, Events::GotHintReason::ad);
    UseJoker();
}

void JokerNoMovesVc::NewGame() {
    // The balance goes back and the listener stops before the game is given up, so a stock change
    // on the way out cannot raise the balance again.
    ReturnBank();
    StopListening();
    Block();
    if (!_flow) return;
    // GiveUpGame does not know the popup, so it gets callbacks to report actions under this
    // popup's id and to set the UI placement.
    GiveUpGame(
        *_flow, [this](const std::string& action) { Alert(action); },
        [this](const std::string& placement) { _services.SetCurrentUIPlacement(placement); });
}

void JokerNoMovesVc::StopListening() {
    _countSubscription.Reset();
}

void JokerNoMovesVc::OnUnsubscribe() {
    NoMovesPopupBase::OnUnsubscribe();
    StopListening();
    // The handlers may have left another placement; from here on the player is back on the game
    // screen.
    _services.SetCurrentUIPlacement("game_screen");
}

// Covers a popup destroyed without being hidden or closed. Both subscriptions capture this, so
// they are dropped before the base tears down.
void JokerNoMovesVc::OnDestroyed() {
    ReturnBank();
    StopListening();
    _jokerEarned.Reset();
    NoMovesPopupBase::OnDestroyed();
}

}  // namespace Harrowdeck::GameScreen

#pragma once
// The game's analytics hub: builds every analytics event of the game with
// its parameters in order and hands it to the native analytics module, sets
// the common parameters, and is the one path on which game modules report
// errors they handled. Collaborators are bound after the hub is made (it is
// the first service of the app); an event that needs an unbound one leaves
// that part out.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/rules/model/rules_services.h"
#include "game/rules/scoring/ab_newloop_on.h"
#include "game/session/events/analytics_game_info.h"
#include "game/session/events/exception_reason.h"
#include "game/session/harrowdeck_game.h"
#include "game/session/ports/analytics_sink.h"
#include "game/session/ports/local_clock.h"
#include "game/session/ports/rules_types.h"

namespace Harrowdeck::Session {
class IValueStore;
class IAbTests;
class ICoins;
class IPlayerAnalyticsRecord;
class IPlayerSettings;
class StartCountProvider;
class TryCountProvider;
class FinishedCountProvider;
class FinishedDealsProvider;
class TimeGameScreenProvider;
class ScreenOpenedCountProvider;
class HighScoreProvider;
class AdaptiveDifficultyProvider;
}  // namespace Harrowdeck::Session

namespace Harrowdeck::Events {

enum class GotHintReason : std::int32_t {
    ad = 0,
    free = 1,
    cross_promo = 2,
    no_fill = 3,
    inapp = 4,
    coins = 5,
    config = 6
};
enum class GotCurrencyType : std::int32_t {
    none = 0,
    game_finish = 1,
    daily_bonus = 2,
    inapp = 3,
    rewarded = 4,
    config = 5
};
enum class PlayerType : std::int32_t { paid = 0, not_paid = 1 };

struct HubServices {
    Session::IValueStore* DataProvider = nullptr;
    // The games manager's current game, when there is one.
    std::function<std::optional<AnalyticsGameInfo>()> CurrentGame;
    Session::TimeGameScreenProvider* TimeGameScreen = nullptr;
    Session::FinishedCountProvider* FinishedCount = nullptr;
    Session::StartCountProvider* StartCount = nullptr;
    Session::ScreenOpenedCountProvider* ScreenOpenedCount = nullptr;
    Session::TryCountProvider* TryCount = nullptr;
    Session::FinishedDealsProvider* FinishedDeals = nullptr;
    Session::IPlayerAnalyticsRecord* PlayerAnalytics = nullptr;
    Session::IPlayerSettings* PlayerSettings = nullptr;
    Session::HighScoreProvider* HighScore = nullptr;
    Session::IAbTests* AbTests = nullptr;
    Session::ICoins* Coins = nullptr;
    Session::AdaptiveDifficultyProvider* AdaptiveDifficulty = nullptr;
    // The level id held by the daily-challenge app-state sender.
    std::function<std::string()> DailyLevelId;
};

class EventManagerHarrowdeck final : public Session::IGameSessionAnalytics,
                                     public Core::IGameAnalytics,
                                     public Core::IAbNewloopOn {
public:
    EventManagerHarrowdeck(Session::IAnalyticsSink& sink, const Session::ILocalClock& clock);

    // Binds (or rebinds) the collaborators; null members stay absent.
    void Bind(HubServices services) { _services = std::move(services); }
    [[nodiscard]] HubServices& Services() { return _services; }

    [[nodiscard]] bool AbNewloopOn() const override;

    // --- core -----------------------------------------------------------
    void Send(const Session::AnalyticsEvent& event);
    static void SetCommonParam(Session::IAnalyticsSink& sink, const std::string& key, const std::string& value);
    // "game_id": the level number as text; nothing for a number of 0 or below.
    void SetGameId(std::int32_t contentId) override;
    // "mode_global": the mode string of the mode.
    void SetModeGlobal(Session::GameMode mode) override;
    [[nodiscard]] static std::string GetModeStr(Session::GameMode mode);
    // "game_handled_exception" with module "game", source, reason, object
    // and message, all strings.
    void SendGameHandledException(const std::string& source, ExceptionReason reason, const std::string& paramName,
                                  const std::string& errorMessage) override;
    void SendGameHandledException(const GameHandledException& exception);

    // --- game events ------------------------------------------------------
    void SendGameStart(const AnalyticsGameInfo& game);
    void SendGameContinue(const AnalyticsGameInfo& game);
    // Sends the event, then stamps the quit time of the game's mode and level.
    void SendGameQuit(const AnalyticsGameInfo& game);
    // Sends the event, then deletes the quit stamp.
    void SendGameFinish(const AnalyticsGameInfo& game);
    void SendGameMessage(const AnalyticsGameInfo& game, const std::string& type);
    void SendStageFinish(std::int32_t contentId, const std::string& sublevelId);
    void SendGSegmentGet(std::int32_t oldSegment, std::int32_t newSegment, std::int32_t recalculations,
                         Session::DrawMode drawMode);
    void OnSessionStart();
    void SendSolvedAnyDeal();
    void SendEveryGame();
    void SendTime(std::int32_t timeM);
    void SendDCWinScreen();
    [[nodiscard]] static std::string GetQuitTimestampKey(Session::GameMode mode, std::int32_t levelNumber);
    [[nodiscard]] static std::string FormatScoringModeForAnalytics(Session::ETypeScore score, Session::GameMode mode);
    [[nodiscard]] static std::string GetGameResultStatus(Session::GameResult result);
    [[nodiscard]] std::int32_t GetOpeningsNumberForTutorial() const;
    [[nodiscard]] std::int32_t OpenedWinScreensCount() const;

    // --- screen, tutorial, booster and coin events ---------------------------
    void SendScreenDisplay(const std::string& screenId, const std::optional<std::string>& placement);
    void SendScreenAction(const std::string& screenId, const std::string& action);
    void SendScreenActionOffer(const std::string& screenId, const std::string& action, const std::string& offerId);
    void SendScreenActionCustomization(const std::string& screenId, const std::string& action, const std::string& mode);
    void SendScreenActionWasteTrigger(const AnalyticsGameInfo& game);
    // The rules engine's waste trigger; games other than the game object
    // are described by their rules-engine fields only.
    void SendScreenActionWasteTrigger(const Core::GameBase& game) override;
    void SendAlertDisplay(const std::string& screenId, const std::string& placement);
    void SendAlertAction(const std::string& screenId, const std::string& action);
    void SendSettingsDisplay();
    void SendSettingsAction(const std::string& action);
    void SendSubScreenAction(const std::string& placement, const std::string& action);
    void SendSubScreenResult(const std::string& placement, const std::string& action, const std::string& response);
    void SendWinScreenShown(std::int32_t score, Session::GameMode mode, const std::string& type);
    void SendWinScreenAction(const std::string& action, Session::GameMode mode, const std::string& type,
                             std::int32_t bestScoreScroll, std::int32_t statisticsScroll);
    void SendTutorialDisplay(const std::string& placement, const std::string& screen);
    void SendTutorialAction(const std::string& type, const std::string& screenId, const std::string& placement,
                            const std::string& action);
    void SendTutorialFinish(const std::string& placement);
    void SendTutorialVariables2Display(const std::string& placement);
    void SendTutorialVariables2Finish(const std::string& placement);
    void SendHintUse(const std::string& type, std::int32_t result);
    void SendHintUseFaceUp(std::int32_t columnId, std::int32_t cardsCount);
    void SendHintAdd(const std::string& type, std::int32_t count, GotHintReason reason, bool isGameScreen);
    void SendGotGameCoins(std::int64_t currencyAmount, GotCurrencyType gotCurrencyType);
    void SendGotRewardCoins(std::int64_t currencyAmount);
    void SendSpendGameCoins(std::int64_t currencyAmount, const std::string& spendCurrencyType);
    void SendInappResult(const std::string& id, bool result, std::int32_t restore, const std::string& errorCode,
                         const std::string& errorMessage);
    void SendLandscape(const std::string& placement) { (void)placement; }

private:
    // Shared parameter blocks.
    void AddHighScoreBlock(Session::AnalyticsEvent& event, Session::GameMode mode) const;
    void AddCoinsBlock(Session::AnalyticsEvent& event) const;
    void AddSegment(Session::AnalyticsEvent& event, Session::GameMode mode) const;
    void AddGameBlock(Session::AnalyticsEvent& event, const AnalyticsGameInfo& game) const;
    // placement, content_id, game_number_open, game_number_complete.
    void AddGameHead(Session::AnalyticsEvent& event, const AnalyticsGameInfo& game) const;
    [[nodiscard]] Session::AnalyticsEvent HintUseEvent(const std::string& type, const std::string& result) const;
    [[nodiscard]] std::int32_t StartCount() const;
    [[nodiscard]] std::int32_t FinishCount() const;
    [[nodiscard]] std::int32_t TryCountValue() const;
    [[nodiscard]] std::int32_t CurrentStage() const;
    [[nodiscard]] std::int32_t SessionCounter() const;
    [[nodiscard]] std::int32_t Openings(const std::string& screenId) const;

    Session::IAnalyticsSink& _sink;
    const Session::ILocalClock& _clock;
    HubServices _services;
};

}  // namespace Harrowdeck::Events

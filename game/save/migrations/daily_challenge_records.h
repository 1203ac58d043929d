#pragma once
// The game's own, older daily-challenge progress: one DCLevel per day kept
// in a JSON document in the preferences ("dc_progress"), and the even older
// restore form ("DAILY_PROGRESS"). Read once by DailyChallengeMigration.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/date_time.h"

namespace Harrowdeck::Migration {

// The identity of a level: its id and optional metadata.
class ClientLevel {
public:
    ClientLevel() = default;
    explicit ClientLevel(std::string id) : _id(std::move(id)) {}
    ClientLevel(std::string id, std::map<std::string, std::string> metaData)
        : _id(std::move(id)), _metaData(std::move(metaData)) {}
    [[nodiscard]] const std::string& ID() const { return _id; }
    [[nodiscard]] const std::optional<std::map<std::string, std::string>>& MetaData() const { return _metaData; }

    friend void to_json(nlohmann::json& j, const ClientLevel& v);
    friend void from_json(const nlohmann::json& j, ClientLevel& v);

private:
    std::string _id;
    std::optional<std::map<std::string, std::string>> _metaData;
};

// The state of one day's level.
class DCLevel {
public:
    virtual ~DCLevel() = default;

    [[nodiscard]] virtual float GetProgress() const { return _progress; }
    // Progress 0; with resetCompletion also not complete and not started.
    virtual void ResetCurrentProgress(bool resetCompletion);
    // Stores the progress; 1 or more marks the day complete for good.
    virtual void SetProgress(float progress);
    virtual void StartLevel() { _isStarted = true; }
    virtual void SetClientLevel(std::optional<ClientLevel> level) { _clientLevel = std::move(level); }

    [[nodiscard]] const std::optional<ClientLevel>& GetClientLevel() const { return _clientLevel; }
    [[nodiscard]] bool IsComplete() const { return _isComplete; }
    // Started, or any progress.
    [[nodiscard]] bool IsStarted() const { return _isStarted || _progress > 0.0f; }
    [[nodiscard]] bool IsAdsRewardedShown() const { return _isAdsRewardedShown; }
    void SetIsAdsRewardedShown(bool value) { _isAdsRewardedShown = value; }
    [[nodiscard]] bool IsAdsRewardedNeeded() const { return _isAdsRewardedNeeded; }
    void SetIsAdsRewardedNeeded(bool value) { _isAdsRewardedNeeded = value; }

    // The sprite of the client level's id (an empty id without a level), or
    // nothing without a provider.
    template <typename Sprite>
    std::optional<Sprite> GetLevelIcon(const std::function<Sprite(const std::string&)>& spriteProvider) const {
        if (!spriteProvider) return std::nullopt;
        return spriteProvider(_clientLevel ? _clientLevel->ID() : std::string());
    }

    // An untouched past day after the install needs a rewarded video once it
    // is more than requireTime hours old, until the video was watched.
    void SetAdsRewardedNeed(const Engine::DateTime& currentDate, const Engine::DateTime& installDate,
                            const Engine::DateTime& levelDate, double requireTime);
    static bool AdsLockingCheck(const Engine::DateTime& currentDate, const Engine::DateTime& installDate,
                                const Engine::DateTime& levelDate, double requireTime);

    friend void to_json(nlohmann::json& j, const DCLevel& v);
    friend void from_json(const nlohmann::json& j, DCLevel& v);

private:
    bool _isComplete = false;
    bool _isStarted = false;
    float _progress = 0.0f;
    bool _isAdsRewardedShown = false;
    std::optional<ClientLevel> _clientLevel;
    bool _isAdsRewardedNeeded = false;  // computed, not written
};

class ILevelProgressRestore {
public:
    virtual ~ILevelProgressRestore() = default;
    [[nodiscard]] virtual float GetProgress() const = 0;
    [[nodiscard]] virtual bool IsLevelStarted() const = 0;
    [[nodiscard]] virtual bool IsLevelComplete() const = 0;
};

struct VantrelLevelInfoRestore {
    Engine::DateTime date;
    std::string url;
    std::int32_t s = 0, r = 0, l = 0, v = 0;  // carried over, not interpreted
};

struct VantrelLevelProgressRestore : ILevelProgressRestore {
    bool isComplete = false;  // not used: IsComplete is the flag
    std::int32_t actual = 0;
    std::int32_t completeCount = 0;
    bool IsComplete = false;
    bool IsStarted = false;

    // Partial progress is not restored.
    [[nodiscard]] float GetProgress() const override { return IsComplete ? 1.0f : 0.0f; }
    [[nodiscard]] bool IsLevelStarted() const override { return IsStarted; }
    [[nodiscard]] bool IsLevelComplete() const override { return IsComplete; }
};

// The older restore form of the progress.
struct RestoredProgress {
    Engine::DateTime _installDate;
    std::map<Engine::DateTime, VantrelLevelInfoRestore> _assignedLevels;
    std::map<Engine::DateTime, VantrelLevelProgressRestore> _openedLevels;
    std::vector<Engine::DateTime> _completedMonths;
    bool isTutorialShown = false;
    Engine::DateTime installDate;

    [[nodiscard]] const Engine::DateTime& InstallDate() const { return _installDate; }
};

// The progress store record: the level of each day played, opened month
// trophies and a few flags.
class StoreDataJson {
public:
    explicit StoreDataJson(Engine::DateTime installDate) : _installDate(installDate) {}
    StoreDataJson() : _installDate(Engine::DateTime::Now().Date()) {}

    [[nodiscard]] const Engine::DateTime& installDate() const { return _installDate; }
    void SetInstallDate(const Engine::DateTime& value) { _installDate = value; }
    [[nodiscard]] const std::map<Engine::DateTime, std::optional<DCLevel>>& AssignedLevels() const {
        return _assignedLevels;
    }

    void SetLevelToDate(const Engine::DateTime& date, std::optional<DCLevel> level);
    [[nodiscard]] const DCLevel* GetLevelByDate(const Engine::DateTime& date) const;
    [[nodiscard]] std::vector<Engine::DateTime> GetCompletedLevelsDates() const;
    [[nodiscard]] bool CheckLevelComplition(const Engine::DateTime& date) const;
    [[nodiscard]] std::vector<Engine::DateTime> GetCompletedByMonth(const Engine::DateTime& monthFirstDate) const;
    [[nodiscard]] bool CheckMonthCompletion(const Engine::DateTime& curDate) const;
    [[nodiscard]] std::vector<Engine::DateTime> GetMonthsWithTrophies() const { return _completedMonths; }
    [[nodiscard]] std::vector<Engine::DateTime> GetCompletedMonths() const { return _completedMonths; }
    [[nodiscard]] bool CheckMonthTrophy(const Engine::DateTime& startDate) const;
    void OpenMonthTrophy(const Engine::DateTime& startDate) { _completedMonths.push_back(startDate); }
    void CloseMonthTrophy(const Engine::DateTime& startDate);
    [[nodiscard]] bool IsTutorialNeeded() const { return !isTutorialShown; }
    void SwitchTutorial(bool value) { isTutorialShown = !value; }
    // Takes the install date, the opened days and the month trophies of the
    // restore form; the other members stay.
    void Restore(const RestoredProgress& restoredProgress);
    [[nodiscard]] std::string ToString() const;

    friend void to_json(nlohmann::json& j, const StoreDataJson& v);
    friend void from_json(const nlohmann::json& j, StoreDataJson& v);

    Engine::DateTime LastRequestedDate;
    std::optional<DCLevel> LastRequestedLevel;
    bool RecoverAnimation = false;
    Engine::DateTime RecoverAnimationDate;
    std::int32_t RateShows = 0;

private:
    Engine::DateTime _installDate;
    std::map<Engine::DateTime, std::optional<DCLevel>> _assignedLevels;
    std::vector<Engine::DateTime> _completedMonths;
    bool isTutorialShown = false;
};

void from_json(const nlohmann::json& j, RestoredProgress& v);

}  // namespace Harrowdeck::Migration

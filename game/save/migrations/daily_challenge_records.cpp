/*
 * Reads and writes daily-challenge progress as JSON and answers which days and months are
 * complete. Each from_json first resets its target, so nothing of an earlier record survives, and
 * a malformed date throws std::invalid_argument and stops the whole read. StoreDataJson::Restore
 * turns the older RestoredProgress into per-day DCLevel entries. Month checks build on
 * GetCompletedLevelsDates, which walks the day map; trophies are a separate list that completing a
 * month does not change.
 */
#include "game/save/migrations/daily_challenge_records.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/save/migrations/iso_date_text.h"
#include "game/save/records/record_json.h"

namespace Harrowdeck::Migration {

using Core::Data::Json::Get;
using Engine::DateTime;
using nlohmann::json;

namespace {

// Throws instead of returning an empty result, so one unreadable date ends the read. Map keys come
// through here too, wrapped in json, and get the same checks as date members.
DateTime ParseDate(const json& j) {
    if (!j.is_string()) throw std::invalid_argument("a date must be text");
    auto date = IsoDateText::Parse(j.get<std::string>());
    if (!date) throw std::invalid_argument("not a date: " + j.get<std::string>());
    return *date;
}

void GetDate(const json& j, const char* name, DateTime& out) {
    const auto it = j.find(name);
    if (it != j.end() && !it->is_null()) out = ParseDate(*it);
}

// A missing or non-array member gives an empty list, but each element must be date text: a null
// inside the array throws, while GetDate ignores a null member.
std::vector<DateTime> ParseDates(const json& j, const char* name) {
    std::vector<DateTime> out;
    const auto it = j.find(name);
    if (it == j.end() || !it->is_array()) return out;
    for (const auto& d : *it) out.push_back(ParseDate(d));
    return out;
}

json DatesToJson(const std::vector<DateTime>& dates) {
    json a = json::array();
    for (const auto& d : dates) a.push_back(IsoDateText::Format(d));
    return a;
}

// Keeps the date's kind and drops the day and time: 2021-02-17T13:00:00 becomes
// 2021-02-01T00:00:00.
DateTime FirstDayOfMonth(const DateTime& date) {
    return DateTime(date.Year(), date.Month(), 1, 0, 0, 0, 0, date.Kind());
}

}  // namespace

// --- ClientLevel and DCLevel -------------------------------------------------

void to_json(json& j, const ClientLevel& v) {
    j = json{{"_id", v._id}, {"_metaData", v._metaData ? json(*v._metaData) : json(nullptr)}};
}

void from_json(const json& j, ClientLevel& v) {
    v = ClientLevel{};
    Get(j, "_id", v._id);
    if (const auto it = j.find("_metaData"); it != j.end() && it->is_object()) {
        v._metaData = it->get<std::map<std::string, std::string>>();
    }
}

void DCLevel::ResetCurrentProgress(bool resetCompletion) {
    _progress = 0.0f;
    // Without resetCompletion a finished day stays finished while its progress returns to 0,
    // because SetProgress sets the flag but never clears it.
    if (resetCompletion) {
        _isComplete = false;
        _isStarted = false;
    }
}

void DCLevel::SetProgress(float progress) {
    _progress = progress;
    if (progress >= 1.0f) _isComplete = true;
}

bool DCLevel::AdsLockingCheck(const DateTime& currentDate, const DateTime& installDate, const DateTime& levelDate,
                              double requireTime) {
    // The casts come before the division so that part hours count: from 1 February 00:00 to 2
    // February 12:00 is 36.0 hours, which exceeds a requireTime of 24. Exactly 24.0 would not.
    const double hours = static_cast<double>(currentDate.Ticks() - levelDate.Ticks()) /
                         static_cast<double>(DateTime::TicksPerSecond * 3600);
    if (!(hours > requireTime)) return false;
    // Days before the install are never locked.
    return levelDate.Date() >= installDate.Date();
}

void DCLevel::SetAdsRewardedNeed(const DateTime& currentDate, const DateTime& installDate, const DateTime& levelDate,
                                 double requireTime) {
    const bool untouched = !IsStarted() && !_isComplete;
    const bool locked = AdsLockingCheck(currentDate, installDate, levelDate, requireTime);
    // Assigned either way, so a later call clears an earlier true. The result is a snapshot: call
    // again after the current date, the progress or the shown flag changes.
    _isAdsRewardedNeeded = untouched && locked && !_isAdsRewardedShown;
}

void to_json(json& j, const DCLevel& v) {
    j = json{{"_isComplete", v._isComplete},
             {"_isStarted", v._isStarted},
             {"_progress", v._progress},
             {"_isAdsRewardedShown", v._isAdsRewardedShown},
             {"_clientLevel", v._clientLevel ? json(*v._clientLevel) : json(nullptr)}};
}

void from_json(const json& j, DCLevel& v) {
    // Also clears the rewarded-video need, which the JSON does not carry; SetAdsRewardedNeed has
    // to run again after a read.
    v = DCLevel{};
    Get(j, "_isComplete", v._isComplete);
    Get(j, "_isStarted", v._isStarted);
    Get(j, "_progress", v._progress);
    Get(j, "_isAdsRewardedShown", v._isAdsRewardedShown);
    if (const auto it = j.find("_clientLevel"); it != j.end() && it->is_object()) {
        v._clientLevel = it->get<ClientLevel>();
    }
}

// --- the restore form -----------------------------------------------------------

void from_json(const json& j, RestoredProgress& v) {
    v = RestoredProgress{};
    // The form has two install dates; InstallDate(), and through it Restore, uses only this one.
    GetDate(j, "_installDate", v._installDate);
    GetDate(j, "installDate", v.installDate);
    Get(j, "isTutorialShown", v.isTutorialShown);
    v._completedMonths = ParseDates(j, "_completedMonths");
    if (const auto it = j.find("_assignedLevels"); it != j.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            VantrelLevelInfoRestore info;
            GetDate(value, "date", info.date);
            Get(value, "url", info.url);
            Get(value, "s", info.s);
            Get(value, "r", info.r);
            Get(value, "l", info.l);
            Get(value, "v", info.v);
            // Entries are keyed by date, not by text: "2021-02-03" and "2021-02-03T00:00:00" land
            // on one entry, and the one visited later overwrites the earlier.
            v._assignedLevels[ParseDate(json(key))] = info;
        }
    }
    if (const auto it = j.find("_openedLevels"); it != j.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            VantrelLevelProgressRestore progress;
            // A value that is not an object still records its day, with the default flags: neither
            // started nor complete.
            if (value.is_object()) {
                Get(value, "isComplete", progress.isComplete);
                Get(value, "actual", progress.actual);
                Get(value, "completeCount", progress.completeCount);
                Get(value, "IsComplete", progress.IsComplete);
                Get(value, "IsStarted", progress.IsStarted);
            }
            v._openedLevels[ParseDate(json(key))] = progress;
        }
    }
}

// --- the progress store record ----------------------------------------------------

void StoreDataJson::SetLevelToDate(const DateTime& date, std::optional<DCLevel> level) {
    // An empty level keeps the date in the map instead of removing it; GetLevelByDate then returns
    // null just as for an unknown date.
    _assignedLevels[date] = std::move(level);
}

// The pointer refers into the map, so it must not be kept across Restore or a SetLevelToDate for
// the same date.
const DCLevel* StoreDataJson::GetLevelByDate(const DateTime& date) const {
    const auto it = _assignedLevels.find(date);
    if (it == _assignedLevels.end() || !it->second) return nullptr;
    return &*it->second;
}

// Dates come out ascending and without duplicates, since they are map keys; CheckMonthCompletion
// relies on the latter when it counts.
std::vector<DateTime> StoreDataJson::GetCompletedLevelsDates() const {
    std::vector<DateTime> out;
    for (const auto& [date, level] : _assignedLevels) {
        if (level && level->IsComplete()) out.push_back(date);
    }
    return out;
}

bool StoreDataJson::CheckLevelComplition(const DateTime& date) const {
    const DCLevel* level = GetLevelByDate(date);
    return level != nullptr && level->IsComplete();
}

std::vector<DateTime> StoreDataJson::GetCompletedByMonth(const DateTime& monthFirstDate) const {
    const DateTime first = monthFirstDate.Date();
    // Both ends are included, hence the minus 1: for February 2021, 1 February plus 27 days is the
    // 28th.
    const DateTime last = first.AddDays(DateTime::DaysInMonth(monthFirstDate.Year(), monthFirstDate.Month()) - 1);
    std::vector<DateTime> out;
    for (const DateTime& d : GetCompletedLevelsDates()) {
        if (first <= d && d <= last) out.push_back(d);
    }
    return out;
}

// curDate may be any day of the month, as it is first moved to day 1. February 2021 is complete at
// 28 dates and not at 27.
bool StoreDataJson::CheckMonthCompletion(const DateTime& curDate) const {
    return static_cast<int>(GetCompletedByMonth(FirstDayOfMonth(curDate)).size()) ==
           DateTime::DaysInMonth(curDate.Year(), curDate.Month());
}

bool StoreDataJson::CheckMonthTrophy(const DateTime& startDate) const {
    return std::find(_completedMonths.begin(), _completedMonths.end(), startDate) != _completedMonths.end();
}

void StoreDataJson::CloseMonthTrophy(const DateTime& startDate) {
    const auto it = std::find(_completedMonths.begin(), _completedMonths.end(), startDate);
    if (it != _completedMonths.end()) _completedMonths.erase(it);
}

void StoreDataJson::Restore(const RestoredProgress& restoredProgress) {
    _installDate = restoredProgress.InstallDate();
    // Days already in the store are dropped, not merged, and the form's own _assignedLevels are
    // not copied.
    _assignedLevels.clear();
    for (const auto& [date, progress] : restoredProgress._openedLevels) {
        DCLevel level;
        // GetProgress gives only 1 or 0, and 1 reaches the threshold in SetProgress, which is what
        // marks the day complete. Such a day also reads as started even when the form's IsStarted
        // is false.
        level.SetProgress(progress.GetProgress());
        if (progress.IsStarted) level.StartLevel();
        _assignedLevels[date] = level;
    }
    _completedMonths = restoredProgress._completedMonths;
}

std::string StoreDataJson::ToString() const {
    std::string levels;
    for (const auto& [date, level] : _assignedLevels) {
        levels += IsoDateText::Format(date) + ": " + (level ? std::to_string(level->GetProgress()) : "") + "\n";
    }
    std::string months;
    for (const auto& d : _completedMonths) months += IsoDateText::Format(d) + "\n";
    return "Install Date:\n" + IsoDateText::Format(_installDate) + "\n. Assigned levels:\n" + levels +
           ". CompletedMonths:\n" + months;
}

void to_json(json& j, const StoreDataJson& v) {
    json levels = json::object();
    for (const auto& [date, level] : v._assignedLevels) {
        // A day without a level is written as null so that its date survives: from_json stores an
        // empty level for it again.
        levels[IsoDateText::Format(date)] = level ? json(*level) : json(nullptr);
    }
    j = json{{"_installDate", IsoDateText::Format(v._installDate)},
             {"_assignedLevels", levels},
             {"_completedMonths", DatesToJson(v._completedMonths)},
             {"isTutorialShown", v.isTutorialShown},
             {"_lastRequestedDate", IsoDateText::Format(v.LastRequestedDate)},
             {"_lastRequestedLevel", v.LastRequestedLevel ? json(*v.LastRequestedLevel) : json(nullptr)},
             {"_recoverAnimation", v.RecoverAnimation},
             {"_recoverAnimationDate", IsoDateText::Format(v.RecoverAnimationDate)},
             {"_rateShows", v.RateShows}};
}

void from_json(const json& j, StoreDataJson& v) {
    // The explicit date avoids the default constructor, which would fill in today: without a
    // stored _installDate the record keeps DateTime().
    v = StoreDataJson(DateTime());
    GetDate(j, "_installDate", v._installDate);
    if (const auto it = j.find("_assignedLevels"); it != j.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            std::optional<DCLevel> level;
            if (value.is_object()) level = value.get<DCLevel>();
            v._assignedLevels[ParseDate(json(key))] = std::move(level);
        }
    }
    v._completedMonths = ParseDates(j, "_completedMonths");
    Get(j, "isTutorialShown", v.isTutorialShown);
    GetDate(j, "_lastRequestedDate", v.LastRequestedDate);
    if (const auto it = j.find("_lastRequestedLevel"); it != j.end() && it->is_object()) {
        v.LastRequestedLevel = it->get<DCLevel>();
    }
    Get(j, "_recoverAnimation", v.RecoverAnimation);
    GetDate(j, "_recoverAnimationDate", v.RecoverAnimationDate);
    Get(j, "_rateShows", v.RateShows);
}

}  // namespace Harrowdeck::Migration

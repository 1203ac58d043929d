/*
 * The host half answers questions from public fields and appends requests to one list, so a test
 * sets facts beforehand and reads the list afterwards. The collection half turns typed records
 * into text: a write stores the record and then updates its kind's id index, while listing and
 * deleting start from that index. Reading a single record goes straight to its key and does not
 * consult the index.
 */
#pragma once
// Test host of the live-ops module: the game's three host interfaces, with
// the facts set by the test and the module's requests recorded, and a
// progress collection over a real key/value store that keeps each record as
// its JSON text under the kind's name followed by the id (as the game
// does), with an index of the ids per kind.

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sdk/liveops/core/host/i_live_ops_app_state_sender.h"
#include "sdk/liveops/core/host/i_live_ops_progress_collection.h"
#include "sdk/liveops/core/host/i_live_ops_ui_adapter.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace LiveOps::Testing {

// One object serves both interfaces, so requests made through either end up in Calls in the order
// they happened.
struct LiveOpsTestHost final : ILiveOpsAppStateSender, ILiveOpsUiAdapter {
    int Session = 1;
    int Won = 0;
    bool Tutorial = false;
    Engine::DateTime Installed{};
    int Segment = 0;
    std::optional<std::string> BannerType;
    // Empty means the level pack is valid. An engaged value, even an empty string, makes
    // validation fail.
    std::optional<std::string> PackError;
    std::vector<LiveOpsRewardType> HiddenRewards;
    // Entries are the method name, followed by a space and the argument where one is recorded.
    // Plain queries such as GetContentSegment leave no entry.
    std::vector<std::string> Calls;

    int SessionNumber() const override { return Session; }
    int LevelsComplete() const override { return Won; }
    // Events are returned by reference to the public members below, so a test raises the very
    // object that the module subscribed to.
    Quillfern::Core::Event<>& SessionChanged() override { return Session_; }
    Quillfern::Core::Event<>& NotLiveOpsLevelComplete() override { return NotLiveOps_; }
    Quillfern::Core::Event<>& TutorialComplete() override { return Tutorial_; }
    LevelStartedDelegate& LiveOpsLevelStarted() override { return Started_; }
    LevelProgressChanged& LiveOpsLevelProgressChanged() override { return Progress_; }
    LevelCompleteDelegate& LiveOpsLevelComplete() override { return Complete_; }
    LevelLoseDelegate& LiveOpsLevelFailed() override { return Failed_; }
    bool IsTutorialComplete() const override { return Tutorial; }
    Engine::DateTime InstallDate() const override { return Installed; }
    // With nothing in HiddenRewards, every reward may be shown.
    bool CanShowReward(LiveOpsRewardType reward) const override {
        return std::find(HiddenRewards.begin(), HiddenRewards.end(), reward) == HiddenRewards.end();
    }
    void RequestLevelStart(const PlayRequestData& data) override {
        // Only the level id is kept; a request for level "L3" is recorded as "RequestLevelStart
        // L3".
        Calls.push_back("RequestLevelStart " + data.LevelId);
    }
    int GetContentSegment() override { return Segment; }
    bool ValidateLevelPack(std::optional<std::string>& error) override {
        Calls.emplace_back("ValidateLevelPack");
        // Assigned on success too, which clears any error the caller's variable held before.
        error = PackError;
        return !PackError;
    }
    std::optional<std::string> GetBannerType() const override { return BannerType; }

    Quillfern::Core::Event<>& HideLiveOpsUi() override { return Hide_; }
    PopupStateChanged& AppPopupStateChanged() override { return Popup_; }
    void OpenStartScreen() override { Calls.emplace_back("OpenStartScreen"); }
    void CloseStartScreen() override { Calls.emplace_back("CloseStartScreen"); }
    void OpenLoadingScreen() override { Calls.emplace_back("OpenLoadingScreen"); }
    void ReadyToShowEvent() override { Calls.emplace_back("ReadyToShowEvent"); }
    void OpenAlertPopup(LiveOpsAlertPopupType type) override {
        Calls.push_back("OpenAlertPopup " + std::to_string(static_cast<int>(type)));
    }

    // Raising an event changes no fact: a test that raises Tutorial_ must set Tutorial itself if
    // the module is to see the tutorial as complete.
    Quillfern::Core::Event<> Session_, NotLiveOps_, Tutorial_, Hide_;
    LevelStartedDelegate Started_;
    LevelProgressChanged Progress_;
    LevelCompleteDelegate Complete_;
    LevelLoseDelegate Failed_;
    PopupStateChanged Popup_;
};

// A kind's index lists the ids written through SetRecord and not yet deleted. Whatever adds or
// removes a record here must update the index as well, or listing and deleting will miss it.
class StoreProgressCollection final : public ILiveOpsProgressCollection {
public:
    explicit StoreProgressCollection(std::shared_ptr<Quillfern::DataManagement::IDataProvider> store)
        : _store(std::move(store)) {}

protected:
    std::shared_ptr<void> GetRecord(const ProgressRecordKind& kind, const std::string& id) override {
        const auto text = _store->GetValue<std::string>(Key(kind, id), "");
        // An absent key reads as the empty default and gives null. Parsing empty text would throw
        // instead.
        if (text.empty()) return nullptr;
        return kind.FromJson(nlohmann::json::parse(text));
    }
    void SetRecord(const ProgressRecordKind& kind, const std::string& id, const void* record) override {
        _store->SetValue(Key(kind, id), kind.ToJson(record).dump());
        auto ids = Ids(kind);
        // The ids form a set, so saving an existing id again replaces its text and leaves the
        // index as it was.
        ids.insert(id);
        SetIds(kind, ids);
    }
    std::vector<std::shared_ptr<void>> GetAllRecords(const ProgressRecordKind& kind) override {
        std::vector<std::shared_ptr<void>> all;
        // Ids come out in string order, so "12" precedes "7". An id whose text is gone is skipped.
        for (const auto& id : Ids(kind)) {
            if (auto record = GetRecord(kind, id)) all.push_back(std::move(record));
        }
        return all;
    }
    bool DeleteRecord(const ProgressRecordKind& kind, const std::string& id) override {
        auto ids = Ids(kind);
        // The index alone decides whether the record existed; for an unlisted id the store is left
        // untouched.
        if (ids.erase(id) == 0) return false;
        _store->Delete(Key(kind, id));
        SetIds(kind, ids);
        return true;
    }
    bool DeleteAllRecords(const ProgressRecordKind& kind) override {
        const auto ids = Ids(kind);
        for (const auto& id : ids) _store->Delete(Key(kind, id));
        // The index is written as an empty JSON array, which reads back as no ids. The local copy
        // still holds the old ids, so the return value tells whether there was anything to delete.
        SetIds(kind, {});
        return !ids.empty();
    }

private:
    static std::string Key(const ProgressRecordKind& kind, const std::string& id) {
        return std::string(kind.Name) + id;
    }
    std::set<std::string> Ids(const ProgressRecordKind& kind) {
        const auto text = _store->GetValue<std::string>(std::string(kind.Name) + ".Ids", "");
        // The index sits beside the records, for example under "Note.Ids" with the text
        // ["12","7"]. A kind never written has no text there, and that counts as an empty set.
        return text.empty() ? std::set<std::string>{} : nlohmann::json::parse(text).get<std::set<std::string>>();
    }
    void SetIds(const ProgressRecordKind& kind, const std::set<std::string>& ids) {
        _store->SetValue(std::string(kind.Name) + ".Ids", nlohmann::json(ids).dump());
    }

    std::shared_ptr<Quillfern::DataManagement::IDataProvider> _store;
};

}  // namespace LiveOps::Testing

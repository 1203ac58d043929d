// The controller's screens, deep links and read-only queries.
#include <algorithm>

#include "sdk/core/exceptions.h"
#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/host/i_live_ops_ui_adapter.h"
#include "sdk/liveops/core/settings/live_ops_exception.h"
#include "sdk/liveops/resources/package_readers/live_ops_bundle_data.h"
#include "sdk/liveops/resources/utils/live_ops_utils.h"
#include "sdk/liveops/ui/themes/live_ops_device_layout.h"
#include "sdk/net/bundles/event_asset_bundle.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/windows/windows_manager.h"

namespace LiveOps {

using ResourceManager::QfrTextureType;

// All screen placements end here: the game, win, lose and banner helpers and the deep link
// overloads. A condition added here therefore applies to every one of them. The order of the tests
// matters, because PackagesValidation is a pointer that must be known to be set before
// IsPackagesValidAll is read, and calling an empty EventScreenOpener would throw
// std::bad_function_call.
bool LiveOpsController::OpenLiveOpsEventScreen(LiveOpsScreenPlacement placement) {
    if (!_currentEvent || !_currentEvent->IsEventInitialized() || !_currentEvent->PackagesValidation ||
        !_currentEvent->PackagesValidation->IsPackagesValidAll || !EventScreenOpener)
        return false;
    // Passing the gate is not yet success: the opener can still answer false, and deep link
    // analytics then records that answer.
    return EventScreenOpener(placement);
}

// Closes the module's own windows before the host is asked to show its start screen. Without a
// UiAdapter the windows are still closed and nothing else happens.
void LiveOpsController::OpenStartScreen() {
    HideAllLiveOpsUi();
    if (UiAdapter) UiAdapter->OpenStartScreen();
}

void LiveOpsController::HideAllLiveOpsUi() {
    // The local shared pointer keeps the windows manager alive while CloseAll runs. With no
    // manager there is nothing to close.
    if (const auto windows = WindowsManager()) windows->CloseAll();
}

// The type parameter is tried before the event id, so a link that carries both is decided by its
// type and the id is ignored. A link with neither falls back to whatever event is current.
bool LiveOpsController::OpenLiveOpsScreenFromDeeplink(const std::string& deeplink) {
    bool result = false;
    const auto link = LiveOpsDeeplink::Parse(deeplink);
    if (link && link->IsLiveOpsLink()) {
        LiveOpsDeeplinkType type = LiveOpsDeeplinkType::any;
        int eventId = 0;
        if (link->IsEventTypeParameter(type))
            result = OpenLiveOpsScreenFromDeeplink(type);
        else if (link->IsEventIdParameter(eventId))
            result = OpenLiveOpsScreenFromDeeplink(eventId);
        else
            result = OpenLiveOpsScreenFromDeeplink();
    }
    // Reached for every link, including one that does not parse or is not a live-ops link; those
    // are reported with result false.
    LiveOpsAnalytics::LiveOpsDeeplink(deeplink, result);
    return result;
}

// Turns away the start event and an event of the wrong kind, then leaves the remaining checks to
// the overload without arguments. For example, themed with a universal current event gives false,
// while any passes both kind tests.
bool LiveOpsController::OpenLiveOpsScreenFromDeeplink(LiveOpsDeeplinkType type) {
    if (!_currentEvent || _currentEvent->IsStartEvent()) return false;
    if (type == LiveOpsDeeplinkType::universal && !_currentEvent->IsUniversal()) return false;
    if (type == LiveOpsDeeplinkType::themed && _currentEvent->IsUniversal()) return false;
    return OpenLiveOpsScreenFromDeeplink();
}

bool LiveOpsController::OpenLiveOpsScreenFromDeeplink(int eventId) {
    // CurrentEventId is -1 when there is no event, so an eventId of -1 would compare equal here;
    // the second call still returns false because it tests _currentEvent itself.
    return eventId == CurrentEventId() && OpenLiveOpsScreenFromDeeplink();
}

// Deep links need the event to be in the Started state, a condition the other placements do not
// add before the common gate.
bool LiveOpsController::OpenLiveOpsScreenFromDeeplink() {
    return _currentEvent && _currentEvent->State() == LiveOpsEventState::Started &&
           OpenLiveOpsEventScreen(LiveOpsScreenPlacement::Deeplink);
}

bool LiveOpsController::TryGetEventGradientColor(Quillfern::Themes::Color& top, Quillfern::Themes::Color& bottom) {
    return GetGradientColors("lo_in_gradient_top", "lo_in_gradient_bottom", top, bottom);
}

bool LiveOpsController::TryGetWinScreenShadowColor(Quillfern::Themes::Color& color) {
    // The caller's colour is overwritten before the lookup, so its earlier value is lost even when
    // the result is false.
    color = Quillfern::Themes::TransparentBlack;
    return Quillfern::Themes::ThemeManager::GetColorStatic(std::string("lo_in_winscreen_board_shadow"), color);
}

std::vector<LiveOpsRewardItem_v3> LiveOpsController::GetRewardsToShow(
    const std::vector<LiveOpsRewardItem_v3>& allRewards) const {
    std::vector<LiveOpsRewardItem_v3> shown;
    for (const auto& reward : allRewards) {
        // Without an AppStateSender no reward passes, so the result is an empty list and not the
        // full one. Order and duplicates of the input are kept.
        if (AppStateSender && AppStateSender->CanShowReward(reward.Type)) shown.push_back(reward);
    }
    return shown;
}

// Takes one of two paths. The current event changes the value through its own live object; for any
// other id the progress record is fetched, changed and handed back through SetEventProgress.
bool LiveOpsController::SetCustomValue(int eventId, const std::string& key, const std::optional<std::string>& value) {
    if (_currentEvent && _currentEvent->Id() == eventId) return _currentEvent->SetCustomValue(key, value);
    auto progress = GetProgress(eventId);
    // An event with no progress yet gets a fresh Idle record, so a value can be set before that
    // event has ever been current.
    if (!progress) {
        progress = std::make_shared<LiveOpsEventProgress>();
        progress->EventId = std::to_string(eventId);
        progress->State = LiveOpsEventState::Idle;
    }
    // When the record refuses the value nothing is stored, and a record created just above is
    // dropped with it.
    if (!progress->SetCustomValue(key, value)) return false;
    SetEventProgress(eventId, *progress);
    return true;
}

bool LiveOpsController::GetCustomValue(int eventId, const std::string& key, std::optional<std::string>& value) {
    // Cleared first so that a false result never leaves the caller with a value from an earlier
    // call.
    value.reset();
    if (_currentEvent && _currentEvent->Id() == eventId) return _currentEvent->GetCustomValue(key, value);
    const auto progress = GetProgress(eventId);
    return progress && progress->GetCustomValue(key, value);
}

LiveOpsLevel* LiveOpsController::GetLevel(const std::string& levelId) const {
    return _currentEvent ? _currentEvent->GetLevel(levelId) : nullptr;
}

// Searches by LevelNum, not by position in the list, and the first match wins. The pointer refers
// to an element of the event's own list: writing through it changes the event, and it must not be
// kept beyond that list's lifetime.
LiveOpsLevel* LiveOpsController::GetLevel(int levelNum) const {
    auto* levels = GetAllLevels();
    if (!levels) return nullptr;
    for (auto& level : *levels) {
        if (level.LevelNum == levelNum) return &level;
    }
    return nullptr;
}

int LiveOpsController::GetLevelNumber(const std::string& levelId) const {
    const auto* level = GetLevel(levelId);
    return level ? level->LevelNum : -1;
}

std::vector<LiveOpsLevel>* LiveOpsController::GetAllLevels() const {
    return _currentEvent ? _currentEvent->GetAllLevels() : nullptr;
}

// No value means there is no level list at all, while an empty vector means the list exists but no
// level has that state. GetLevelsCount turns these into -1 and 0.
std::optional<std::vector<LiveOpsLevel*>> LiveOpsController::GetLevels(LiveOpsLevelState state) const {
    auto* levels = GetAllLevels();
    if (!levels) return std::nullopt;
    std::vector<LiveOpsLevel*> matching;
    for (auto& level : *levels) {
        if (level.State == state) matching.push_back(&level);
    }
    return matching;
}

int LiveOpsController::GetLevelsCount(LiveOpsLevelState state) const {
    const auto levels = GetLevels(state);
    return levels ? static_cast<int>(levels->size()) : -1;
}

int LiveOpsController::GetTotalLevelsCount() const {
    const auto* levels = GetAllLevels();
    return levels ? static_cast<int>(levels->size()) : -1;
}

int LiveOpsController::GetCountOfLevelsToPlay() const {
    // Counts only for a Started event; otherwise the answer is -1 even if levels are loaded. With
    // 5 levels of which 2 are Complete the result is 3, and 0 means all are done.
    if (!_currentEvent || _currentEvent->State() != LiveOpsEventState::Started) return -1;
    const auto* levels = GetAllLevels();
    if (!levels) return -1;
    return static_cast<int>(std::count_if(levels->begin(), levels->end(), [](const LiveOpsLevel& level) {
        return level.State != LiveOpsLevelState::Complete;
    }));
}

std::optional<std::vector<LiveOpsLevel*>> LiveOpsController::GetStageLevels(const std::string& levelId) const {
    if (!_currentEvent) return std::nullopt;
    return _currentEvent->GetStageLevels(levelId);
}

std::optional<std::string> LiveOpsController::GetLevelString(const std::string& levelId) const {
    // An empty id is answered here and never reaches the resource manager; the pack is tested
    // because its id is read on the next line.
    if (!_currentEvent || levelId.empty() || !_currentEvent->Config().level_pack) return std::nullopt;
    return _resourceManager->LoadQfrString(levelId, _currentEvent->Config().level_pack->id,
                                           LiveOpsResourceType::LevelsPack);
}

std::optional<std::vector<std::uint8_t>> LiveOpsController::GetLevelBytes(const std::string& levelId) const {
    if (!_currentEvent || levelId.empty() || !_currentEvent->Config().level_pack) return std::nullopt;
    return _resourceManager->LoadQfrBytes(levelId, _currentEvent->Config().level_pack->id,
                                          LiveOpsResourceType::LevelsPack);
}

std::unique_ptr<Quillfern::QFR::QFRPackageParser> LiveOpsController::GetCurrentLevelPackParser() const {
    if (!_currentEvent || !_currentEvent->Config().level_pack) return nullptr;
    return _resourceManager->GetLevelPackParser(_currentEvent->Config().level_pack->id);
}

// Looks through the whole loaded config, so it also serves events that are not current. The type
// is checked first, so a wrong one throws even when no config is loaded.
std::optional<std::string> LiveOpsController::GetPackFileByEventId(int eventId, LiveOpsResourceType type) const {
    if (type != LiveOpsResourceType::ResourcePack && type != LiveOpsResourceType::LevelsPack &&
        type != LiveOpsResourceType::Localization)
        throw Quillfern::Core::ArgumentOutOfRangeException("resourceType");
    const LiveOpsConfig* config = Config();
    if (!config || !config->content) return std::nullopt;
    for (const auto& event : *config->content) {
        if (event.id != eventId) continue;
        const auto& pack = type == LiveOpsResourceType::ResourcePack ? event.resource_pack
                           : type == LiveOpsResourceType::LevelsPack ? event.level_pack
                                                                     : event.localization;
        // The first entry with this id decides: if it lacks the wanted pack the search ends
        // without looking at later entries.
        if (!pack) return std::nullopt;
        return _resourceManager->GetResourceFile(pack->id, type);
    }
    return std::nullopt;
}

std::string LiveOpsController::GetPackByPackId(int packId, LiveOpsResourceType type) const {
    return _resourceManager->GetResourceFile(packId, type);
}

std::shared_ptr<Engine::Sprite> LiveOpsController::GetSprite(const std::string& spritePath, int packId,
                                                             LiveOpsResourceType resourceType,
                                                             QfrTextureType inPackType) const {
    return _resourceManager ? _resourceManager->LoadQfrSprite(spritePath, packId, resourceType, inPackType) : nullptr;
}

std::shared_ptr<Engine::Sprite> LiveOpsController::GetSpriteFromLevelsPack(const std::string& spritePath) const {
    if (!_currentEvent || !_currentEvent->Config().level_pack) return nullptr;
    return GetSprite(spritePath, _currentEvent->Config().level_pack->id, LiveOpsResourceType::LevelsPack,
                     QfrTextureType::Standard);
}

std::shared_ptr<Engine::Sprite> LiveOpsController::GetCustomAward(int quality) const {
    if (!_currentEvent || !_currentEvent->BundleData) return nullptr;
    for (const auto& award : _currentEvent->BundleData->GetCustomAwards()) {
        // Only the first award of the quality counts. With qualities 1, 2, 2 and a request for 2,
        // the second award is used and the third is never examined, even if the second yields no
        // image.
        if (award.Quality != quality) continue;
        // An award with neither image nor name also returns here, giving a null sprite.
        if (award.Sprite || award.SpriteName.empty()) return award.Sprite;
        return GetResourcePackPicture(award.SpriteName);
    }
    return nullptr;
}

std::shared_ptr<Engine::Sprite> LiveOpsController::GetResourcePackPicture(const std::string& name) const {
    if (!_currentEvent || !_resourceManager || !_currentEvent->Config().resource_pack) return nullptr;
    const auto bytes = _resourceManager->LoadResource<Quillfern::Bundles::BytesBundleAsset>(
        name, _currentEvent->Config().resource_pack->id, LiveOpsResourceType::ResourcePack);
    if (!bytes) return nullptr;
    // The bytes are turned into a sprite on each call and the result is not kept here, so a caller
    // that needs it repeatedly should hold on to it.
    return LiveOpsUtils::ToSprite(bytes->Bytes, false, LiveOpsResourceManager::SpritePixelsPerUnit);
}

std::vector<int> LiveOpsController::GetFinishedEvents() const {
    if (!CommonProgress) throw LiveOpsException(LiveOpsException::NotInitialized);
    return CommonProgress->GetFinishedEventsIds();
}

std::vector<LiveOpsFinishedEvent> LiveOpsController::GetFinishedEvents(LiveOpsEventState state) const {
    if (!CommonProgress) throw LiveOpsException(LiveOpsException::NotInitialized);
    return CommonProgress->GetFinishedEvents(state);
}

LiveOpsEventState LiveOpsController::GetStartEventState() const {
    // Stricter than the finished-event queries, which need only the common progress. The pointer
    // is tested as well because CommonProgress is a public member and is dereferenced below.
    if (_initialization != ProcessState::Complete || !CommonProgress)
        throw LiveOpsException(LiveOpsException::NotInitialized);
    return CommonProgress->StartEventState();
}

}  // namespace LiveOps

#include "nativesdk/notification_tray.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "nativesdk/internal/json_checks.h"

namespace NativeSdk {
namespace {

std::mutex& TrayMutex() {
    static std::mutex mutex;
    return mutex;
}

// The changes batched trays keep, by file, not yet written (guarded by the tray mutex).
std::map<std::filesystem::path, nlohmann::json>& Unwritten() {
    static std::map<std::filesystem::path, nlohmann::json> trays;
    return trays;
}

nlohmann::json EmptyTray() {
    return {{"channels", nlohmann::json::array()}, {"scheduled", nlohmann::json::array()}};
}

// Removes the entries of `list` whose "id" equals `id`.
template <typename Id>
void RemoveId(nlohmann::json& list, const Id& id) {
    auto& items = list.get_ref<nlohmann::json::array_t&>();
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const nlohmann::json& item) { return FieldOr(item, "id", Id{}) == id; }),
                items.end());
}

// A list of objects whose ids, where given, are of the kind T.
template <typename Id>
bool ListWithIds(const nlohmann::json& tray, const char* name) {
    const auto it = tray.find(name);
    if (it == tray.end() || !it->is_array()) return false;
    return std::all_of(it->begin(), it->end(),
                       [](const nlohmann::json& item) { return FieldKindFits<Id>(item, "id"); });
}

}  // namespace

// A file of another shape, or with entries that are not records of the
// tray, reads as an empty tray.
nlohmann::json NotificationTray::Read() const {
    if (const auto kept = Unwritten().find(_file); kept != Unwritten().end()) return kept->second;
    auto tray = ReadJsonFile(_file);
    if (!tray || !tray->is_object() || !ListWithIds<std::string>(*tray, "channels") ||
        !ListWithIds<std::int32_t>(*tray, "scheduled"))
        return EmptyTray();
    return *tray;
}

void NotificationTray::Write(const nlohmann::json& tray) const {
    if (_writes == Writes::Batched) {
        Unwritten().insert_or_assign(_file, tray);
        return;
    }
    // What batched trays kept is in `tray`, read before the change.
    Unwritten().erase(_file);
    WriteJsonFile(_file, tray);
}

void NotificationTray::Flush() {
    std::lock_guard lock(TrayMutex());
    const auto kept = Unwritten().find(_file);
    if (kept == Unwritten().end()) return;
    WriteJsonFile(_file, kept->second);
    Unwritten().erase(kept);
}

void NotificationTray::RegisterChannel(const nlohmann::json& channel) {
    std::lock_guard lock(TrayMutex());
    auto tray = Read();
    RemoveId(tray["channels"], FieldOr(channel, "id", std::string()));
    tray["channels"].push_back(channel);
    Write(tray);
}

void NotificationTray::Post(const nlohmann::json& notification) {
    std::lock_guard lock(TrayMutex());
    auto tray = Read();
    RemoveId(tray["scheduled"], FieldOr(notification, "id", std::int32_t{0}));
    tray["scheduled"].push_back(notification);
    Write(tray);
}

int NotificationTray::Status(std::int32_t id) const {
    std::lock_guard lock(TrayMutex());
    const auto tray = Read();
    for (const auto& item : tray["scheduled"])
        if (FieldOr(item, "id", std::int32_t{0}) == id) return 1;
    return 0;
}

void NotificationTray::Cancel(std::int32_t id) {
    std::lock_guard lock(TrayMutex());
    auto tray = Read();
    RemoveId(tray["scheduled"], id);
    Write(tray);
}

void NotificationTray::CancelAll() {
    std::lock_guard lock(TrayMutex());
    auto tray = Read();
    tray["scheduled"] = nlohmann::json::array();
    Write(tray);
}

std::vector<nlohmann::json> NotificationTray::Channels() const {
    std::lock_guard lock(TrayMutex());
    const auto tray = Read();
    return {tray["channels"].begin(), tray["channels"].end()};
}

std::vector<nlohmann::json> NotificationTray::Scheduled() const {
    std::lock_guard lock(TrayMutex());
    const auto tray = Read();
    return {tray["scheduled"].begin(), tray["scheduled"].end()};
}

}  // namespace NativeSdk

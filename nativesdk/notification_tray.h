#pragma once
// The stand-in's local notifications as a device keeps them: the app's
// notification channels and the notifications waiting to be shown, in
// "native_notifications.json" in the data folder, so that they outlive the
// app's process. A post with the id of a waiting one replaces it.
//
// Each change rewrites the whole file (made safe on disk), so a tray that
// takes bursts of changes can batch them: its changes are kept in memory
// until Flush writes them at once. Every tray of the same folder in the
// process reads the changes kept so. The stand-in's own tray is batched and
// flushed at the end of each frame and when the stand-in goes: an app that
// ends normally loses nothing, a killed one at most its last frame's changes.

#include <cstdint>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

namespace NativeSdk {

class NotificationTray {
public:
    static constexpr const char* FileName = "native_notifications.json";

    enum class Writes { AtOnce, Batched };

    explicit NotificationTray(std::filesystem::path dataFolder, Writes writes = Writes::AtOnce)
        : _file(std::move(dataFolder) / FileName), _writes(writes) {}

    // A channel by its "id"; a later registration of the same id replaces it.
    void RegisterChannel(const nlohmann::json& channel);
    // A notification by its "id" (a 32-bit integer).
    void Post(const nlohmann::json& notification);
    // 1 while the id waits to be shown, 0 when unknown.
    [[nodiscard]] int Status(std::int32_t id) const;
    void Cancel(std::int32_t id);
    void CancelAll();

    [[nodiscard]] std::vector<nlohmann::json> Channels() const;
    // The waiting notifications in order of posting.
    [[nodiscard]] std::vector<nlohmann::json> Scheduled() const;

    // Writes the changes kept in memory for this tray's file, in one write; nothing when none are.
    void Flush();

private:
    [[nodiscard]] nlohmann::json Read() const;
    void Write(const nlohmann::json& tray) const;

    std::filesystem::path _file;
    Writes _writes;
};

}  // namespace NativeSdk

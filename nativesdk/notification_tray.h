#pragma once
// The stand-in's local notifications as a device keeps them: the app's
// notification channels and the notifications waiting to be shown, in
// "native_notifications.json" in the data folder, so that they outlive the
// app's process. A post with the id of a waiting one replaces it.

#include <cstdint>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

namespace NativeSdk {

class NotificationTray {
public:
    static constexpr const char* FileName = "native_notifications.json";

    explicit NotificationTray(std::filesystem::path dataFolder) : _file(std::move(dataFolder) / FileName) {}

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

private:
    [[nodiscard]] nlohmann::json Read() const;
    void Write(const nlohmann::json& tray) const;

    std::filesystem::path _file;
};

}  // namespace NativeSdk

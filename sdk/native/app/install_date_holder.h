#pragma once
// The install date: read from the wrapper store ("install_date", one slot);
// on the first run taken from the utilities module's "GetInstallDate"
// (milliseconds since 1970 UTC; -1 = unknown, then the creation time of the
// persistent data folder in local time) and saved.

#include <filesystem>

#include "engine/core/date_time.h"

namespace Quillfern::Native {

class InstallDateHolder {
public:
    static constexpr const char* SaveKey = "install_date";

    // `persistentFolder`: the folder whose creation time stands in for an
    // unknown date (the app's persistent data folder when empty).
    explicit InstallDateHolder(std::filesystem::path persistentFolder = {});

    [[nodiscard]] Engine::DateTime Value() const { return _value; }
    // Changes the copy in memory only.
    void SetValue(Engine::DateTime value) { _value = value; }

    // The creation (birth) time of a folder, or its modification time where
    // the file system keeps no birth time; in local time.
    static Engine::DateTime FolderCreationTime(const std::filesystem::path& folder);

private:
    Engine::DateTime _value;
};

}  // namespace Quillfern::Native

#include "sdk/native/app/install_date_holder.h"

#include <stdexcept>

#include "engine/platform/app_paths.h"
#include "engine/platform/file_system.h"
#include "sdk/native/bridge/android_invoker.h"
#include "sdk/native/storage/wrapper_save_helper.h"

namespace Quillfern::Native {

Engine::DateTime InstallDateHolder::FolderCreationTime(const std::filesystem::path& folder) {
    auto created = Engine::FileSystem::CreationTimeUtc(folder.string());
    return (created ? *created : Engine::DateTime::UtcNow()).ToLocalTime();
}

InstallDateHolder::InstallDateHolder(std::filesystem::path persistentFolder) {
    WrapperSaveHelper store(0);
    Engine::DateTime saved;
    if (store.TryToRead(SaveKey, saved)) {
        _value = saved;
        return;
    }
    const auto ms = AndroidInvoker::CallStatic<std::int64_t>(AndroidModule::QuillUtils, "GetInstallDate", "[qapp]");
    std::optional<Engine::DateTime> fromModule;
    if (ms != -1) {
        try {
            fromModule = Engine::DateTime::FromUnixMilliseconds(ms);
        } catch (const std::out_of_range&) {
            // An answer outside the calendar counts as no date.
        }
    }
    if (fromModule) {
        _value = *fromModule;
    } else {
        if (persistentFolder.empty()) persistentFolder = Engine::AppPaths::PersistentDataPath();
        _value = FolderCreationTime(persistentFolder);
    }
    store.Save(SaveKey, _value);
}

}  // namespace Quillfern::Native

#pragma once
// ResourcesLoader: the packaged assets (sprites, settings, texts... by name
// without extension, see Engine::Assets::Resources) for the whole app. The
// root makes it on an object of its own that survives scene loads. A missing
// or damaged asset answers as none; callers check.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/behaviour.h"
#include "sdk/core/lifetime.h"

namespace Harrowdeck::Utils {

class ResourcesLoader final : public Engine::Behaviour {
public:
    // The folder of the packaged configuration files.
    static constexpr const char* ConfigsFolderName = "Configs/";

    // The folder the names are read from; background loads complete in the
    // frames of the current world. Call once, before any load.
    void SetDataFolder(const std::filesystem::path& folder);

    // The asset at `path` at once; none when missing.
    template <typename T>
    std::shared_ptr<T> LoadAsset(const std::string& path) {
        std::string error;
        return _resources ? _resources->Load<T>(path, error) : nullptr;
    }
    // Loads in the background; `onComplete` gets the asset (none when
    // missing) in a later frame, unless the loader is gone by then.
    template <typename T>
    void LoadAssetAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> onComplete) {
        if (!_resources) {
            if (onComplete) onComplete(nullptr);
            return;
        }
        _resources->LoadAsync<T>(
            path, _lifetime.Guard([done = std::move(onComplete)](std::shared_ptr<T> asset, const std::string&) {
                if (done) done(std::move(asset));
            }));
    }
    // Every asset of T in the folder `path`, at once, in name order; passed
    // to `onComplete` when there is one.
    template <typename T>
    void LoadAssets(const std::string& path, const std::function<void(std::vector<std::shared_ptr<T>>)>& onComplete) {
        std::vector<std::shared_ptr<T>> assets;
        for (const auto& name : NamesIn(path))
            if (auto asset = LoadAsset<T>(name)) assets.push_back(std::move(asset));
        if (onComplete) onComplete(std::move(assets));
    }
    // Frees the assets that nothing outside the loader holds.
    void UnloadUnusedAssets() {
        if (_resources) _resources->UnloadUnused();
    }

    [[nodiscard]] Engine::Assets::Resources* Store() const { return _resources.get(); }

protected:
    void OnDestroy() override { _lifetime.Renew(); }

private:
    // The names (path + file name without extension) of the files in the
    // folder `path`, each once, sorted.
    [[nodiscard]] std::vector<std::string> NamesIn(const std::string& path) const;

    std::filesystem::path _folder;
    std::unique_ptr<Engine::Assets::Resources> _resources;
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Harrowdeck::Utils

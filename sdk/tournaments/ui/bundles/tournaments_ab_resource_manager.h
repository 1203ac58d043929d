#pragma once
// TournamentsAbResourceManager: turns a downloaded tournament bundle (bytes
// in memory) into a loaded bundle and its root settings asset, and loads
// assets out of the loaded bundle afterwards. At most one bundle is loaded;
// loads run one at a time on the shared routine host, a load asked for
// during another waits for it to end and then unloads its bundle first.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace Engine {
class Sprite;
}

namespace Quillfern::QFCS {
class AssetBundle;
}

namespace Quillfern::Tournaments {

class TournamentsBundleData;

class TournamentsAbResourceManager : public std::enable_shared_from_this<TournamentsAbResourceManager> {
public:
    using Loaded = std::function<void(std::shared_ptr<TournamentsBundleData>)>;

    [[nodiscard]] static std::shared_ptr<TournamentsAbResourceManager> Create();

    // Loads the bundle from `bytes` and its root asset "TournamentsBundleData".
    // Failures (bytes that are no bundle, a missing or unreadable root asset,
    // no routine host) send "tournaments_content_error" for `tournamentName`
    // and run `onFailure`. A cancelled load runs neither callback.
    void LoadBundleData(const std::string& tournamentName, std::vector<std::uint8_t> bytes, Loaded onSuccess,
                        std::function<void()> onFailure);

    // Synchronous loads from the loaded bundle; none without a bundle or
    // without the asset.
    [[nodiscard]] std::optional<std::string> LoadText(const std::string& name) const;
    // A PNG asset as a sprite of the whole picture.
    [[nodiscard]] std::shared_ptr<Engine::Sprite> LoadSprite(const std::string& name) const;
    // A screen-template asset made into an inactive object on the template
    // shelf (the caller owns it), for the current screen's device kind and
    // orientation, or for a given device kind.
    [[nodiscard]] std::shared_ptr<Engine::GameObject> LoadTemplate(const std::string& name) const;
    [[nodiscard]] std::shared_ptr<Engine::GameObject> LoadTemplate(const std::string& name, bool tablet,
                                                                   bool landscape) const;
    // The component T on the root of the template `name`.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> LoadResource(const std::string& name) const {
        static_assert(std::is_base_of_v<Engine::Component, T>);
        const auto made = LoadTemplate(name);
        return made ? made->GetComponent<T>() : nullptr;
    }

    // Loads `bytes` as the bundle at once (replacing a loaded one) and reads
    // its root asset; none when either fails. For tools and fuzzing: the
    // game goes through LoadBundleData.
    [[nodiscard]] std::shared_ptr<TournamentsBundleData> LoadBundleNow(std::vector<std::uint8_t> bytes);

    // Unloads the loaded bundle and forgets it; what was taken from it stays.
    void UnloadBundle();
    // UnloadBundle, then marks a load in flight as cancelled.
    void UnloadData();
    void Cancel() { _isCanceled = true; }

    [[nodiscard]] bool IsLoading() const { return _isLoading; }
    [[nodiscard]] bool IsCanceled() const { return _isCanceled; }
    [[nodiscard]] bool HasBundle() const { return _bundleData != nullptr; }

private:
    TournamentsAbResourceManager() = default;
    void StartLoad(const std::string& tournamentName, std::vector<std::uint8_t> bytes, Loaded onSuccess,
                   std::function<void()> onFailure);
    static Engine::Routine WaitAndLoad(std::weak_ptr<TournamentsAbResourceManager> weak, std::string tournamentName,
                                       std::vector<std::uint8_t> bytes, Loaded onSuccess,
                                       std::function<void()> onFailure);
    static Engine::Routine LoadResourcesAsync(std::weak_ptr<TournamentsAbResourceManager> weak,
                                              std::vector<std::uint8_t> bytes, Loaded onSuccess,
                                              std::function<void()> onFailure);
    // The root asset read from the loaded bundle; none when it is missing or
    // not a bundle settings asset.
    [[nodiscard]] std::shared_ptr<TournamentsBundleData> ReadBundleData() const;
    void EndLoad() { _isLoading = false, _isCanceled = false; }

    bool _isLoading = false;
    bool _isCanceled = false;
    std::shared_ptr<QFCS::AssetBundle> _bundleData;
};

}  // namespace Quillfern::Tournaments

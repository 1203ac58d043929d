#pragma once
// Resources: named assets from the data folder, loaded once and shared.
//
//   Resources res(dataFolder);
//   std::string error;
//   auto sprite = res.Load<Sprite>("Backgrounds/felt", error);   // felt.png
//   res.LoadAsync<JsonAsset>("Configs/winrate_klondike", [](auto asset, const std::string& error) { ... });
//   res.Release<Sprite>("Backgrounds/felt");
//
// Kinds and files (the name has no extension):
//   Sprite       <name>.png, with <name>.sprite.json for "pixelsPerUnit" and
//                "border" [left, bottom, right, top] when present;
//   SpriteAtlas  <name>.png with its frame list <name>.json;
//   FontFace     <name>.ttf or <name>.otf;
//   AudioClip    <name>.wav;
//   JsonAsset    <name>.json (settings assets);
//   TextAsset    <name>.txt or <name>.bytes.
// A LoadAsync of an asset the store holds reads nothing: the held one is
// delivered. Every Load or completed LoadAsync of a name counts one reference; Release
// drops one, and at zero the store forgets the asset (holders keep theirs).
// Background loads read and decode on the shared worker pool (font faces on
// the main thread, see LoadsOnWorkers); completions are delivered on the main
// thread by DeliverCompleted, which AttachFrames runs in each frame's input
// phase (so never inside the LoadAsync call).
// A missing or damaged file gives a null asset and an error naming the file.

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {
class FontFace;
class World;
}  // namespace Engine

namespace Engine::Assets {

struct JsonAsset {
    std::string name;
    nlohmann::json value;
};

struct TextAsset {
    std::string name;
    std::string text;
};

// How one kind of asset is read; specialised in resources.cpp for the kinds
// above.
template <typename T>
struct AssetLoader {
    static std::shared_ptr<T> Load(const std::string& basePath, const std::string& name, std::string& error);
};

// Kinds whose loading may run on worker threads. Font faces share one
// FreeType library that is not safe across threads, so they load on the main
// thread (still completing in a later frame).
template <typename T>
inline constexpr bool LoadsOnWorkers = true;
template <>
inline constexpr bool LoadsOnWorkers<FontFace> = false;

class Resources {
public:
    explicit Resources(std::string dataFolder);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    // Waits for background loads still running; their completions are dropped.
    ~Resources();

    template <typename T>
    std::shared_ptr<T> Load(const std::string& name, std::string& error);

    template <typename T>
    using Completion = std::function<void(std::shared_ptr<T>, const std::string& error)>;
    template <typename T>
    void LoadAsync(const std::string& name, Completion<T> done);

    // Drops one reference; true when the asset was unloaded.
    template <typename T>
    bool Release(const std::string& name) {
        return ReleaseKey({typeid(T), name});
    }
    [[nodiscard]] int RefCount(const std::type_index& type, const std::string& name) const;
    // Forgets every asset that no holder outside the store keeps, whatever
    // its reference count; returns how many went.
    std::size_t UnloadUnused();
    [[nodiscard]] std::size_t LoadedCount() const { return _cache.size(); }
    // The folder the names are read from.
    [[nodiscard]] const std::string& Folder() const { return _folder; }

    // Runs the completions of finished background loads (main thread).
    void DeliverCompleted();
    // Blocks until no background load is running (tests use it to make
    // the next delivery deterministic).
    void WaitIdle();
    // Calls DeliverCompleted in every input phase of `world` while this store
    // lives.
    void AttachFrames(World& world);

private:
    using Key = std::pair<std::type_index, std::string>;
    struct Entry {
        std::shared_ptr<void> asset;
        int refs = 0;
    };
    std::shared_ptr<void> Cached(const Key& key);
    void Store(const Key& key, std::shared_ptr<void> asset);
    bool ReleaseKey(const Key& key);
    void RunInBackground(std::function<std::function<void()>()> job);
    // Queues `step` for the next DeliverCompleted.
    void RunOnMainThread(std::function<void()> step);

    std::string _folder;
    std::map<Key, Entry> _cache;
    struct Shared {
        std::mutex mutex;
        std::condition_variable idle;
        int running = 0;
        std::vector<std::function<void()>> completed;
        bool alive = true;
    };
    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
    std::shared_ptr<bool> _attached;
};

template <typename T>
std::shared_ptr<T> Resources::Load(const std::string& name, std::string& error) {
    const Key key{typeid(T), name};
    if (auto hit = Cached(key)) return std::static_pointer_cast<T>(hit);
    auto asset = AssetLoader<T>::Load(_folder + "/" + name, name, error);
    if (asset) Store(key, asset);
    return asset;
}

template <typename T>
void Resources::LoadAsync(const std::string& name, Completion<T> done) {
    if (_cache.contains({typeid(T), name})) {
        // Loaded already: the held copy is handed over at the next delivery, not read and decoded
        // a second time beside it (unless it was unloaded meanwhile).
        RunOnMainThread([this, name, done = std::move(done)]() mutable {
            if (auto hit = Cached({typeid(T), name})) {
                if (done) done(std::static_pointer_cast<T>(hit), std::string());
            } else {
                LoadAsync<T>(name, std::move(done));
            }
        });
        return;
    }
    const std::string base = _folder + "/" + name;
    auto job = [this, base, name, done = std::move(done)]() -> std::function<void()> {
        std::string error;
        std::shared_ptr<T> asset = AssetLoader<T>::Load(base, name, error);
        return [this, name, done, asset, error] {
            std::shared_ptr<T> result = asset;
            const Key key{typeid(T), name};
            if (auto hit = Cached(key)) {
                result = std::static_pointer_cast<T>(hit);  // loaded meanwhile: one shared copy
            } else if (result) {
                Store(key, result);
            }
            if (done) done(result, error);
        };
    };
    if constexpr (LoadsOnWorkers<T>) {
        RunInBackground(std::move(job));
    } else {
        RunOnMainThread([job = std::move(job)] { job()(); });
    }
}

}  // namespace Engine::Assets

/*
 * Reads named assets from disk with one loader per kind and keeps them in a map that counts
 * references. A background job runs on the thread pool and returns a completion, which waits in a
 * queue under a mutex until DeliverCompleted runs it. The map has no lock, so it belongs to the
 * main thread: workers touch only the Shared block, which each job co-owns, and the completions
 * they return do the storing.
 */
#include "engine/assets/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/audio_clip.h"
#include "engine/core/frame_wake.h"
#include "engine/core/thread_pool.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "engine/text/font_face.h"

namespace Engine::Assets {
namespace {

// False only when the file cannot be opened. An empty file gives true and an empty text, which the
// JSON loaders then refuse as invalid.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

bool Exists(const std::string& path) {
    // The error_code overload reports a failed lookup as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

template <>
std::shared_ptr<Sprite> AssetLoader<Sprite>::Load(const std::string& base, const std::string& name,
                                                  std::string& error) {
    auto texture = Texture::LoadPng(base + ".png", error);
    if (!texture) return nullptr;
    texture->SetName(name);
    // These defaults stand when there is no .sprite.json. A "pixelsPerUnit" that is not a number
    // is passed over and leaves 100, while a "border" that is not a list of four refuses the
    // sprite.
    float ppu = 100;
    SpriteBorder border;
    std::string meta;
    if (ReadFile(base + ".sprite.json", meta)) {
        auto j = nlohmann::json::parse(meta, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            error = base + ".sprite.json: not a JSON object";
            return nullptr;
        }
        if (j.contains("pixelsPerUnit") && j["pixelsPerUnit"].is_number()) ppu = j["pixelsPerUnit"].get<float>();
        if (j.contains("border")) {
            const auto& b = j["border"];
            if (!b.is_array() || b.size() != 4) {
                error = base + ".sprite.json: \"border\" must be [left, bottom, right, top]";
                return nullptr;
            }
            border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
        }
    }
    // The sprite covers the whole texture with its pivot in the middle: an 8x4 picture gets the
    // rect {0, 0, 8, 4}. Values that Sprite::Create rejects by throwing become an ordinary load
    // error here.
    try {
        return Sprite::Create(texture,
                              {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                              {0.5f, 0.5f}, ppu, border, name);
    } catch (const std::invalid_argument& e) {
        error = base + ".sprite.json: " + e.what();
        return nullptr;
    }
}

template <>
std::shared_ptr<SpriteAtlas> AssetLoader<SpriteAtlas>::Load(const std::string& base, const std::string&,
                                                            std::string& error) {
    return SpriteAtlas::Load(base + ".png", base + ".json", error);
}

template <>
std::shared_ptr<FontFace> AssetLoader<FontFace>::Load(const std::string& base, const std::string&, std::string& error) {
    // With both files present the .ttf wins. With neither, the path falls to .otf, so that is the
    // name the error carries.
    const std::string path = Exists(base + ".ttf") ? base + ".ttf" : base + ".otf";
    return FontFace::Load(path, error);
}

template <>
std::shared_ptr<AudioClip> AssetLoader<AudioClip>::Load(const std::string& base, const std::string&,
                                                        std::string& error) {
    return AudioClip::LoadWav(base + ".wav", error);
}

template <>
std::shared_ptr<JsonAsset> AssetLoader<JsonAsset>::Load(const std::string& base, const std::string& name,
                                                        std::string& error) {
    std::string text;
    if (!ReadFile(base + ".json", text)) {
        error = base + ".json: cannot be read";
        return nullptr;
    }
    auto value = nlohmann::json::parse(text, nullptr, false);
    // Any valid JSON value is accepted, a list or a number too; only the sprite settings must be
    // an object.
    if (value.is_discarded()) {
        error = base + ".json: not valid JSON";
        return nullptr;
    }
    return std::make_shared<JsonAsset>(JsonAsset{name, std::move(value)});
}

template <>
std::shared_ptr<TextAsset> AssetLoader<TextAsset>::Load(const std::string& base, const std::string& name,
                                                        std::string& error) {
    std::string text;
    // The .bytes file is tried only when the .txt cannot be opened; if both fail, the error names
    // the .txt.
    if (!ReadFile(base + ".txt", text) && !ReadFile(base + ".bytes", text)) {
        error = base + ".txt: cannot be read";
        return nullptr;
    }
    return std::make_shared<TextAsset>(TextAsset{name, std::move(text)});
}

Resources::Resources(std::string dataFolder) : _folder(std::move(dataFolder)) {}

Resources::~Resources() {
    // Must come first: running jobs hold a pointer to this store. Clearing the queue afterwards
    // drops the completions that were never delivered, so no callback runs from here.
    WaitIdle();
    std::lock_guard lock(_shared->mutex);
    _shared->alive = false;
    _shared->completed.clear();
}

// A hit counts as a new reference, so call it only when handing the asset out; RefCount searches
// the map itself for that reason.
std::shared_ptr<void> Resources::Cached(const Key& key) {
    auto it = _cache.find(key);
    if (it == _cache.end()) return nullptr;
    ++it->second.refs;
    return it->second.asset;
}

void Resources::Store(const Key& key, std::shared_ptr<void> asset) {
    Entry& e = _cache[key];
    e.asset = std::move(asset);
    // Sets the count rather than adding to it, so callers store only after Cached has missed.
    e.refs = 1;
}

bool Resources::ReleaseKey(const Key& key) {
    auto it = _cache.find(key);
    if (it == _cache.end()) return false;
    // With two references the first release leaves 1 and returns false; the second reaches 0 and
    // forgets the asset. An unknown name also gives false.
    if (--it->second.refs > 0) return false;
    _cache.erase(it);
    return true;
}

std::size_t Resources::UnloadUnused() {
    std::size_t unloaded = 0;
    for (auto it = _cache.begin(); it != _cache.end();) {
        // One owner means the map's own pointer is the last. An entry with refs at 3 but no
        // outside holder still goes.
        if (it->second.asset.use_count() == 1) {
            it = _cache.erase(it);
            ++unloaded;
        } else {
            ++it;
        }
    }
    return unloaded;
}

int Resources::RefCount(const std::type_index& type, const std::string& name) const {
    auto it = _cache.find({type, name});
    return it == _cache.end() ? 0 : it->second.refs;
}

void Resources::RunInBackground(std::function<std::function<void()>()> job) {
    auto shared = _shared;
    {
        std::lock_guard lock(shared->mutex);
        ++shared->running;
    }
    ThreadPool::Shared().Enqueue([shared, job = std::move(job)] {
        std::function<void()> completion;
        try {
            completion = job();
        } catch (...) {
            completion = nullptr;
        }
        {
            std::lock_guard lock(shared->mutex);
            if (shared->alive && completion) shared->completed.push_back(std::move(completion));
            --shared->running;
            shared->idle.notify_all();
        }
        // A resting frame loop runs the frame that delivers it.
        FrameWake::Wake();
    });
}

void Resources::RunOnMainThread(std::function<void()> step) {
    {
        std::lock_guard lock(_shared->mutex);
        _shared->completed.push_back(std::move(step));
    }
    FrameWake::Wake();
}

void Resources::DeliverCompleted() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(_shared->mutex);
        // Swapped out so the steps run without the lock: a callback may call LoadAsync, which
        // takes the same mutex. Whatever it queues waits for the next delivery.
        ready.swap(_shared->completed);
    }
    for (auto& f : ready) f();
}

void Resources::WaitIdle() {
    std::unique_lock lock(_shared->mutex);
    // Counts pool jobs only. Their completions, and steps from RunOnMainThread, may still be
    // queued when this returns.
    _shared->idle.wait(lock, [this] { return _shared->running == 0; });
}

void Resources::AttachFrames(World& world) {
    _attached = std::make_shared<bool>(true);
    // The handler stays in the world after this store is gone; the expired weak pointer then stops
    // it from using `this`. Attaching again replaces the token, which silences the earlier
    // handler.
    std::weak_ptr<bool> alive = _attached;
    world.OnInput.Add([this, alive] {
        if (alive.lock()) DeliverCompleted();
    });
}

}  // namespace Engine::Assets

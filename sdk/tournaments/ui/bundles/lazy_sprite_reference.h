#pragma once
// A lazily loaded sprite reference: names a packaged sprite without holding
// it. Loading asks its source, whose picture may arrive in a later frame;
// every load that arrives counts one hold on the source, which Unload gives
// back.

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Engine {
class Sprite;
}
namespace Engine::Assets {
class Resources;
}

namespace Quillfern::Tournaments {

using LazySprite = std::shared_ptr<const Engine::Sprite>;

class ILazySpriteSource {
public:
    virtual ~ILazySpriteSource() = default;
    // `done` runs once, on the main thread, with the sprite or null when it
    // cannot be loaded; a sprite handed over is held until UnloadSprite.
    virtual void LoadSprite(const std::string& name, std::function<void(LazySprite)> done) = 0;
    virtual void UnloadSprite(const std::string& name) = 0;
};

// The packaged sprites of the app's data folder (loaded in the background,
// delivered in a frame's input phase).
class ResourcesSpriteSource final : public ILazySpriteSource {
public:
    explicit ResourcesSpriteSource(Engine::Assets::Resources& resources) : _resources(resources) {}
    void LoadSprite(const std::string& name, std::function<void(LazySprite)> done) override;
    void UnloadSprite(const std::string& name) override;

private:
    Engine::Assets::Resources& _resources;
};

struct LazySpriteReference {
    std::string Name;
    std::shared_ptr<ILazySpriteSource> Source;

    [[nodiscard]] bool IsSet() const { return Source != nullptr && !Name.empty(); }
};

}  // namespace Quillfern::Tournaments

#pragma once
// A lazy sprite source for tests: answers each load when the test says so,
// with a fresh sprite, and counts the sprites handed over and not given back.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "sdk/tournaments/ui/bundles/lazy_sprite_reference.h"

namespace Quillfern::Tournaments::Testing {

class QueuedSpriteSource final : public ILazySpriteSource {
public:
    void LoadSprite(const std::string& name, std::function<void(LazySprite)> done) override {
        pending.emplace_back(name, std::move(done));
    }
    void UnloadSprite(const std::string& name) override { --held[name]; }

    // Answers the oldest load; `fails` answers it with nothing.
    LazySprite Deliver(bool fails = false) {
        auto [name, done] = std::move(pending.front());
        pending.erase(pending.begin());
        LazySprite sprite;
        if (!fails) {
            auto texture = Engine::Texture::Create(2, 2);
            sprite = Engine::Sprite::FromTexture(texture, 100, name);
            ++held[name];
        }
        done(sprite);
        return sprite;
    }
    int Held() const {
        int n = 0;
        for (const auto& [name, count] : held) n += count;
        return n;
    }

    // Unanswered loads; their answers may hold this source, so clear them at the end.
    std::vector<std::pair<std::string, std::function<void(LazySprite)>>> pending;
    std::map<std::string, int> held;
};

}  // namespace Quillfern::Tournaments::Testing

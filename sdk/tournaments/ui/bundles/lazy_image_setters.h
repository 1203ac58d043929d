#pragma once
// Images filled from lazily loaded sprites while their screen is shown.
//
// - LazyImageSetterController: `Show` fills each image with its sprite,
//   `Hide` empties them and gives the sprites back.
// - LazyImageSetterControllerStated: the same with two sprites per image,
//   the enabled or the disabled one chosen at `Show`.
// - LazySpriteSetter: one image, filled when the component starts and given
//   back when it is destroyed.
//
// A sprite may arrive frames after it is asked for: the image is set only
// when it arrives, and a sprite that arrives after a later Show, a Hide or
// the component's end is dropped and given back at once. Until its sprite
// arrives after a Hide an image shows nothing. Images are named by their
// part below the component ("." for its own object).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "sdk/tournaments/ui/bundles/lazy_sprite_reference.h"

namespace Engine::UI {
class Image;
}

namespace Quillfern::Tournaments {

// One image and the sprite it shows: a request supersedes any earlier one.
class LazyImageSlot {
public:
    void Request(const LazySpriteReference& sprite, const std::shared_ptr<Engine::UI::Image>& image);
    // Empties the image (when given) and gives back the sprite shown.
    void Clear(Engine::UI::Image* image);
    [[nodiscard]] bool HoldsSprite() const { return _state->held.IsSet(); }

private:
    struct State {
        int request = 0;
        LazySpriteReference held;
    };
    static void GiveBack(State& state);

    std::shared_ptr<State> _state = std::make_shared<State>();
};

struct LazyImageSpriteSetter {
    LazySpriteReference _sprite;
    std::string _image;
};

struct LazyImageSpriteAvatarsDependent {
    LazySpriteReference _spriteEnabled;
    LazySpriteReference _spriteDisabled;
    std::string _image;
};

class LazyImageSetterController : public Engine::Behaviour {
public:
    LazyImageSetterController() = default;
    LazyImageSetterController(const LazyImageSetterController& other)
        : Behaviour(other), _lazyImages(other._lazyImages) {}
    LazyImageSetterController& operator=(const LazyImageSetterController&) = delete;

    void Show();
    void Hide();

    std::vector<LazyImageSpriteSetter> _lazyImages;

protected:
    void OnDestroy() override;

private:
    std::vector<LazyImageSlot> _slots;
};

class LazyImageSetterControllerStated : public Engine::Behaviour {
public:
    LazyImageSetterControllerStated() = default;
    LazyImageSetterControllerStated(const LazyImageSetterControllerStated& other)
        : Behaviour(other), _lazyImages(other._lazyImages) {}
    LazyImageSetterControllerStated& operator=(const LazyImageSetterControllerStated&) = delete;

    void Show(bool enabled);
    void Hide();

    std::vector<LazyImageSpriteAvatarsDependent> _lazyImages;

protected:
    void OnDestroy() override;

private:
    std::vector<LazyImageSlot> _slots;
};

class LazySpriteSetter : public Engine::Behaviour {
public:
    LazySpriteSetter() = default;
    LazySpriteSetter(const LazySpriteSetter& other) : Behaviour(other), _sprite(other._sprite), _image(other._image) {}
    LazySpriteSetter& operator=(const LazySpriteSetter&) = delete;

    LazySpriteReference _sprite;
    std::string _image = ".";

protected:
    void Start() override;
    void OnDestroy() override;

private:
    LazyImageSlot _slot;
};

}  // namespace Quillfern::Tournaments

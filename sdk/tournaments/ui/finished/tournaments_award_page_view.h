#pragma once
// The page of one award in the award popups: the award's image, a loading
// indicator while its art loads, and decoration ("stars") shown once it
// has. The medal variant shows or hides the image itself.
//
// Parts: "Award" (an image), "Loader" and "Stars" (objects); each optional.

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Image;
}

namespace Quillfern::Tournaments {

class TournamentsAwardPageBaseView : public Engine::Behaviour {
public:
    TournamentsAwardPageBaseView() = default;
    TournamentsAwardPageBaseView(const TournamentsAwardPageBaseView& other) : Engine::Behaviour(other) {}
    TournamentsAwardPageBaseView& operator=(const TournamentsAwardPageBaseView&) = delete;

    [[nodiscard]] virtual bool WasDestroyed() const { return _wasDestroyed; }
    [[nodiscard]] virtual bool IsAvatar() const = 0;

    // The sprite last put on the image.
    [[nodiscard]] const std::shared_ptr<Engine::Sprite>& ImageSprite() const { return _sprite; }
    // Puts the sprite on the image, then OnAvatarSet.
    void SetImageSprite(std::shared_ptr<Engine::Sprite> sprite);
    // On: the loader shows; off: the stars show. Then SetAwardState(!on).
    void SetLoaderState(bool on);

    std::uint32_t AwardId = 0;

protected:
    virtual void OnAvatarSet(const std::shared_ptr<Engine::Sprite>& /*sprite*/) {}
    virtual void SetAwardState(bool /*enabled*/) {}
    // The parts, found on first use (a page may be filled before it wakes).
    void Bind();
    void OnDestroy() override { _wasDestroyed = true; }

    Engine::UI::Image* _award = nullptr;
    Engine::GameObject* _loader = nullptr;
    Engine::GameObject* _starsContainer = nullptr;

private:
    std::shared_ptr<Engine::Sprite> _sprite;
    bool _bound = false;
    bool _wasDestroyed = false;
};

class TournamentsAwardPageMedalView final : public TournamentsAwardPageBaseView {
public:
    [[nodiscard]] bool IsAvatar() const override { return false; }

protected:
    void SetAwardState(bool enabled) override;
};

// Parts besides the base's: "AvatarContent" (shown with the art) and
// "Frame" (hidden while there is no sprite; a lazy image setter on it shows
// its images only while there is one).
class TournamentsAwardPageAvatarView final : public TournamentsAwardPageBaseView {
public:
    [[nodiscard]] bool IsAvatar() const override { return true; }

protected:
    void OnAvatarSet(const std::shared_ptr<Engine::Sprite>& sprite) override;
    void SetAwardState(bool enabled) override;
};

}  // namespace Quillfern::Tournaments

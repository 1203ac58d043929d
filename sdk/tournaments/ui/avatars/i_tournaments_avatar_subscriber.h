#pragma once
// ITournamentsAvatarSubscriber: a view that asks for avatar pictures. Late
// load results for a destroyed view are dropped; the object is also the key
// under which the loaded-avatars cache counts who holds a picture.

#include <memory>

namespace Quillfern::Tournaments {

class ITournamentsAvatarSubscriber {
public:
    ITournamentsAvatarSubscriber() = default;
    // A copy is another subscriber with a lifetime of its own.
    ITournamentsAvatarSubscriber(const ITournamentsAvatarSubscriber& /*other*/) {}
    ITournamentsAvatarSubscriber& operator=(const ITournamentsAvatarSubscriber& /*other*/) { return *this; }
    virtual ~ITournamentsAvatarSubscriber() = default;

    [[nodiscard]] virtual bool WasDestroyed() const = 0;
    // Expires when the subscriber object itself is gone, so that a result
    // arriving after that never touches it.
    [[nodiscard]] std::weak_ptr<const int> Lifetime() const { return _lifetime; }

private:
    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
};

}  // namespace Quillfern::Tournaments

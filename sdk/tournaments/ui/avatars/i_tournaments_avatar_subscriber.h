#pragma once
// ITournamentsAvatarSubscriber: a view that asks for avatar pictures. Late
// load results for a destroyed view are dropped; the object is also the key
// under which the loaded-avatars cache counts who holds a picture.

namespace Quillfern::Tournaments {

class ITournamentsAvatarSubscriber {
public:
    virtual ~ITournamentsAvatarSubscriber() = default;
    [[nodiscard]] virtual bool WasDestroyed() const = 0;
};

}  // namespace Quillfern::Tournaments

#pragma once
// ITournamentsBannerHost: what the tournaments banner needs of the module
// and the host around it: the module's switch, the current tournament and
// its events, the banner-active flag, the event controller's resource drop,
// the UI controller's banner template, tap and focus, the server clock, the
// countdown text, the click sound and the settings' score-line key. The
// banner is bound to one before it is initialised.

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/core/event.h"

namespace Engine {
class GameObject;
}

namespace Quillfern::Tournaments {

class TournamentEvent;

class ITournamentsBannerHost {
public:
    virtual ~ITournamentsBannerHost() = default;

    [[nodiscard]] virtual bool IsEnabled() const = 0;
    [[nodiscard]] virtual std::shared_ptr<TournamentEvent> CurrentTournament() const = 0;
    [[nodiscard]] virtual Core::Event<>& TournamentUpdated() = 0;
    [[nodiscard]] virtual Core::Event<>& UserChanged() = 0;
    virtual void IsBannerActive(bool isActive) = 0;
    // Drops the tournament's loaded bundle data.
    virtual void UnloadResources() = 0;

    // The banner view's template; null when the UI cannot show one.
    [[nodiscard]] virtual std::shared_ptr<Engine::GameObject> GetBannerTemplate() const = 0;
    virtual void OnBannerClicked() = 0;
    virtual void OnBannerFocusChanged(bool focus) = 0;

    // The service's clock, Unix seconds.
    [[nodiscard]] virtual std::int64_t ServerTimeStamp() const = 0;
    [[nodiscard]] virtual std::string FormatTime(std::int64_t seconds) const = 0;
    // Null-safe: a host without a sounds adapter does nothing.
    virtual void SoundClick() = 0;
    [[nodiscard]] virtual std::string BannerDescKey() const = 0;
};

}  // namespace Quillfern::Tournaments

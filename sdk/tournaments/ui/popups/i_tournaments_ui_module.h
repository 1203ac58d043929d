#pragma once
// ITournamentsUiModule: what the UI controller and the popup handlers need
// of the tournaments module around them: the current tournament, the event
// controller's end-of-tournament steps, the back end's answers for the
// loading screen, the server clock, the installed bundle and the avatars.
// TournamentsUiModule is the implementation over the module's controllers.

#include <cstdint>
#include <memory>

#include "sdk/core/event.h"
#include "sdk/tournaments/backend/headers_info.h"
#include "sdk/tournaments/wire/wire_records.h"

namespace Engine {
class Sprite;
}

namespace Quillfern::Tournaments {

class TournamentEvent;
class TournamentsBundleData;

class ITournamentsUiModule {
public:
    virtual ~ITournamentsUiModule() = default;

    [[nodiscard]] virtual std::shared_ptr<TournamentEvent> CurrentTournament() const = 0;

    // The event controller.
    virtual void FinishEventAndClearFinishData() = 0;
    virtual void OnEventEndedPopUpShown() = 0;
    virtual void OnAwardPopUpClosed(const std::shared_ptr<TournamentEvent>& tournament) = 0;
    virtual void OnNextTimePopUpClosed(const std::shared_ptr<TournamentEvent>& tournament) = 0;
    virtual void SubscribeBackend(bool subscribe) = 0;
    virtual void OnResponseUpdated(const TournamentsResponseData& response) = 0;

    // The back end.
    virtual Core::Event<const TournamentsResponseData&>& BackendResponseUpdated() = 0;
    virtual Core::Event<>& BackendSingleUpdateFailed() = 0;
    virtual void TrySendRequestToServer(RequestReason reason) = 0;

    [[nodiscard]] virtual std::int64_t ServerTimeStamp() const = 0;
    [[nodiscard]] virtual std::shared_ptr<TournamentsBundleData> CurrentBundleData() const = 0;
    // The installed bundle's promo sprite for the direction; none without one.
    [[nodiscard]] virtual std::shared_ptr<Engine::Sprite> LoadPromoWidgetSprite(bool isArabic) const = 0;

    // The host's avatars: offered when its avatars and special avatars are
    // both enabled.
    [[nodiscard]] virtual bool HasAvatars() const = 0;
    virtual void SetAvatar(std::uint32_t avatarId) = 0;
};

}  // namespace Quillfern::Tournaments

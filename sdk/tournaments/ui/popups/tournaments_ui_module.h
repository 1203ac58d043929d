/*
 * Declares the adapter through which the tournament windows reach the event, back-end, clock,
 * bundle and avatar code. It holds no state beyond its links to them, so two calls may answer
 * differently once a controller changes. A caller that needs one consistent tournament across
 * several steps keeps the returned pointer.
 */
#pragma once
// TournamentsUiModule: ITournamentsUiModule over the module's own
// controllers (event controller, back end, server clock, bundle loader) and
// the host's optional avatar controller. The root builds it once the
// controllers exist; they outlive it.

#include <memory>

#include "sdk/tournaments/ui/popups/i_tournaments_ui_module.h"

namespace Quillfern::Tournaments {

// Names suffice here because the class holds these by reference or shared pointer; the full types
// are needed where their methods are called.
class IPlayerAvatarController;
class TimeStampController;
class TournamentsBackendController;
class TournamentsEventController;
class TournamentsResourceLoader;

class TournamentsUiModule final : public ITournamentsUiModule {
public:
    // `avatars` may be null, which turns the avatar calls off; the other four are references and
    // must exist.
    TournamentsUiModule(TournamentsEventController& events, TournamentsBackendController& backend,
                        const TimeStampController& clock, const TournamentsResourceLoader& resources,
                        std::shared_ptr<IPlayerAvatarController> avatars);

    [[nodiscard]] std::shared_ptr<TournamentEvent> CurrentTournament() const override;
    void FinishEventAndClearFinishData() override;
    void OnEventEndedPopUpShown() override;
    void OnAwardPopUpClosed(const std::shared_ptr<TournamentEvent>& tournament) override;
    void OnNextTimePopUpClosed(const std::shared_ptr<TournamentEvent>& tournament) override;
    void SubscribeBackend(bool subscribe) override;
    void OnResponseUpdated(const TournamentsResponseData& response) override;
    Core::Event<const TournamentsResponseData&>& BackendResponseUpdated() override;
    Core::Event<>& BackendSingleUpdateFailed() override;
    void TrySendRequestToServer(RequestReason reason) override;
    [[nodiscard]] std::int64_t ServerTimeStamp() const override;
    [[nodiscard]] std::shared_ptr<TournamentsBundleData> CurrentBundleData() const override;
    [[nodiscard]] std::shared_ptr<Engine::Sprite> LoadPromoWidgetSprite(bool isArabic) const override;
    [[nodiscard]] bool HasAvatars() const override;
    void SetAvatar(std::uint32_t avatarId) override;

private:
    TournamentsEventController& _events;
    TournamentsBackendController& _backend;
    // Held as const, so this class can call just the reading methods of the clock and the loader.
    const TimeStampController& _clock;
    const TournamentsResourceLoader& _resources;
    // Shared ownership keeps the avatar controller alive as long as this object, unlike the
    // references above.
    std::shared_ptr<IPlayerAvatarController> _avatars;
};

}  // namespace Quillfern::Tournaments

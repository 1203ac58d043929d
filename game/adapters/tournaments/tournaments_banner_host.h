#pragma once
// The tournaments banner's host in the game: the module root's switch,
// tournament, events and banner flag, the event controller's resource drop,
// the UI controller's tap and focus, the banner template (the bundle's
// entry of the host's banner type, else the bundle's banner view, else the
// game's own view), the server clock, the module's countdown and the click.

#include <functional>
#include <memory>

#include "game/adapters/tournaments/tournaments_ui_context.h"
#include "sdk/tournaments/ui/banner/i_tournaments_banner_host.h"

namespace Harrowdeck::Adapters::Tournaments {

class TournamentsBannerHost final : public Quillfern::Tournaments::ITournamentsBannerHost {
public:
    // `makeFallback` builds the game's banner view, used when the bundle
    // brings none; it runs when a banner first asks in a scene (the view is
    // a template of that scene and goes with it).
    TournamentsBannerHost(std::shared_ptr<const TournamentsUiContext> context,
                          std::function<std::shared_ptr<Engine::GameObject>()> makeFallback)
        : _context(std::move(context)), _makeFallback(std::move(makeFallback)) {}

    [[nodiscard]] bool IsEnabled() const override;
    [[nodiscard]] std::shared_ptr<Quillfern::Tournaments::TournamentEvent> CurrentTournament() const override;
    [[nodiscard]] Quillfern::Core::Event<>& TournamentUpdated() override;
    [[nodiscard]] Quillfern::Core::Event<>& UserChanged() override;
    void IsBannerActive(bool isActive) override;
    void UnloadResources() override;
    [[nodiscard]] std::shared_ptr<Engine::GameObject> GetBannerTemplate() const override;
    void OnBannerClicked() override;
    void OnBannerFocusChanged(bool focus) override;
    [[nodiscard]] std::int64_t ServerTimeStamp() const override;
    [[nodiscard]] std::string FormatTime(std::int64_t seconds) const override;
    void SoundClick() override { _context->SoundClick(); }
    [[nodiscard]] std::string BannerDescKey() const override;

private:
    std::shared_ptr<const TournamentsUiContext> _context;
    std::function<std::shared_ptr<Engine::GameObject>()> _makeFallback;
    mutable std::shared_ptr<Engine::GameObject> _fallbackTemplate;
};

}  // namespace Harrowdeck::Adapters::Tournaments

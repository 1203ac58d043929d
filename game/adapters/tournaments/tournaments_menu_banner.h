#pragma once
// TournamentsMenuBanner: the tournaments banner as the main menu's carousel
// shows it (the view its tournaments slot asks for). It holds the module's
// TournamentsBanner on an object of its own, made on first use and again
// when the main window that held it is gone, bound to the game's banner
// host. The main screen's show allows the banner and its hide disallows it;
// the banner decides on its look from the current tournament. Main thread
// only.

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/handle.h"
#include "game/menus/carousel/banner_sources.h"
#include "sdk/tournaments/ui/banner/tournaments_banner.h"

namespace Harrowdeck::Adapters::Tournaments {

class TournamentsWrapper;

class TournamentsMenuBanner final : public Menus::ITournamentsBannerView {
public:
    explicit TournamentsMenuBanner(std::weak_ptr<TournamentsWrapper> wrapper);
    ~TournamentsMenuBanner() override;
    TournamentsMenuBanner(const TournamentsMenuBanner&) = delete;
    TournamentsMenuBanner& operator=(const TournamentsMenuBanner&) = delete;

    [[nodiscard]] Engine::GameObject* ViewObject() override;
    // Allowed, and the banner shows a tournament (active, or finished after
    // an earlier show).
    [[nodiscard]] bool CanShow() const override;
    // A number that stands for the current, visible tournament's id (the
    // same id gives the same number in every run); none without one.
    [[nodiscard]] std::optional<int> CurrentTournamentId() const override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Show() override;
    void Hide() override;
    void FocusChanged(bool focused) override;
    void OnCanShowChanged(std::function<void()> changed) override;

    [[nodiscard]] std::shared_ptr<Quillfern::Tournaments::TournamentsBanner> Banner() const { return _banner.Get(); }
    // The stable number for a tournament id.
    [[nodiscard]] static int IdNumber(const std::string& id);

private:
    Quillfern::Tournaments::TournamentsBanner* Make();

    std::weak_ptr<TournamentsWrapper> _wrapper;
    std::shared_ptr<Engine::GameObject> _shelf;
    Engine::Handle<Quillfern::Tournaments::TournamentsBanner> _banner;
    std::function<void()> _canShowChanged;
};

}  // namespace Harrowdeck::Adapters::Tournaments

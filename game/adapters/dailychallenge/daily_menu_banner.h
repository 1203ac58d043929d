#pragma once
// DailyChallengeMenuBanner: the daily challenge's banner as the main menu's
// carousel shows it (the view its daily-challenge slot asks for). The card is
// built on first use, and again when the main window that held it is gone;
// once in the strip, its slot takes the card's width for the device. A tap
// on the card is the module's (today's deal or the calendar); Clicked tells
// the slot, for its analytics. Main thread only.

#include <memory>

#include "engine/core/handle.h"
#include "game/menus/carousel/banner_sources.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/dailychallenge/ui/banner/daily_challenge_banner_controller.h"

namespace Engine::UI {
class RectTransform;
}

namespace Harrowdeck::Adapters::DailyChallenge {

class DailyChallengeMenuBanner final : public Menus::IDailyChallengeBannerView {
public:
    DailyChallengeMenuBanner() = default;
    ~DailyChallengeMenuBanner() override;
    DailyChallengeMenuBanner(const DailyChallengeMenuBanner&) = delete;
    DailyChallengeMenuBanner& operator=(const DailyChallengeMenuBanner&) = delete;

    [[nodiscard]] Engine::GameObject* ViewObject() override;
    void OnInitialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Show() override;
    void Hide() override;
    Quillfern::Core::Event<bool>& Clicked() override { return _clicked; }

    // The card's button (where the daily sheet points on tablets); null while there is no card.
    [[nodiscard]] Engine::UI::RectTransform* ButtonRect() const;
    // The card, while it lives.
    [[nodiscard]] std::shared_ptr<Quillfern::DailyChallenge::DailyChallengeBannerController> Banner() const {
        return _banner.Get();
    }

private:
    // Builds the card when there is none (the first time, or its window is gone).
    Quillfern::DailyChallenge::DailyChallengeBannerController* Card();

    std::shared_ptr<Engine::GameObject> _shelf;
    Engine::Handle<Quillfern::DailyChallenge::DailyChallengeBannerController> _banner;
    Quillfern::Core::Event<bool> _clicked;
    Quillfern::Core::Subscription _click;
};

}  // namespace Harrowdeck::Adapters::DailyChallenge

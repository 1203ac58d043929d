/*
 * Builds the banner card in code and returns its root, which the banner copies for each view.
 * Parts carry fixed names such as "Timer" and "Badge", by which the tests find them. Positions are
 * relative to the card's edges, so the layout follows the size of the slot it is put in.
 */
#include "sdk/tournaments/ui/banner/banner_templates.h"

#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/ui/banner/tournaments_banner_view.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Tournaments::BannerTemplates {

namespace T = UI::Templates;

std::shared_ptr<Engine::GameObject> BannerView(const BannerTexts& texts) {
    const Engine::Color white{1, 1, 1, 1};
    auto root = T::TemplateRoot("TournamentsBannerView");
    // The template itself stays inactive; the banner switches its own copy on once that copy is
    // set up.
    root->SetActive(false);
    T::Paint(*root, {0.17f, 0.3f, 0.62f, 1});
    root->AddComponent<Engine::UI::Button>();

    auto active = T::Stretched(*root, "ActiveState");
    auto* title = T::Label(*T::Child(*active, "Title", {0, 1}, {1, 1}, {-24, 32}, {0, -26}), texts.Title, 20, white);
    auto ts = title->Settings();
    ts.bold = true;
    title->SetSettings(ts);
    // As wide as the banner less its margins: a carousel slot may be narrower than the banner's design.
    auto timer = T::Child(*root, "TimerContainer", {0, 0.5f}, {1, 0.5f}, {-32, 30}, {0, 0});
    T::Paint(*timer, {0, 0, 0, 0.25f});
    T::Label(*T::Stretched(*timer, "Timer"), "", 17, white);

    // Fills the same area as ActiveState, so only one of the two is meant to show at a time.
    auto finished = T::Stretched(*root, "FinishedState");
    T::Label(*T::Child(*finished, "Text", {0, 0.5f}, {1, 0.5f}, {-32, 40}, {0, 8}), texts.Finished, 19, white);

    auto more = T::Child(*root, "DescriptionAdditional", {0, 0}, {1, 0}, {-32, 26}, {0, 20});
    T::Label(*T::Stretched(*more, "Description"), "", 15, {0.9f, 0.92f, 1, 1});

    auto badge = T::Child(*root, "Badge", {1, 1}, {1, 1}, {22, 22}, {-16, -16});
    T::Paint(*badge, {0.86f, 0.16f, 0.16f, 1});

    root->AddComponent<TournamentsBannerView>();
    return root;
}

}  // namespace Quillfern::Tournaments::BannerTemplates

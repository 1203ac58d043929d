#include "game/menus/carousel/carousel_template.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/carousel/banner_kinds.h"
#include "game/menus/carousel/banner_slot.h"
#include "game/menus/carousel/banners_controller.h"
#include "game/menus/carousel/banners_scroll.h"
#include "game/menus/carousel/events_banners.h"
#include "game/menus/main/template_shapes.h"

namespace Harrowdeck::Menus {

// The strip: a horizontal scroll view over a row of the banners' slots, each as wide as its banner.
void MakeCarousel(Engine::GameObject& banners, bool tablet) {
    banners.AddComponent<BannersController>();
    auto scroll = Shapes::Stretched(banners, "Scroll");
    Shapes::Paint(*scroll, {0, 0, 0, 0.01f});
    auto scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
    scrollRect->movementType = Engine::UI::ScrollRect::MovementType::Clamped;
    auto strip = scroll->AddComponent<BannersScroll>();
    auto viewport = Shapes::Stretched(*scroll, "Viewport");
    auto content = Shapes::Child(*viewport, "Content", {0.5f, 0}, {0.5f, 1}, {0, 0});
    auto row = content->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->spacing = tablet ? 12 : 10;
    // The outer banners keep a margin from the screen's edges when the strip is scrolled to an end.
    row->padding.left = row->padding.right = tablet ? 24 : 16;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
    content->AddComponent<Engine::UI::ContentSizeFitter>()->horizontalFit =
        Engine::UI::ContentSizeFitter::FitMode::MinSize;
    // The strip opens focused on its most important card, and its first card is the most important
    // one: the live-ops card when there is one, else the daily challenge's (shown at every show of the
    // main screen). A first card is focused at the left edge, where it stands whole however narrow the
    // strip; a card after it would be focused in the right half, its neighbour cut off on a strip too
    // narrow for both. (slot: order, then priority)
    BannerSlot<LiveOpsBannerController>(*content, "LiveOpsBanner", 10, 3, tablet);
    BannerSlot<DCBannerController>(*content, "DailyChallengeBanner", 20, 2, tablet);
    BannerSlot<TournamentsBannerController>(*content, "TournamentsBanner", 30, 1, tablet);
    // The slot of one live event's banner, made in the strip for each event the host shows.
    auto holder = Shapes::Root("EventBanner");
    MakeBannerSlot<EventsBannerHolder>(*holder, 0, 0, tablet);
    banners.AddComponent<EventsBannersAdapter>()->HolderTemplate = holder;
}

}  // namespace Harrowdeck::Menus

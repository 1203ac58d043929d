#include "sdk/liveops/ui/map/live_ops_map_screen_template.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gradient.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "sdk/liveops/resources/timers/quill_timer.h"
#include "sdk/liveops/ui/map/live_ops_map_screen_vc.h"
#include "sdk/ui/layout/safe_area.h"
#include "sdk/ui/standard/template_builder.h"

namespace LiveOps {

namespace {
namespace T = Quillfern::UI::Templates;
// The header's bottom edge below the top of the safe area; the map's viewport starts there, so nothing the
// map scrolls to the top of the view (the bridge into the next stage) lies under the header.
constexpr float HeaderTop = 8;
constexpr float HeaderHeight = 64;
constexpr float HeaderBottom = HeaderTop + HeaderHeight;
// How far the header's backing reaches above the safe area, over any top inset.
constexpr float HeaderOverhang = 200;
}  // namespace

std::shared_ptr<Engine::GameObject> MakeLiveOpsMapScreenTemplate(std::shared_ptr<const Map::MapVisualSettings> look,
                                                                 Map::MapType mapType) {
    auto root = T::TemplateRoot("LiveOpsMapScreen");
    root->SetActive(false);
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::GraphicRaycaster>();

    auto scroll = T::Stretched(*root, "MapScroll");
    T::Paint(*scroll, {0.6f, 0.8f, 0.6f, 1});
    auto scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
    scrollRect->horizontal = false;
    scrollRect->movementType = Engine::UI::ScrollRect::MovementType::Clamped;
    // The view area keeps clear of the top inset (its safe area is applied before the map is built);
    // the viewport inside it starts below the header.
    auto viewArea = T::Stretched(*scroll, "MapViewArea");
    viewArea->AddComponent<Quillfern::UI::SafeAreaContent>()->ignoreBottom = true;
    auto viewport = T::Child(*viewArea, "MapViewport", {0, 0}, {1, 1}, {0, -HeaderBottom}, {0, -HeaderBottom / 2});
    viewport->AddComponent<Engine::UI::RectMask2D>();
    auto content = T::Child(*viewport, "MapContent", {0, 0}, {1, 0}, {0, 0});
    T::Rect(*content).SetPivot({0.5f, 0});
    auto background = T::Stretched(*content, "MapBackground");
    background->AddComponent<Map::MapBackgroundController>();
    auto gradient = T::Stretched(*background, "Gradient");
    T::Paint(*gradient, {1, 1, 1, 1})->raycastTarget = false;
    gradient->AddComponent<Engine::UI::Gradient>();
    auto backImage = T::Stretched(*background, "BackImage");
    T::Paint(*T::Stretched(*backImage, "Tint"), {1, 1, 1, 1})->raycastTarget = false;
    T::Paint(*T::Stretched(*backImage, "Picture"), {1, 1, 1, 1})->raycastTarget = false;
    backImage->SetActive(false);

    auto map = T::Stretched(*root, "Map");
    map->AddComponent<Map::MapController>();
    map->AddComponent<Map::LiveOpsMapBuilder>();

    // The header stays inside the screen's safe area; its backing fills the strip above the map's
    // viewport up to the screen's edge, and the map's background runs under the bottom inset.
    auto safe = T::Stretched(*root, "SafeArea");
    safe->AddComponent<Quillfern::UI::SafeAreaContent>();
    auto backing = T::Child(*safe, "HeaderBacking", {0, 1}, {1, 1}, {0, HeaderBottom + HeaderOverhang},
                            {0, (HeaderOverhang - HeaderBottom) / 2});
    T::Paint(*backing, {0.1f, 0.25f, 0.35f, 1})->raycastTarget = true;
    auto header = T::Child(*safe, "Header", {0, 1}, {1, 1}, {-16, HeaderHeight}, {0, -HeaderTop - HeaderHeight / 2});
    auto back = T::ButtonIn(*header, "BackButton", {48, 48}, {0, 0}, {0.95f, 0.55f, 0.2f, 1}, "<");
    T::Rect(*back).SetAnchors({0, 0.5f}, {0, 0.5f});
    T::Rect(*back).SetAnchoredPosition({36, 0});
    auto info = T::ButtonIn(*header, "InfoButton", {48, 48}, {0, 0}, {0.3f, 0.6f, 0.9f, 1}, "i");
    T::Rect(*info).SetAnchors({1, 0.5f}, {1, 0.5f});
    T::Rect(*info).SetAnchoredPosition({-36, 0});
    // The buttons' marks as large as the other live-ops screens' header buttons.
    for (const auto* button : {back.get(), info.get()}) {
        auto* label = Engine::FindDescendant(button->GetTransform(), "Label");
        auto text = label ? label->GetGameObject().GetComponent<Engine::UI::Text>() : nullptr;
        if (!text) continue;
        auto settings = text->Settings();
        settings.fontSize = 26;
        settings.bold = true;
        text->SetSettings(settings);
    }
    auto timer = T::Child(*header, "Timer", {0.5f, 0.5f}, {0.5f, 0.5f}, {180, 40});
    auto timerText = T::Stretched(*timer, "TimerText");
    T::Label(*timerText, "", 20, {1, 1, 1, 1});
    timer->AddComponent<QuillTimer>();

    auto screen = root->AddComponent<LiveOpsMapScreenVc>();
    screen->_visualSettings = std::move(look);
    screen->_buildSettings.MapType = mapType;
    return root;
}

LiveOpsMapScreenSceneSettings MakeLiveOpsMapScreenSceneSettings(std::shared_ptr<const Map::MapVisualSettings> look,
                                                                Map::MapType mapType) {
    LiveOpsMapScreenSceneSettings out;
    auto root = MakeLiveOpsMapScreenTemplate(std::move(look), mapType);
    auto screen = root->GetComponent<LiveOpsMapScreenVc>();
    out.Settings->phone.ViewControllers.push_back(screen);
    out.Settings->tablet.ViewControllers.push_back(screen);
    out.Objects.push_back(root);
    return out;
}

}  // namespace LiveOps

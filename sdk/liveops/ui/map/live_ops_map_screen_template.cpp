#include "sdk/liveops/ui/map/live_ops_map_screen_template.h"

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
    auto viewport = T::Stretched(*scroll, "MapViewport");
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

    // The header stays inside the screen's safe area; the map runs under the insets.
    auto safe = T::Stretched(*root, "SafeArea");
    safe->AddComponent<Quillfern::UI::SafeAreaContent>();
    auto header = T::Child(*safe, "Header", {0, 1}, {1, 1}, {-16, 64}, {0, -40});
    T::Paint(*header, {0.1f, 0.25f, 0.35f, 0.85f})->raycastTarget = true;
    auto back = T::ButtonIn(*header, "BackButton", {48, 48}, {0, 0}, {0.95f, 0.55f, 0.2f, 1}, "<");
    T::Rect(*back).SetAnchors({0, 0.5f}, {0, 0.5f});
    T::Rect(*back).SetAnchoredPosition({36, 0});
    auto info = T::ButtonIn(*header, "InfoButton", {48, 48}, {0, 0}, {0.3f, 0.6f, 0.9f, 1}, "i");
    T::Rect(*info).SetAnchors({1, 0.5f}, {1, 0.5f});
    T::Rect(*info).SetAnchoredPosition({-36, 0});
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

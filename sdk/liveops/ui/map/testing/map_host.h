/*
 * Builds a complete map screen in its constructor, then lets a test create maps on it, step time
 * and read the results. Build stores the settings and has the controller create the map, with a
 * tap handler that appends to Taps. Frames advances the fixture's pump, and CentreOf and Position
 * turn the scene into values a test can aim at or compare. Build has to come before any step that
 * needs levels, because the constructor only wires the parts together.
 */
#pragma once
// Tests of the map parts: a 375 x 667 screen with a vertical scroll view
// over a map holder (the background layer as its first child) and a map
// controller wired to the built-in look.
//
//   MapHost host;
//   host.Build({10, 8});
//   host.Map->GoToLevel(3, 0, false, nullptr);

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/gradient.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/liveops/ui/map/map_controller.h"
#include "sdk/liveops/ui/map/map_default_look.h"
#include "sdk/ui/standard/template_builder.h"

namespace LiveOps::Map::Testing {

// Build hands out a callback that captures this, so a host must stay at one address once it has
// built a map. Ui is declared first and is therefore destroyed last, after the look and the
// settings. The plain pointers own nothing and point into the scene under Ui.
class MapHost {
public:
    // `customize` changes the built-in look before the map uses it.
    explicit MapHost(int width = 375, int height = 667,
                     const std::function<void(MapVisualSettings&)>& customize = nullptr)
        : Ui(width, height), Look(MakeDefaultMapLook()) {
        namespace T = Quillfern::UI::Templates;
        // Runs on the finished default look and before Wire, so the controller is first given the
        // look with the changes already in it.
        if (customize) customize(*Look);
        auto screen = T::Stretched(*Ui.canvasObject, "Screen");
        auto scroll = T::Stretched(*screen, "MapScroll");
        T::Paint(*scroll, {0.2f, 0.2f, 0.2f, 1});
        Scroll = scroll->AddComponent<Engine::UI::ScrollRect>().get();
        // Vertical only, clamped and without inertia: the position stays within its ends and does
        // not drift after a drag, so it can be compared between frames.
        Scroll->horizontal = false;
        Scroll->movementType = Engine::UI::ScrollRect::MovementType::Clamped;
        Scroll->inertia = false;
        auto viewport = T::Stretched(*scroll, "MapViewport");
        viewport->AddComponent<Engine::UI::RectMask2D>();
        // The anchors span the viewport's bottom edge and the pivot is at the bottom centre, so a
        // change of height moves the top edge and leaves the bottom where it is.
        auto content = T::Child(*viewport, "MapContent", {0, 0}, {1, 0}, {0, 0});
        T::Rect(*content).SetPivot({0.5f, 0});
        Holder = &T::Rect(*content);
        // The scroll view takes shared pointers. The static cast is unchecked and relies on these
        // objects having a RectTransform.
        Scroll->viewport =
            std::static_pointer_cast<Engine::UI::RectTransform>(viewport->GetTransform().shared_from_this());
        Scroll->content =
            std::static_pointer_cast<Engine::UI::RectTransform>(content->GetTransform().shared_from_this());
        // Made before any map exists, which makes it the content's first child.
        auto background = T::Stretched(*content, "MapBackground");
        Background = background->AddComponent<MapBackgroundController>().get();
        auto gradient = T::Stretched(*background, "Gradient");
        T::Paint(*gradient, {1, 1, 1, 1});
        gradient->AddComponent<Engine::UI::Gradient>();
        auto backImage = T::Stretched(*background, "BackImage");
        T::Paint(*T::Stretched(*backImage, "Tint"), {1, 1, 1, 1});
        T::Paint(*T::Stretched(*backImage, "Picture"), {1, 1, 1, 1});
        // Placed beside the scroll view under the screen, so the controller's own object does not
        // move with the content.
        auto map = T::Stretched(*screen, "Map");
        Map = map->AddComponent<MapController>().get();
        Builder = map->AddComponent<LiveOpsMapBuilder>().get();
        // Comes last because it passes on the pointers assigned above; any earlier, some would
        // still be null.
        Map->Wire(Builder, Look, Holder, Background, Scroll);
    }

    // A further call replaces the settings but leaves Taps alone, so taps from an earlier map stay
    // in the list unless the test clears it.
    void Build(std::vector<int> stages, std::vector<int> medals = {}, MapType type = MapType::WithBackObjects,
               bool tablet = false, bool landscape = false) {
        Settings.LevelsByStage = std::move(stages);
        Settings.MedalsByIncreasing = std::move(medals);
        Settings.MapType = type;
        Map->CreateMap(
            Settings, [this](int index, Engine::UI::RectTransform&) { Taps.push_back(index); }, tablet, landscape);
    }
    // With the default step, Frames(30) advances half a second. A count of zero or less does
    // nothing.
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) Ui.pump.Step(seconds);
    }
    // The screen point at the centre of `rect`.
    static Engine::Vector2 CentreOf(const Engine::UI::RectTransform& rect) {
        // Corners 0 and 2 are opposite each other, so their average is the centre: (10, 20) and
        // (50, 80) give (30, 50).
        const auto c = rect.GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    [[nodiscard]] float Position() const { return Scroll->NormalizedPosition().y; }

    Engine::UI::Testing::UiFixture Ui;
    std::shared_ptr<MapVisualSettings> Look;
    Engine::UI::ScrollRect* Scroll = nullptr;
    Engine::UI::RectTransform* Holder = nullptr;
    MapBackgroundController* Background = nullptr;
    MapController* Map = nullptr;
    LiveOpsMapBuilder* Builder = nullptr;
    MapBuildSettings Settings;
    std::vector<int> Taps;
};

}  // namespace LiveOps::Map::Testing

// The UI adapter's layering of the windows it follows: a tournament window
// and its particles go to the windows' sorting layer a frame after it opens,
// its confetti grows to three times unit size, and other windows stay as
// they are.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/adapters/tournaments/tournaments_host_adapters.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/ui/testing/window_fixture.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Adapters::Tournaments {
namespace {

using Quillfern::UI::Testing::HeldAnimation;
using Quillfern::UI::Testing::WindowA;
using Quillfern::UI::Testing::WindowB;
using Quillfern::UI::Testing::WindowScreen;

// Window A is a tournament window with confetti and sparks; B is any other
// window with a canvas and particles.
struct LayeredWindows : WindowScreen {
    LayeredWindows() {
        Dress(*templates[0], "TournamentsNextTimePopUp");
        Dress(*templates[1], "RateUsPopup");
    }
    static void Dress(Engine::GameObject& window, const std::string& name) {
        window.SetName(name);
        window.AddComponent<Engine::UI::Canvas>();
        Engine::UI::RectTransform::Create("ConfettiRain", &window.GetTransform())
            ->AddComponent<Engine::Anim::ParticleSystem>();
        auto sparks = Engine::UI::RectTransform::Create("Sparks", &window.GetTransform());
        sparks->AddComponent<Engine::Anim::ParticleSystem>();
        sparks->SetActive(false);
    }
    void Settle() {
        for (int i = 0; i < 10; ++i) {
            HeldAnimation::Release();
            pump.Step(0.05);
        }
    }
    template <typename W>
    Engine::GameObject& Opened() {
        manager->Open<W>();
        auto* view = manager->GetController<W>()->GetView();
        return *view;
    }
    static std::string CanvasLayer(const Engine::GameObject& view) {
        return view.GetComponent<Engine::UI::Canvas>()->sortingLayerName;
    }
    static Engine::Anim::ParticleSystem& Particles(const Engine::GameObject& view, int index) {
        return *view.GetComponentsInChildren<Engine::Anim::ParticleSystem>(Engine::IncludeInactive::Yes)
                    .at(static_cast<std::size_t>(index));
    }

    QT::TournamentsController controller;
    TournamentsUiAdapter adapter{controller, [] { return false; }};
};

TEST(TournamentsUiAdapterTest, ATournamentWindowDrawsOnTheWindowsLayerFromTheFrameAfterItOpens) {
    LayeredWindows screen;
    screen.adapter.SetWindowsManager(screen.manager.get());
    auto& view = screen.Opened<WindowA>();
    const std::string before(Engine::SortingLayers::DefaultName);
    EXPECT_EQ(LayeredWindows::CanvasLayer(view), before) << "not in the frame it opens";
    screen.Settle();
    EXPECT_EQ(LayeredWindows::CanvasLayer(view), "UI");
    auto& confetti = LayeredWindows::Particles(view, 0);
    auto& sparks = LayeredWindows::Particles(view, 1);
    EXPECT_EQ(confetti.SortingLayerName(), "UI");
    EXPECT_EQ(sparks.SortingLayerName(), "UI") << "inactive particles too";
    const auto big = confetti.GetGameObject().GetTransform().LocalScale();
    EXPECT_EQ(std::make_tuple(big.x, big.y, big.z), std::make_tuple(3.0F, 3.0F, 3.0F));
    const auto plain = sparks.GetGameObject().GetTransform().LocalScale();
    EXPECT_EQ(std::make_tuple(plain.x, plain.y, plain.z), std::make_tuple(1.0F, 1.0F, 1.0F));

    // Another window keeps its layers.
    auto& other = screen.Opened<WindowB>();
    screen.Settle();
    EXPECT_EQ(LayeredWindows::CanvasLayer(other), before);
    EXPECT_EQ(LayeredWindows::Particles(other, 0).SortingLayerName(), before);
}

TEST(TournamentsUiAdapterTest, AManagerNoLongerFollowedLayersNothing) {
    LayeredWindows screen;
    screen.adapter.SetWindowsManager(screen.manager.get());
    screen.adapter.SetWindowsManager(nullptr);
    EXPECT_EQ(screen.adapter.GetWindowsManager(), nullptr);
    auto& view = screen.Opened<WindowA>();
    screen.Settle();
    EXPECT_EQ(LayeredWindows::CanvasLayer(view), std::string(Engine::SortingLayers::DefaultName));
}

// With a source of current windows (the scene's, or a win screen's over
// them), the module's windows go where the source says when it asks: the new
// manager is readied once and its windows are layered; the last one's no more.
TEST(TournamentsUiAdapterTest, TheModuleFollowsTheCurrentWindowsWhenItAsksForThem) {
    LayeredWindows screen;
    auto overRoot = screen.MakeRect("Over", *screen.canvasObject, {0, 0}, {400, 300});
    auto over = overRoot->AddComponent<Quillfern::UI::WindowsManager>();
    over->Initialize({screen.settings}, nullptr, nullptr);
    Quillfern::UI::IWindowsManager* current = screen.manager.get();
    std::vector<Quillfern::UI::IWindowsManager*> readied;
    TournamentsUiAdapter adapter{screen.controller, [] { return false; }, [&current] { return current; },
                                 [&readied](Quillfern::UI::IWindowsManager* windows) { readied.push_back(windows); }};

    EXPECT_EQ(adapter.GetWindowsManager(), screen.manager.get());
    EXPECT_EQ(adapter.GetWindowsManager(), screen.manager.get());
    EXPECT_EQ(readied, (std::vector<Quillfern::UI::IWindowsManager*>{screen.manager.get()})) << "readied once";

    current = over.get();
    EXPECT_EQ(adapter.GetWindowsManager(), over.get());
    EXPECT_EQ(readied, (std::vector<Quillfern::UI::IWindowsManager*>{screen.manager.get(), over.get()}));
    over->Open<WindowA>();
    auto& followed = *over->GetController<WindowA>()->GetView();
    auto& left = screen.Opened<WindowA>();
    screen.Settle();
    EXPECT_EQ(LayeredWindows::CanvasLayer(followed), "UI") << "the followed windows are layered";
    EXPECT_EQ(LayeredWindows::CanvasLayer(left), std::string(Engine::SortingLayers::DefaultName))
        << "the windows left behind are not";

    // Between scenes there are none.
    current = nullptr;
    EXPECT_EQ(adapter.GetWindowsManager(), nullptr);
    over->Unload();
}

}  // namespace
}  // namespace Harrowdeck::Adapters::Tournaments

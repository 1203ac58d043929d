// The UI adapter's layering of the windows it follows: a tournament window
// and its particles go to the windows' sorting layer a frame after it opens,
// its confetti grows to three times unit size, and other windows stay as
// they are.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "engine/anim/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/adapters/tournaments/tournaments_host_adapters.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/ui/testing/window_fixture.h"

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

}  // namespace
}  // namespace Harrowdeck::Adapters::Tournaments

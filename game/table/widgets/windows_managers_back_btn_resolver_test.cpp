#include "game/table/widgets/windows_managers_back_btn_resolver.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/rules/model/input_locker.h"
#include "sdk/ui/testing/window_fixture.h"
#include "sdk/ui/windows/back_button_listener.h"

namespace Harrowdeck::Widgets {
namespace {

using Quillfern::UI::UiSceneSettings;
using Quillfern::UI::WindowsManager;
using Quillfern::UI::Testing::WindowA;

// A back-key source that only the resolver triggers.
class QuietListener : public Engine::Behaviour, public Quillfern::UI::IBackButtonListener {};

// Two window managers on canvases that sort 10 ("front") and 5 ("back").
struct ResolverTest : ::testing::Test, Engine::UI::Testing::UiFixture {
    struct Layer {
        std::shared_ptr<WindowsManager> manager;
        std::shared_ptr<QuietListener> listener;
        int backs = 0;
    };
    std::vector<std::shared_ptr<Engine::GameObject>> keep;  // before the layers, which fill it
    Layer back = MakeLayer("back", 5), front = MakeLayer("front", 10);

    Layer MakeLayer(const std::string& name, int order) {
        auto canvas = MakeCanvas(name, order);
        auto root = MakeRect(name + "-windows", *canvas, {0, 0}, {400, 300});
        Layer layer;
        layer.listener = root->AddComponent<QuietListener>();
        layer.manager = root->AddComponent<WindowsManager>();
        auto settings = std::make_shared<UiSceneSettings>();
        auto window = Engine::UI::RectTransform::Create(name + "-window");
        window->SetActive(false);
        settings->phone.ViewControllers.push_back(window->AddComponent<WindowA>());
        keep.push_back(canvas);
        keep.push_back(window);
        layer.manager->Initialize({settings}, nullptr, nullptr);
        return layer;
    }
    ~ResolverTest() override {
        front.manager->Unload();
        back.manager->Unload();
    }
    void Listen() {
        front.listener->BackClick = [this] { ++front.backs; };
        back.listener->BackClick = [this] { ++back.backs; };
    }
    void Escape() {
        Engine::Input::InputEvent e;
        e.kind = Engine::Input::InputEvent::Kind::KeyDown;
        e.key = Engine::Input::KeyCode::Escape;
        Engine::Input::Current().Inject(e);
        Step();
    }
};

TEST_F(ResolverTest, OnlyTheFrontManagerWithAShownWindowIsAsked) {
    auto resolver = Engine::GameObject::Create("Resolver")->AddComponent<WindowsManagersBackBtnResolver>();
    Step();
    ASSERT_EQ(resolver->Managers(), (std::vector<WindowsManager*>{front.manager.get(), back.manager.get()}));
    Listen();

    Escape();  // no window anywhere
    EXPECT_EQ(front.backs + back.backs, 0);

    back.manager->Open<WindowA>();
    Step();
    Escape();  // the front manager shows nothing: the one behind decides
    EXPECT_EQ(back.backs, 1);

    front.manager->Open<WindowA>();
    Step();
    Escape();
    EXPECT_EQ(front.backs, 1);
    EXPECT_EQ(back.backs, 1);

    // Without a back action on the front listener nothing happens at all.
    front.listener->BackClick = nullptr;
    Escape();
    EXPECT_EQ(back.backs, 1);

    // The back key is not routed while input is locked.
    Listen();
    Core::InputLocker locker;
    auto lock = locker.LockInput(false);
    Escape();
    EXPECT_EQ(front.backs, 1);
    locker.UnlockInput();
    Escape();
    EXPECT_EQ(front.backs, 2);
}

}  // namespace
}  // namespace Harrowdeck::Widgets

/*
 * Loads small JSON templates through a real TemplateStore to check how window components receive
 * their fields. The fixture fills a registry, and Make wraps a component list in a fixed window
 * tree and instantiates it. One test reads the values back from the created components, the other
 * expects an error text instead of an object.
 */
#include "sdk/ui/templates/window_components.h"

#include <gtest/gtest.h>

#include "engine/assets/screen_template.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/ui/anim/loader_rotation_animation.h"
#include "sdk/ui/gradients/linear_gradient.h"
#include "sdk/ui/transitions/transition_window_behaviour.h"

namespace Quillfern::UI {
namespace {

struct WindowTemplateTest : ::testing::Test {
    Engine::UI::Testing::UiFixture screen;
    Engine::Assets::ComponentRegistry registry;
    // The store is built with the registry, so the registry must stay declared above it: members
    // are constructed in order of declaration.
    Engine::Assets::TemplateStore store{"", registry};

    WindowTemplateTest() {
        // Supplies the plain UI types such as Image, which the templates below use and
        // RegisterWindowComponents does not add.
        Engine::Assets::RegisterUiComponents(registry);
        RegisterWindowComponents(registry);
    }
    // `components` must be a complete JSON array, as it is pasted in as the root's component list.
    // The children are fixed, so the valid paths are Content, which has no components listed, and
    // Content/Blackout, which has an Image.
    Engine::Assets::TemplateResult Make(const std::string& components) {
        const std::string text = R"({"root": {"name": "Window", "components": )" + components +
                                 R"(, "children": [
            {"name": "Content", "rect": {"sizeDelta": [200, 100]}, "children": [
                {"name": "Blackout", "components": [{"type": "Image", "color": "#00000080"}]}]}]}})";
        return store.InstantiateFromText("Window", text, Engine::DeviceKind::Phone, false);
    }
};

TEST_F(WindowTemplateTest, WindowComponentsTakeTheirFieldsAndReferencesFromTheTemplate) {
    auto made = Make(R"([
        {"type": "TransitionWindowBehaviour", "content": "Content", "contentBlackout": "Content/Blackout"},
        {"type": "LoaderRotationAnimation", "cycleTime": 1.5},
        {"type": "Image"},
        {"type": "QuillLinearGradient", "angle": 45, "points": [[0, "#FF0000FF"], [1, "#0000FFFF"]]}])");
    ASSERT_TRUE(made.object) << made.error;
    auto transition = made.object->GetComponent<TransitionWindowBehaviour>();
    ASSERT_TRUE(transition);
    ASSERT_NE(transition->GetContent(), nullptr);
    EXPECT_EQ(transition->GetContent()->GetGameObject().Name(), "Content");
    ASSERT_NE(transition->_contentBlackout, nullptr);
    EXPECT_EQ(transition->_contentBlackout->GetGameObject().Name(), "Blackout");
    EXPECT_EQ(made.object->GetComponent<LoaderRotationAnimation>()->_cycleTime, 1.5f);
    auto gradient = made.object->GetComponent<Elements::QuillLinearGradient>();
    EXPECT_EQ(gradient->Data._angle, 45);
    ASSERT_EQ(gradient->Data._points.size(), 2u);
    // The second point's #0000FFFF is red 00, green 00, blue FF and alpha FF, hence {0, 0, 1, 1}.
    EXPECT_EQ(gradient->Data._points[1].Color, (Engine::Color{0, 0, 1, 1}));
}

TEST_F(WindowTemplateTest, BadFieldsRefuseTheTemplateNamingTheField) {
    struct Case {
        const char* components;
        const char* field;
    };
    // In order: a path to no object, an object without the required Image, a point with a position
    // but no colour, and a field the type never registered.
    const Case cases[] = {
        {R"([{"type": "TransitionWindowBehaviour", "content": "Missing"}])", "content"},
        {R"([{"type": "TransitionWindowBehaviour", "contentBlackout": "Content"}])", "contentBlackout"},
        {R"([{"type": "QuillLinearGradient", "points": [[0]]}])", "points"},
        {R"([{"type": "LoaderRotationAnimation", "speed": 2}])", "speed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto made = Make(c.components);
        EXPECT_FALSE(made.object);
        EXPECT_NE(made.error.find(c.field), std::string::npos) << made.error;
        EXPECT_NE(made.error.find("Window"), std::string::npos) << made.error;
    }
}

}  // namespace
}  // namespace Quillfern::UI

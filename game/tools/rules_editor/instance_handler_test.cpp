/*
 * Checks the handler's life on real scene objects: the first one is current, a second removes its
 * own object, Bind replaces by type, and one is made when none is left.
 */
#include "game/tools/rules_editor/instance_handler.h"

#include <gtest/gtest.h>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"

namespace Harrowdeck::Tools {
namespace {

class CountingHandler final : public InstanceHandler {
public:
    int initialized = 0;

protected:
    void OnInitialize() override { ++initialized; }
};

TEST(InstanceHandler, TheFirstHandlerIsCurrentAndASecondRemovesItsObject) {
    Engine::FramePump pump;
    auto first = Engine::GameObject::Create("Editor");
    auto handler = first->AddComponent<CountingHandler>();
    EXPECT_EQ(InstanceHandler::Instance(), handler.get());
    EXPECT_EQ(InstanceHandler::GetHandlerInstance<CountingHandler>(), handler.get());
    EXPECT_EQ(handler->initialized, 1);

    auto second = Engine::GameObject::Create("Second");
    second->AddComponent<InstanceHandler>();
    // A frame is run before the check so that the second object's destruction can take effect.
    pump.Step();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(InstanceHandler::Instance(), handler.get());

    handler->Bind<int>(std::make_shared<int>(7));
    handler->Bind<int>(std::make_shared<int>(8));
    EXPECT_EQ(*handler->GetObject<int>(), 8);
    EXPECT_EQ(handler->GetObject<std::string>(), nullptr);

    // Without a handler, asking makes one on an object of its own.
    Engine::DestroyImmediate(*first);
    auto* made = InstanceHandler::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().Name(), "InstanceHandler");
    EXPECT_TRUE(made->IsInitialized());
    // The handler made on demand is a plain InstanceHandler, so the cast gives null.
    EXPECT_EQ(InstanceHandler::GetHandlerInstance<CountingHandler>(), nullptr);
    // Destroyed here so that no handler is left over for code that runs later.
    Engine::DestroyImmediate(made->GetGameObject());
}

}  // namespace
}  // namespace Harrowdeck::Tools

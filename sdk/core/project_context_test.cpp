/*
 * Tests the bootstrap, lookup order and teardown of project and scene contexts, first against a
 * fake host and then with real components in the engine's scenes. The contexts under test share
 * one process-wide state, so each fixture resets it before and after a test. Both the root and the
 * scene bind Alpha, and comparing pointers shows which container answered. The fake host records
 * the requests made of it, so a test can tell whether a call started the project context, kept it
 * or destroyed a duplicate.
 */
#include "sdk/core/project_context.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/scriptable_context.h"
#include "sdk/core/testing/test_services.h"

namespace Quillfern::Core::Tests {

class AppRoot : public ProjectContext {
    QF_TYPE(AppRoot, ProjectContext);
    std::shared_ptr<Alpha> RootAlpha = std::make_shared<Alpha>();
    // Counts runs of InitContainer: 1 after a normal start, 0 for a rejected duplicate.
    int Fills = 0;

protected:
    void InitContainer() override {
        ++Fills;
        Bind<Alpha>(RootAlpha);
        Bind<ServiceA>(std::make_shared<ServiceA>());
    }
};

class GameScene : public SceneContext {
    QF_TYPE(GameScene, SceneContext);
    // Bound under the same type as the root's Alpha, so the global and the local lookup can be
    // told apart.
    std::shared_ptr<Alpha> SceneAlpha = std::make_shared<Alpha>();
    std::shared_ptr<Unloadable> SceneUnloadable = std::make_shared<Unloadable>();

protected:
    void InitContainer() override {
        Bind<Alpha>(SceneAlpha);
        Bind<Unloadable>(SceneUnloadable);
        Bind<ServiceB>(std::make_shared<ServiceB>());
    }
};

// Starts once ServiceB (bound by the scene) is ready.
class LevelSettings : public ScriptableContext {
    QF_TYPE(LevelSettings, ScriptableContext);
    // Satisfied by GameScene but not by AppRoot, so the project context alone does not start this
    // one.
    QF_DEPENDENCIES(ServiceB);
    bool Filled = false;

protected:
    void InitContainer() override {
        Filled = true;
        Bind<IBeta>(std::make_shared<AlphaBeta>());
    }
};

namespace {

// Stands in for the scene graph: one optional scene-placed project context
// and a template factory.
class FakeHost : public IProjectContextHost {
public:
    ProjectContext* FindProjectContext() override { return InScene.get(); }
    ProjectContext* InstantiateTemplate(const std::string& name) override {
        Requested.push_back(name);
        if (!HasTemplate) return nullptr;
        Made = std::make_shared<AppRoot>();
        // Mimics the component's creation hook, which runs inside instantiation. InitializeStatic
        // then calls InitializeContext again on the returned object, and that second call must
        // change nothing.
        Made->InitializeContext();
        return Made.get();
    }
    void KeepAcrossScenes(ProjectContext& context) override { Kept.push_back(&context); }
    void DestroySceneObject(ProjectContext& context) override { Destroyed.push_back(&context); }

    std::shared_ptr<AppRoot> InScene;
    std::shared_ptr<AppRoot> Made;
    bool HasTemplate = true;
    std::vector<std::string> Requested;
    std::vector<ProjectContext*> Kept;
    std::vector<ProjectContext*> Destroyed;
};

class ProjectContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectContext::ResetStatic();
        ProjectContext::SetHost(&host);
    }
    void TearDown() override {
        ProjectContext::ResetStatic();
        // The state holds a plain pointer to the fixture's host, so it is cleared before that
        // member is destroyed.
        ProjectContext::SetHost(nullptr);
    }
    FakeHost host;
};

TEST_F(ProjectContextTest, TryGetInstanceDoesNotBootstrapButGetInstanceDoes) {
    std::shared_ptr<Alpha> alpha;
    // This form goes straight to the global context, so no template is requested and nothing is
    // bound yet.
    EXPECT_FALSE(ProjectContext::TryGetInstance<Alpha>(alpha));
    EXPECT_TRUE(host.Requested.empty());
    auto got = ProjectContext::GetInstance<Alpha>();
    ASSERT_NE(host.Made, nullptr);
    EXPECT_EQ(host.Requested, std::vector<std::string>{"ProjectContext"});
    EXPECT_EQ(got, host.Made->RootAlpha);
    EXPECT_TRUE(ProjectContext::IsProjectContext());
    // A single entry shows that the second InitializeContext call on the same object did not
    // repeat the start.
    EXPECT_EQ(host.Kept, std::vector<ProjectContext*>{host.Made.get()});
}

TEST_F(ProjectContextTest, WithoutProjectContextLookupsUseRegisteredContextsOnly) {
    host.HasTemplate = false;
    // The lookup does try to bootstrap, but the host gives null, so the global context is searched
    // with nothing registered.
    EXPECT_EQ(ProjectContext::GetInstance<Alpha>(), nullptr);
    EXPECT_FALSE(ProjectContext::IsProjectContext());
}

TEST_F(ProjectContextTest, SecondProjectContextDestroysItself) {
    host.InScene = std::make_shared<AppRoot>();
    auto second = std::make_shared<AppRoot>();
    host.InScene->InitializeContext();
    second->InitializeContext();
    // The third call is on the registered context itself, so it neither fills the container again
    // nor adds to Destroyed.
    host.InScene->InitializeContext();
    EXPECT_EQ(host.Destroyed, std::vector<ProjectContext*>{second.get()});
    EXPECT_EQ(second->Fills, 0);
    EXPECT_EQ(host.InScene->Fills, 1);
}

TEST_F(ProjectContextTest, SceneContextComesAfterTheProjectContextAndUnloadsOnDestroy) {
    auto scene = std::make_shared<GameScene>();
    scene->OnCreated();
    ASSERT_NE(host.Made, nullptr);
    // RegisterContext bootstraps before it adds the scene, so the root comes first in the global
    // order and its Alpha wins. The scene's own lookup below still gives the scene's Alpha.
    EXPECT_EQ(ProjectContext::GetInstance<Alpha>(), host.Made->RootAlpha);
    EXPECT_NE(ProjectContext::GetInstance<ServiceB>(), nullptr);
    EXPECT_EQ(scene->GetInstance<Alpha>(), scene->SceneAlpha);

    scene->OnDestroyed();
    // Only the scene bound ServiceB, so it goes with the scene, while ServiceA stays because the
    // root is untouched.
    EXPECT_EQ(ProjectContext::GetInstance<ServiceB>(), nullptr);
    EXPECT_EQ(scene->SceneUnloadable->UnloadCount, 1);
    EXPECT_NE(ProjectContext::GetInstance<ServiceA>(), nullptr);
}

TEST_F(ProjectContextTest, ComponentLookupBeforeInitialisationThrowsWithTheShortName) {
    // Built directly, without OnCreated, so Initialize has not run.
    GameScene scene;
    try {
        (void)scene.GetInstance<Alpha>();
        FAIL() << "no exception";
    } catch (const QNotInitializedException& e) {
        EXPECT_STREQ(e.what(), "GameScene");
    }
}

TEST_F(ProjectContextTest, DataAssetContextStartsAfterItsDependencyFromTheScene) {
    auto scene = std::make_shared<GameScene>();
    auto settings = std::make_shared<LevelSettings>();
    // Attached before OnCreated, so the settings are already there when the scene starts and binds
    // ServiceB.
    scene->AddScriptableContext(settings);
    scene->OnCreated();
    EXPECT_TRUE(settings->IsInitialized());
    EXPECT_TRUE(settings->Filled);
    EXPECT_NE(ProjectContext::GetInstance<IBeta>(), nullptr);
    EXPECT_THROW(settings->Initialize(), QMultipleInitializationException);
    scene->OnDestroyed();
    EXPECT_EQ(settings->InitState(), ScriptableContext::State::Unloaded);
    // Unloaded but still registered: lookups answer nothing.
    EXPECT_TRUE(ProjectContext::IsContextRegistered(settings->Context().get()));
    EXPECT_EQ(ProjectContext::GetInstance<IBeta>(), nullptr);
}

TEST_F(ProjectContextTest, DataAssetContextWaitsWhileItsDependencyIsMissing) {
    LevelSettings settings;
    // Nothing has bound ServiceB, so the context stops at Started and waits.
    settings.Initialize();
    EXPECT_EQ(settings.InitState(), ScriptableContext::State::Started);
    settings.Unload();  // not initialised: stays waiting
    EXPECT_EQ(settings.InitState(), ScriptableContext::State::Started);
    auto scene = std::make_shared<GameScene>();
    // The settings were not attached to this scene; its globally registered ServiceB is enough to
    // end the wait.
    scene->OnCreated();
    EXPECT_TRUE(settings.IsInitialized());
}

TEST_F(ProjectContextTest, RegisterContextChecksBeforeBootstrapping) {
    EXPECT_THROW(ProjectContext::RegisterContext(nullptr), ArgumentNullException);
    EXPECT_TRUE(host.Requested.empty());
    auto context = std::make_shared<ContextBase>();
    ProjectContext::RegisterContext(context);
    // The first valid registration triggers the bootstrap; the null argument before it did not.
    EXPECT_EQ(host.Requested.size(), 1U);
    EXPECT_THROW(ProjectContext::RegisterContext(context), QMultipleContextException);
    EXPECT_TRUE(ProjectContext::UnregisterContext(context));
    // The second removal finds nothing registered and answers false instead of throwing.
    EXPECT_FALSE(ProjectContext::UnregisterContext(context));
}

}  // namespace
}  // namespace Quillfern::Core::Tests

namespace Quillfern::Core::Tests {
namespace {

// The same contexts as components of the engine's scenes.
class EngineProjectContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectContext::ResetStatic();
        // With no host set, the engine's own scene search and the factory below are used.
        ProjectContext::SetHost(nullptr);
        // The lambda captures the fixture, so TearDown clears the factory before the fixture goes
        // away.
        ProjectContext::SetTemplateFactory([this] {
            auto object = Engine::GameObject::Create("ProjectContext");
            root = object->AddComponent<AppRoot>();
        });
    }
    void TearDown() override {
        ProjectContext::SetTemplateFactory(nullptr);
        ProjectContext::ResetStatic();
    }
    Engine::FramePump pump;
    std::shared_ptr<AppRoot> root;
};

TEST_F(EngineProjectContextTest, SceneComponentBootstrapsTheTemplateAndUnregistersWhenItsSceneGoes) {
    Engine::SceneManager::RegisterScene("menu", [] { Engine::GameObject::Create("scene")->AddComponent<GameScene>(); });
    Engine::SceneManager::RegisterScene("empty", [] {});
    Engine::SceneManager::LoadScene("menu");
    pump.Step();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ProjectContext::GetInstance<Alpha>(), root->RootAlpha);
    EXPECT_NE(ProjectContext::GetInstance<ServiceB>(), nullptr);
    // Alpha counts twice: Alpha and ServiceA from the root, plus Alpha, Unloadable and ServiceB
    // from the scene, make 5.
    EXPECT_EQ(ProjectContext::GetGlobalContext().GetBoundTypes().size(),
              5U);  // two from the root, three from the scene

    Engine::SceneManager::LoadScene("empty");
    pump.Step();
    EXPECT_EQ(ProjectContext::GetInstance<ServiceB>(), nullptr);
    EXPECT_FALSE(root->IsDestroyed());  // kept across loads
    EXPECT_NE(ProjectContext::GetInstance<ServiceA>(), nullptr);

    // A second project context object removes itself.
    auto duplicate = Engine::GameObject::Create("again");
    // Its creation hook finds another context registered and asks for its own object to be
    // destroyed; the result is checked after a pump step.
    duplicate->AddComponent<AppRoot>();
    pump.Step();
    EXPECT_TRUE(duplicate->IsDestroyed());
}

}  // namespace
}  // namespace Quillfern::Core::Tests

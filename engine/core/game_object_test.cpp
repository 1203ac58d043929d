/*
 * Checks how scene objects behave through their public calls: activity and lookups across a tree,
 * copying, destruction, transform math, scene loading and the cached lists of components by type.
 * The tests run on a fixture that owns a FramePump, and work that is put off, such as Destroy and
 * LoadScene, takes effect when a test calls pump.Step(). Small component classes serve as probes
 * that carry a number or record what they see inside a callback. Shared pointers held by a test
 * keep a destroyed object's memory alive, so its state can still be asked.
 */
#include "engine/core/game_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/scene_manager.h"

namespace Engine {
namespace {

// The value tells one instance from another, so tests can check which components a search returns
// and in what order.
class Marker : public Behaviour {
public:
    explicit Marker(int value = 0) : value(value) {}
    int value;
    // Stays -1 until Awake runs, so 0 means that Awake ran and found no children.
    int awakeChildren = -1;

protected:
    void Awake() override { awakeChildren = static_cast<int>(GetTransform().ChildCount()); }
};

class Uncopyable : public Component {
public:
    // Declaring the copy constructor below suppresses the implicit default one, so it has to be
    // asked for here.
    Uncopyable() = default;
    Uncopyable(const Uncopyable&) = delete;
};

class GameObjectTest : public ::testing::Test {
protected:
    FramePump pump;
};

TEST_F(GameObjectTest, ActiveInHierarchyFollowsTheParents) {
    auto root = GameObject::Create("root");
    auto mid = GameObject::Create("mid", &root->GetTransform());
    auto leaf = GameObject::Create("leaf", &mid->GetTransform());
    mid->SetActive(false);
    EXPECT_TRUE(root->ActiveInHierarchy());
    EXPECT_FALSE(mid->ActiveInHierarchy());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_TRUE(leaf->ActiveSelf());

    leaf->GetTransform().SetParent(&root->GetTransform());
    EXPECT_TRUE(leaf->ActiveInHierarchy()) << "moving out of an inactive parent activates";
    leaf->GetTransform().SetParent(&mid->GetTransform());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    // leaf is under mid and mid under root, so this would close a loop in the tree; an object as
    // its own parent is the shortest such loop.
    EXPECT_THROW(root->GetTransform().SetParent(&leaf->GetTransform()), std::invalid_argument);
    EXPECT_THROW(root->GetTransform().SetParent(&root->GetTransform()), std::invalid_argument);
}

TEST_F(GameObjectTest, ComponentLookupsCoverSelfChildrenAndInactiveOnRequest) {
    auto root = GameObject::Create("root");
    auto a = GameObject::Create("a", &root->GetTransform());
    auto b = GameObject::Create("b", &root->GetTransform());
    auto bChild = GameObject::Create("b1", &b->GetTransform());
    auto ma = a->AddComponent<Marker>(1);
    auto mb = bChild->AddComponent<Marker>(2);
    // The Marker with value 2 sits on b1, whose own flag stays on; the default searches from root
    // leave it out because its parent b is off.
    b->SetActive(false);

    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), ma);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(IncludeInactive::Yes),
              (std::vector<std::shared_ptr<Marker>>{ma, mb}));
    EXPECT_EQ(bChild->GetComponentInChildren<Marker>(), mb) << "the object itself is always searched";
    // The search upward starts at the object itself, so it returns b1's own Transform and not that
    // of b.
    EXPECT_EQ(bChild->GetComponentInParent<Transform>().get(), &bChild->GetTransform());
    EXPECT_EQ(root->GetComponentsInChildren<Transform>(IncludeInactive::Yes).size(), 4u);
    EXPECT_EQ(ma->GetComponent<Transform>().get(), &a->GetTransform());
    EXPECT_EQ(FindObjectsOfType<Marker>(), (std::vector<std::shared_ptr<Marker>>{ma}));
    EXPECT_EQ(FindObjectsOfType<Marker>(IncludeInactive::Yes), (std::vector<std::shared_ptr<Marker>>{ma, mb}));
    EXPECT_EQ(root->GetTransform().Find("b"), &b->GetTransform());
    EXPECT_EQ(root->GetTransform().Find("b1"), nullptr) << "Find looks at direct children";
}

TEST_F(GameObjectTest, InstantiateCopiesTheTreeBeforeAnyAwake) {
    auto parent = GameObject::Create("parent");
    parent->GetTransform().SetLocalPosition({100, 0, 0});
    auto original = GameObject::Create("card");
    original->GetTransform().SetLocalPosition({1, 2, 0});
    original->AddComponent<Marker>(7);
    auto child = GameObject::Create("face", &original->GetTransform());
    child->SetActive(false);
    child->AddComponent<Marker>(8);

    auto copy = Instantiate(*original, &parent->GetTransform());
    EXPECT_EQ(copy->Name(), "card(Clone)");
    EXPECT_NE(copy->GetInstanceID(), original->GetInstanceID());
    EXPECT_EQ(copy->GetTransform().LocalPosition(), (Vector3{1, 2, 0})) << "local placement kept";
    // The parent sits at x = 100 and the copy keeps its local (1, 2, 0), which adds up to (101, 2,
    // 0).
    EXPECT_EQ(copy->GetTransform().Position(), (Vector3{101, 2, 0}));
    auto marker = copy->GetComponent<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->value, 7);
    EXPECT_EQ(marker->awakeChildren, 1) << "Awake sees the copied children";
    ASSERT_EQ(copy->GetTransform().ChildCount(), 1u);
    // Only the copied root gets the (Clone) suffix; the child keeps its name, its inactive flag
    // and its Marker value.
    GameObject& copiedChild = copy->GetTransform().GetChild(0).GetGameObject();
    EXPECT_EQ(copiedChild.Name(), "face");
    EXPECT_FALSE(copiedChild.ActiveSelf());
    EXPECT_EQ(copiedChild.GetComponent<Marker>()->value, 8);

    // Given a component, Instantiate returns the matching component of the copy, not the new
    // object.
    auto typed = Instantiate(*marker);
    EXPECT_EQ(typed->value, 7);
    EXPECT_NE(typed, marker);

    original->AddComponent<Uncopyable>();
    EXPECT_THROW(Instantiate(*original), std::logic_error);
}

TEST_F(GameObjectTest, WeakHandlesAndDestroyedComponents) {
    auto object = GameObject::Create("x");
    auto marker = object->AddComponent<Marker>();
    Handle<Marker> handle(marker);
    Handle<GameObject> objectHandle = object->Weak();
    EXPECT_TRUE(handle.IsAlive());
    // Destroy takes full effect when the frame ends: lookups skip the component from now on, while
    // handles still count it as alive.
    Destroy(*marker);
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr) << "a component asked to be destroyed is not found";
    EXPECT_TRUE(handle.IsAlive());
    pump.Step();
    // marker still owns the memory here; the handle also asks IsDestroyed() and does not go by the
    // pointer's lifetime alone.
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_TRUE(objectHandle.IsAlive());
    EXPECT_THROW((void)marker->GetGameObject(), std::logic_error);
    EXPECT_THROW(Destroy(object->GetTransform()), std::logic_error);
    DestroyImmediate(*object);
    EXPECT_FALSE(objectHandle.IsAlive());
    EXPECT_THROW(object->AddComponent<Marker>(), std::logic_error);
}

TEST_F(GameObjectTest, WorldTransformsComposeAndReparentingKeepsWorldPlacement) {
    auto parent = GameObject::Create("parent");
    Transform& p = parent->GetTransform();
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalEulerAngles({0, 0, 90});
    p.SetLocalScale({2, 2, 1});
    auto child = GameObject::Create("child", &p);
    Transform& c = child->GetTransform();
    c.SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1, 0, 0) scaled by 2 is (2, 0, 0), turned 90
    // degrees about z is (0, 2, 0), and moved by the parent's position is (10, 2, 0).
    const Vector3 world = c.Position();
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
    EXPECT_NEAR(c.EulerAngles().z, 90, 1e-3);
    EXPECT_EQ(c.LossyScale(), (Vector3{2, 2, 1}));

    // World placement is kept by default, so the local values take over the former world values.
    c.SetParent(nullptr);
    EXPECT_NEAR(c.LocalPosition().x, 10, 1e-5);
    EXPECT_NEAR(c.LocalPosition().y, 2, 1e-5);
    EXPECT_NEAR(c.LocalEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(c.LocalScale(), (Vector3{2, 2, 1}));

    c.SetParent(&p, WorldPositionStays::No);
    EXPECT_NEAR(c.LocalPosition().x, 10, 1e-5) << "local values kept";
    c.SetPosition({10, 4, 0});
    // The same steps backwards: (10, 4, 0) less the parent's position is (0, 4, 0), turned back by
    // 90 degrees is (4, 0, 0), and divided by the scale is (2, 0, 0).
    EXPECT_NEAR(c.LocalPosition().x, 2, 1e-5);
    EXPECT_NEAR(c.LocalPosition().y, 0, 1e-5);
}

TEST_F(GameObjectTest, SiblingOrder) {
    auto root = GameObject::Create("root");
    auto a = GameObject::Create("a", &root->GetTransform());
    auto b = GameObject::Create("b", &root->GetTransform());
    auto c = GameObject::Create("c", &root->GetTransform());
    // The order goes from a, b, c to b, c, a, and then to c, b, a once c moves to the front.
    a->GetTransform().SetAsLastSibling();
    EXPECT_EQ(root->GetTransform().GetChild(2).Name(), "a");
    EXPECT_EQ(b->GetTransform().GetSiblingIndex(), 0u);
    c->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(root->GetTransform().GetChild(0).Name(), "c");
    EXPECT_THROW((void)root->GetTransform().GetChild(3), std::out_of_range);
}

TEST_F(GameObjectTest, SceneLoadReplacesTheSceneAndKeepsPersistentObjects) {
    std::vector<std::string> loaded;
    std::shared_ptr<GameObject> menuObject;
    // Registering does not build the scene: the function runs when the scene is loaded. The first
    // name registered here gets build index 0.
    SceneManager::RegisterScene("MenuScene", [&] { menuObject = GameObject::Create("menu"); });
    // The returned pointer is dropped; the world keeps the object alive, as the count of root
    // objects at the end shows.
    SceneManager::RegisterScene("GameScene", [] { GameObject::Create("table"); });
    SceneManager::SceneLoaded().Add([&](Scene s) { loaded.push_back(s.name); });
    auto keeper = GameObject::Create("keeper");
    auto keptChild = GameObject::Create("kept child", &keeper->GetTransform());
    DontDestroyOnLoad(*keptChild);  // moves the root
    auto dropped = GameObject::Create("dropped");

    SceneManager::LoadScene("MenuScene");
    EXPECT_TRUE(loaded.empty()) << "loads at the next frame";
    pump.Step();
    EXPECT_EQ(loaded, (std::vector<std::string>{"MenuScene"}));
    EXPECT_TRUE(dropped->IsDestroyed());
    EXPECT_FALSE(keeper->IsDestroyed());
    EXPECT_EQ(keeper->GetScene().name, DontDestroyOnLoadSceneName);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MenuScene");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    EXPECT_EQ(menuObject->GetScene().name, "MenuScene");

    SceneManager::LoadScene("GameScene");
    pump.Step();
    EXPECT_TRUE(menuObject->IsDestroyed());
    EXPECT_TRUE(SceneManager::IsSceneLoaded("GameScene"));
    EXPECT_FALSE(SceneManager::IsSceneLoaded("gamescene")) << "names are case-sensitive";
    // The two roots are keeper, carried over, and table; kept child is below keeper, and menu went
    // with its scene.
    EXPECT_EQ(pump.GetWorld().RootObjects().size(), 2u);
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), std::invalid_argument);
    EXPECT_THROW(SceneManager::RegisterScene("GameScene", nullptr), std::invalid_argument);
}

// The kept list answers as a fresh search after each kind of change to the tree.
TEST_F(GameObjectTest, KeptListsOfTypeFollowEveryChangeOfTheTree) {
    auto root = GameObject::Create("root");
    auto a = GameObject::Create("a", &root->GetTransform());
    auto b = GameObject::Create("b", &root->GetTransform());
    a->AddComponent<Marker>(1);
    auto second = b->AddComponent<Marker>(2);
    pump.Step();
    // Reads the cached list, while searched below looks through the tree anew. Comparing the two
    // vectors checks the order as well as the contents.
    auto values = [] {
        std::vector<int> out;
        for (const auto& m : *ActiveObjectsOfType<Marker>()) out.push_back(m->value);
        return out;
    };
    auto searched = [] {
        std::vector<int> out;
        for (const auto& m : FindObjectsOfType<Marker>()) out.push_back(m->value);
        return out;
    };
    EXPECT_EQ(values(), (std::vector<int>{1, 2}));
    // Filled by the second change and used by later ones, so the order of the entries below
    // matters.
    std::shared_ptr<GameObject> made;
    // The changes build on each other. A parent comes before its children and siblings follow
    // their index, so the values run from 1, 2 to 0, 1, 2, then 0, 1, 3, 2 with the new object, 0,
    // 2, 1, 3 after the sibling move and 0, 2, 3, 1 after the reparenting.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"component added", [&] { root->AddComponent<Marker>(0); }},
        {"object made", [&] { made = GameObject::Create("c", &a->GetTransform()); }},
        {"component on it", [&] { made->AddComponent<Marker>(3); }},
        {"sibling order", [&] { b->GetTransform().SetSiblingIndex(0); }},
        {"reparented", [&] { made->GetTransform().SetParent(&b->GetTransform()); }},
        {"deactivated", [&] { b->SetActive(false); }},
        {"activated", [&] { b->SetActive(true); }},
        {"new root", [&] { GameObject::Create("other")->AddComponent<Marker>(4); }},
        {"destroy asked", [&] { Destroy(*second); }},
        {"destroyed at the frame's end", [&] { pump.Step(); }},
        {"destroyed at once", [&] { DestroyImmediate(*made); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        (void)values();  // kept before the change, so a stale list would show
        change();
        EXPECT_EQ(values(), searched());
    }
    EXPECT_EQ(values(), (std::vector<int>{0, 1, 4}));
}

// Reads the kept list while its object is being destroyed.
class Peeker : public Behaviour {
public:
    std::size_t seen = 0;

protected:
    void OnDestroy() override { seen = ActiveObjectsOfType<Marker>()->size(); }
};

TEST_F(GameObjectTest, AKeptListDoesNotKeepADestroyedComponent) {
    auto root = GameObject::Create("root");
    auto object = GameObject::Create("object", &root->GetTransform());
    // Weak, so that the test itself does not keep the Marker alive.
    std::weak_ptr<Marker> watch = object->AddComponent<Marker>();
    auto peeker = object->AddComponent<Peeker>();
    ASSERT_EQ(ActiveObjectsOfType<Marker>()->size(), 1u);
    Destroy(*object);
    // Drops the test's own strong reference to the object, which could otherwise keep the object's
    // components, and so the Marker, alive past the Step.
    object.reset();
    pump.Step();
    EXPECT_EQ(peeker->seen, 1u) << "the callback met its object half destroyed";
    EXPECT_TRUE(watch.expired()) << "the list it made then went with the destruction";
    EXPECT_TRUE(ActiveObjectsOfType<Marker>()->empty());
}

}  // namespace
}  // namespace Engine

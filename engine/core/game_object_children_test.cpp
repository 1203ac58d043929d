// Children leaving a parent one by one: the ones left keep their order and
// indices whatever the order of destruction, the callbacks come in the order
// the objects were destroyed, and the list keeps working for new children and
// sibling moves afterwards.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"

namespace Engine {
namespace {

// Writes its callbacks to a log shared with the recorders on its siblings, so a test can compare
// the order across objects as well as within one.
class Recorder : public Behaviour {
public:
    Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}

protected:
    void OnDisable() override { _log.push_back("disable " + _name); }
    void OnDestroy() override { _log.push_back("destroy " + _name); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

// Joins the child names in list order and checks on the way that a child's own sibling index
// matches its position. A mismatch returns an error text instead of the names, so one EXPECT_EQ
// covers both. A parent without children gives an empty string.
std::string ChildNames(const Transform& parent) {
    std::string names;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        const Transform& child = parent.GetChild(i);
        if (child.GetSiblingIndex() != i) return "sibling index of " + child.GetGameObject().Name() + " is wrong";
        names += child.GetGameObject().Name();
    }
    return names;
}

struct Family {
    // Declared before the object pointers, so it is destroyed after them; the recorders hold a
    // reference to it.
    std::vector<std::string> log;
    std::shared_ptr<GameObject> parent = GameObject::Create("parent");
    // Holding the children here keeps their memory valid after the parent's list has dropped them,
    // so tests can still call Name() and IsDestroyed() on a destroyed child.
    std::vector<std::shared_ptr<GameObject>> children;

    explicit Family(int count) {
        for (int i = 0; i < count; ++i) {
            // One letter per child, counted from 'a': a count of 5 gives a to e.
            const std::string name(1, static_cast<char>('a' + i));
            children.push_back(GameObject::Create(name, &parent->GetTransform()));
            children.back()->AddComponent<Recorder>(log, name);
        }
    }
    // The recorders log here: the ones left go before the log does.
    ~Family() {
        if (!parent->IsDestroyed()) DestroyImmediate(*parent);
    }
    // A copy would share the parent while its recorders still wrote to the first Family's log.
    Family(const Family&) = delete;
    Family& operator=(const Family&) = delete;
};

TEST(GameObjectChildren, ChildrenDestroyedOneByOneLeaveTheRestInOrder) {
    struct Case {
        const char* name;
        std::vector<int> order;              // child indices in the order they are destroyed
        std::vector<std::string> remaining;  // the child names after each destruction
    };
    // In the third case, indices 2, 0, 4, 1, 3 remove c, a, e, b and d, which leaves abde, bde,
    // bd, d and then nothing.
    const std::vector<Case> cases = {
        {"first to last", {0, 1, 2, 3, 4}, {"bcde", "cde", "de", "e", ""}},
        {"last to first", {4, 3, 2, 1, 0}, {"abcd", "abc", "ab", "a", ""}},
        {"middle, then both ends", {2, 0, 4, 1, 3}, {"abde", "bde", "bd", "d", ""}},
        {"from the front, then the back", {0, 1, 4, 3, 2}, {"bcde", "cde", "cd", "c", ""}},
    };
    for (const bool atOnce : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (atOnce ? ", at once" : ", at the end of the frame"));
            // The pump comes first so that it outlives the Family, whose destructor may still
            // destroy objects.
            FramePump pump;
            Family family(5);
            std::vector<std::string> expectedLog;
            for (std::size_t step = 0; step < c.order.size(); ++step) {
                // The index goes into family.children, which never shrinks, so it keeps naming the
                // same child while positions in the parent's list shift.
                GameObject& child = *family.children[static_cast<std::size_t>(c.order[step])];
                expectedLog.push_back("disable " + child.Name());
                expectedLog.push_back("destroy " + child.Name());
                if (atOnce) {
                    DestroyImmediate(child);
                } else {
                    Destroy(child);
                    pump.Step();
                }
                EXPECT_TRUE(child.IsDestroyed());
                EXPECT_EQ(ChildNames(family.parent->GetTransform()), c.remaining[step]) << "after step " << step;
            }
            EXPECT_EQ(family.log, expectedLog);
        }
    }
}

TEST(GameObjectChildren, AllQueuedInOneFrameGoInTheOrderTheyWereQueued) {
    FramePump pump;
    Family family(6);
    // Indices 1, 0, 5, 3 are b, a, f and d. That differs from the list order, so the log below can
    // tell queue order from list order.
    for (const int i : {1, 0, 5, 3}) Destroy(*family.children[static_cast<std::size_t>(i)]);
    EXPECT_EQ(ChildNames(family.parent->GetTransform()), "abcdef") << "queued objects stay until the frame ends";
    pump.Step();
    EXPECT_EQ(ChildNames(family.parent->GetTransform()), "ce");
    const std::vector<std::string> expected = {"disable b", "destroy b", "disable a", "destroy a",
                                               "disable f", "destroy f", "disable d", "destroy d"};
    EXPECT_EQ(family.log, expected);
}

TEST(GameObjectChildren, EveryOtherChildQueuedInOneFrameLeavesTheOthersInOrder) {
    // Many children taken from the middle without a read in between, then more from both ends.
    FramePump pump;
    auto parent = GameObject::Create("parent");
    std::vector<std::shared_ptr<GameObject>> children;
    for (int i = 0; i < 100; ++i) children.push_back(GameObject::Create(std::to_string(i), &parent->GetTransform()));
    for (int i = 1; i < 100; i += 2) Destroy(*children[static_cast<std::size_t>(i)]);
    // With the 50 odd ones these are 55 of 100, which leaves the even names from 10 to 98: 45
    // children, with name 10 + 2 * i at index i.
    for (int i = 0; i < 10; i += 2) Destroy(*children[static_cast<std::size_t>(i)]);
    pump.Step();
    Transform& list = parent->GetTransform();
    ASSERT_EQ(list.ChildCount(), 45u);
    for (std::size_t i = 0; i < list.ChildCount(); ++i) {
        EXPECT_EQ(list.GetChild(i).GetGameObject().Name(), std::to_string(10 + 2 * i));
        EXPECT_EQ(list.GetChild(i).GetSiblingIndex(), i);
    }
    for (int i = 98; i >= 60; i -= 2) DestroyImmediate(*children[static_cast<std::size_t>(i)]);
    // The loop took the 20 even names from 98 down to 60, so this one makes 21 and 24 stay. The
    // names 10 to 28 fill indices 0 to 9, which moves 32 from index 11 to 10.
    DestroyImmediate(*children[30]);
    EXPECT_EQ(list.ChildCount(), 24u);
    EXPECT_EQ(list.GetChild(list.ChildCount() - 1).GetGameObject().Name(), "58");
    EXPECT_EQ(children[32]->GetTransform().GetSiblingIndex(), 10u);
    EXPECT_EQ(list.Find("30"), nullptr);
    EXPECT_EQ(list.Find("32"), &children[32]->GetTransform());
}

TEST(GameObjectChildren, TheListWorksOnAfterItsFrontWasEmptied) {
    // Long enough that the emptied front is given back while children remain.
    FramePump pump;
    auto parent = GameObject::Create("parent");
    std::vector<std::shared_ptr<GameObject>> children;
    for (int i = 0; i < 60; ++i) children.push_back(GameObject::Create(std::to_string(i), &parent->GetTransform()));
    for (int i = 0; i < 40; ++i) DestroyImmediate(*children[static_cast<std::size_t>(i)]);
    Transform& list = parent->GetTransform();
    ASSERT_EQ(list.ChildCount(), 20u);
    EXPECT_EQ(list.GetChild(0).GetGameObject().Name(), "40");
    EXPECT_EQ(list.GetChild(19).GetGameObject().Name(), "59");

    auto added = GameObject::Create("new", &list);
    EXPECT_EQ(added->GetTransform().GetSiblingIndex(), 20u);
    added->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(list.GetChild(0).GetGameObject().Name(), "new");
    EXPECT_EQ(list.GetChild(1).GetGameObject().Name(), "40");
    children[45]->GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(list.GetChild(0).GetGameObject().Name(), "45");
    EXPECT_EQ(list.GetChild(1).GetGameObject().Name(), "new");
    EXPECT_EQ(children[45]->GetTransform().GetSiblingIndex(), 0u);
    // The list now starts 45, new, 40, 41, 42, 43, 44, 46, which puts 46 at index 7.
    EXPECT_EQ(children[46]->GetTransform().GetSiblingIndex(), 7u);

    // Moved away to another parent from the front, then back at the end.
    auto other = GameObject::Create("other");
    children[45]->GetTransform().SetParent(&other->GetTransform());
    EXPECT_EQ(list.GetChild(0).GetGameObject().Name(), "new");
    children[45]->GetTransform().SetParent(&list);
    EXPECT_EQ(list.ChildCount(), 21u);
    // Without 45 the list has 20 entries, so on its return it lands at index 20 and not at its old
    // place.
    EXPECT_EQ(list.GetChild(20).GetGameObject().Name(), "45");
    EXPECT_EQ(other->GetTransform().ChildCount(), 0u);

    DestroyImmediate(*parent);
    // Destroying the parent destroys its children too, the early ones and the one added later; the
    // test's own pointers keep them readable.
    EXPECT_TRUE(children[59]->IsDestroyed());
    EXPECT_TRUE(added->IsDestroyed());
}

}  // namespace
}  // namespace Engine

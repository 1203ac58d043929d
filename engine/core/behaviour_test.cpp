/*
 * Pins the order of life-cycle hooks by comparing whole logs. Recorder behaviours append each hook
 * to a shared log, the pump steps frames, and Take hands over the entries since the last look.
 * Optional functions on a Recorder let a test change the object tree from inside a hook. Since
 * whole logs are compared, a hook that is missing, extra or out of place fails the test.
 */
#include "engine/core/behaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

using Log = std::vector<std::string>;

// Writes "<tag>.<hook>" for every life-cycle call.
class Recorder : public Behaviour {
public:
    Recorder(std::shared_ptr<Log> log, std::string tag) : _log(std::move(log)), _tag(std::move(tag)) {}
    // These run after the hook's own log entry, so whatever they cause is logged behind it.
    std::function<void()> onUpdate;
    std::function<void()> onAwake;
    std::function<void()> onStart;

protected:
    void Awake() override {
        Write("Awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override {
        Write("Start");
        if (onStart) onStart();
    }
    void Update() override {
        Write("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Write(focus ? "Focus" : "Unfocus"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Write("Quit"); }

private:
    void Write(const std::string& hook) { _log->push_back(_tag + "." + hook); }
    std::shared_ptr<Log> _log;
    std::string _tag;
};

class LifeCycleTest : public ::testing::Test {
protected:
    FramePump pump;
    // Shared with the recorders: the pump is declared first and so destroyed last, and hooks
    // called during its teardown still have a log to write to.
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<Recorder> Make(const std::string& tag, Transform* parent = nullptr) {
        auto object = GameObject::Create(tag, parent);
        // On an active object Awake and OnEnable run inside AddComponent, so an onAwake set on the
        // returned recorder comes too late for them.
        return object->AddComponent<Recorder>(log, tag);
    }
    // Leaves the log empty, so each expectation covers only what happened since the previous Take.
    Log Take() { return std::exchange(*log, {}); }
};

TEST_F(LifeCycleTest, ObjectsMadeDuringAFrameStartAtTheNextFrameInCreationOrder) {
    auto a = Make("a");
    std::shared_ptr<Recorder> b;
    std::shared_ptr<Recorder> c;
    a->onUpdate = [&] {
        if (!b) {
            b = Make("b");
            b->onStart = [&] { c = Make("c"); };  // made inside a Start: starts in the same pass
        }
    };
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable"}));
    pump.Step();
    // b was made during the updates, after this frame's starts were done, so it gets neither Start
    // nor Update nor LateUpdate yet.
    EXPECT_EQ(Take(), (Log{"a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    pump.Step();
    // c appears while the start pass is still running and joins it, so it has started in time for
    // this frame's updates.
    EXPECT_EQ(Take(), (Log{"b.Start", "c.Awake", "c.OnEnable", "c.Start", "a.Update", "b.Update", "c.Update",
                           "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifeCycleTest, InactiveObjectsWaitForActivationAndDestructionGoesChildrenFirst) {
    auto parent = GameObject::Create("p");
    parent->SetActive(false);
    // Added while the object is inactive, so nothing is logged until SetActive(true) below.
    auto p = parent->AddComponent<Recorder>(log, "p");
    // The child is active itself; only its parent holds it back, which the two checks below tell
    // apart.
    auto child = Make("c", &parent->GetTransform());
    EXPECT_TRUE(Take().empty()) << "no Awake on an inactive hierarchy";
    EXPECT_FALSE(child->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(child->GetGameObject().ActiveSelf());

    parent->SetActive(true);
    // Activation goes parent first, and each behaviour gets both Awake and OnEnable before the
    // next one's turn.
    EXPECT_EQ(Take(), (Log{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    pump.Step();
    Take();

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Log{"p.OnDisable", "c.OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Log{"p.OnEnable", "c.OnEnable"})) << "Awake and Start run once";
    pump.Step();
    EXPECT_EQ(Take(), (Log{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));

    Destroy(*parent);
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
    EXPECT_FALSE(parent->IsDestroyed());
    pump.Step();
    // All OnDisable calls come before the first OnDestroy, and in both rounds the child precedes
    // its parent.
    EXPECT_EQ(Take(), (Log{"c.OnDisable", "p.OnDisable", "c.OnDestroy", "p.OnDestroy"}))
        << "an object asked to be destroyed gets no more updates";
    EXPECT_TRUE(parent->IsDestroyed());
    EXPECT_TRUE(child->IsDestroyed());
    // The test's pointer keeps the component itself alive, but its link to the object is cut.
    EXPECT_EQ(child->GameObjectOrNull(), nullptr);
    EXPECT_TRUE(pump.GetWorld().RootObjects().empty());
}

TEST_F(LifeCycleTest, DisablingABehaviourStopsItsCallbacksAndAComponentCanBeDestroyedAlone) {
    auto a = Make("a");
    auto other = a->GetGameObject().AddComponent<Recorder>(log, "o");
    pump.Step();
    Take();
    a->SetEnabled(false);
    pump.Step();
    // SetEnabled logged a.OnDisable at once, before the frame; the object's other behaviour
    // updates as usual.
    EXPECT_EQ(Take(), (Log{"a.OnDisable", "o.Update", "o.LateUpdate"}));
    a->SetEnabled(true);
    Destroy(*other);
    pump.Step();
    // o was marked before the step, so it misses the updates, and its last hooks come after
    // a.LateUpdate.
    EXPECT_EQ(Take(), (Log{"a.OnEnable", "a.Update", "a.LateUpdate", "o.OnDisable", "o.OnDestroy"}));
    EXPECT_FALSE(a->IsDestroyed());
    EXPECT_EQ(a->GetGameObject().GetComponents<Recorder>().size(), 1u);
}

TEST_F(LifeCycleTest, NeverAwokenBehaviourGetsNoDestroyAndDisabledOneNeverStarts) {
    auto object = GameObject::Create("x");
    object->SetActive(false);
    auto r = object->AddComponent<Recorder>(log, "x");
    auto d = Make("d");
    // Make has already run Awake and OnEnable, so only the Start queued for the next frame is
    // prevented.
    d->SetEnabled(false);
    pump.Step();
    Destroy(*object);
    pump.Step();
    EXPECT_EQ(Take(), (Log{"d.Awake", "d.OnEnable", "d.OnDisable"}))
        << "no OnDestroy without Awake; no Start while disabled";
}

TEST_F(LifeCycleTest, TreeChangesMadeByCallbacksTakeEffectAtOnce) {
    // a destroys b during its Update: b gets no Update in that frame.
    auto a = Make("a");
    auto b = Make("b");
    // b is made after a and would update after it, so the request arrives before b's turn. Its
    // Start was already delivered, since starts precede all updates.
    a->onUpdate = [&] { Destroy(b->GetGameObject()); };
    pump.Step();
    EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update",
                           "a.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
    a->onUpdate = nullptr;

    // An Awake that deactivates its own object: the next component of that
    // object waits for the next activation, and so do the children.
    auto parent = GameObject::Create("p");
    // Inactive while being put together, so that onAwake is in place before the first Awake.
    parent->SetActive(false);
    auto first = parent->AddComponent<Recorder>(log, "p1");
    auto second = parent->AddComponent<Recorder>(log, "p2");
    Make("c", &parent->GetTransform());
    first->onAwake = [&] { parent->SetActive(false); };
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Log{"p1.Awake"})) << "deactivated before its OnEnable";
    first->onAwake = nullptr;
    parent->SetActive(true);
    // p1 is already awake and gets only OnEnable, while p2 and c are reached for the first time.
    EXPECT_EQ(Take(), (Log{"p1.OnEnable", "p2.Awake", "p2.OnEnable", "c.Awake", "c.OnEnable"}));
}

// Frames skip the behaviours that cannot update; one switched on or off by an
// earlier Update of the same frame still updates, or not, in that frame.
TEST_F(LifeCycleTest, AnUpdateSwitchingLaterBehavioursTakesEffectInTheSameFrame) {
    auto a = Make("a");
    auto b = Make("b");
    auto c = Make("c");
    c->SetEnabled(false);
    pump.Step();  // a and b started; c waits disabled
    b->SetEnabled(false);
    // A full frame with b off, so that the next one begins with b outside the updating behaviours
    // and has to take it back in midway.
    pump.Step();  // the frames learn who updates: a only
    Take();
    a->onUpdate = [&] {
        b->SetEnabled(true);
        c->GetGameObject().SetActive(false);
    };
    pump.Step();
    // c was already disabled, so deactivating its object delivers no OnDisable and leaves no
    // entry.
    EXPECT_EQ(Take(), (Log{"a.Update", "b.OnEnable", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    a->onUpdate = [&] { b->GetGameObject().SetActive(false); };
    pump.Step();
    EXPECT_EQ(Take(), (Log{"a.Update", "b.OnDisable", "a.LateUpdate"}));
}

TEST_F(LifeCycleTest, ABehaviourDestroyedAtOnceLeavesTheOthersUpdating) {
    auto a = Make("a");
    auto b = Make("b");
    auto c = Make("c");
    pump.Step();
    Take();
    // Unlike Destroy, this runs b's last hooks inside the call, in the middle of the update pass;
    // c, next in line, must not be skipped.
    a->onUpdate = [&] { DestroyImmediate(b->GetGameObject()); };
    pump.Step();
    // b's object is gone after that step, so the function must not reach for it again in the next
    // one.
    a->onUpdate = nullptr;
    EXPECT_EQ(Take(), (Log{"a.Update", "b.OnDisable", "b.OnDestroy", "c.Update", "a.LateUpdate", "c.LateUpdate"}));
    pump.Step();
    EXPECT_EQ(Take(), (Log{"a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"}))
        << "c moved up a place in the frame's list";
}

TEST_F(LifeCycleTest, ApplicationNotificationsReachAwakeBehavioursOnActiveObjects) {
    auto a = Make("a");
    auto hidden = Make("h");
    hidden->GetGameObject().SetActive(false);
    // Drops the entries from set-up, including h's own Awake and OnEnable: h is awake, and only
    // its inactive object keeps notifications away.
    Take();
    auto& world = pump.GetWorld();
    world.NotifyFocus(false);
    world.NotifyPause(true);
    world.NotifyPause(false);
    world.NotifyQuit();
    world.NotifyQuit();
    // The second NotifyQuit adds nothing, so a.Quit appears once.
    EXPECT_EQ(Take(), (Log{"a.Unfocus", "a.Pause", "a.Resume", "a.Quit"}));
    EXPECT_FALSE(world.IsPlaying());
}

TEST_F(LifeCycleTest, ThrowingCallbackIsReportedAndTheFrameGoesOn) {
    std::vector<std::string> errors;
    pump.GetWorld().SetErrorHandler([&](std::exception_ptr e, std::string_view where) {
        try {
            // An exception_ptr can't be read directly; rethrowing it gives access to the message.
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            errors.push_back(std::string(where) + ": " + ex.what());
        }
    });
    auto a = Make("a");
    auto b = Make("b");
    a->onUpdate = [] { throw std::runtime_error("boom"); };
    pump.Step();
    EXPECT_EQ(errors, (std::vector<std::string>{"Update: boom"}));
    // b updates after a, so its entry shows that the frame went on past the exception.
    EXPECT_NE(std::find(log->begin(), log->end(), "b.Update"), log->end());
}

TEST(WorldTeardownTest, DestroysEveryObjectAndAllowsANewWorld) {
    auto log = std::make_shared<Log>();
    // Declared outside the block so that the component can still be asked about after its World is
    // gone.
    std::shared_ptr<Recorder> a;
    {
        FramePump pump;
        a = GameObject::Create("a")->AddComponent<Recorder>(log, "a");
        // Only one World may exist at a time, and the pump already holds it.
        EXPECT_THROW(World second, std::logic_error);
    }
    // No frame was stepped, so there is no Start, yet teardown still delivers OnDisable and
    // OnDestroy.
    EXPECT_EQ(*log, (Log{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_EQ(World::Current(), nullptr);
    EXPECT_THROW(GameObject::Create("late"), std::logic_error);
    FramePump again;
    EXPECT_NE(World::Current(), nullptr);
}

}  // namespace
}  // namespace Engine

// Cost of destroying the children of one parent one by one, as a list
// emptied row by row or a pile of cards cleared does it: each child destroyed
// on its own (queued for the end of the frame, or at once), first to last,
// last to first, or every other one first. The time covers the destroying
// only; the children are made again between iterations.

#include <benchmark/benchmark.h>

#include "engine/core/behaviour.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"

namespace {

// Overrides nothing, so a child carries a component to tear down but adds no work of its own.
class Row : public Engine::Behaviour {};

enum class Order { FirstToLast, LastToFirst, EveryOtherFirst };
enum class When { EndOfFrame, AtOnce };

// The returned vector shares ownership of the children, which hang under the parent from their
// creation.
std::vector<std::shared_ptr<Engine::GameObject>> MakeChildren(Engine::GameObject& parent, int count) {
    std::vector<std::shared_ptr<Engine::GameObject>> children;
    children.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto child = Engine::GameObject::Create("row", &parent.GetTransform());
        child->AddComponent<Row>();
        children.push_back(std::move(child));
    }
    return children;
}

// Gives plain pointers without ownership; they are usable only while something else keeps the
// objects alive.
std::vector<Engine::GameObject*> InOrder(const std::vector<std::shared_ptr<Engine::GameObject>>& children,
                                         Order order) {
    std::vector<Engine::GameObject*> out;
    out.reserve(children.size());
    switch (order) {
        case Order::FirstToLast:
            for (const auto& c : children) out.push_back(c.get());
            break;
        case Order::LastToFirst:
            for (auto it = children.rbegin(); it != children.rend(); ++it) out.push_back(it->get());
            break;
        case Order::EveryOtherFirst:
            // Even positions first, then the odd ones: five children go in the order 0, 2, 4, 1,
            // 3. The second half then removes children whose former neighbours are already gone.
            for (std::size_t i = 0; i < children.size(); i += 2) out.push_back(children[i].get());
            for (std::size_t i = 1; i < children.size(); i += 2) out.push_back(children[i].get());
            break;
    }
    return out;
}

// Shared body of all the benchmarks below: makes the children with the clock stopped, then times
// their destruction in the given order and manner.
void DestroyChildren(benchmark::State& state, Order order, When when) {
    // Declared before the parent, so it is destroyed after it.
    Engine::FramePump pump;
    auto parent = Engine::GameObject::Create("list");
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto children = MakeChildren(*parent, count);
        const auto targets = InOrder(children, order);
        // Gives up the vector's ownership before the clock starts, so that its references neither
        // keep destroyed children alive nor add their release to the time. From here the plain
        // pointers in targets rely on the engine holding the children.
        children.clear();
        // An untimed frame takes the new children through their first step, which would otherwise
        // fall into the timed one.
        pump.Step(1.0 / 60.0);
        state.ResumeTiming();
        for (Engine::GameObject* child : targets) {
            if (when == When::AtOnce) {
                Engine::DestroyImmediate(*child);
            } else {
                Engine::Destroy(*child);
            }
        }
        // Queued children are really destroyed by this step, so it belongs to the measure.
        // Children destroyed at once need no frame, and stepping would only add its cost to them.
        if (when == When::EndOfFrame) pump.Step(1.0 / 60.0);
        benchmark::DoNotOptimize(parent->GetTransform().ChildCount());
    }
    // Counts children rather than passes, which makes the rates of different list lengths
    // comparable.
    state.SetItemsProcessed(state.iterations() * count);
}

// Each wrapper fixes one order and one manner, because a registered benchmark function takes only
// the state here.
void BM_DestroyChildrenFirstToLast(benchmark::State& state) {
    DestroyChildren(state, Order::FirstToLast, When::EndOfFrame);
}
void BM_DestroyChildrenLastToFirst(benchmark::State& state) {
    DestroyChildren(state, Order::LastToFirst, When::EndOfFrame);
}
void BM_DestroyChildrenEveryOtherFirst(benchmark::State& state) {
    DestroyChildren(state, Order::EveryOtherFirst, When::EndOfFrame);
}
// These two destroy at once, without a frame step in the timed part.
void BM_DestroyImmediateChildrenFirstToLast(benchmark::State& state) {
    DestroyChildren(state, Order::FirstToLast, When::AtOnce);
}
void BM_DestroyImmediateChildrenLastToFirst(benchmark::State& state) {
    DestroyChildren(state, Order::LastToFirst, When::AtOnce);
}

// Each count is four times the one before. Time growing about fourfold means a steady cost per
// child, while about sixteenfold means that each removal walks the remaining siblings.
BENCHMARK(BM_DestroyChildrenFirstToLast)
    ->MeasureProcessCPUTime()
    ->Arg(1600)
    ->Arg(6400)
    ->Arg(25600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyChildrenLastToFirst)
    ->MeasureProcessCPUTime()
    ->Arg(1600)
    ->Arg(6400)
    ->Arg(25600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyChildrenEveryOtherFirst)
    ->MeasureProcessCPUTime()
    ->Arg(1600)
    ->Arg(6400)
    ->Arg(25600)
    ->Unit(benchmark::kMillisecond);
// The same counts as for the queued runs, so both manners can be compared length by length.
BENCHMARK(BM_DestroyImmediateChildrenFirstToLast)
    ->MeasureProcessCPUTime()
    ->Arg(1600)
    ->Arg(6400)
    ->Arg(25600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyImmediateChildrenLastToFirst)
    ->MeasureProcessCPUTime()
    ->Arg(1600)
    ->Arg(6400)
    ->Arg(25600)
    ->Unit(benchmark::kMillisecond);

}  // namespace

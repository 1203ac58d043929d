// The container's hot paths: a typed lookup through the global context, and
// binding plus starting a set of services that depend on each other.

#include <benchmark/benchmark.h>

#include <memory>
#include <type_traits>
#include <utility>

#include "sdk/core/context_base.h"
#include "sdk/core/global_context.h"
#include "sdk/core/q_initialize_base.h"

namespace {

using namespace Quillfern::Core;

constexpr int ServiceCount = 200;

class RootService : public QInitializeBase {
    QF_TYPE(RootService, QInitializeBase);

protected:
    void OnInitialize() override { SetInitialized(); }
};

// Service N depends on service N / 2 (service 0 on the root), so starts form
// a tree of waits.
template <int N>
class Service : public QInitializeBase {
    QF_TYPE(Service, QInitializeBase);
    using Dependency = std::conditional_t<(N > 0), Service<N / 2>, RootService>;
    QF_DEPENDENCIES(Dependency);

protected:
    void OnInitialize() override { SetInitialized(); }
};

template <int... N>
void BindAll(ContextBase& context, std::integer_sequence<int, N...> /*unused*/) {
    (context.Bind<Service<N>>(std::make_shared<Service<N>>()), ...);
}

template <int... N>
void BindSpread(ContextBase* const (&contexts)[3], std::integer_sequence<int, N...> /*unused*/) {
    (contexts[N % 3]->template Bind<Service<N>>(std::make_shared<Service<N>>()), ...);
}

// A global context over three contexts holding the services, a third each.
struct ThreeContexts {
    ThreeContexts() {
        ContextBase* const contexts[3] = {project.get(), scene.get(), asset.get()};
        BindSpread(contexts, std::make_integer_sequence<int, ServiceCount>{});
        project->Bind<RootService>(std::make_shared<RootService>());
        global.RegisterContext(project);
        global.RegisterContext(scene);
        global.RegisterContext(asset);
        for (ContextBase* context : contexts) context->Initialize();
    }
    GlobalContext global;
    std::shared_ptr<ContextBase> project = std::make_shared<ContextBase>(global);
    std::shared_ptr<ContextBase> scene = std::make_shared<ContextBase>(global);
    std::shared_ptr<ContextBase> asset = std::make_shared<ContextBase>(global);
};

// Service<197> sits in the third context: every context is asked.
void BM_GlobalLookup(benchmark::State& state) {
    ThreeContexts setup;
    for (auto _ : state) {
        auto found = setup.global.GetInstance<Service<197>>();
        benchmark::DoNotOptimize(found.get());
    }
}
BENCHMARK(BM_GlobalLookup)->MeasureProcessCPUTime();

// Service<99> sits in the first context.
void BM_GlobalLookupFirstContext(benchmark::State& state) {
    ThreeContexts setup;
    for (auto _ : state) {
        auto found = setup.global.GetInstance<Service<99>>();
        benchmark::DoNotOptimize(found.get());
    }
}
BENCHMARK(BM_GlobalLookupFirstContext)->MeasureProcessCPUTime();

void BM_BindAndInitializeWithDependencies(benchmark::State& state) {
    for (auto _ : state) {
        GlobalContext global;
        auto context = std::make_shared<ContextBase>(global);
        global.RegisterContext(context);
        BindAll(*context, std::make_integer_sequence<int, ServiceCount>{});
        context->Bind<RootService>(std::make_shared<RootService>());
        context->Initialize();
        benchmark::DoNotOptimize(context.get());
    }
    state.SetItemsProcessed(state.iterations() * ServiceCount);
}
BENCHMARK(BM_BindAndInitializeWithDependencies)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// 1,000 small GET requests through the request queue to the loopback server
// with 7 in flight. Reports requests per second and the queue's own CPU time
// per request (submission plus the per-frame steps, measured on this thread;
// the network wait and the server's threads are excluded).

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

#include "devserver/lib/dev_server.h"
#include "engine/net/network_reachability.h"
#include "sdk/net/queue/qnetwork.h"

namespace {

using namespace Quillfern::Network;

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_QueueSmallRequests(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    Harrowdeck::DevServer::Server server;
    if (!server.Start()) {
        state.SkipWithError("cannot start the loopback server");
        return;
    }
    server.SetFile("/small", std::string(64, 'x'));
    Engine::HttpClient client;
    QNetwork queue(client, 7);
    queue.Initialize(nullptr, nullptr, nullptr);
    const std::string url = server.BaseUrl() + "/small";
    double queueCpu = 0;
    int failed = 0;
    for (auto _ : state) {
        int done = 0;
        double start = ThreadCpuSeconds();
        for (int i = 0; i < count; ++i) {
            QNetworkRequestModel model(url);
            model.OnSuccess = [&done](const QNetworkRequestSucceedResult&) { ++done; };
            model.OnFailed = [&done, &failed](const QNetworkRequestFailedResult&) {
                ++done;
                ++failed;
            };
            queue.Get(std::move(model));
        }
        queueCpu += ThreadCpuSeconds() - start;
        while (done < count) {
            client.Wait(1);  // the network wait, not counted
            start = ThreadCpuSeconds();
            queue.Helper().Tick(0.016f);
            queueCpu += ThreadCpuSeconds() - start;
        }
        server.ClearRequests();
    }
    const double requests = static_cast<double>(state.iterations()) * count;
    state.SetItemsProcessed(static_cast<int64_t>(requests));
    state.counters["requests_per_second"] = benchmark::Counter(requests, benchmark::Counter::kIsRate);
    state.counters["queue_cpu_us_per_request"] = queueCpu / requests * 1e6;
    state.counters["failed"] = failed;
    Engine::NetworkReachability::SetOverride(std::nullopt);
}
BENCHMARK(BM_QueueSmallRequests)->MeasureProcessCPUTime()->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Submitting N requests with mixed priorities while one runs: all but the
// first go to the waiting list. Reports the cost of one submission; the
// queue is never ticked, so nothing reaches the network.
void BM_QueueSubmitIntoWaitingList(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    Engine::HttpClient client;
    for (auto _ : state) {
        state.PauseTiming();
        auto queue = std::make_unique<QNetwork>(client, 1);
        queue->Initialize(nullptr, nullptr, nullptr);
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            QNetworkRequestModel model("http://127.0.0.1:9/held");
            model.Priority = (i * 7919) % 10;
            queue->Get(std::move(model));
        }
        state.PauseTiming();
        queue.reset();
        state.ResumeTiming();
    }
    state.counters["ns_per_submit"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::NetworkReachability::SetOverride(std::nullopt);
}
BENCHMARK(BM_QueueSubmitIntoWaitingList)
    ->MeasureProcessCPUTime()
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

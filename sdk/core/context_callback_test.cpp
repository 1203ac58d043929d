#include "sdk/core/context_callback.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/core/context_base.h"
#include "sdk/core/dependency_resolver.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/global_context.h"
#include "sdk/core/testing/test_services.h"

namespace Quillfern::Core::Tests {
namespace {

class WaitTest : public ::testing::Test {
protected:
    void SetUp() override { global.RegisterContext(context); }
    GlobalContext global;
    std::shared_ptr<ContextBase> context = std::make_shared<ContextBase>(global);
};

// When a wait for ManualService fires, by how the service is made available.
TEST_F(WaitTest, CallbackFiresOnBindOrOnInitialised) {
    struct Case {
        const char* name;
        bool onlyBind;
        bool boundBefore;
        bool initialisedBefore;
        bool firesAtAdd;
        bool firesAtBind;
        bool firesAtInitialised;
    };
    const std::vector<Case> cases = {
        {"ready before", false, true, true, true, false, false},
        {"bound before, initialised later", false, true, false, false, false, true},
        {"bound later, initialised later", false, false, false, false, false, true},
        {"only bind, bound before", true, true, false, true, false, false},
        {"only bind, bound later", true, false, false, false, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GlobalContext g;
        auto c = std::make_shared<ContextBase>(g);
        g.RegisterContext(c);
        auto service = std::make_shared<ManualService>();
        int calls = 0;
        std::shared_ptr<ManualService> got;
        auto bind = [&] { c->Bind<ManualService>(service); };
        if (test.boundBefore) bind();
        if (test.initialisedBefore) service->Finish();
        g.AddCallback<ManualService>(
            [&](std::shared_ptr<ManualService> s) {
                ++calls;
                got = std::move(s);
            },
            test.onlyBind);
        EXPECT_EQ(calls, test.firesAtAdd ? 1 : 0);
        if (!test.boundBefore) bind();
        EXPECT_EQ(calls, (test.firesAtAdd || test.firesAtBind) ? 1 : 0);
        if (!test.initialisedBefore) service->Finish();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got, service);
    }
}

TEST_F(WaitTest, StoppedCallbackNeverFiresAndStopAfterFiringDoesNothing) {
    int calls = 0;
    auto wait = global.AddCallback<Alpha>([&](std::shared_ptr<Alpha>) { ++calls; });
    wait->Stop();
    context->Bind<Alpha>(std::make_shared<Alpha>());
    EXPECT_EQ(calls, 0);

    auto fired = global.AddCallback<Alpha>([&](std::shared_ptr<Alpha>) { ++calls; });
    EXPECT_EQ(calls, 1);
    fired->Stop();
    EXPECT_EQ(calls, 1);
}

TEST_F(WaitTest, DroppedHandleKeepsWaiting) {
    int calls = 0;
    (void)global.AddCallback<Alpha>([&](std::shared_ptr<Alpha>) { ++calls; });
    context->Bind<Alpha>(std::make_shared<Alpha>());
    EXPECT_EQ(calls, 1);
}

TEST_F(WaitTest, InterfaceWaitIsNotSatisfiedByTheClassKey) {
    int calls = 0;
    global.AddCallback<IAlpha>([&](std::shared_ptr<IAlpha>) { ++calls; });
    context->Bind<Alpha>(std::make_shared<Alpha>());
    EXPECT_EQ(calls, 0);
    context->Bind<IAlpha>(std::make_shared<Alpha>());
    EXPECT_EQ(calls, 1);
}

TEST_F(WaitTest, RegisteringAContextReplaysItsTypes) {
    auto late = std::make_shared<ContextBase>(global);
    late->Bind<Alpha>(std::make_shared<Alpha>());
    late->BindLazy<IBeta>([] { return std::make_shared<AlphaBeta>(); });
    (void)late->GetInstance<IBeta>();
    std::vector<TypeKey> replayed;
    const auto onTypeBound = global.TypeBound().Subscribe([&](TypeKey type) { replayed.push_back(type); });
    std::shared_ptr<Alpha> got;
    global.AddCallback<Alpha>([&](std::shared_ptr<Alpha> a) { got = std::move(a); });
    global.RegisterContext(late);
    EXPECT_NE(got, nullptr);
    EXPECT_EQ(replayed, (std::vector<TypeKey>{TypeOf<Alpha>(), TypeOf<IBeta>(), TypeOf<IBeta>()}));
}

TEST_F(WaitTest, RegistrationErrors) {
    try {
        global.RegisterContext(context);
        FAIL() << "no exception";
    } catch (const QMultipleContextException& e) {
        EXPECT_STREQ(e.what(), "ContextBase");
    }
    EXPECT_EQ(global.ContextCount(), 1);
    EXPECT_THROW(global.RegisterContext(nullptr), ArgumentNullException);
    EXPECT_FALSE(global.UnregisterContext(std::make_shared<ContextBase>(global)));
    EXPECT_TRUE(global.UnregisterContext(context));
    EXPECT_FALSE(global.IsContextRegistered(context.get()));
    context->Bind<Alpha>(std::make_shared<Alpha>());
    EXPECT_EQ(global.GetInstance<Alpha>(), nullptr);
}

TEST_F(WaitTest, DelegateCallbackWaitsForEveryParameter) {
    std::vector<std::string> seen;
    auto a = std::make_shared<ServiceA>();
    context->Bind<ServiceA>(a);
    context->Initialize();  // a is initialised now
    global.AddCallback([&](std::shared_ptr<ServiceA> gotA, std::shared_ptr<IAlpha> alpha) {
        seen.push_back(gotA == a && alpha ? "both" : "wrong");
    });
    EXPECT_TRUE(seen.empty());
    context->Bind<IAlpha>(std::make_shared<Alpha>());
    EXPECT_EQ(seen, std::vector<std::string>{"both"});
    context->Bind<ServiceB>(std::make_shared<ServiceB>());
    EXPECT_EQ(seen.size(), 1U);
}

TEST_F(WaitTest, DelegateCallbackWithInitialisedServiceCompletesSynchronously) {
    auto a = std::make_shared<ServiceA>();
    context->Bind<ServiceA>(a);
    context->Initialize();
    int calls = 0;
    global.AddCallback([&](std::shared_ptr<ServiceA>) { ++calls; });
    EXPECT_EQ(calls, 1);
    global.AddCallback([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(WaitTest, DelegateCallbackStopBeforeCompletion) {
    int calls = 0;
    auto wait = global.AddCallback([&](std::shared_ptr<IAlpha>, std::shared_ptr<IBeta>) { ++calls; });
    context->Bind<IAlpha>(std::make_shared<Alpha>());
    wait->Stop();
    context->Bind<IBeta>(std::make_shared<AlphaBeta>());
    EXPECT_EQ(calls, 0);
}

TEST_F(WaitTest, ResolverRunsAllCompleteOnceEverythingDelivered) {
    int all = 0;
    std::vector<TypeKey> one;
    auto empty = std::make_shared<DependencyResolver>([&] { ++all; });
    empty->Start();
    EXPECT_EQ(all, 1);

    auto resolver = std::make_shared<DependencyResolver>(
        [&] { ++all; }, [&](const ObjectRef& obj) { one.push_back(obj.RuntimeType()); });
    resolver->AddDependency(std::make_shared<ContextDependency>(global, TypeOf<ServiceA>(), false))
        .AddDependency(std::make_shared<ContextDependency>(global, TypeOf<Alpha>(), true));
    context->Bind<Alpha>(std::make_shared<Alpha>());
    resolver->Start();
    EXPECT_EQ(one, std::vector<TypeKey>{TypeOf<Alpha>()});
    EXPECT_EQ(all, 1);
    context->Bind<ServiceA>(std::make_shared<ServiceA>());
    context->Initialize();
    EXPECT_EQ(all, 2);
    EXPECT_EQ(resolver->PendingCount(), 0U);
    EXPECT_THROW(resolver->AddDependency(nullptr), QDependencyException);
}

TEST_F(WaitTest, QInitializeDependencyChecksItsObject) {
    ObjectRef alpha = ObjectRef::From(std::make_shared<Alpha>());
    try {
        QInitializeDependency wrong(alpha, TypeOf<Alpha>());
        FAIL() << "no exception";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Quillfern.Core.Tests.Alpha is not an instance of type: Quillfern.Core.Tests.Alpha");
    }
    auto manual = std::make_shared<ManualService>();
    auto dependency = std::make_shared<QInitializeDependency>(ObjectRef::From(manual));
    EXPECT_EQ(dependency->Type(), TypeOf<ManualService>());
    int calls = 0;
    dependency->Resolve([&](IDependencyHandler&, const ObjectRef& obj) { calls += obj.As<ManualService>() == manual; });
    EXPECT_EQ(calls, 0);
    manual->Finish();
    EXPECT_EQ(calls, 1);
}

TEST(QInitializeBaseTest, StartsOnceAndReportsRepeatsWithTheClassName) {
    auto service = std::make_shared<ManualService>();
    int raised = 0;
    const auto onInitialized = service->Initialized().Subscribe([&](IQInitialize&) { ++raised; });
    service->Initialize();
    EXPECT_EQ(service->State(), InitState::Started);
    try {
        service->Initialize();
        FAIL() << "no exception";
    } catch (const QMultipleInitializationException& e) {
        EXPECT_STREQ(e.what(), "Quillfern.Core.Tests.ManualService");
    }
    service->Finish();
    EXPECT_TRUE(service->IsInitialized());
    try {
        service->Finish();
        FAIL() << "no exception";
    } catch (const QMultipleInitializationException& e) {
        EXPECT_STREQ(e.what(), "Quillfern.Core.Tests.ManualService SetInitialized called multiple times");
    }
    EXPECT_EQ(raised, 1);

    // Ready without being started: a later start is an error.
    auto early = std::make_shared<ManualService>();
    early->Finish();
    EXPECT_THROW(early->Initialize(), QMultipleInitializationException);
    EXPECT_EQ(early->StartCount, 0);
}

}  // namespace
}  // namespace Quillfern::Core::Tests

#include "sdk/core/context_base.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/exceptions.h"
#include "sdk/core/testing/test_services.h"

namespace Quillfern::Core::Tests {
namespace {

class ContextBaseTest : public ::testing::Test {
protected:
    GlobalContext global;
    std::shared_ptr<ContextBase> context = std::make_shared<ContextBase>(global);
    std::shared_ptr<ContextBase> other = std::make_shared<ContextBase>(global);
};

template <typename E>
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const E& e) {
        return e.what();
    }
    return "<no exception>";
}

TEST_F(ContextBaseTest, DuplicateBindingsRaiseWithTheTypeNameAndKeepTheFirst) {
    struct Case {
        const char* name;
        std::function<void(ContextBase&)> first;
        std::function<void(ContextBase&)> second;
    };
    const std::vector<Case> cases = {
        {"bind twice", [](ContextBase& c) { c.Bind<Alpha>(std::make_shared<Alpha>()); },
         [](ContextBase& c) { c.Bind<Alpha>(std::make_shared<Alpha>()); }},
        {"lazy then bind", [](ContextBase& c) { c.BindLazy<Alpha>(); },
         [](ContextBase& c) { c.Bind<Alpha>(std::make_shared<Alpha>()); }},
        {"bind then lazy", [](ContextBase& c) { c.Bind<Alpha>(std::make_shared<Alpha>()); },
         [](ContextBase& c) { c.BindLazy<Alpha>(); }},
        {"lazy twice", [](ContextBase& c) { c.BindLazy<Alpha>(); }, [](ContextBase& c) { c.BindLazy<Alpha>(); }},
        {"with implementation over own class", [](ContextBase& c) { c.Bind<Alpha>(std::make_shared<Alpha>()); },
         [](ContextBase& c) { c.BindWithImplementation<IAlpha>(std::make_shared<Alpha>()); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto fresh = std::make_shared<ContextBase>(global);
        test.first(*fresh);
        ObjectRef before = fresh->GetInstanceOfType(TypeOf<Alpha>());
        EXPECT_EQ(MessageOf<QMultipleInstanceException>([&] { test.second(*fresh); }), "Quillfern.Core.Tests.Alpha");
        EXPECT_EQ(fresh->GetInstanceOfType(TypeOf<Alpha>()), before);
    }
}

TEST_F(ContextBaseTest, ArgumentErrorsNameTheArgument) {
    EXPECT_EQ(MessageOf<ArgumentException>(
                  [&] { context->Bind(TypeOf<IBeta>(), ObjectRef::From(std::make_shared<Alpha>())); }),
              "obj is not instance of type: Quillfern.Core.Tests.IBeta");
    try {
        context->Bind<Alpha>(std::shared_ptr<Alpha>());
        FAIL() << "no exception";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "obj");
    }
    try {
        context->BindLazy<Alpha>(std::function<std::shared_ptr<Alpha>()>());
        FAIL() << "no exception";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "getInstance");
    }
}

TEST_F(ContextBaseTest, SameTypeInTwoContextsResolvesToTheFirstRegistered) {
    auto first = std::make_shared<Alpha>();
    auto second = std::make_shared<Alpha>();
    other->Bind<Alpha>(second);
    context->Bind<Alpha>(first);
    global.RegisterContext(context);
    global.RegisterContext(other);
    EXPECT_EQ(global.GetInstance<Alpha>(), first);
    EXPECT_EQ(other->GetInstance<Alpha>(), second);
}

TEST_F(ContextBaseTest, LazyBindingIsCreatedOnceAndAnnouncedAtRegistration) {
    int created = 0;
    std::vector<TypeKey> bound;
    const auto onTypeBound = context->TypeBound().Subscribe([&](TypeKey type) { bound.push_back(type); });
    context->BindLazy<Alpha>([&] {
        ++created;
        return std::make_shared<Alpha>();
    });
    EXPECT_EQ(bound, std::vector<TypeKey>{TypeOf<Alpha>()});
    EXPECT_EQ(created, 0);
    auto one = context->GetInstance<Alpha>();
    auto two = context->GetInstance<Alpha>();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(one, two);
    EXPECT_EQ(bound.size(), 1U);
    EXPECT_EQ(context->GetBoundTypes(), (std::vector<TypeKey>{TypeOf<Alpha>(), TypeOf<Alpha>()}));
}

TEST_F(ContextBaseTest, LazyBindingWithAPendingWaitIsCreatedAtRegistration) {
    global.RegisterContext(context);
    std::shared_ptr<Alpha> delivered;
    global.AddCallback<Alpha>([&](std::shared_ptr<Alpha> a) { delivered = std::move(a); });
    context->BindLazy<Alpha>();
    ASSERT_NE(delivered, nullptr);
    EXPECT_EQ(delivered, context->GetInstance<Alpha>());
}

TEST_F(ContextBaseTest, LazyFactoryYieldingNothingIsAskedAgain) {
    int calls = 0;
    context->BindLazy<Alpha>([&]() -> std::shared_ptr<Alpha> {
        ++calls;
        return calls < 3 ? nullptr : std::make_shared<Alpha>();
    });
    EXPECT_EQ(context->GetInstance<Alpha>(), nullptr);
    EXPECT_EQ(context->GetInstance<Alpha>(), nullptr);
    EXPECT_NE(context->GetInstance<Alpha>(), nullptr);
    EXPECT_NE(context->GetInstance<Alpha>(), nullptr);
    EXPECT_EQ(calls, 3);
}

TEST_F(ContextBaseTest, BindWithImplementationReachesInterfaceAndClassAndStartsOnce) {
    auto service = std::make_shared<ServiceA>();
    context->BindWithImplementation<AutoService>(service);
    EXPECT_EQ(context->GetInstance<AutoService>(), service);
    EXPECT_EQ(context->GetInstance<ServiceA>(), service);
    int initialized = 0;
    const auto onObjectInitialized = context->ObjectInitialized().Subscribe([&](IQInitialize&) { ++initialized; });
    context->Initialize();
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(initialized, 1);
}

TEST_F(ContextBaseTest, InterfaceCastsFollowDeclaredBases) {
    auto both = std::make_shared<AlphaBeta>();
    context->Bind<IBeta>(both);
    ObjectRef obj = context->GetInstanceOfType(TypeOf<IBeta>());
    EXPECT_EQ(obj.RuntimeType(), TypeOf<AlphaBeta>());
    EXPECT_EQ(obj.As<IAlpha>().get(), static_cast<IAlpha*>(both.get()));
    EXPECT_EQ(obj.As<IBeta>().get(), static_cast<IBeta*>(both.get()));
    EXPECT_EQ(obj.As<Alpha>(), nullptr);
    EXPECT_TRUE(TypeOf<IAlpha>().IsAssignableFrom(TypeOf<AlphaBeta>()));
    EXPECT_FALSE(TypeOf<Alpha>().IsAssignableFrom(TypeOf<AlphaBeta>()));
    EXPECT_EQ(TypeOf<ContextBase>().FullName(), "Quillfern.Core.ContextBase");
    EXPECT_EQ(TypeOf<ContextBase>().ShortName(), "ContextBase");
}

TEST_F(ContextBaseTest, MembersStartInBindingOrderAndLateOnesAtOnce) {
    std::vector<std::string> log;
    context->Bind<ServiceB>(std::make_shared<ServiceB>(&log, "B"));
    context->Bind<ServiceA>(std::make_shared<ServiceA>(&log, "A"));
    EXPECT_TRUE(log.empty());
    bool contextInitialized = false;
    const auto onInitialized =
        context->Initialized().Subscribe([&](IQInitialize& c) { contextInitialized = (&c == context.get()); });
    context->Initialize();
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(contextInitialized);
    context->Bind<AutoService>(std::make_shared<AutoService>(&log, "late"));
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A", "late"}));
}

TEST_F(ContextBaseTest, DependenciesStartAMemberOnlyWhenAllAreReadyInEitherOrder) {
    for (const bool aFirst : {true, false}) {
        SCOPED_TRACE(aFirst ? "A first" : "B first");
        GlobalContext g;
        auto root = std::make_shared<ContextBase>(g);
        auto scene = std::make_shared<ContextBase>(g);
        g.RegisterContext(root);
        g.RegisterContext(scene);
        std::vector<std::string> log;
        auto needs = std::make_shared<NeedsAB>(&log, "needs");
        root->Bind<NeedsAB>(needs);
        root->Initialize();
        scene->Initialize();
        EXPECT_FALSE(needs->IsInitialized());
        auto a = std::make_shared<ManualService>();
        if (aFirst) {
            scene->Bind<ServiceA>(std::make_shared<ServiceA>(&log, "A"));
        } else {
            scene->Bind<ServiceB>(std::make_shared<ServiceB>(&log, "B"));
        }
        EXPECT_FALSE(needs->IsInitialized());
        if (aFirst) {
            root->Bind<ServiceB>(std::make_shared<ServiceB>(&log, "B"));
        } else {
            root->Bind<ServiceA>(std::make_shared<ServiceA>(&log, "A"));
        }
        EXPECT_TRUE(needs->IsInitialized());
        EXPECT_EQ(log.back(), "needs");
    }
}

TEST_F(ContextBaseTest, DependencyBoundButNotInitialisedHoldsTheStart) {
    global.RegisterContext(context);
    auto needs = std::make_shared<NeedsManual>();
    auto manual = std::make_shared<ManualService>();
    context->Bind<NeedsManual>(needs);
    context->Bind<ManualService>(manual);
    context->Initialize();
    EXPECT_EQ(manual->StartCount, 1);
    EXPECT_FALSE(needs->IsInitialized());
    manual->Finish();
    EXPECT_TRUE(needs->IsInitialized());
}

TEST_F(ContextBaseTest, InheritedDependenciesCountAndAMissingOneNeverStarts) {
    EXPECT_EQ(TypeOf<NeedsABAndAlpha>().Info().Dependencies(),
              (std::vector<TypeKey>{TypeOf<IAlpha>(), TypeOf<ServiceA>(), TypeOf<ServiceB>()}));
    global.RegisterContext(context);
    auto needs = std::make_shared<NeedsABAndAlpha>();
    context->Bind<NeedsABAndAlpha>(needs);
    context->Bind<ServiceA>(std::make_shared<ServiceA>());
    context->Bind<ServiceB>(std::make_shared<ServiceB>());
    context->Initialize();
    EXPECT_FALSE(needs->IsInitialized());
    // Bound under its class only: a wait for the interface is not satisfied.
    context->Bind<Alpha>(std::make_shared<Alpha>());
    EXPECT_FALSE(needs->IsInitialized());
    context->Bind<IAlpha>(std::make_shared<Alpha>());
    EXPECT_TRUE(needs->IsInitialized());
}

TEST_F(ContextBaseTest, UnloadSemantics) {
    auto unloadable = std::make_shared<Unloadable>();
    context->Bind<Unloadable>(unloadable);
    context->Bind<Alpha>(std::make_shared<Alpha>());
    context->Unload();  // never initialised: nothing happens
    EXPECT_FALSE(context->IsUnloaded());
    EXPECT_EQ(unloadable->UnloadCount, 0);

    context->Initialize();
    context->Unload();
    context->Unload();
    EXPECT_TRUE(context->IsUnloaded());
    EXPECT_EQ(unloadable->UnloadCount, 1);
    ObjectRef obj;
    EXPECT_FALSE(context->TryGetInstanceOfType(TypeOf<Alpha>(), obj));
    EXPECT_TRUE(obj.IsNull());
    context->Bind<IBeta>(std::make_shared<AlphaBeta>());  // ignored
    EXPECT_EQ(context->GetInstanceOfType(TypeOf<IBeta>()), nullptr);
    EXPECT_EQ(context->GetBoundTypes(), (std::vector<TypeKey>{TypeOf<Unloadable>(), TypeOf<Alpha>()}));
    // The duplicate check of lazy bindings still runs.
    EXPECT_THROW(context->BindLazy<Alpha>(), QMultipleInstanceException);
}

TEST_F(ContextBaseTest, UnloadStopsPendingStartsAndConstructions) {
    global.RegisterContext(context);
    auto needs = std::make_shared<NeedsAB>();
    context->Bind<NeedsAB>(needs);
    context->Bind<Composite>(std::vector<TypeKey>{});
    context->Initialize();
    context->Unload();
    global.RegisterContext(other);
    other->Bind<ServiceA>(std::make_shared<ServiceA>());
    other->Bind<ServiceB>(std::make_shared<ServiceB>());
    other->Bind<IAlpha>(std::make_shared<Alpha>());
    other->Bind<IBeta>(std::make_shared<AlphaBeta>());
    EXPECT_FALSE(needs->IsInitialized());
    EXPECT_EQ(global.GetInstance<Composite>(), nullptr);
}

TEST_F(ContextBaseTest, MemberUnloadErrorLeavesTheContextLoaded) {
    context->Bind<FailingUnload>(std::make_shared<FailingUnload>());
    context->Initialize();
    EXPECT_THROW(context->Unload(), std::runtime_error);
    EXPECT_FALSE(context->IsUnloaded());
}

TEST_F(ContextBaseTest, ConstructorBindingChoosesTheConstructor) {
    struct Case {
        const char* name;
        TypeKey type;
        std::optional<std::vector<TypeKey>> args;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"single declared", TypeOf<Composite>(), std::vector<TypeKey>{}, ""},
        {"explicit types", TypeOf<Composite>(), std::vector<TypeKey>{TypeOf<IAlpha>(), TypeOf<IBeta>()}, ""},
        {"parameterless", TypeOf<Alpha>(), std::nullopt, ""},
        {"two public", TypeOf<TwoConstructors>(), std::vector<TypeKey>{},
         "Quillfern.Core.Tests.TwoConstructors has multiple public constructors"},
        {"none public", TypeOf<NoPublicConstructor>(), std::vector<TypeKey>{},
         "Quillfern.Core.Tests.NoPublicConstructor has no public constructors"},
        {"abstract", TypeOf<IQInitialize>(), std::vector<TypeKey>{},
         "Quillfern.Core.IQInitialize has no public constructors"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto fresh = std::make_shared<ContextBase>(global);
        if (test.error.empty()) {
            EXPECT_NO_THROW(fresh->Bind(test.type, test.args));
        } else {
            EXPECT_EQ(MessageOf<ArgumentException>([&] { fresh->Bind(test.type, test.args); }), test.error);
        }
    }
}

TEST_F(ContextBaseTest, ConstructorBindingCompletesWhenItsArgumentAppearsInAnotherContext) {
    global.RegisterContext(context);
    global.RegisterContext(other);
    other->Bind<IAlpha>(std::make_shared<Alpha>());
    std::vector<TypeKey> bound;
    const auto onTypeBound2 = context->TypeBound().Subscribe([&](TypeKey type) { bound.push_back(type); });
    auto binding = context->Bind<Composite>(std::vector<TypeKey>{});
    binding->As<Alpha>();  // not an instance: fails at completion
    binding->Stop();
    EXPECT_TRUE(bound.empty());

    auto fresh = std::make_shared<ContextBase>(global);
    global.RegisterContext(fresh);
    const auto onTypeBound = fresh->TypeBound().Subscribe([&](TypeKey type) { bound.push_back(type); });
    fresh->Bind<Composite>(std::vector<TypeKey>{})->As<IAlpha>();
    EXPECT_EQ(fresh->GetInstance<Composite>(), nullptr);
    auto betaService = std::make_shared<BetaService>();
    other->Bind<IBeta>(betaService);  // bound, not initialised
    auto built = fresh->GetInstance<Composite>();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->Beta.get(), static_cast<IBeta*>(betaService.get()));
    EXPECT_EQ(fresh->GetInstanceOfType(TypeOf<IAlpha>()).As<Composite>(), built);
    EXPECT_EQ(bound, (std::vector<TypeKey>{TypeOf<IAlpha>(), TypeOf<Composite>()}));
}

TEST_F(ContextBaseTest, ConstructorBindingAsChecksTheInstance) {
    global.RegisterContext(context);
    context->Bind<IAlpha>(std::make_shared<Alpha>());
    context->Bind<IBeta>(std::make_shared<AlphaBeta>());
    auto binding = context->Bind<Composite>(std::vector<TypeKey>{});
    EXPECT_NE(context->GetInstance<Composite>(), nullptr);
    EXPECT_EQ(MessageOf<ArgumentException>([&] { binding->As<IBeta>(); }),
              "Quillfern.Core.Tests.Composite is not instanceOfType Quillfern.Core.Tests.IBeta");
}

}  // namespace
}  // namespace Quillfern::Core::Tests

/*
 * Checks the start-up of the event type base and the default behaviour of the interfaces around
 * it. The first two tests run Initialize on an enabled and on a disabled type, then look at the
 * bound directory, the features and the clear flag. The remaining tests cover calls made through
 * interface references, the wallet answer of a widget pair, and a feature look-up that meets an
 * object of the wrong kind. Small recording stubs stand in for real features.
 */
#include "sdk/events/core/event/event_type_controller_base.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "sdk/events/core/event/testing/test_event_type.h"

namespace Quillfern::Events::Core {
namespace {

using Testing::TestEventType;

struct Widgets final : IEventTypeFeatureWinScreenWidgets {
    std::vector<std::vector<Ui::Widgets::QuillWidgetSetup>> Setups;
    void SetupWidgetLogic(const std::vector<Ui::Widgets::QuillWidgetSetup>& setup) override { Setups.push_back(setup); }
    std::vector<WinScreenWidgetPair> GetWidgets(int) override { return {}; }
};
// Records each short-form call as text, so one comparison checks both the order and the arguments.
// The lose entry holds only the id: "lose 13".
struct AnyLevels final : IEventTypeFeatureAnyLevels {
    std::vector<std::string> Calls;
    void AnyLevelCompleted(const std::string& id, int mode, int difficulty) override {
        Calls.push_back("completed " + id + " " + std::to_string(mode) + " " + std::to_string(difficulty));
    }
    void AnyLevelLose(const std::string& id, int, int) override { Calls.push_back("lose " + id); }
};

TEST(EventTypeControllerBase, AnEnabledTypeBindsItsFilesAndRegistersItsFeatures) {
    TestEventType type(106, "bramblerun");
    auto first = std::make_shared<Widgets>();
    auto second = std::make_shared<Widgets>();
    type.NeedClearConfig = true;
    type.WhenInitialized = [&](TestEventType& self) {
        EXPECT_EQ(self.BoundDirectory, "com.quillfern.events.bramblerun");  // bound before OnInitialize
        // The interface is named explicitly because it becomes the map key. Deduced from the
        // pointer, the key would be Widgets, and a look-up by interface would not find the entry.
        self.AddFeature<IEventTypeFeatureWinScreenWidgets>(first);
        self.AddFeature<IEventTypeFeatureWinScreenWidgets>(second);
    };
    // Before Initialize the enabled flag is false and the feature map empty; asking for a feature
    // then gives null.
    EXPECT_FALSE(type.IsEnabled());
    EXPECT_EQ(type.GetFeature<IEventTypeFeatureWinScreenWidgets>(), nullptr);

    struct Localization final : ISubControllerLocalization {
        void Initialize() override {}
    } localization;
    EventInitializationData data;
    data.Localization = &localization;
    bool needClearConfig = false;
    type.Initialize(data, needClearConfig);

    EXPECT_TRUE(type.IsEnabled());
    EXPECT_TRUE(needClearConfig);
    EXPECT_EQ(type.OnInitializeCalls, 1);
    EXPECT_EQ(type.CoreInitializationData().Localization, &localization);
    EXPECT_FALSE(type.CoreInitializationData().IsSupportAvatars);
    EXPECT_EQ(type.GetFeature<IEventTypeFeatureWinScreenWidgets>(), second);  // the later one replaced the first
    EXPECT_EQ(type.GetFeature<IEventTypeFeatureDeeplink>(), nullptr);

    type.AddFeature<IEventTypeFeatureDeeplink>(nullptr);  // a stored null is no feature
    EXPECT_EQ(type.GetFeature<IEventTypeFeatureDeeplink>(), nullptr);
}

TEST(EventTypeControllerBase, ADisabledTypeTouchesNoFilesAndNeverInitializes) {
    TestEventType type(101, "preparation");
    type.Enabled = false;
    type.NeedClearConfig = true;
    type.WhenInitialized = [](TestEventType& self) {
        self.AddFeature<IEventTypeFeatureAnyLevels>(std::make_shared<AnyLevels>());
    };
    // Starts as true so that the false expected below proves Initialize wrote the flag, although
    // the type itself would ask for clearing.
    bool needClearConfig = true;
    type.Initialize({}, needClearConfig);

    EXPECT_FALSE(type.IsEnabled());
    EXPECT_FALSE(needClearConfig);
    // Still empty because Initialize returns before it reaches the files provider.
    EXPECT_FALSE(type.BoundDirectory.has_value());
    EXPECT_EQ(type.OnInitializeCalls, 0);
    EXPECT_EQ(type.GetFeature<IEventTypeFeatureAnyLevels>(), nullptr);
}

// A type that implements only the short forms gets the long ones from the
// interfaces' defaults, with the extra arguments dropped.
TEST(EventTypeContract, LongFormsReachTheShortFormsATypeImplements) {
    TestEventType type(106, "bramblerun");
    IEventTypeProviderLevels& levels = type.ProviderLevels();
    IEventTypeProviderUi& ui = type.ProviderUi();
    EventPlayRequest request;
    request.LevelNum = 4;
    const Boosters boosters{{"joker", "1"}, {"hint", "2"}};

    // Both lose calls end in the same short form: the boosters and the extra value leave no trace,
    // giving "lose 4 30" and "lose 4 31". Completion does keep the boosters.
    levels.EventLevelLose(request, 30, boosters, std::any(5));
    levels.EventLevelLose(request, 31, std::any());
    levels.EventLevelCompleted(request, 40, boosters, std::any(std::string("extra")));
    // Adds no entry to Calls, as the full comparison below shows.
    levels.ClearEventsLevelsProgress(true);
    EXPECT_TRUE(ui.OpenEventScreen(7, "win_screen", true));
    EXPECT_FALSE(ui.TryShowPopupOnWinScreen([] {}));
    EXPECT_EQ(type.ProviderEventsStates().GetFinishedEventsCount(EventFinishFilter::Win), 0u);
    EXPECT_EQ(type.Calls,
              (std::vector<std::string>{"lose 4 30", "lose 4 31", "completed 4 40 boosters 2", "open 7 win_screen"}));

    AnyLevels any;
    // The call goes through the interface because the three-argument overrides in AnyLevels hide
    // the longer overloads of the same name.
    IEventTypeFeatureAnyLevels& feature = any;
    feature.AnyLevelCompleted("12", 1, 0, std::any(3));
    feature.AnyLevelLose("13", 1, 0, std::any());
    // AnyLevels does not override this one, so the interface's default runs and nothing is
    // recorded.
    feature.AnyLevelStarted("14", 1, 0);
    EXPECT_EQ(any.Calls, (std::vector<std::string>{"completed 12 1 0", "lose 13"}));

    // Overrides nothing, so it compiles only while neither interface has a pure virtual method. A
    // new one there would break this line.
    struct Plain final : IEventTypeFeatureDeeplink, IEventTypeFeatureNotifications {};
    Plain plain;
    EXPECT_FALSE(plain.GetNotifications().has_value());
}

TEST(EventTypeContract, AWinScreenWidgetIsAWalletOnlyWhenItsTemplateSaysSo) {
    struct Wallet final : EventWinScreenWidgetBase {
        Engine::UI::CanvasGroup* Group() override { return nullptr; }
        Engine::UI::RectTransform* ContentParent() override { return nullptr; }
        void Subscribe() override {}
        void Unsubscribe() override {}
        void Show() override {}
        void Hide() override {}
        void Initialize(const std::shared_ptr<Ui::Widgets::QuillAbstractWidgetControllerData>&) override {}
        void OnOrientationChanged() override {}
        void OnWidgetTerminationRequest(const Ui::Widgets::QuillWidgetId&) override {}
        void LaunchAnimation(std::function<void()>) override {}
        bool GetWidgetStateOnShow() const override { return false; }
        bool IsWallet() const override { return true; }
    };
    using Pair = IEventTypeFeatureWinScreenWidgets::WinScreenWidgetPair;
    // A pair without a widget must answer false instead of reaching through the null pointer.
    EXPECT_FALSE(Pair(nullptr, std::any()).IsWallet());
    EXPECT_TRUE(Pair(std::make_shared<Wallet>(), std::any(1)).IsWallet());
}

// A type without a feature map finds nothing; one whose map holds an
// object of the wrong kind is a fault of that type.
TEST(EventTypeContract, FeatureLookUpOfAWrongObjectFailsWithABadCast) {
    struct Wrong final : TestEventType {
        Wrong() : TestEventType(1, "wrong") {}

    protected:
        // Replaces the base's map look-up. An AnyLevels object converts to the common feature
        // base, so the compiler accepts it under the deeplink key and the mismatch shows only at
        // run time.
        std::shared_ptr<IEventTypeFeature> FindFeature(std::type_index feature) const override {
            if (feature == typeid(IEventTypeFeatureDeeplink)) {
                return std::make_shared<AnyLevels>();
            }
            return nullptr;
        }
    };
    Wrong wrong;
    // A wrong object raises an exception and is not reported as a missing feature; a null result,
    // as in the next check, simply means there is none.
    EXPECT_THROW((void)wrong.GetFeature<IEventTypeFeatureDeeplink>(), std::bad_cast);
    EXPECT_EQ(wrong.GetFeature<IEventTypeFeatureNotifications>(), nullptr);
}

}  // namespace
}  // namespace Quillfern::Events::Core

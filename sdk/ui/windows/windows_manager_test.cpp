/*
 * Drives a real manager through a faked screen size, injected input and templates built in memory.
 * Step runs a frame, in which the manager notices a rotation or a key, and HeldAnimation::Release
 * lets a held transition go on. Take returns the log lines gathered since the last call, so tests
 * call it once to discard the setup and again to compare. Clone names show which template was
 * picked.
 */
#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/testing/window_fixture.h"
#include "sdk/ui/windows/ui_scene_settings_lazy.h"

namespace Quillfern::UI {
namespace {

using Testing::HeldAnimation;
using Testing::WindowA;
using Testing::WindowB;
using Lines = std::vector<std::string>;

// Fixes the device kind, so a test can change the screen size without also changing phone to
// tablet.
class FixedDevice : public Core::IDeviceTypeProvider {
public:
    explicit FixedDevice(bool tablet) : _tablet(tablet) {}
    [[nodiscard]] bool IsTablet() const override { return _tablet; }

private:
    bool _tablet;
};

// A plain controller's view; its object's name tells which template it came from.
class PanelView : public AbstractWindowView {};
// A plain controller with a separate view, so it takes the path through view templates and the
// view cache. WindowA and WindowB are view controllers and take the other one.
class PanelController : public AbstractWindowController<PanelView> {
public:
    [[nodiscard]] std::string ScreenId() const override { return "panel"; }
    // Gives the clone's name, such as "phone-portrait(Clone)", or an empty string when there is no
    // view.
    [[nodiscard]] std::string Template() const { return GetView() ? GetView()->Name() : ""; }

protected:
    void OnSubscribe() override {}
};

struct ManagerTest : ::testing::Test, Testing::WindowScreen {
    std::shared_ptr<PanelView> AddView(DeviceTemplates& list, const std::string& name, QuillScreenOrientation o) {
        auto object = Engine::UI::RectTransform::Create(name);
        // The template itself must not show; the manager activates only the clone.
        object->SetActive(false);
        auto view = object->AddComponent<PanelView>();
        view->orientation = o;
        list.Windows.push_back(view);
        // The fixture holds on to the object so the template lasts for the whole test.
        templates.push_back(object);
        return view;
    }
    // The panels always go into the fixture's settings. A given asset replaces only what the
    // manager is told to use, so an aggregate has to contain those settings for the panels to be
    // found.
    void UsePanels(bool tablet, std::shared_ptr<UiSceneSettingsBase> asset = nullptr) {
        AddView(settings->phone, "phone-portrait", QuillScreenOrientation::Portrait);
        AddView(settings->phone, "phone-landscape", QuillScreenOrientation::Landscape);
        AddView(settings->tablet, "tablet-any", QuillScreenOrientation::Everything);
        manager->Initialize({asset ? asset : settings}, std::make_shared<FixedDevice>(tablet), nullptr);
    }
    void KeyDown(Engine::Input::InputEvent::Kind kind, Engine::Input::KeyCode key = Engine::Input::KeyCode::None) {
        Engine::Input::InputEvent e;
        e.kind = kind;
        e.key = key;
        Engine::Input::Current().Inject(e);
        // The event is only queued until a frame runs, so the step belongs to the key press.
        Step();
    }
};

TEST_F(ManagerTest, TheTemplateFollowsTheDeviceKindAndOrientation) {
    struct Case {
        bool tablet;
        int width, height;
        bool throughAggregate;
        const char* expected;
    };
    const Case cases[] = {
        {false, 300, 400, false, "phone-portrait(Clone)"}, {false, 400, 300, false, "phone-landscape(Clone)"},
        {true, 300, 400, false, "tablet-any(Clone)"},      {true, 400, 300, false, "tablet-any(Clone)"},
        {false, 300, 300, false, "phone-portrait(Clone)"},  // square counts as portrait
        {false, 400, 300, true, "phone-landscape(Clone)"},  // an aggregate passes the orientation on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected + std::string(c.tablet ? " tablet" : " phone") + (c.throughAggregate ? " agg" : ""));
        // Set before UsePanels, because Initialize reads the orientation that decides the
        // template.
        Engine::Screen::SetSize(c.width, c.height);
        // Each case starts with fresh settings; otherwise the panels of earlier cases would pile
        // up in the same lists.
        settings = std::make_shared<UiSceneSettings>();
        auto aggregate = std::make_shared<UiSceneSettingsAggregate>();
        aggregate->members.push_back(settings);
        UsePanels(c.tablet, c.throughAggregate ? std::shared_ptr<UiSceneSettingsBase>(aggregate) : nullptr);
        EXPECT_EQ(manager->Open<PanelController>()->Template(), c.expected);
        manager->CloseAll();
    }
}

TEST_F(ManagerTest, ALazyAssetLoadsOnlyTheChosenTemplateAndPrefersTheAskedOrientation) {
    Engine::Screen::SetSize(400, 300);
    DeviceTemplates plain;
    AddView(plain, "phone-portrait", QuillScreenOrientation::Portrait);
    AddView(plain, "phone-landscape", QuillScreenOrientation::Landscape);
    UiSceneSettings source;
    source.phone = plain;
    auto lazy = std::make_shared<UiSceneSettingsLazy>();
    lazy->CopyFrom(&source);
    // One entry per source view, in the source's order: index 0 is portrait and index 1 landscape.
    ASSERT_EQ(lazy->phone.Views.size(), 2u);
    EXPECT_EQ(lazy->phone.Views[1].Orientation, QuillScreenOrientation::Landscape);
    WindowTypeRegistry::Register<PanelView>();
    EXPECT_TRUE(lazy->phone.Views[0].IsSuitable(typeid(PanelView)));
    EXPECT_FALSE(lazy->phone.Views[0].IsSuitable(typeid(WindowA)));

    // Entries that load on first access: only the landscape one is loaded.
    int loads = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        auto view = plain.Windows[i];
        // The loader takes the view by value because the loop variable ends with each pass, and
        // the counter by reference so both loaders add to the same one.
        lazy->phone.Views[i].SetView([view, &loads] {
            ++loads;
            return view;
        });
    }
    manager->Initialize({lazy}, std::make_shared<FixedDevice>(false), nullptr);
    auto* panel = manager->Open<PanelController>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Template(), "phone-landscape(Clone)");
    // One load, not two: the portrait entry was ruled out by its recorded orientation without
    // loading its view.
    EXPECT_EQ(loads, 1);
    manager->CloseAll();

    // A replaced entry keeps its recorded type and orientations; a type without an entry replaces nothing.
    EXPECT_TRUE(lazy->ReplaceView(
        typeid(PanelView), [view = plain.Windows[1]] { return view; }, false));
    // The replacement loader returns the landscape template, so Portrait here can only come from
    // the record kept in the entry.
    EXPECT_EQ(lazy->phone.Views[0].Orientation, QuillScreenOrientation::Portrait);
    EXPECT_FALSE(lazy->ReplaceView(
        typeid(WindowA), [] { return nullptr; }, false));
    // The source had phone views only, and neither replacement added anything on the tablet side.
    EXPECT_EQ(lazy->tablet.GetAllViews().size(), 0u);
}

TEST_F(ManagerTest, ATabletFallsBackToThePhoneTemplate) {
    auto object = Engine::UI::RectTransform::Create("only-phone");
    object->SetActive(false);
    settings->phone.ViewControllers.push_back(object->AddComponent<WindowB>());
    templates.push_back(object);
    // Without this the fixture's own WindowB template would stand before the new one. Erasing
    // index 1 leaves the first fixture template and "only-phone".
    settings->phone.ViewControllers.erase(settings->phone.ViewControllers.begin() + 1);  // the "B" one
    // The device is a tablet, but the WindowB template was added to the phone list alone.
    manager->Initialize({settings}, std::make_shared<FixedDevice>(true), nullptr);
    EXPECT_EQ(manager->Open<WindowB>()->GetView()->Name(), "only-phone(Clone)");
}

TEST_F(ManagerTest, ARotationSwapsThePlainControllersViewAndTellsShownWindows) {
    Engine::Screen::SetSize(300, 400);
    UsePanels(false);
    auto* panel = manager->Open<PanelController>();
    HeldAnimation::Release();
    auto* portraitView = panel->GetView();
    // The panel is subscribed before the rotation, so the same check afterwards shows that
    // swapping the view did not lose the subscription.
    ASSERT_TRUE(panel->IsSubscribed());

    std::vector<QuillScreenOrientation> seen;
    const auto onOrientationChanged =
        manager->OrientationChanged().Subscribe([&](QuillScreenOrientation o) { seen.push_back(o); });
    Engine::Screen::SetSize(400, 300);
    // SetSize alone tells nobody; the manager compares orientations in LateUpdate during this
    // frame.
    Step();
    EXPECT_EQ(seen, (std::vector{QuillScreenOrientation::Landscape}));
    EXPECT_EQ(panel->Template(), "phone-landscape(Clone)");
    EXPECT_FALSE(portraitView->ActiveSelf());
    EXPECT_TRUE(panel->GetView()->ActiveSelf());
    EXPECT_TRUE(panel->IsSubscribed());

    // Back to portrait: the first view is reused, not made again.
    Engine::Screen::SetSize(300, 400);
    Step();
    // Compares the pointers, so a second clone of the portrait template would fail here even with
    // the same name.
    EXPECT_EQ(panel->GetView(), portraitView);
    // A frame without a size change must raise nothing: two flips, two events.
    Step();
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ManagerTest, AViewControllerHiddenDuringARotationLearnsOfItAtItsNextShow) {
    Engine::Screen::SetSize(300, 400);
    // The null provider makes the manager fall back to its default one.
    manager->Initialize({settings}, nullptr, nullptr);
    manager->Open<WindowA>();
    HeldAnimation::Release();
    manager->Open<WindowB>();
    HeldAnimation::Release();
    Take();
    Engine::Screen::SetSize(400, 300);
    Step();
    // Only the shown window hears of the flip at once; A is hidden beneath B and logs nothing yet.
    EXPECT_EQ(Take(), (Lines{"rotated-landscape B"}));
    manager->Back();
    HeldAnimation::Release();
    // A gets the missed rotation after it is shown and before it subscribes.
    EXPECT_EQ(Take(), (Lines{"unsubscribe B", "hide B", "show A", "rotated-landscape A", "subscribe A"}));
}

TEST_F(ManagerTest, TheBackKeyAndTheWindowCloseRequestGoBackUnlessAScreenTookTheKey) {
    // Added before Initialize, which is when the manager looks for a listener on its own object.
    auto back = manager->GetGameObject().AddComponent<DefaultBackButtonListener>();
    manager->Initialize({settings}, nullptr, nullptr);
    manager->Open<WindowA>();
    HeldAnimation::Release();
    manager->Open<WindowB>();
    HeldAnimation::Release();
    Take();

    KeyDown(Engine::Input::InputEvent::Kind::KeyDown, Engine::Input::KeyCode::Escape);
    HeldAnimation::Release();
    EXPECT_EQ(Take(), (Lines{"unsubscribe B", "hide B", "show A", "subscribe A"}));

    int escapes = 0;
    manager->SetOnEscape([&] { ++escapes; });
    // The window's close request takes the same route as Escape, so both count towards the two
    // escapes.
    KeyDown(Engine::Input::InputEvent::Kind::CloseRequested);
    KeyDown(Engine::Input::InputEvent::Kind::KeyDown, Engine::Input::KeyCode::Escape);
    EXPECT_EQ(escapes, 2);  // the handler stays set until the next navigation
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(manager->GetTop(), manager->GetController<WindowA>());

    // Opening a window clears the handler. The close request below therefore goes back from B to
    // A, and the count stays at 2.
    manager->Open<WindowB>();
    HeldAnimation::Release();
    Take();
    KeyDown(Engine::Input::InputEvent::Kind::CloseRequested);
    HeldAnimation::Release();
    EXPECT_EQ(escapes, 2);
    EXPECT_EQ(manager->GetTop(), manager->GetController<WindowA>());
}

TEST_F(ManagerTest, AnInsertedAssetsTemplateWinsOverAnAppendedOnesOfTheSameType) {
    auto asset = [this](const std::string& name) {
        auto made = std::make_shared<UiSceneSettings>();
        AddView(made->phone, name, QuillScreenOrientation::Everything);
        return made;
    };
    const auto app = asset("app");
    const auto package = asset("package");
    const auto late = asset("late");
    manager->Initialize({app}, std::make_shared<FixedDevice>(false), nullptr);
    manager->AddUiSceneSettings(late);
    manager->InsertUiSceneSettings(package);
    // The second insert changes nothing, as the asset is already listed. The order is now package,
    // app, late.
    manager->InsertUiSceneSettings(package);
    EXPECT_EQ(manager->Open<PanelController>()->Template(), "package(Clone)");

    // Removing the package unloads its window; the app's template serves the next one.
    manager->RemoveSceneSettings(package);
    // The panel was the only open window, so unloading it leaves the stack empty.
    EXPECT_EQ(manager->GetTop(), nullptr);
    // With the package gone the list is app, late, and the first asset with a template wins.
    EXPECT_EQ(manager->Open<PanelController>()->Template(), "app(Clone)");
}

TEST_F(ManagerTest, UnloadDestroysEveryWindowOnceAndClearsTheStack) {
    manager->Open<WindowA>();
    HeldAnimation::Release();
    Take();
    manager->Unload();
    EXPECT_EQ(Take(), (Lines{"unsubscribe A", "hide A", "unload A"}));
    EXPECT_EQ(manager->GetTop(), nullptr);
    Step();
    manager->Unload();
    // The first Unload emptied the controller cache, so the second has no window left to log
    // about.
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace Quillfern::UI

/*
 * Checks which loading screen is found through the scene asset as the current event changes. One
 * controller is made for each possible source, so comparing pointers shows which source answered.
 * The queries go through the scene rather than the processor, which also proves the link made by
 * Initialize. After the table of cases the test removes the event's settings and expects the
 * type's to answer again.
 */
#include "sdk/events/core/ui/events_ui_scene_settings_processor.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/ui/standard/loading_screens.h"

namespace Quillfern::Events::Core {
namespace {

class OtherScreen final : public UI::AbstractWindowViewController {
public:
    [[nodiscard]] std::string ScreenId() const override { return "other"; }
};

template <typename T>
std::shared_ptr<T> Make(const std::string& name, std::vector<std::shared_ptr<Engine::GameObject>>& keep) {
    // The caller's vector owns the object, so the returned component stays usable for as long as
    // keep does.
    keep.push_back(Engine::GameObject::Create(name));
    keep.back()->SetActive(false);
    return keep.back()->AddComponent<T>();
}

// Whose loading screen the window manager gets: the current event's, its type's, then the framework's
// lists (tablet list first on tablets when it has one of the type, else the phone list).
TEST(EventsUiSceneSettingsProcessorTest, TheCurrentEventsSettingsComeFirstThenItsTypeThenTheFramework) {
    const Engine::UI::Testing::UiFixture world;  // templates are scene objects
    std::vector<std::shared_ptr<Engine::GameObject>> keep;
    const auto phone = Make<UI::LoadingScreen>("phone", keep);
    const auto tabletOther = Make<OtherScreen>("tablet other", keep);
    // The tablet list is deliberately non-empty but without a loading screen, so a tablet query
    // has to go on to the phone list.
    EventCoreSettingsSceneScriptable scene({phone}, {tabletOther});
    auto typeSettings = std::make_shared<UI::UiSceneSettings>();
    const auto ofType = Make<UI::LoadingScreen>("type", keep);
    typeSettings->phone.ViewControllers = {ofType};
    auto eventSettings = std::make_shared<UI::UiSceneSettings>();
    const auto ofEvent = Make<UI::LoadingScreen>("event", keep);
    eventSettings->phone.ViewControllers = {ofEvent};

    // Declared after the scene and so destroyed before it, as the processor's destructor still
    // calls into the scene.
    EventsUiSceneSettingsProcessor processor;
    processor.Initialize(scene);
    processor.AddSettingsSub(101, typeSettings);
    processor.AddSettingsEvent(101, 7, eventSettings);
    const std::type_index loading = typeid(UI::LoadingScreen);

    struct Case {
        const char* name;
        std::uint32_t type, event;
        bool tablet;
        const UI::AbstractWindowViewController* expected;
    };
    // Event 7 with type 0 must be ignored, and type 101 with event 8 must fall back to the type.
    // The last row asks for a tablet although the event's settings fill only their phone list, and
    // still expects the event's screen.
    const Case cases[] = {
        {"no current event", 0, 7, false, phone.get()},
        {"a tablet whose list lacks the screen", 0, 0, true, phone.get()},
        {"a type without settings", 106, 0, false, phone.get()},
        {"the type's settings", 101, 0, false, ofType.get()},
        {"an event without settings", 101, 8, false, ofType.get()},
        {"the event's settings", 101, 7, true, ofEvent.get()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        processor.SetCurrent(c.type, c.event);
        EXPECT_EQ(scene.GetViewController(loading, c.tablet), c.expected);
    }
    processor.SetCurrent(101, 7);
    // Neither the event's nor the type's settings contain this screen, so the answer must come
    // from the framework's tablet list even while an event is current.
    EXPECT_EQ(scene.GetViewController(typeid(OtherScreen), true), tabletOther.get());
    processor.RemoveSettingsEvent(101, 7);
    processor.RemoveSettingsEvent(300, 1);  // a type without settings: nothing
    // 101 and 7 are still current; only the stored settings are gone, so the look-up drops to the
    // type's.
    EXPECT_EQ(scene.GetViewController(loading, false), ofType.get());
    // None of the settings here were given a view, and there is no framework list to fall back on
    // for views.
    EXPECT_EQ(scene.GetView(loading, false, UI::QuillScreenOrientation::Portrait), nullptr);
}

}  // namespace
}  // namespace Quillfern::Events::Core

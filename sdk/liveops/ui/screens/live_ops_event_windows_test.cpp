// The window templates an event's resource pack carries, on the stand-in
// server's map event (devserver/fixtures/liveops/map): its bundle data names
// a tutorial popup template of the pack, and the live-ops windows manager
// here carries no tutorial popup of the app's own.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/liveops/ui/popups/live_ops_tutorial_pages.h"
#include "sdk/liveops/ui/popups/testing/live_ops_ui_fixture.h"
#include "sdk/liveops/ui/screens/live_ops_event_tutorial_pop_up_vc.h"
#include "sdk/liveops/ui/screens/live_ops_screen_windows.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace LiveOps {
namespace {

class EventPackageWindowsTest : public Testing::LiveOpsUiFixture {
protected:
    void SetUp() override {
        LiveOpsUiFixture::SetUp();
        UseProfile("phone-portrait");
        // The app registers the screens' components before any event loads.
        RegisterLiveOpsScreenComponents(Engine::Assets::ComponentRegistry::Shared());
        std::string error;
        ASSERT_EQ(LiveOps.LoadFixtures(std::string(HD_SOURCE_DIR) + "/devserver/fixtures/liveops/map", error), 1)
            << error;
        Event = StartEvent();
        ASSERT_TRUE(Event);
        ASSERT_EQ(Event->Id(), 601);
    }

    // The description text of each page the popup laid out.
    static std::vector<std::string> PageTexts(const LiveOpsEventTutorialPopUpVc& popup) {
        std::vector<std::string> texts;
        const auto* viewer = popup.GetGameObject().GetComponentInChildren<LiveOpsTutorialPagesViewer>().get();
        if (!viewer) return texts;
        for (const auto& page : viewer->ActivePages()) {
            const auto* text = Quillfern::UI::FindPart<Engine::UI::Text>(*page, "Description");
            texts.push_back(text ? text->GetText() : "<none>");
        }
        return texts;
    }

    std::shared_ptr<LiveOpsEvent> Event;
};

TEST_F(EventPackageWindowsTest, ThePackagesTutorialPopupOpensWithItsPagesWhileTheEventIsCurrent) {
    ASSERT_FALSE(Popups.Settings->GetViewController(typeid(LiveOpsEventTutorialPopUpVc), false))
        << "the app's windows here must not serve the popup";
    EventScreenSettings settings;
    settings.CurrentPage = -1;
    auto* popup = Windows->Open<LiveOpsEventTutorialPopUpVc>(settings, true);
    Frames(30);
    ASSERT_TRUE(popup) << "the package's window template was not installed";
    EXPECT_EQ(PageTexts(*popup),
              (std::vector<std::string>{"Follow the trail across the meadow, one level after another.",
                                        "Reach the end of the trail before the event is over."}));
    const auto shot = Shot("liveops_package_tutorial_phone");
    ASSERT_TRUE(shot);
    const auto* picture = Quillfern::UI::FindRect(*popup, "Picture");
    ASSERT_TRUE(picture);
    const auto c = picture->GetWorldCorners();
    // The package's own picture of the first page: a sky over a meadow (not the page's plain colour).
    const auto at = [&](float fromLeft, float fromTop) {
        return Engine::Vector2{c[0].x + (c[2].x - c[0].x) * fromLeft, c[2].y - (c[2].y - c[0].y) * fromTop};
    };
    Quillfern::UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), at(0.45f, 0.12f),
                                        {205 / 255.0f, 235 / 255.0f, 249 / 255.0f, 1}, "the first page's sky", 14);
    Quillfern::UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), at(0.85f, 0.9f),
                                        {116 / 255.0f, 182 / 255.0f, 96 / 255.0f, 1}, "the first page's meadow", 14);

    // The templates go with the event: once it is finished the popup cannot open.
    Windows->CloseAll();
    Frames(5);
    Controller->SetEventFinished(601);
    Frames(2);
    EXPECT_FALSE(Windows->Open<LiveOpsEventTutorialPopUpVc>(settings, true));
}

}  // namespace
}  // namespace LiveOps

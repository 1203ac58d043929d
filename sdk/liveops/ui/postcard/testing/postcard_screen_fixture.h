#pragma once
// Tests of the postcard event screen: event 7 served as a postcard event
// whose levels package holds `Sequence` (by default three stages of four
// levels) and a preview picture for level "C", the screen from
// data/templates/liveops/postcard on the live-ops windows manager, the
// event's tutorial already seen.
//
//   auto* screen = OpenScreen();
//   Swipe(*screen, -120);

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "sdk/liveops/core/progress/live_ops_sub_controller_common_progress.h"
#include "sdk/liveops/ui/popups/testing/live_ops_ui_fixture.h"
#include "sdk/liveops/ui/postcard/postcard_screen_vc.h"
#include "sdk/liveops/ui/postcard/postcard_screen_windows.h"
#include "sdk/ui/standard/find_part.h"

namespace LiveOps::Postcard::Testing {

inline const char* ThreeStages =
    R"({"Levels":[{"S":0,"D":1,"Id":"A"},{"S":0,"D":2,"Id":"B"},{"S":0,"D":1,"Id":"C","B":1},{"S":0,"D":3,"Id":"D"},
 {"S":1,"D":1,"Id":"E"},{"S":1,"D":2,"Id":"F"},{"S":1,"D":1,"Id":"G"},{"S":1,"D":3,"Id":"H"},
 {"S":2,"D":1,"Id":"I"},{"S":2,"D":2,"Id":"J"},{"S":2,"D":1,"Id":"K"},{"S":2,"D":3,"Id":"L"}],
 "Rewards":[{"type":"hint","level":4,"value":2}]})";

// The reward popup's page, for every reward type the tests grant.
inline const char* RewardPage = R"({"root":{"name":"RewardPage",
 "rect":{"anchorMin":[0,0],"anchorMax":[0,1],"pivot":[0,0.5],"anchoredPosition":[0,0],"sizeDelta":[327,0]},
 "components":[{"type":"LiveOpsSliderPage","_description":"Description","_additionalHeight":120}],
 "children":[{"name":"Description","rect":{"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],
   "anchoredPosition":[0,-20],"sizeDelta":[-48,40]},
   "components":[{"type":"Text","text":"A reward","color":"#3A2E26FF","fontSize":16,"horizontalAlignment":"Center",
     "verticalAlignment":"Middle","raycastTarget":false}]}]}})";

class PostcardScreenFixture : public LiveOps::Testing::LiveOpsUiFixture {
protected:
    void Begin(const std::string& profile, const std::string& sequence = ThreeStages, bool preview = false,
               bool tutorialSeen = true) {
        UseProfile(profile);
        Screens = MakePostcardScreenSceneSettings(std::string(HD_SOURCE_DIR) + "/data/templates/liveops");
        ASSERT_EQ(Screens.Error, "");
        Windows->AddUiSceneSettings(Screens.Settings);
        Serve(LiveOpsEventType::postcard,
              {{{"pages", "LiveOpsRewardPopupPagesScriptable"},
                R"({"Items":[{"RewardType":0,"Template":"RewardPage"},{"RewardType":101,"Template":"RewardPage"}]})"},
               {{"RewardPage", "Template"}, RewardPage}},
              {501});
        auto picture = Engine::Texture::Create(8, 8);
        picture->Fill({40, 160, 90, 255});
        Quillfern::QFR::QfrPackageWriter writer;
        writer.AddResource("LiveOpsSequence", Bytes(sequence));
        writer.AddResource("preview/C", picture->EncodePng());
        LiveOps.SetPackageFile(Url("l"), Text(writer.Build(Quillfern::QFR::QFRDataType::TYPE_UNCOMPRESSED).Value()));
        Event = StartEvent();
        ASSERT_TRUE(Event);
        // The served entry has no preview switch; the flag is the event's own.
        const_cast<LiveOpsEventConfig&>(Event->Config()).is_preview = preview;
        if (tutorialSeen) Controller->CommonProgress->CompleteTutorial(LiveOpsEventType::postcard);
    }

    PostcardScreenVc* OpenScreen(int currentPage = -1, OpenPlacement placement = OpenPlacement::g_event_banner_active) {
        EventScreenSettings settings;
        settings.Placement = placement;
        settings.OpenPlacement = static_cast<std::int32_t>(LiveOpsScreenPlacement::Banner);
        settings.CurrentPage = currentPage;
        auto* screen = Windows->Open<PostcardScreenVc>(settings, false);
        Frames(3);
        return screen;
    }

    // Marks the levels complete (and the stage the player is on).
    void Solve(const std::vector<std::string>& ids, int eventStage) {
        for (const auto& id : ids) {
            auto* level = Controller->GetLevel(id);
            ASSERT_TRUE(level) << id;
            level->State = LiveOpsLevelState::Complete;
            level->Progress = 1;
        }
        Event->MutableProgress().EventStage = eventStage;
    }

    // A horizontal drag of `dx` over the cards, then the page move's time.
    void Swipe(const PostcardScreenVc& screen, float dx) { Drag(*Quillfern::UI::FindRect(screen, "Viewport"), dx); }

    LiveOpsPopupsSceneSettings Screens;
    std::shared_ptr<LiveOpsEvent> Event;
};

}  // namespace LiveOps::Postcard::Testing

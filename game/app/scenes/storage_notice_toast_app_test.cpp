// A data folder that refuses writes, told on screen in the whole app: the
// composition root hands the storage notice to a toast over every scene, in
// the player's language, once.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/platform/storage_notice.h"
#include "engine/platform/testing/full_disk.h"
#include "engine/ui/rect_transform.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/scenes/storage_notice_toast.h"
#include "game/app/scenes/testing/table_app.h"
#include "sdk/core/project_context.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/standard/toast_controller.h"

namespace Harrowdeck::App {
namespace {

// The toast card's grey.
constexpr Engine::Color32 CardGrey{51, 51, 56, 255};

bool IsCardGrey(Engine::Color32 c) {
    const auto near = [](int a, int b) { return a - b <= 6 && b - a <= 6; };
    return near(c.r, CardGrey.r) && near(c.g, CardGrey.g) && near(c.b, CardGrey.b);
}

class StorageNoticeToastApp : public Testing::TableApp {
protected:
    void SetUp() override {
        TableApp::SetUp();
        Engine::StorageNotice::Reset();
    }
    void TearDown() override {
        TableApp::TearDown();
        Engine::StorageNotice::Reset();
    }
    // The notice's toast when it is on screen and has come to rest.
    static Quillfern::UI::ToastController* ShownToast() {
        auto* root = ProjectContextHarrowdeck::Instance();
        auto* canvas = root ? Engine::FindDescendant(root->GetGameObject().GetTransform(), "StorageNotice") : nullptr;
        auto notice = canvas ? canvas->GetGameObject().GetComponent<StorageNoticeToast>() : nullptr;
        auto* toast = notice ? notice->Toast() : nullptr;
        return toast && toast->GetGameObject().ActiveInHierarchy() && !toast->IsAnimating() ? toast : nullptr;
    }
    // The colour drawn near the bottom middle of the toast's card (below its texts).
    Engine::Color32 CardPixel(Quillfern::UI::ToastController& toast) { return PixelIn(toast.Rect(), 0.5f, 0.05f); }
    static std::string Text(const char* key) {
        return Quillfern::Core::ProjectContext::GetInstance<Quillfern::Localization::LocalizationController>()
            ->GetValueByKey(key);
    }
};

// The player plays on a full disk: the move's save is refused on the storage worker, and a
// toast in German comes down over the table, goes by itself, and does not come again at the
// next refused save.
TEST_F(StorageNoticeToastApp, AFullDiskIsToldOnceOverTheTableInThePlayersLanguage) {
    Language = "de";
    StartAtMenuPastTheTutorial();
    NewGameFromTheMenu();
    Shoot("storage_notice_before");
    ASSERT_EQ(ShownToast(), nullptr);
    {
        const Engine::Testing::FullDisk full(16);
        PlayOneMove();
        ASSERT_TRUE(pump.StepUntil([] { return ShownToast() != nullptr; }, 300)) << "no toast came";
    }
    EXPECT_GT(Engine::StorageNotice::RefusedCount(), 0);
    auto* toast = ShownToast();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(IsCardGrey(CardPixel(*toast))) << "the toast is not drawn";
    const std::string title = Text(StorageNoticeToast::TitleKey);
    EXPECT_EQ(title, "Fortschritt wird nicht gespeichert");
    EXPECT_EQ(toast->Settings().TitleText, title);
    EXPECT_EQ(toast->Settings().DescriptionText, Text(StorageNoticeToast::DescriptionKey));
    Shoot("storage_notice_shown");

    pump.StepFor(StorageNoticeToast::ShowingDuration + 1);
    EXPECT_FALSE(toast->GetGameObject().ActiveInHierarchy()) << "the toast did not go by itself";
    {
        const Engine::Testing::FullDisk full(16);
        PlayOneMove();
        pump.StepFor(1);
    }
    EXPECT_FALSE(toast->GetGameObject().ActiveInHierarchy()) << "the toast came a second time";
}

// A refusal before the root was there (the data folder's lock, the native side's first files)
// is told once the texts are known, here over the first start's tutorial table; the close
// button takes the toast away.
TEST_F(StorageNoticeToastApp, ARefusalBeforeTheStartIsToldOnceTheTextsAreKnownAndClosedByItsButton) {
    Engine::StorageNotice::WriteRefused((Folder / "data" / "preferences.json").string(), ENOSPC);
    StartAtMenu();
    ASSERT_TRUE(pump.StepUntil([] { return ShownToast() != nullptr; }, 300)) << "no toast came";
    auto* toast = ShownToast();
    Shoot("storage_notice_at_start");
    EXPECT_TRUE(IsCardGrey(CardPixel(*toast))) << "the toast is not drawn";
    EXPECT_EQ(toast->Settings().TitleText, "Progress can't be saved");
    auto* close =
        static_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(toast->GetTransform(), "CloseBackground"));
    ASSERT_NE(close, nullptr);
    TapUi(*close);
    pump.StepFor(1);
    EXPECT_FALSE(toast->GetGameObject().ActiveInHierarchy()) << "the close button left the toast";
}

}  // namespace
}  // namespace Harrowdeck::App

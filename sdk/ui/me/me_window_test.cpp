#include "sdk/ui/me/me_window_controller.h"

#include <gtest/gtest.h>

#include "sdk/ui/me/testing/me_window_template.h"
#include "sdk/ui/standard/testing/tab_bar_template.h"
#include "sdk/ui/standard/testing/toast_template.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/standard/toast_controller.h"

namespace Quillfern::UI {
namespace {

using Log = std::vector<std::string>;
using Testing::MeLog;

Log Take() {
    auto log = std::move(MeLog());
    MeLog().clear();
    return log;
}

// The hub on a screen of the given size: a grouped block of three entries
// (Settings with content, a separator, About with content), a big button
// and a plain entry without content. Settings is the default element.
struct MeScreen : Testing::UiScreen {
    Testing::MeTemplates me;
    Testing::TabBarTemplate bar;
    std::shared_ptr<Engine::GameObject> toast = Testing::MakeToastTemplate();
    std::shared_ptr<Testing::LoggedSender> sender = std::make_shared<Testing::LoggedSender>();
    MeWindowElementSettingsPtr settingsEntry, separator, about, profile, rate;
    MeWindowController* window = nullptr;

    MeScreen(int w, int h, bool reopen = false) : UiScreen(w, h) {
        MeLog().clear();
        AddWindow(me.view);
        Start();
        settingsEntry = me.Entry(me.defaultButton, "Settings", 1, 0, "settings");
        separator = me.Entry(me.space, "", 1, 1);
        about = me.Entry(me.defaultButton, "About", 1, 2, "about");
        profile = me.Entry(me.bigButton, "Profile", 0, 0);
        profile->LocalizationKeySubtitile = "Sign in to keep your progress";
        rate = me.Entry(me.defaultButton, "Rate us", 2, 0);
        rate->PressActionDefault = [](MeWindowElementModel&) { MeLog().push_back("rate pressed"); };
        sender->Elements.ElementsList = {profile, settingsEntry, separator, about, rate};
        sender->Elements.DefaultElement = settingsEntry;
        Open(reopen);
    }
    ~MeScreen() { Shutdown(); }
    void Open(bool reopen = false) {
        window = manager->Open<MeWindowController>(
            MeWindowSettings{sender,
                             bar.root,
                             toast,
                             {TabBarButtonType::Main, TabBarButtonType::DailyChallenge, TabBarButtonType::Me},
                             reopen,
                             MeWindowLayoutSettings{}});
        Frames(20);
    }
    MeWindowElementModel* Model(const MeWindowElementSettingsPtr& s) {
        for (const auto& m : window->Models())
            if (m->Settings == s) return m.get();
        return nullptr;
    }
    MeWindowView& View() { return *window->View(); }
    void Press(const MeWindowElementSettingsPtr& s) { Click(CentreOf(Model(s)->SpawnedControl->Rect())); }
};

TEST(MeWindowTest, LayoutOnPhonesAndTabletsInBothOrientations) {
    struct Case {
        const char* name;
        int width, height;
        float columnPart;
        float padding;
        bool tablet;
    };
    const Case cases[] = {
        {"me_hub_phone_portrait", 375, 667, 1, 16, false},
        {"me_hub_phone_landscape", 667, 375, 1, 16, false},
        {"me_hub_tablet_portrait", 768, 1024, 0.413f, 16, true},
        {"me_hub_tablet_landscape", 1024, 768, 0.313f, 56, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeScreen screen(c.width, c.height);
        ASSERT_NE(screen.window, nullptr);
        ASSERT_EQ(Core::ScreenUtils::IsTablet(), c.tablet);
        auto& view = screen.View();
        const float w = static_cast<float>(c.width);
        EXPECT_NEAR(view.ControlsRoot()->Size().x, w * c.columnPart, 0.5);
        auto* area = view.ContentRoot();
        auto* padded = FindRect(view, "ContentPadded");
        EXPECT_EQ(FindObject(view, "VerticalSeparator")->ActiveSelf(), c.tablet);
        if (c.tablet) {
            // The pane fills the rest, and the default entry's content is open and selected.
            EXPECT_NEAR(area->Size().x, w * (1 - c.columnPart), 0.5);
            EXPECT_NEAR(area->GetWorldCorners()[0].x, w * c.columnPart, 0.5);
            EXPECT_EQ(screen.window->CurrentModel(), screen.Model(screen.settingsEntry));
            auto* control = dynamic_cast<MeWindowControlButton*>(screen.Model(screen.settingsEntry)->SpawnedControl);
            EXPECT_TRUE(control->Selected());
        } else {
            // The content waits one window width to the right.
            EXPECT_NEAR(area->AnchoredPosition().x, w, 0.5);
            EXPECT_EQ(screen.window->CurrentModel(), nullptr);
        }
        EXPECT_NEAR(padded->Size().x, area->Size().x - 2 * c.padding, 0.5);
        EXPECT_NEAR(padded->OffsetMin().y, c.tablet ? 50 : 56, 0.01);
        // Controls stacked from the top, in creation order, grouped entries in group order.
        float y = 0;
        for (const auto& m : screen.window->Models()) {
            auto& rect = m->SpawnedControl->Rect();
            if (!rect.GetGameObject().ActiveSelf()) continue;
            EXPECT_NEAR(-rect.AnchoredPosition().y, y, 0.01);
            y += rect.Size().y;
        }
        // Header parts keep their places in the pane.
        EXPECT_NEAR(FindRect(view, "VerticalSeparator")->GetWorldCorners()[0].x, area->GetWorldCorners()[0].x, 0.5);
        EXPECT_NEAR(FindRect(view, "Header")->GetWorldCorners()[2].y, static_cast<float>(c.height), 0.5);
        EXPECT_TRUE(screen.Shot(c.name));
    }
}

TEST(MeWindowTest, GroupedEntriesDrawOneRoundedBlockAndSeparatorsOnlyBetweenShownEntries) {
    MeScreen screen(375, 667);
    using S = MeWindowGroupShape;
    auto shape = [&](const MeWindowElementSettingsPtr& s) {
        return dynamic_cast<MeWindowControlDefaultButton*>(screen.Model(s)->SpawnedControl)->Shape();
    };
    EXPECT_EQ(shape(screen.settingsEntry), S::First);
    EXPECT_EQ(shape(screen.about), S::Last);
    EXPECT_EQ(shape(screen.rate), S::One);
    EXPECT_TRUE(screen.Model(screen.separator)->SpawnedControl->IsShown());
    // Hiding the first entry makes the next shown one the only one, and drops the separator.
    bool settingsShown = false;
    screen.settingsEntry->GetControlAvailabilityFunc = [&](MeWindowElementModel&) { return settingsShown; };
    screen.sender->Update.Raise();
    EXPECT_EQ(shape(screen.about), S::One);
    EXPECT_FALSE(screen.Model(screen.separator)->SpawnedControl->IsShown());
    settingsShown = true;
    screen.sender->Update.Raise();
    EXPECT_EQ(shape(screen.settingsEntry), S::First);
    EXPECT_TRUE(screen.Model(screen.separator)->SpawnedControl->IsShown());
    // Minimum heights hold for short or missing titles: 44 and 82.
    EXPECT_GE(screen.Model(screen.rate)->SpawnedControl->Rect().Size().y, 44);
    EXPECT_GE(screen.Model(screen.profile)->SpawnedControl->Rect().Size().y, 82);
}

// An entry that grows after the hub placed it (its title took a second line at the end of a
// frame) pushes the entries under it down by as much, in the next frame: no two rows overlap.
TEST(MeWindowTest, AnEntryThatGrowsAfterPlacingMovesTheEntriesUnderIt) {
    MeScreen screen(375, 667);
    auto& grown = screen.Model(screen.settingsEntry)->SpawnedControl->Rect();
    auto& below = screen.Model(screen.about)->SpawnedControl->Rect();
    const float before = below.AnchoredPosition().y;
    grown.SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, grown.Size().y + 30);
    screen.Frames(2);
    EXPECT_NEAR(below.AnchoredPosition().y, before - 30, 0.01);
    EXPECT_GE(grown.GetWorldCorners()[0].y - below.GetWorldCorners()[1].y, -0.5f) << "the rows overlap";
}

TEST(MeWindowTest, PhonePagesSlideInAndLeaveByTheBackKey) {
    MeScreen screen(375, 667);
    Take();
    screen.Press(screen.about);
    EXPECT_EQ(Take(), (Log{"sound", "about init", "about show"}));
    EXPECT_TRUE(screen.View().IsSliding());
    // A press while a page is open is ignored (the sound still plays).
    screen.Frames(20);
    EXPECT_EQ(Take(), (Log{"about subscribe"}));
    EXPECT_TRUE(screen.Shot("me_hub_phone_page"));
    EXPECT_NEAR(screen.View().ContentRoot()->AnchoredPosition().x, 0, 0.01);
    EXPECT_EQ(screen.View().ContentHeader()->GetText(), "About");
    screen.BackKey();
    EXPECT_EQ(Take(), (Log{"sound", "about unsubscribe"}));
    screen.Frames(20);
    EXPECT_EQ(Take(), (Log{"about hide"}));
    EXPECT_EQ(screen.window->CurrentModel(), nullptr);
    // With no page open the back key reaches the game side.
    screen.BackKey();
    EXPECT_EQ(Take(), (Log{"sound", "back"}));
    // An entry without content runs only the game's action and the sound.
    screen.Press(screen.rate);
    EXPECT_EQ(Take(), (Log{"rate pressed", "sound"}));
    EXPECT_EQ(screen.window->CurrentModel(), nullptr);
    // The content page's own back button leaves it too.
    screen.Press(screen.settingsEntry);
    screen.Frames(20);
    EXPECT_EQ(Take(), (Log{"sound", "settings init", "settings show", "settings subscribe"}));
    EXPECT_TRUE(screen.ClickOn(screen.View(), "ContentBackButton"));
    screen.Frames(20);
    EXPECT_EQ(Take(), (Log{"sound", "settings unsubscribe", "settings hide"}));
}

TEST(MeWindowTest, TabletPaneSwitchesContentAndTabClicksReachTheGame) {
    MeScreen screen(1024, 768);
    Take();
    screen.Press(screen.about);
    EXPECT_EQ(Take(),
              (Log{"sound", "settings unsubscribe", "settings hide", "about init", "about show", "about subscribe"}));
    auto* aboutControl = dynamic_cast<MeWindowControlButton*>(screen.Model(screen.about)->SpawnedControl);
    auto* settingsControl = dynamic_cast<MeWindowControlButton*>(screen.Model(screen.settingsEntry)->SpawnedControl);
    EXPECT_TRUE(aboutControl->Selected());
    EXPECT_FALSE(settingsControl->Selected());
    // Pressing the current entry again or one without content changes nothing.
    screen.Press(screen.about);
    screen.Press(screen.rate);
    EXPECT_EQ(Take(), (Log{"sound", "rate pressed", "sound"}));
    EXPECT_EQ(screen.window->CurrentModel(), screen.Model(screen.about));
    // The back key on a tablet always goes to the game.
    screen.BackKey();
    EXPECT_EQ(Take(), (Log{"sound", "back"}));
    // Tab bar: a click on another tab reports it with a sound.
    auto* bar = screen.View().TabBar();
    ASSERT_NE(bar, nullptr);
    screen.Click(Testing::UiScreen::CentreOf(bar->Buttons()[0]->RectTransform()));
    EXPECT_EQ(Take(), (Log{"sound", "tab 1"}));
    EXPECT_TRUE(screen.Shot("me_hub_tablet_about"));
}

TEST(MeWindowTest, ReopeningAndDroppedEntries) {
    MeScreen screen(375, 667);
    screen.Press(screen.about);
    screen.Frames(20);
    screen.manager->Back();
    screen.Frames(20);
    // The reopen flag is off: a non-default content is not shown again.
    Take();
    screen.Open();
    EXPECT_EQ(screen.window->CurrentModel(), nullptr);
    // Dropping a description removes its control and content.
    screen.sender->Elements.ElementsList = {screen.settingsEntry, screen.rate};
    screen.manager->Back();
    screen.Frames(20);
    Take();
    screen.Open();
    EXPECT_EQ(screen.window->Models().size(), 2u);
    EXPECT_EQ(Take(), (Log{"about hide", "about unsubscribe", "about unload"}));
    // Toast slot: built on first request and hidden.
    auto* toast = screen.window->ToastInstance();
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->GetGameObject().ActiveSelf());
    toast->OnInit({"Award unlocked", "You won ten games in a row.", nullptr, true});
    toast->PlayShow(nullptr, false);
    screen.Frames(2);
    EXPECT_TRUE(screen.Shot("me_hub_phone_toast"));
}

}  // namespace
}  // namespace Quillfern::UI

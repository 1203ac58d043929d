/*
 * Drives the wallets card, its collect screen and the reward badges inside a simulated 375 by 667
 * screen, advancing frames by hand and checking texts, alphas, sizes and callbacks. The
 * WalletScreen fixture owns the languages, fonts, templates and spawned card; its Data builds
 * wallets that report into a shared log, and its Launch takes the card through initialise,
 * subscribe, show and animate. The card tests check chips, rows and termination, and the collect
 * tests run the animation from start amount to new balance. The badge tests skip the card and
 * spawn a badge straight onto the canvas. Expected count-up texts come from FragmentsSlicer, so
 * they follow its stepping rather than a fixed list.
 */
#include <gtest/gtest.h>

#include "engine/net/network_reachability.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "hd_source_dir.h"
#include "sdk/ads/rewarded/rewarded_manager.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"
#include "sdk/services/localization/packaged_settings.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/testing/test_languages.h"
#include "sdk/ui/widgets/amount_formatter.h"
#include "sdk/ui/widgets/fragments_slicer.h"
#include "sdk/ui/widgets/quill_rewarded_badge_canvas_group_button.h"
#include "sdk/ui/widgets/quill_wallets_collect_screen.h"
#include "sdk/ui/widgets/quill_wallets_widget.h"
#include "sdk/ui/widgets/testing/wallet_templates.h"

namespace Quillfern::Ui::Widgets {
namespace {

using Log = std::vector<std::string>;

// A host screen with a wallets card in its lower half and a windows manager
// for the collect screen.
struct WalletScreen : UI::Testing::UiScreen {
    // Declared before `fonts`, which is given this raw pointer. Members are destroyed in reverse
    // order, so the fonts controller goes first and does not outlive its language.
    std::unique_ptr<Localization::LocalizationController> language;
    // The packaged font sets by language, over the language above.
    std::unique_ptr<Localization::RichTextFontsController> fonts;
    Testing::WalletTemplates t;
    // Not owned here: it points at the component of the object spawned under the canvas, so it is
    // valid for as long as that object is.
    QuillWalletsWidgetController* widget = nullptr;
    // Calls in the order they happen: "click" from the card's click callback, "collect N" from the
    // analytics of the wallet with item id N.
    Log log;
    int completions = 0;

    explicit WalletScreen(const std::string& code = "en")
        : UiScreen(375, 667), language(UI::Testing::MakeLanguage(code)) {
        const auto dir = std::filesystem::path(HD_SOURCE_DIR) / "data/localization";
        fonts = std::make_unique<Localization::RichTextFontsController>(
            language.get(),
            Localization::PackagedSettings::LoadFontSettings(dir / "fonts.json", dir / "fonts",
                                                             &Localization::PackagedSettings::FindSystemFont),
            Localization::RichTextFontsControllerSetup{});
        fonts->Initialize();
        AddWindow(t.screenView);
        Start();
        auto object = UI::Spawn(*t.widget, &canvasObject->GetTransform());
        UI::Testing::Rect(*object).SetAnchoredPosition({0, -200});
        widget = object->GetComponent<QuillWalletsWidgetController>().get();
    }
    ~WalletScreen() {
        // A destructor body runs before the members are destroyed, so the screen shuts down while
        // the templates, fonts and language still exist.
        Shutdown();
        // The reachability override is global state. Clearing it here keeps a test that sets it
        // from affecting the tests that run after it.
        Engine::NetworkReachability::SetOverride(std::nullopt);
    }
    // Wallets of (start, amount); doublable ones when `rewarded`.
    std::shared_ptr<QuillWalletsWidgetData> Data(const std::vector<std::pair<int, int>>& wallets, bool rewarded = false,
                                                 float width = 375) {
        std::vector<QuillWalletDataPair> pairs;
        // Item ids count from 1 in list order and include wallets with a zero amount, while {1, 2,
        // 0} is the card itself. The second of three wallets is therefore {1, 2, 2}, which is how
        // the termination tests address it.
        std::uint32_t item = 1;
        for (auto [start, amount] : wallets) {
            auto analytics = std::make_shared<QuillWalletAnalyticsData>();
            // The callback captures the fixture, so the wallet data must not be used to collect
            // after the screen is gone.
            analytics->ClickOnCollect = [this](QuillWalletData& w) {
                log.push_back("collect " + std::to_string(w.Id.ItemId));
            };
            auto data = std::make_shared<QuillWalletData>(QuillWidgetId{1, 2, item++}, nullptr, start, amount, rewarded,
                                                          nullptr, nullptr, analytics);
            pairs.push_back({t.chip, t.badge, data});
        }
        QuillWalletWidgetRewardedData reward;
        // Without doubling the rewarded manager keeps its default, so the card gets no ad source;
        // the collect tests tell the two cases apart through IsAdsEnable.
        if (rewarded) reward.RewardedManager = std::make_shared<Ads::RewardedManager>();
        auto* manager = this->manager.get();
        return std::make_shared<QuillWalletsWidgetData>(
            QuillWidgetId{1, 2, 0}, pairs, reward, [this] { log.push_back("click"); },
            std::make_shared<QuillWidgetAnalyticsData>(), [manager]() -> UI::IWindowsManager* { return manager; },
            nullptr, width, true, 50);
    }
    void Launch(const std::shared_ptr<QuillWalletsWidgetData>& data) {
        // Initialize has to come first, because Show hides a card that was never initialised.
        // Completions are counted instead of flagged, so a callback that fires twice fails a test.
        widget->Initialize(data);
        widget->Subscribe();
        widget->Show();
        Step();
        widget->LaunchAnimation([this] { ++completions; });
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (auto* chip : widget->Chips()) out.push_back(chip->Text()->GetText());
        return out;
    }
};

TEST(WalletsWidgetTest, ChipsInRowsWithTheLayoutOfTheScreenWidth) {
    WalletScreen screen;
    // Five wallets, one with amount 0: CreateWallets skips {20, 0} before it takes an index, which
    // leaves 10, 30, 40 and 50 with indexes 0 to 3. Width 359 lies just under the large layout,
    // which the second half of the test gets with 360.
    screen.widget->Initialize(screen.Data({{10, 5}, {20, 0}, {30, 7}, {40, 8}, {50, 9}}, false, 359));
    const auto& chips = screen.widget->Chips();
    ASSERT_EQ(chips.size(), 4u);
    // The wallet without a reward gets no chip and takes no index.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(chips[static_cast<std::size_t>(i)]->Index(), i);
    EXPECT_EQ(chips[0]->ActualLayout(), QuillWalletLayoutType::Medium);
    // Three to a row: the fourth chip starts the second row.
    EXPECT_EQ(&chips[0]->RootRect().Parent()->GetGameObject(), &chips[2]->RootRect().Parent()->GetGameObject());
    EXPECT_NE(&chips[0]->RootRect().Parent()->GetGameObject(), &chips[3]->RootRect().Parent()->GetGameObject());
    EXPECT_EQ(screen.Texts(), (std::vector<std::string>{"10", "30", "40", "50"}));
    // Initialising the same card again replaces its chips and rows: four chips in two rows become
    // one chip in one row.
    screen.widget->Initialize(screen.Data({{10, 5}}, false, 360));
    EXPECT_EQ(screen.widget->Chips()[0]->ActualLayout(), QuillWalletLayoutType::Large);
}

TEST(WalletsWidgetTest, WithoutARewardTheCardHidesAndTerminationReindexes) {
    WalletScreen screen;
    // A single wallet of amount 0 leaves nothing positive to collect, so Initialize hides the card
    // and returns before building chips.
    screen.widget->Initialize(screen.Data({{10, 0}}));
    EXPECT_FALSE(screen.widget->GetWidgetStateOnShow());
    EXPECT_FALSE(screen.widget->GetGameObject().ActiveSelf());
    screen.widget->Initialize(screen.Data({{10, 1}, {20, 2}, {30, 3}}));
    screen.widget->Show();
    // Removes the first wallet. The chips that had indexes 1 and 2 must move down to 0 and 1.
    screen.widget->OnWidgetTerminationRequest({1, 2, 1});
    ASSERT_EQ(screen.widget->Chips().size(), 2u);
    EXPECT_EQ(screen.widget->Chips()[0]->Index(), 0);
    EXPECT_EQ(screen.widget->Chips()[1]->Index(), 1);
    // An id that matches no wallet removes nothing, so the card stays up with its two chips.
    screen.widget->OnWidgetTerminationRequest({9, 9, 9});
    EXPECT_TRUE(screen.widget->GetGameObject().ActiveSelf());
    // Taking the last two wallets away empties the card, and an empty card hides itself.
    screen.widget->OnWidgetTerminationRequest({1, 2, 2});
    screen.widget->OnWidgetTerminationRequest({1, 2, 3});
    EXPECT_FALSE(screen.widget->GetGameObject().ActiveSelf());
}

TEST(WalletCollectScreenTest, WithoutDoublingTheScreenClosesItselfAndChipsCountUpOnTheClock) {
    WalletScreen screen;
    screen.Launch(screen.Data({{100, 30}, {5, 3}}));
    auto* collect = screen.manager->GetController<QuillWalletsCollectScreenController>();
    ASSERT_NE(collect, nullptr);
    EXPECT_FALSE(collect->IsAdsEnable());
    EXPECT_FALSE(collect->View()->ButtonParentRect->GetGameObject().ActiveSelf());
    // Collects the distinct texts of the first chip in order. A text is added when it differs from
    // the one before, so frames that repeat a number add nothing.
    std::vector<std::string> seen{screen.Texts()[0]};
    bool shot = false;
    for (int frame = 0; frame < 400; ++frame) {
        screen.Step();
        const auto text = screen.Texts()[0];
        if (text != seen.back()) seen.push_back(text);
        // Takes one picture, after frame 40 and while the hide animation plays, so that it shows
        // the flight instead of the opening.
        if (!shot && collect->PlayHideAnimation() && frame > 40) shot = screen.Shot("wallet_collect_flying");
    }
    EXPECT_EQ(screen.completions, 1);
    // The start amount until the badges land, then the count-up steps to the
    // new balance (the host's completion shows the result as the count starts).
    std::vector<std::string> steps;
    for (int v : FragmentsSlicer::GetFragments(100, 130, 9)) steps.push_back(std::to_string(v));
    // One more than the count-up steps, for the start amount "100" that must be seen before them.
    ASSERT_GE(seen.size(), steps.size() + 1);
    EXPECT_EQ(seen.front(), "100");
    // Compares the tail alone, because the result can flash up between the start amount and the
    // count-up. The last texts must be exactly the steps towards 130.
    EXPECT_EQ(std::vector<std::string>(seen.end() - static_cast<std::ptrdiff_t>(steps.size()), seen.end()), steps);
    // Start plus amount for both wallets: 100 + 30 = 130 and 5 + 3 = 8.
    EXPECT_EQ(screen.Texts(), (std::vector<std::string>{"130", "8"}));
    EXPECT_FALSE(screen.widget->HasAnimation());
    EXPECT_FALSE(screen.manager->IsOpened<QuillWalletsCollectScreenController>());
    EXPECT_TRUE(screen.Shot("wallet_collect_done"));
}

TEST(WalletCollectScreenTest, TheDoublingOfferWaitsForCollectAndIgnoresTheBackKey) {
    // The offer is tested with the network reported as reachable, set before the screen is built.
    // The fixture's destructor removes the override.
    Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
    WalletScreen screen;
    screen.Launch(screen.Data({{100, 30}, {5, 3}}, true));
    auto* collect = screen.manager->GetController<QuillWalletsCollectScreenController>();
    ASSERT_NE(collect, nullptr);
    EXPECT_TRUE(collect->IsAdsEnable());
    // Enough frames for the offer to finish appearing before its badges are checked.
    screen.Frames(120);
    EXPECT_TRUE(screen.Shot("wallet_collect_offer"));
    // The ad badges show; the back key does nothing.
    for (auto* badge : collect->RewardBadgeInstances()) EXPECT_FLOAT_EQ(badge->AdBadgeGroup()->alpha, 1);
    screen.BackKey();
    // Gives a wrongly accepted back key time to close the screen, so that the checks below would
    // notice.
    screen.Frames(30);
    EXPECT_TRUE(screen.manager->IsOpened<QuillWalletsCollectScreenController>());
    EXPECT_EQ(screen.completions, 0);
    ASSERT_TRUE(screen.ClickOn(*collect->View(), "Collect"));
    // The click comes once for the card, followed by one collect for each wallet in list order.
    EXPECT_EQ(screen.log, (Log{"click", "collect 1", "collect 2"}));
    screen.Frames(300);
    EXPECT_EQ(screen.completions, 1);
    // Collecting without watching an ad pays the plain amount: 100 + 30 gives 130, where doubling
    // would give 160.
    EXPECT_EQ(screen.Texts(), (std::vector<std::string>{"130", "8"}));
}

// Chips and badges draw their numbers in the current language's font of their layout's style.
TEST(WalletCollectScreenTest, ChipsAndBadgesTakeTheLanguageFontOfTheirStyle) {
    // Holds shared pointers so the first language's font stays alive after its screen is
    // destroyed. Otherwise the second font could be allocated at the same address and the
    // comparison at the end would mean nothing.
    std::vector<std::shared_ptr<const Engine::Font>> seen;
    for (const char* code : {"en", "ar"}) {
        SCOPED_TRACE(code);
        WalletScreen screen(code);
        auto* chipTemplate = screen.t.chip->GetComponent<QuillWalletChipsBehaviour>().get();
        // Read from the template, not from a spawned chip, so the expected font does not depend on
        // the code under test.
        const auto style = chipTemplate->LayoutSettingsList[0].AmountFontStyle;
        const auto font = screen.fonts->GetFont(style);
        ASSERT_NE(font, nullptr);
        const auto expected = Localization::UiRichText::EngineFont(*font->Asset());
        ASSERT_NE(expected, nullptr);
        screen.Launch(screen.Data({{100, 30}, {5, 3}}));
        for (auto* chip : screen.widget->Chips()) {
            EXPECT_EQ(chip->Text()->font, expected);
            // The font size of the language's style is the upper limit of the text's size
            // settings.
            EXPECT_FLOAT_EQ(chip->Text()->Settings().maxSize, static_cast<float>(font->FontSize()));
        }
        auto* collect = screen.manager->GetController<QuillWalletsCollectScreenController>();
        ASSERT_NE(collect, nullptr);
        ASSERT_FALSE(collect->RewardBadgeInstances().empty());
        auto* badge = collect->RewardBadgeInstances()[0];
        const auto badgeFont = screen.fonts->GetFont(badge->LayoutSettingsList[0].AmountFontStyle);
        ASSERT_NE(badgeFont, nullptr);
        EXPECT_EQ(badge->AmountText()->font, Localization::UiRichText::EngineFont(*badgeFont->Asset()));
        seen.push_back(expected);
        // Lets the collect animation run on before the fixture is torn down at the end of this
        // pass.
        screen.Frames(400);
    }
    // The two languages' sets differ: Arabic has its own font.
    EXPECT_NE(seen[0], seen[1]);
}

// A badge of `amount` on the screen, laid out in the large layout.
QuillRewardBadgeBehaviour& MakeBadge(WalletScreen& screen, int amount, bool rewarded) {
    // The badge belongs to the object spawned under the canvas, so the returned reference must not
    // be used after `screen` is gone.
    auto object = UI::Spawn(*screen.t.badge, &screen.canvasObject->GetTransform());
    auto* badge = object->GetComponent<QuillRewardBadgeBehaviour>().get();
    auto data = std::make_shared<QuillWalletData>(QuillWidgetId{1, 2, 3}, nullptr, 0, amount, rewarded, nullptr,
                                                  nullptr, std::make_shared<QuillWalletAnalyticsData>());
    badge->Initialize(data, nullptr, std::make_shared<AmountFormatter>(), 0, true);
    badge->UpdateLayout(QuillWalletLayoutType::Large);
    return *badge;
}

TEST(RewardBadgeTest, DoublingCountsUpToTwiceTheAmountAndWidensThePlateOnlyWhenNeeded) {
    struct Case {
        int amount;
        bool widens;
    };
    // Doubling 5 gives 10 and doubling 99 gives 198, each one digit longer, so the plate has to
    // grow. Doubling 100 gives 200, which has the same number of digits, so the width must stay as
    // it was.
    for (const Case& c : {Case{5, true}, Case{99, true}, Case{100, false}}) {
        SCOPED_TRACE(c.amount);
        WalletScreen screen;
        auto& badge = MakeBadge(screen, c.amount, true);
        auto& plate = *UI::FindRect(badge, "Amount");
        const float before = plate.Size().x;
        EXPECT_EQ(badge.AmountText()->GetText(), "+" + std::to_string(c.amount));
        int completed = 0;
        badge.DoubleAmountSequence([&] { ++completed; });
        std::vector<std::string> seen;
        for (int frame = 0; frame < 90; ++frame) {
            screen.Step();
            const auto text = badge.AmountText()->GetText();
            // Leaves out the starting text and repeated frames, so what remains can be compared
            // with the expected steps one to one.
            if (text != "+" + std::to_string(c.amount) && (seen.empty() || seen.back() != text)) seen.push_back(text);
        }
        EXPECT_EQ(completed, 1);
        std::vector<std::string> steps;
        // The same slicing the count-up is expected to use, from the amount to twice the amount in
        // at most nine values.
        for (int v : FragmentsSlicer::GetFragments(c.amount, 2 * c.amount, 9)) steps.push_back("+" + std::to_string(v));
        EXPECT_EQ(seen, steps);
        EXPECT_LE(steps.size(), 9u);
        EXPECT_EQ(steps.back(), "+" + std::to_string(2 * c.amount));
        if (c.widens)
            EXPECT_GT(plate.Size().x, before);
        else
            EXPECT_FLOAT_EQ(plate.Size().x, before);
        EXPECT_FLOAT_EQ(badge.GetTransform().LocalScale().x, 1) << "the pulse ends at rest";
    }
}

TEST(RewardBadgeTest, TheAdBadgeShowsOnlyForADoublableRewardAndHidesOnce) {
    WalletScreen screen;
    auto& plain = MakeBadge(screen, 10, false);
    plain.ShowItemSequence(true);
    auto& doublable = MakeBadge(screen, 10, true);
    doublable.ShowItemSequence(true);
    // Runs both show sequences to their end, so the alphas below are resting values.
    screen.Frames(70);
    EXPECT_FLOAT_EQ(plain.AdBadgeGroup()->alpha, 0) << "a wallet without doubling never shows its ad badge";
    EXPECT_FALSE(plain.Button()->Interactable());
    EXPECT_FLOAT_EQ(doublable.AdBadgeGroup()->alpha, 1);
    EXPECT_TRUE(doublable.Button()->Interactable());
    // A second hide request while the first runs makes no second animation.
    EXPECT_TRUE(doublable.GetHideAdsBadgeSequence().IsActive());
    EXPECT_FALSE(doublable.GetHideAdsBadgeSequence().IsActive());
    screen.Frames(30);
    EXPECT_FLOAT_EQ(doublable.AdBadgeGroup()->alpha, 0);
}

TEST(RewardBadgeTest, PressingDimsOnlyADoublableBodyAndLeavesTheBadgeSequencesRunning) {
    WalletScreen screen;
    auto& plain = MakeBadge(screen, 10, false);
    auto& doublable = MakeBadge(screen, 10, true);
    // Moves the two badges 200 apart, so that a press at the centre of one does not land on the
    // other.
    plain.RootRect().SetAnchoredPosition({-100, 0});
    doublable.RootRect().SetAnchoredPosition({100, 0});
    screen.Step();
    for (auto* badge : {&plain, &doublable}) {
        SCOPED_TRACE(badge == &plain ? "plain" : "doublable");
        auto* body = UI::FindPart<Engine::UI::CanvasGroup>(*badge, "Content");
        const bool doublesUp = badge == &doublable;
        EXPECT_FLOAT_EQ(body->alpha, 1) << "the disabled look is the full one";
        const auto at = UI::Testing::UiScreen::CentreOf(badge->RootRect());
        screen.MouseDown(at);
        // Two frames into the press the fade must be part way, strictly between 1 and 0.7.
        screen.Frames(2);
        if (doublesUp) {
            EXPECT_LT(body->alpha, 1);
            EXPECT_GT(body->alpha, 0.7f) << "the press fades, it does not jump";
        }
        // Twelve frames after the press the fade is over: 0.7 for the doublable body, still 1 for
        // the plain one.
        screen.Frames(10);
        EXPECT_FLOAT_EQ(body->alpha, doublesUp ? 0.7f : 1.0f);
        if (doublesUp) {
            EXPECT_TRUE(screen.Shot("reward_badge_pressed"));
        }
        screen.MouseUp(at);
        screen.Frames(10);
        EXPECT_FLOAT_EQ(body->alpha, 1);
        // Spawned badges must fade their own group. A group shared with the template would dim
        // badges spawned later.
        EXPECT_FLOAT_EQ(
            UI::FindPart<Engine::UI::CanvasGroup>(*screen.t.badge->GetComponent<QuillRewardBadgeBehaviour>(), "Content")
                ->alpha,
            1)
            << "the template's body is not touched";
    }
    // A press while the badge doubles its amount leaves the count-up running.
    int completed = 0;
    // The handle is kept so the test can ask, after a press and release, whether this very
    // sequence still runs.
    auto doubling = doublable.DoubleAmountSequence([&] { ++completed; });
    screen.Frames(3);
    const auto at = UI::Testing::UiScreen::CentreOf(doublable.RootRect());
    screen.MouseDown(at);
    screen.Frames(3);
    screen.MouseUp(at);
    screen.Step();
    // The pulse and count-up must survive the press fade on the same badge, so a press may stop
    // its own fade but nothing else.
    EXPECT_TRUE(doubling.IsActive());
    EXPECT_EQ(completed, 0);
    screen.Frames(90);
    EXPECT_EQ(completed, 1);
    // The interrupted-looking run still ends on twice the amount, 10 to 20.
    EXPECT_EQ(doublable.AmountText()->GetText(), "+20");
}

TEST(RewardBadgeTest, CanvasGroupButtonAnimatesItsLastGroupAndJumpsTheOthers) {
    WalletScreen screen;
    auto object = Engine::UI::RectTransform::Create("Button", &screen.canvasObject->GetTransform());
    auto button = object->AddComponent<QuillRewardedBadgeCanvasGroupButton>();
    auto first =
        Engine::UI::RectTransform::Create("First", &object->GetTransform())->AddComponent<Engine::UI::CanvasGroup>();
    auto last =
        Engine::UI::RectTransform::Create("Last", &object->GetTransform())->AddComponent<Engine::UI::CanvasGroup>();
    auto gone =
        Engine::UI::RectTransform::Create("Gone", &object->GetTransform())->AddComponent<Engine::UI::CanvasGroup>();
    // The destroyed group stays in the list between two live ones, so the fade has to pass over it
    // and still reach `last`.
    button->_groups = {first, gone, last};
    Engine::DestroyImmediate(gone->GetGameObject());
    screen.Step();
    button->CrossFadeColor({1, 1, 1, 0.4f}, 0.5f, true, true);
    // Six frames are well short of the half-second fade, so `last` must be somewhere between 1 and
    // 0.4.
    screen.Frames(6);
    EXPECT_FLOAT_EQ(first->alpha, 0.4f) << "stopped by the later fade, it takes the target at once";
    EXPECT_GT(last->alpha, 0.4f);
    EXPECT_LT(last->alpha, 1);
    // A new state stops the running fade, which lands on its own target
    // before the new fade starts from there.
    button->CrossFadeColor({1, 1, 1, 1}, 0, true, true);
    EXPECT_FLOAT_EQ(first->alpha, 1);
    EXPECT_FLOAT_EQ(last->alpha, 1);
    // Any remainder of the fade to 0.4 would show up within these frames.
    screen.Frames(40);
    EXPECT_FLOAT_EQ(last->alpha, 1);
    // Without alpha in the transition the groups keep theirs.
    button->CrossFadeColor({1, 1, 1, 0}, 0, true, false);
    EXPECT_FLOAT_EQ(first->alpha, 1);
}

TEST(WalletCollectScreenTest, WithoutAWindowsManagerTheHostCompletesAtOnce) {
    WalletScreen screen;
    auto data = screen.Data({{1, 1}});
    // With no way to get a windows manager, LaunchAnimation calls the host's completion directly
    // and opens no screen. The chip keeps its start amount 1 instead of counting to 2, since the
    // card's own completion step is not run.
    data->GetWindowsManager = nullptr;
    screen.Launch(data);
    EXPECT_EQ(screen.completions, 1);
    EXPECT_EQ(screen.Texts(), (std::vector<std::string>{"1"}));
}

}  // namespace
}  // namespace Quillfern::Ui::Widgets

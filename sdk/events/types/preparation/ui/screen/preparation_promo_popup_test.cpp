// The promo popup the UI provider opens for an event, in the look its
// Resources data ask for: its content from the package, the event's Resources
// theme and texts registered while it is open, given back by OK and close,
// kept for the event screen by play (injected taps); and the start screen's
// popup pass that offers it once.

#include <gtest/gtest.h>

#include <string>

#include "sdk/events/types/preparation/ui/contents/event_preparation_popup_contents.h"
#include "sdk/events/types/preparation/ui/screen/testing/preparation_screen_fixture.h"
#include "sdk/events/ui/popups/common_promo_popup_vc.h"

namespace Quillfern::Event::Preparation {
namespace {

using PackageType = Events::Core::EventPackageType;
using Testing::ResourcesAssets;

class PreparationPromoPopupTest : public Testing::PreparationScreenTest {
protected:
    // The event whose Resources data ask for promo look `type`, with both contents in the package.
    void BeginWithPromo(int type) {
        const std::string templates = std::string(HD_SOURCE_DIR) + "/data/templates/events/preparation/";
        Testing::ResourcesBundle contents = {
            {{"PreparationPromoContent", "Template"},
             Testing::BytesOf(Testing::FileText(templates + "PreparationPromoContent.json"))},
            {{"PreparationPromoGradientContent", "Template"},
             Testing::BytesOf(Testing::FileText(templates + "PreparationPromoGradientContent.json"))},
        };
        const nlohmann::json data = {{"PromoPopupType", type},
                                     {"PromoContentPath", "PreparationPromoContent"},
                                     {"PromoWithGradientContentPath", "PreparationPromoGradientContent"}};
        ASSERT_NO_FATAL_FAILURE(
            Begin("phone-portrait", "en", ResourcesAssets(Testing::FieldJson(), "", true, contents, data)));
        CommonData()->SetTutorialPopUpShown(true);
    }
    [[nodiscard]] bool Registered(Preparation::SettingsType kind) const {
        return Live(Id) != nullptr && Live(Id)->HasSettings(kind, PackageType::Resources);
    }
    void TapPart(const char* name) {
        auto* top = dynamic_cast<Engine::Component*>(manager->GetTop());
        ASSERT_NE(top, nullptr);
        auto* rect = UI::FindRect(*top, name);
        ASSERT_NE(rect, nullptr) << name;
        Tap(*rect);
        Settle();
    }
    // The start screen's popup pass, as the game makes it; `closed` counts the offered popup's closing.
    bool StartScreenPass(int& closed) {
        const bool opened = Controller->PublicApi()->Ui()->TryShowPopup([&closed] { ++closed; });
        Settle();
        return opened;
    }
    [[nodiscard]] bool PromoOnTop() const {
        return dynamic_cast<Events::Core::CommonPromoPopupVc*>(manager->GetTop()) != nullptr;
    }
};

struct PromoCase {
    const char* name;
    int type;
    const char* button;  // tapped once open
    bool isGradient;
    bool keeps;  // the theme and texts stay (play goes to the event screen)
    const char* top;
};
const PromoCase PromoCases[] = {
    {"DefaultOk", 1, "ButtonOk", false, false, ""},
    {"WithCloseButtonClose", 2, "ButtonClose", false, false, ""},
    {"GradientClose", 3, "ButtonClose", true, false, ""},
    {"DefaultPlay", 1, "ButtonPlay", false, true, "ge_screen"},
    {"GradientPlay", 3, "ButtonPlay", true, true, "ge_screen"},
};

class PreparationPromoLooksTest : public PreparationPromoPopupTest, public ::testing::WithParamInterface<PromoCase> {};

TEST_P(PreparationPromoLooksTest, OpensWithTheEventsThemeAndTextsAndItsButtonEndsThem) {
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(BeginWithPromo(c.type));
    int opened = 0;
    ASSERT_TRUE(Type->Ui.OpenPromoPopup(
        *Live(Id), "g_startscreen", [&] { ++opened; }, nullptr, true));
    Settle();
    EXPECT_EQ(opened, 1);
    if (c.isGradient) {
        EXPECT_NE(dynamic_cast<Events::Core::CommonPromoPopupWithGradientVc*>(manager->GetTop()), nullptr);
    } else {
        EXPECT_NE(dynamic_cast<Events::Core::CommonPromoPopupVc*>(manager->GetTop()), nullptr);
    }
    EXPECT_TRUE(Registered(SettingsType::Theme));
    EXPECT_TRUE(Registered(SettingsType::Localization));
    EXPECT_TRUE(Live(Id)->EventData().IsPromoPopupShown());
    if (!c.keeps) {
        EXPECT_TRUE(Shot(std::string("preparation_promo_popup_") + c.name));
    }

    ASSERT_NO_FATAL_FAILURE(TapPart(c.button));
    EXPECT_EQ(TopId(), c.top);
    EXPECT_EQ(Registered(SettingsType::Theme), c.keeps);
    EXPECT_EQ(Registered(SettingsType::Localization), c.keeps);
}

INSTANTIATE_TEST_SUITE_P(Looks, PreparationPromoLooksTest, ::testing::ValuesIn(PromoCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A look of None, and an event without Resources data, open nothing and register nothing.
TEST_F(PreparationPromoPopupTest, NoLookOpensNothing) {
    ASSERT_NO_FATAL_FAILURE(BeginWithPromo(0));
    EXPECT_FALSE(Type->Ui.OpenPromoPopup(*Live(Id), "g_startscreen", nullptr, nullptr, true));
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_FALSE(Registered(SettingsType::Theme));
    EXPECT_FALSE(Live(Id)->EventData().IsPromoPopupShown());
}

// The start screen offers the promo popup of an active event once: its OK ends the offer for good.
TEST_F(PreparationPromoPopupTest, TheStartScreenOffersThePromoPopupOnce) {
    ASSERT_NO_FATAL_FAILURE(BeginWithPromo(1));
    int closed = 0;
    ASSERT_TRUE(StartScreenPass(closed));
    ASSERT_TRUE(PromoOnTop());
    EXPECT_TRUE(Live(Id)->EventData().IsPromoPopupShown());
    EXPECT_TRUE(Shot("preparation_promo_popup_start_screen"));

    ASSERT_NO_FATAL_FAILURE(TapPart("ButtonOk"));
    EXPECT_EQ(manager->GetTop(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(StartScreenPass(closed)) << "the promo popup was offered twice";
    EXPECT_EQ(manager->GetTop(), nullptr);
}

struct NoOfferCase {
    const char* name;
    int type;
    bool screenSeen;
    bool shownBefore;
    bool coveredByScreen;
};
const NoOfferCase NoOfferCases[] = {
    {"EventScreenSeen", 1, true, false, false},
    {"ShownBefore", 1, false, true, false},
    {"NoLook", 0, false, false, false},
    {"EventScreenOnTop", 1, false, false, true},
};

class PreparationPromoNoOfferTest : public PreparationPromoPopupTest,
                                    public ::testing::WithParamInterface<NoOfferCase> {};

TEST_P(PreparationPromoNoOfferTest, TheStartScreenOffersNoPromoPopup) {
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(BeginWithPromo(c.type));
    Live(Id)->EventData().SetEventScreenShown(c.screenSeen);
    Live(Id)->EventData().SetPromoPopupShown(c.shownBefore);
    if (c.coveredByScreen) {
        ASSERT_TRUE(Type->Ui.OpenEventScreen(Id, "banner"));
        Settle();
        ASSERT_EQ(TopId(), "ge_screen");
        Live(Id)->EventData().SetEventScreenShown(false);
    }
    int closed = 0;
    EXPECT_FALSE(StartScreenPass(closed));
    EXPECT_FALSE(PromoOnTop());
    EXPECT_EQ(closed, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreparationPromoNoOfferTest, ::testing::ValuesIn(NoOfferCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An open promo popup closes at once when its event finishes or goes, and the pass learns that it closed.
class PreparationPromoEndsTest : public PreparationPromoPopupTest,
                                 public ::testing::WithParamInterface<PreparationEventState> {};

TEST_P(PreparationPromoEndsTest, AnEndingEventClosesItsPromoPopup) {
    ASSERT_NO_FATAL_FAILURE(BeginWithPromo(1));
    int closed = 0;
    ASSERT_TRUE(StartScreenPass(closed));
    ASSERT_TRUE(PromoOnTop());

    Live(Id)->SetState(GetParam());
    EXPECT_FALSE(PromoOnTop()) << "the promo popup outlived its event";
    Settle();
    EXPECT_EQ(closed, 1);
}

INSTANTIATE_TEST_SUITE_P(States, PreparationPromoEndsTest,
                         ::testing::Values(PreparationEventState::Finished, PreparationEventState::Disappeared,
                                           PreparationEventState::DisappearedFromConfig));

}  // namespace
}  // namespace Quillfern::Event::Preparation

// The promo popup the UI provider opens for an event, in the look its
// Resources data ask for: its content from the package, the event's Resources
// theme and texts registered while it is open, given back by OK and close,
// kept for the event screen by play (injected taps).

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

}  // namespace
}  // namespace Quillfern::Event::Preparation

/*
 * Tests the shop's alerts at two levels. The popup is opened on a test screen and closed through
 * real clicks, and its data is also checked directly. The connection check needs no screen, so it
 * runs on plain services with recording callbacks.
 */
#include "game/shop/ui/shop_alerts.h"

#include <gtest/gtest.h>

#include "sdk/ui/standard/testing/popup_templates.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/testing/test_languages.h"

namespace Harrowdeck::Shop {
namespace {

// A screen with the popup template and a counter of support requests. The callback captures this,
// so a fixture must stay where it was made.
struct AlertScreen : Quillfern::UI::Testing::UiScreen {
    std::unique_ptr<Quillfern::Localization::LocalizationController> language =
        Quillfern::UI::Testing::MakeLanguage("en");
    ShopServices services;
    int tickets = 0;

    AlertScreen() : UiScreen(360, 640) {
        AddWindow(Quillfern::UI::Testing::MakePopupTemplate(templates));
        Start();
        services.ShowSupportTickets = [this] { ++tickets; };
    }
    // Shutting down in the destructor body means the language and services still exist while the
    // screen closes, since members are destroyed only after the body.
    ~AlertScreen() { Shutdown(); }
};

TEST(ShopAlerts, SomethingWrongClosesWithOkOrOpensTheSupportRequestsFirst) {
    for (const char* button : {"Button1", "Button2"}) {
        SCOPED_TRACE(button);
        // A new screen for each button starts the ticket count at 0 and leaves no popup from the
        // round before.
        AlertScreen screen;
        OpenSomethingWrongPopup(*screen.manager, screen.services);
        screen.Frames(2);
        auto* popup = screen.manager->GetController<Quillfern::UI::QuillPopupController>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ScreenId(), "smth_wrong_popup");
        EXPECT_EQ(screen.manager->GetTop(), popup);
        ASSERT_TRUE(screen.ClickOn(*popup->View(), button));
        screen.Frames(2);
        // Only the second button asks for support: one ticket for Button2, none for Button1.
        EXPECT_EQ(screen.tickets, std::string(button) == "Button2" ? 1 : 0);
        EXPECT_EQ(screen.manager->GetTop(), nullptr) << "either button closes it";
    }
    AlertScreen screen;
    // Reads the data without opening it, to pin the text keys and the sorting order that a click
    // cannot show.
    const auto data = SomethingWrongPopupData(*screen.manager, screen.services);
    EXPECT_EQ(data.TitleKey, "um_smth_wrong_popup_title");
    EXPECT_EQ(data.TextKey, "um_smth_wrong_popup_text");
    ASSERT_TRUE(data.Button2Data);
    EXPECT_EQ(data.Button2Data->ButtonTextKey, "um_smth_wrong_popup_button");
    EXPECT_TRUE(data.OverrideSorting);
    EXPECT_EQ(data.SortingOrder, 10);
}

TEST(ShopAlerts, OnlyAMissingConnectionShowsTheNoInternetDialog) {
    struct Case {
        const char* name;
        std::function<bool()> internet;
        bool shown;
    };
    const Case cases[] = {
        {"unknown counts as online", nullptr, false},
        {"online", [] { return true; }, false},
        {"offline", [] { return false; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShopServices services;
        services.IsInternet = c.internet;
        std::vector<std::string> placements;
        services.ShowNoInternet = [&](const std::string& placement) { placements.push_back(placement); };
        EXPECT_EQ(TryShowNoInternetPopup(services, "coin_shop"), c.shown);
        // Comparing the whole list also catches a dialog shown twice or with another placement,
        // and one shown while online.
        EXPECT_EQ(placements, c.shown ? std::vector<std::string>{"coin_shop"} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace Harrowdeck::Shop

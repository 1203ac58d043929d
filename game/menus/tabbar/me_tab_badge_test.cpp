// The Me tab's badge over doubles of the support desk and the awards: a dot
// with a number for 1 to 98 unread replies, a plain dot from 99 on and for
// unwatched awards alone, nothing without either; it follows both notices.

#include "game/menus/tabbar/me_tab_badge.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/template_parts.h"
#include "engine/ui/text.h"
#include "game/me/testing/support_desk.h"
#include "game/menus/main/template_shapes.h"
#include "game/menus/testing/menu_screen.h"

namespace Harrowdeck::Menus {
namespace {

using Desk = Harrowdeck::Testing::SupportDesk;

// The count and its notice are separate here: changing unwatched tells nobody until the test
// raises changed.
class Awards final : public IUnwatchedAwards {
public:
    [[nodiscard]] std::int32_t GetTotalUnwatched() const override { return unwatched; }
    Quillfern::Core::Event<>& UnwatchedCountChanged() override { return changed; }
    std::int32_t unwatched = 0;
    Quillfern::Core::Event<> changed;
};

// Hands the doubles down as the menu's services, so a test changes the same desk and awards the
// badge reads. Make is a separate step, so a test can set counts before the badge is first
// enabled.
struct Badge : ::testing::Test, Testing::MenuScreen {
    std::shared_ptr<Desk> desk = std::make_shared<Desk>();
    std::shared_ptr<Awards> awards = std::make_shared<Awards>();
    std::shared_ptr<MeBadgesController> badges = std::make_shared<MeBadgesController>(awards);
    std::shared_ptr<Engine::GameObject> button;

    Badge() : MenuScreen(200, 100) {
        data.more.push_back([this](Testing::MenuTestRoot& root) {
            root.Add<Quillfern::Native::IQuillZendesk>(desk);
            root.Add<MeBadgesController>(badges);
        });
    }
    void Make() {
        button = MakeRect("Me", *canvasObject, {0, 0}, {80, 50});
        // Kept inactive while it is built, so the controller wakes with both parts in place.
        button->SetActive(false);
        auto dot = Shapes::Child(*button, "Badge", {0.5f, 0.5f}, {0.5f, 0.5f}, {18, 18});
        (void)Shapes::Label(*Shapes::Stretched(*dot, "BadgeText"), "", 11, {1, 1, 1, 1});
        button->AddComponent<MeTabButtonBadgeController>();
        button->SetActive(true);
    }
    // Reads the dot's own flag, which still answers while the button above it is inactive.
    [[nodiscard]] bool DotShown() const {
        return Engine::FindPartObject(*button->GetComponent<MeTabButtonBadgeController>(), "Badge")->ActiveSelf();
    }
    [[nodiscard]] std::string Number() const {
        auto* text =
            Engine::FindPart<Engine::UI::Text>(*button->GetComponent<MeTabButtonBadgeController>(), "BadgeText");
        // A dash stands for a hidden number, which keeps it apart from a text that is shown but
        // empty.
        return text->GetGameObject().ActiveSelf() ? text->GetText() : std::string("-");
    }
};

TEST_F(Badge, ShowsADotWithTheUnreadCountOrAPlainDot) {
    struct Case {
        const char* what;
        std::int32_t unread, unwatched;
        bool dot;
        std::string number;
    };
    // The cases share one button, so later ones also have to undo what was left before: 120 must
    // take the 98 off again, and the last must show a dot through the awards' notice while the
    // desk holds 0.
    const Case cases[] = {
        {"nothing waits", 0, 0, false, "-"},         {"five unread replies", 5, 0, true, "5"},
        {"98 unread replies", 98, 0, true, "98"},    {"120 unread replies", 120, 0, true, "-"},
        {"unwatched awards alone", 0, 3, true, "-"},
    };
    Make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        desk->count = c.unread;
        awards->unwatched = c.unwatched;
        // Either notice brings the badge up to date.
        if (c.unwatched > 0)
            awards->changed.Raise();
        else
            desk->UpdateMessagesCount().Raise(c.unread);
        EXPECT_EQ(DotShown(), c.dot);
        EXPECT_EQ(Number(), c.number);
    }
}

TEST_F(Badge, AsksTheDeskWhenEnabledAndStopsListeningWhenDisabled) {
    // Set before Make, with no notice raised by the test, so the 4 has to come from enabling the
    // badge.
    desk->count = 4;
    Make();
    EXPECT_EQ(desk->requests, 1);
    EXPECT_EQ(Number(), "4");
    button->SetActive(false);
    desk->count = 0;
    // The desk is down to 0 and says so, but the listener is off, so the old 4 stands.
    desk->UpdateMessagesCount().Raise(0);
    EXPECT_EQ(Number(), "4") << "a disabled badge still followed the desk";
    // Enabling asks a second time and catches up with the 0 missed meanwhile.
    button->SetActive(true);
    EXPECT_EQ(desk->requests, 2);
    EXPECT_FALSE(DotShown());
}

}  // namespace
}  // namespace Harrowdeck::Menus

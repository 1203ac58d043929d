#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/ui/avatars/promotion_popup_template.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatars_promotion_popup.h"
#include "sdk/tournaments/ui/finished/tournaments_fly_gift_animation.h"
#include "sdk/tournaments/ui/leaderboards/leaderboards_layout_configurator_avatars.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screen_view.h"
#include "sdk/tournaments/ui/prizes/gift_template.h"
#include "sdk/tournaments/ui/prizes/leaderboard_player_entry_gift_popover.h"
#include "sdk/tournaments/ui/prizes/podium_template.h"
#include "sdk/ui/layout/safe_area.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::Tournaments::LeaderboardsTemplates {

namespace T = UI::Templates;

namespace {

// The header fills the top band above the tabs and the podium.
constexpr float HeaderHeight = 112;
constexpr float TabsHeight = 44;
constexpr float PlayHeight = 76;
const Engine::Color Accent{0.18f, 0.49f, 0.2f, 1};
const Engine::Color Ink{0.12f, 0.12f, 0.14f, 1};

void HeaderButton(Engine::GameObject& header, const char* name, float anchorX, float x, const char* text) {
    auto button = T::Child(header, name, {anchorX, 1}, {anchorX, 1}, {56, 44}, {x, -36});
    T::Paint(*button, {1, 1, 1, 0});
    button->AddComponent<Engine::UI::Button>();
    T::Label(*T::Stretched(*button, "Label"), text, 22, Accent);
}

// The gift icons that fly onto the prize places after the avatars
// promotion popup: they start at the window's middle.
void FlyGift(Engine::GameObject& body) {
    auto fly = T::Centered(body, "FlyGift", {0, 0}, {0, 40});
    auto item = T::TemplateRoot("FlyGiftItem");
    item->SetActive(false);
    T::Rect(*item).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    T::Rect(*item).SetSizeDelta({56, 56});
    item->AddComponent<Engine::UI::Canvas>();
    item->AddComponent<Engine::UI::CanvasGroup>();
    auto shadow = T::Child(*item, "Shadow", {0, 0}, {1, 1}, {8, 8}, {0, -3});
    T::Paint(*shadow, {0, 0, 0, 0.25f})->SetSprite(GiftTemplate::Disc());
    shadow->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    T::Paint(*T::Stretched(*item, "Gift"), {1, 1, 1, 1})->raycastTarget = false;
    item->AddComponent<TournamentsFlyGiftAnimationItem>();
    fly->AddComponent<TournamentsFlyGiftAnimation>()->_itemTemplate = item;
}

// The top band (header, tabs, podium) and the bottom part (pages, play
// button) inside `body`; the layout configurator splits them.
void BuildBody(Engine::GameObject& body, bool withPlay, const std::string& playText) {
    T::Paint(body, {0.96f, 0.96f, 0.97f, 1});
    auto top = T::Child(body, "Top", {0, 1}, {1, 1}, {0, Constants::AvatarsTopHeightPhone});
    T::Rect(*top).SetPivot({0.5f, 1});
    auto header = T::Child(*top, "Header", {0, 1}, {1, 1}, {0, HeaderHeight});
    T::Rect(*header).SetPivot({0.5f, 1});
    T::Paint(*header, {1, 1, 1, 1});
    HeaderButton(*header, "BackButton", 0, 32, "<");
    HeaderButton(*header, "InfoButton", 1, -32, "?");
    auto title = T::Child(*header, "Title", {0, 1}, {1, 1}, {-128, 30}, {0, -36});
    auto* label = T::Label(*title, "", 19, Ink);
    auto s = label->Settings();
    s.bold = true;
    label->SetSettings(s);
    T::Label(*T::Child(*header, "Timer", {0, 1}, {1, 1}, {-128, 24}, {0, -72}), "", 15, {0.4f, 0.4f, 0.44f, 1});

    auto tabs = T::Child(*top, "Tabs", {0, 1}, {1, 1}, {-32, TabsHeight - 10}, {0, -HeaderHeight - TabsHeight / 2});
    for (int i = 0; i < 2; ++i) {
        auto tab = T::Child(*tabs, "Tab" + std::to_string(i), {0.5f * static_cast<float>(i), 0},
                            {0.5f * static_cast<float>(i + 1), 1}, {-4, 0});
        T::Paint(*tab, {0.85f, 0.86f, 0.88f, 1});
        tab->AddComponent<Engine::UI::Button>();
        T::Label(*T::Stretched(*tab, "Label"), "", 15, Ink);
        // The tab's badge: its board changed since it was last seen.
        auto badge = T::Child(*tab, "Badge", {1, 1}, {1, 1}, {18, 18}, {-4, -4});
        auto* disc = T::Paint(*badge, {0.86f, 0.22f, 0.28f, 1});
        disc->SetSprite(GiftTemplate::Disc());
        disc->raycastTarget = false;
        auto* mark = T::Label(*T::Stretched(*badge, "Label"), "", 12, {1, 1, 1, 1});
        auto ms = mark->Settings();
        ms.bold = true;
        mark->SetSettings(ms);
        mark->raycastTarget = false;
        badge->SetActive(false);
    }
    (void)PodiumTemplate::Build(*top);

    auto bottom = T::Stretched(body, "Bottom");
    auto pages = T::Stretched(*bottom, "Pages");
    T::Rect(*pages).SetOffsetMax({0, -Constants::AvatarsLeaderboardContentOffsetPhone});
    T::Rect(*pages).SetOffsetMin({0, withPlay ? PlayHeight : 0});
    if (withPlay) {
        auto button = T::Child(*bottom, "PlayButton", {0.5f, 0}, {0.5f, 0}, {240, 50}, {0, PlayHeight / 2});
        T::Paint(*button, Accent);
        button->AddComponent<Engine::UI::Button>();
        auto* text = T::Label(*T::Stretched(*button, "Label"), playText, 18, {1, 1, 1, 1});
        auto ts = text->Settings();
        ts.bold = true;
        text->SetSettings(ts);
    }
    body.AddComponent<LeaderboardsLayoutConfiguratorAvatars>()->ConfigureView(true, true);
    FlyGift(body);
}

std::shared_ptr<Engine::GameObject> Root(const char* name) {
    auto root = T::TemplateRoot(name);
    root->SetActive(false);
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::GraphicRaycaster>();
    return root;
}

}  // namespace

std::shared_ptr<Engine::GameObject> FullScreen(const std::string& playText, bool tablet) {
    auto root = Root("TournamentsLeaderboards");
    T::Paint(*root, {0.96f, 0.96f, 0.97f, 1});
    auto safe = T::Stretched(*root, "Safe");
    safe->AddComponent<UI::SafeAreaContent>();
    auto body = T::Stretched(*safe, "Body");
    if (tablet) {
        T::Rect(*body).SetAnchors({0.5f, 0}, {0.5f, 1});
        T::Rect(*body).SetSizeDelta({560, 0});
    }
    BuildBody(*body, true, playText);
    root->AddComponent<TournamentsLeaderboardsScreenView>();
    return root;
}

std::shared_ptr<Engine::GameObject> ModalScreen(bool tablet) {
    auto root = Root("TournamentsLeaderboardsModal");
    auto background = T::Stretched(*root, "CloseBackground");
    T::Paint(*background, {0, 0, 0, 0.5f});
    background->AddComponent<Engine::UI::Button>();
    // A tap that closes a gift popover does not close the window.
    background->AddComponent<TournamentsLeaderboardsModalWindowCloseButtonTag>();
    auto safe = T::Stretched(*root, "Safe");
    safe->AddComponent<UI::SafeAreaContent>();
    auto body = T::Stretched(*safe, "Body");
    if (tablet) {
        T::Rect(*body).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        T::Rect(*body).SetSizeDelta({520, 620});
    } else {
        T::Rect(*body).SetOffsetMax({0, -40});
    }
    BuildBody(*body, false, "");
    root->AddComponent<TournamentsLeaderboardsModalScreenView>();
    return root;
}

std::vector<std::shared_ptr<Engine::GameObject>> AddLeaderboardsScreens(UI::UiSceneSettings& settings,
                                                                        const std::string& playText,
                                                                        const std::string& okText) {
    std::vector<std::shared_ptr<Engine::GameObject>> made;
    for (const bool tablet : {false, true}) {
        auto& device = tablet ? settings.tablet : settings.phone;
        for (auto object : {FullScreen(playText, tablet), ModalScreen(tablet)}) {
            device.Windows.push_back(object->GetComponent<UI::AbstractWindowView>());
            made.push_back(std::move(object));
        }
    }
    auto promotion = PromotionPopupTemplate::Build(okText);
    auto popup = promotion->GetComponent<TournamentsAvatarsPromotionPopup>();
    settings.phone.ViewControllers.push_back(popup);
    settings.tablet.ViewControllers.push_back(popup);
    made.push_back(std::move(promotion));
    return made;
}

}  // namespace Quillfern::Tournaments::LeaderboardsTemplates

/*
 * Builds the window templates of the leaderboards as inactive object trees, once for phones and
 * once for tablets. Both screens start from the same root, put a body inside a safe area and let
 * BuildBody fill it with the header, podium, pages and layout configurator. The view component
 * goes on the root last, when the tree below it is complete. AddLeaderboardsScreens puts those
 * views into the device lists of the settings and hands the owning pointers to the caller, who has
 * to keep them while the settings are in use.
 */
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_templates.h"

#include <map>
#include <string>
#include <utility>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/text.h"
#include "sdk/services/key_text.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/ui/avatars/promotion_popup_template.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatars_promotion_popup.h"
#include "sdk/tournaments/ui/finished/tournaments_fly_gift_animation.h"
#include "sdk/tournaments/ui/leaderboards/leadebroards_device_specific_component.h"
#include "sdk/tournaments/ui/leaderboards/leaderboards_layout_configurator_avatars.h"
#include "sdk/tournaments/ui/leaderboards/scaler_pagination_element.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screen_view.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_particles_layout_component.h"
#include "sdk/tournaments/ui/prizes/gift_template.h"
#include "sdk/tournaments/ui/prizes/leaderboard_player_entry_gift_popover.h"
#include "sdk/tournaments/ui/prizes/podium_template.h"
#include "sdk/tournaments/ui/themes/tournaments_theme_keys.h"
#include "sdk/ui/elements/segmented_controls_v2.h"
#include "sdk/ui/layout/safe_area.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::Tournaments::LeaderboardsTemplates {

namespace T = UI::Templates;

namespace {

// The header fills the top band above the tabs and the podium.
constexpr float HeaderHeight = 112;
// Height of the band between header and podium. The tab control's parent is 10 units less tall (34
// of 44) and centred in the band, which leaves 5 units free above and below it.
constexpr float TabsHeight = 44;
// Space kept free under the pages when there is a play button. The button is 50 high and centred
// at 38, so 13 units stay free above and below it.
constexpr float PlayHeight = 76;
const Engine::Color Accent{0.18f, 0.49f, 0.2f, 1};
const Engine::Color Ink{0.12f, 0.12f, 0.14f, 1};
const Engine::Color TabBadgeColor{0.86f, 0.22f, 0.28f, 1};
const Engine::Color TabTrackColor{0.85f, 0.86f, 0.88f, 1};

// `anchorX` picks the side of the header (0 left, 1 right) and `x` is the offset of the button's
// centre from that side, so its sign has to point inwards. With 32 and a width of 56 the button
// starts 4 units from the edge.
void HeaderButton(Engine::GameObject& header, const char* name, float anchorX, float x, const char* text) {
    auto button = T::Child(header, name, {anchorX, 1}, {anchorX, 1}, {56, 44}, {x, -36});
    // The paint is fully transparent: it shows nothing, but gives the button an area that a tap
    // can hit.
    T::Paint(*button, {1, 1, 1, 0});
    button->AddComponent<Engine::UI::Button>();
    T::Label(*T::Stretched(*button, "Label"), text, 22, Accent);
}

// The gift icons that fly onto the prize places after the avatars
// promotion popup: they start at the window's middle.
void FlyGift(Engine::GameObject& body) {
    auto fly = T::Centered(body, "FlyGift", {0, 0}, {0, 40});
    // The item is a root of its own and not a child of the body. It serves the animation as a
    // pattern, and stays inactive so that the pattern itself is not shown.
    auto item = T::TemplateRoot("FlyGiftItem");
    item->SetActive(false);
    T::Rect(*item).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    T::Rect(*item).SetSizeDelta({56, 56});
    item->AddComponent<Engine::UI::Canvas>();
    item->AddComponent<Engine::UI::CanvasGroup>();
    // Stretched with a size delta of 8, the shadow stands out 4 units on each side of the 56 unit
    // icon and lies 3 units lower. It is made before the gift so that it is drawn behind it.
    auto shadow = T::Child(*item, "Shadow", {0, 0}, {1, 1}, {8, 8}, {0, -3});
    T::Paint(*shadow, {0, 0, 0, 0.25f})->SetSprite(GiftTemplate::Disc());
    // Neither image of the icon takes taps, so a gift in flight does not block the controls it
    // passes over.
    shadow->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    T::Paint(*T::Stretched(*item, "Gift"), {1, 1, 1, 1})->raycastTarget = false;
    item->AddComponent<TournamentsFlyGiftAnimationItem>();
    fly->AddComponent<TournamentsFlyGiftAnimation>()->_itemTemplate = item;
}

// The burst of confetti over the player's row after a climb, on screens
// without a prize row. The holder follows the row; the effect sits at its
// device's offset and scale in it.
void Particles(Engine::GameObject& body) {
    auto holder = T::Centered(body, "ParticlesHolder", {0, 0}, {0, 0});
    auto object = T::Centered(*holder, "Particles", {0, 0}, {0, 0});
    // The component writes the position and scale of its own object. It sits on the inner object
    // because the holder's position is used for following the row; on one object the two would
    // overwrite each other.
    object->AddComponent<TournamentsParticlesLayoutComponent>();
    auto particles = object->AddComponent<Engine::Anim::ParticleSystem>();
    // Nothing is emitted by itself: play on awake is off and the rate over time is zero. The 40
    // particles of the burst at time 0 appear when the system is played.
    particles->playOnAwake = false;
    particles->loop = false;
    // Slightly longer than the particles' lifetime of 1.1, so the burst from time 0 has faded out
    // before the effect ends.
    particles->duration = 1.2f;
    particles->rateOverTime = 0;
    particles->bursts = {{0, 40}};
    particles->startLifetime = 1.1f;
    particles->startSpeed = {180, 320};
    particles->startSize = 9;
    particles->gravityModifier = 1;
    particles->shapeAngle = 50;
    particles->startColor = {0.99f, 0.78f, 0.2f, 1};
    // The alpha of 0 makes the particles fade out while they turn from gold to red.
    particles->endColor = {0.86f, 0.22f, 0.28f, 0};
    // In world space, particles already thrown keep their paths when the holder moves on with the
    // row.
    particles->simulationSpace = Engine::Anim::ParticleSystem::Space::World;
}

// The tab control: a grey track with a green plate under the open tab,
// the titles and a red "!" badge per tab. It fills its parent. Its colours
// come from the module's theme keys; a key the theme lacks keeps the look
// below.
std::shared_ptr<UI::SegmentedControlsV2> Tabs(Engine::Transform& parent) {
    using Key = TournamentsThemeColorsKey;
    auto root = T::Stretched(parent.GetGameObject(), "Tabs");
    T::Paint(*root, TabTrackColor);
    ThemedColorTournaments::AddTo(*root, Key::tn_segmented_controls_avatars_bg);
    // Anchored to the left edge at full height, with a left pivot and no width yet: the plate's x
    // is then its left edge, and a change of width grows it to the right. It is made before the
    // items so that the titles are drawn over it.
    auto plate = T::Child(*root, "Plate", {0, 0}, {0, 1}, {0, 0});
    T::Rect(*plate).SetPivot({0, 0.5f});
    T::Paint(*plate, Accent)->raycastTarget = false;
    ThemedColorTournaments::AddTo(*plate, Key::tn_segmented_controls_select_avatars_background);
    auto separators = T::Stretched(*root, "Separators");
    auto items = T::Stretched(*root, "Items");
    auto tabs = root->AddComponent<UI::SegmentedControlsV2>();
    tabs->_root = root.get();
    tabs->_selection = &T::Rect(*plate);
    tabs->_separatorParent = &T::Rect(*separators);
    tabs->_itemParent = &T::Rect(*items);
    auto& colors = tabs->_colorSetup;
    // The default keys are off because the loop below fills the slots with the tournament keys.
    colors.UseDefaultKeys = false;
    // Each entry ties a slot of the colour setup to its theme key and its fallback colour. One
    // loop fills both the slot and the fallback map, so a key cannot end up in one without the
    // other.
    const std::pair<std::string*, std::pair<Key, Engine::Color>> keys[] = {
        {&colors.SeparatorKey, {Key::tn_segmented_controls_separator, {0.7f, 0.71f, 0.74f, 1}}},
        {&colors.TextSelectedKey, {Key::tn_segmented_controls_select_avatars_text, {1, 1, 1, 1}}},
        {&colors.TextDeselectedKey, {Key::tn_segmented_controls_deselect_avatars_text, {0.2f, 0.2f, 0.22f, 1}}},
        {&colors.BadgeKey, {Key::tn_segmented_controls_counter_bg, TabBadgeColor}},
        {&colors.BadgeTextKey, {Key::tn_segmented_controls_counter_text, {1, 1, 1, 1}}},
    };
    // Shared, because the lambda below outlives this call; copies of the lambda read the same map.
    auto fallback = std::make_shared<std::map<std::string, Engine::Color>>();
    for (const auto& [slot, entry] : keys) {
        *slot = Services::KeyText(entry.first);
        (*fallback)[*slot] = entry.second;
    }
    // Looks a colour up in the theme first, then in the fallback map, and answers white for a key
    // that neither knows. The theme is asked on each call, so a lookup after a theme change gets
    // the new colour.
    tabs->_theme = [fallback](const std::string& key) {
        Themes::Color c;
        if (Themes::ThemeManager::GetColorStatic(key, c)) return Engine::Color{c.r, c.g, c.b, c.a};
        const auto known = fallback->find(key);
        return known != fallback->end() ? known->second : Engine::Color{1, 1, 1, 1};
    };
    return tabs;
}

// The top band (header, tabs, podium) and the bottom part (pages, play
// button) inside `body`; the layout configurator splits them.
void BuildBody(Engine::GameObject& body, bool withPlay, const std::string& playText) {
    T::Paint(body, {0.96f, 0.96f, 0.97f, 1});
    auto top = T::Child(body, "Top", {0, 1}, {1, 1}, {0, Constants::AvatarsTopHeightPhone});
    // With the pivot on the top edge, a change of the band's height moves its lower edge and
    // leaves the header in place.
    T::Rect(*top).SetPivot({0.5f, 1});
    auto header = T::Child(*top, "Header", {0, 1}, {1, 1}, {0, HeaderHeight});
    T::Rect(*header).SetPivot({0.5f, 1});
    T::Paint(*header, {1, 1, 1, 1});
    HeaderButton(*header, "BackButton", 0, 32, "<");
    HeaderButton(*header, "InfoButton", 1, -32, "?");
    // The title is 128 units narrower than the header, 64 on each side, which clears the buttons:
    // they end 60 units from the edge (4 + 56).
    auto title = T::Child(*header, "Title", {0, 1}, {1, 1}, {-128, 30}, {0, -36});
    auto* label = T::Label(*title, "", 19, Ink);
    // The settings are read, changed and written back as a whole, so that the size and colour
    // given to Label are kept.
    auto s = label->Settings();
    s.bold = true;
    label->SetSettings(s);
    T::Label(*T::Child(*header, "Timer", {0, 1}, {1, 1}, {-128, 24}, {0, -72}), "", 15, {0.4f, 0.4f, 0.44f, 1});

    // The tab control is made by the layout configurator under this parent.
    T::Child(*top, "SegmentedControlsParent", {0, 1}, {1, 1}, {-32, TabsHeight - 10},
             {0, -HeaderHeight - TabsHeight / 2});
    (void)PodiumTemplate::Build(*top);

    auto bottom = T::Stretched(body, "Bottom");
    auto pages = T::Stretched(*bottom, "Pages");
    T::Rect(*pages).SetOffsetMax({0, -Constants::AvatarsLeaderboardContentOffsetPhone});
    // With a play button the pages end 76 units above the bottom; without one, as in the modal
    // window, they run down to the edge.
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
    // Added when the top and bottom parts are in place, since ConfigureView runs on them right
    // away.
    auto layout = body.AddComponent<LeaderboardsLayoutConfiguratorAvatars>();
    layout->ConfigureView(true, true);
    // Set after the template's own layout so that the template holds no control.
    layout->_segmentedControlsV2Template = Tabs;
    // The gifts and the confetti are made after the top and bottom parts, so they come later among
    // the siblings and are drawn over both.
    FlyGift(body);
    Particles(body);
}

// The shared root of both windows. It is made inactive before any component is added, so that none
// of them starts on the template; a copy has to be activated to come alive.
std::shared_ptr<Engine::GameObject> Root(const char* name) {
    auto root = T::TemplateRoot(name);
    root->SetActive(false);
    root->AddComponent<Engine::UI::Canvas>();
    root->AddComponent<Engine::UI::GraphicRaycaster>();
    root->AddComponent<ScalerPaginationElement>();
    return root;
}

}  // namespace

std::shared_ptr<Engine::GameObject> FullScreen(const std::string& playText, bool tablet) {
    auto root = Root("TournamentsLeaderboards");
    // The root has the body's colour, so the strips outside the safe area, and on tablets those
    // beside the narrow body, look like part of the screen.
    T::Paint(*root, {0.96f, 0.96f, 0.97f, 1});
    auto safe = T::Stretched(*root, "Safe");
    safe->AddComponent<UI::SafeAreaContent>();
    auto body = T::Stretched(*safe, "Body");
    if (tablet) {
        // Anchored to the middle in x and stretched in y: the size delta then means a fixed width
        // of 560 and the full height of the safe area.
        T::Rect(*body).SetAnchors({0.5f, 0}, {0.5f, 1});
        T::Rect(*body).SetSizeDelta({560, 0});
    }
    BuildBody(*body, true, playText);
    root->AddComponent<TournamentsLeaderboardsScreenView>();
    return root;
}

std::shared_ptr<Engine::GameObject> ModalScreen(bool tablet) {
    auto root = Root("TournamentsLeaderboardsModal");
    // Made before the safe area so that it lies behind the card. A tap on the card stops there,
    // and one beside it reaches this button.
    auto background = T::Stretched(*root, "CloseBackground");
    T::Paint(*background, {0, 0, 0, 0.5f});
    background->AddComponent<Engine::UI::Button>();
    // A tap that closes a gift popover does not close the window.
    background->AddComponent<TournamentsLeaderboardsModalWindowCloseButtonTag>();
    auto safe = T::Stretched(*root, "Safe");
    safe->AddComponent<UI::SafeAreaContent>();
    auto body = T::Stretched(*safe, "Body");
    if (tablet) {
        // A centred card, wider and a little lower when the tablet lies.
        UI::RectTransformSettings portrait;
        portrait.sizeDelta = {520, 620};
        UI::RectTransformSettings landscape = portrait;
        landscape.sizeDelta = {600, 600};
        // The first two slots get the same settings, so the card changes from 520 by 620 to 600 by
        // 600 just for the last one, landscape.
        body->AddComponent<LeadebroardsDeviceSpecificComponent>()->Value =
            std::make_shared<UI::DeviceSpecificRectTransform>(portrait, portrait, landscape);
        // The portrait values are also set directly, so the card has a valid size before the
        // component has applied its own.
        T::Rect(*body).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        T::Rect(*body).SetSizeDelta({520, 620});
    } else {
        // The card starts 40 units below the top of the safe area, which leaves a strip of the
        // backdrop to tap on phones too.
        T::Rect(*body).SetOffsetMax({0, -40});
        // The status bar's band above the safe area stands darker than the
        // backdrop; the view stretches it up over the top inset.
        auto top = T::Child(*safe, "TopBackground", {0, 1}, {1, 1}, {0, 0});
        // With no height and the pivot on its lower edge, the band lies on the safe area's top
        // edge and grows upwards when it is given a height.
        T::Rect(*top).SetPivot({0.5f, 0});
        T::Paint(*top, {0, 0, 0, 0.35f})->raycastTarget = false;
        // The body was made earlier, so the band has to be moved to the front of the sibling list
        // to be drawn behind it.
        top->GetTransform().SetSiblingIndex(0);
    }
    BuildBody(*body, false, "");
    root->AddComponent<TournamentsLeaderboardsModalScreenView>();
    return root;
}

std::vector<std::shared_ptr<Engine::GameObject>> AddLeaderboardsScreens(UI::UiSceneSettings& settings,
                                                                        const std::string& playText,
                                                                        const std::string& okText) {
    // Filled in the order phone full, phone modal, tablet full, tablet modal, promotion popup.
    std::vector<std::shared_ptr<Engine::GameObject>> made;
    for (const bool tablet : {false, true}) {
        auto& device = tablet ? settings.tablet : settings.phone;
        for (auto object : {FullScreen(playText, tablet), ModalScreen(tablet)}) {
            // The view has to be fetched first, because the move on the next line leaves `object`
            // empty.
            device.Windows.push_back(object->GetComponent<UI::AbstractWindowView>());
            made.push_back(std::move(object));
        }
    }
    // The popup is built once and the same component goes into both device lists, unlike the
    // screens, which differ by device.
    auto promotion = PromotionPopupTemplate::Build(okText);
    auto popup = promotion->GetComponent<TournamentsAvatarsPromotionPopup>();
    settings.phone.ViewControllers.push_back(popup);
    settings.tablet.ViewControllers.push_back(popup);
    made.push_back(std::move(promotion));
    return made;
}

}  // namespace Quillfern::Tournaments::LeaderboardsTemplates

/*
 * Builds the game screen's four popups in code as inactive template objects and adds each one's
 * window component to the caller's device list. Popup makes the shell they share, and AddTo then
 * fills in the texts and buttons under the names by which they are later looked up. Texts with a
 * key are filled at once and again by their label component. A last pass over the finished roots
 * prepares the remaining texts for right-to-left languages.
 */
#include "game/screen/popups/popup_templates.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/animation/window_animation_controller.h"
#include "game/menus/settings/menu_label.h"
#include "game/screen/boosters/play_with_joker_button.h"
#include "game/screen/boosters/screen_parts.h"
#include "game/screen/popups/game_screen_popups.h"
#include "sdk/ui/standard/language_font.h"

namespace Harrowdeck::GameScreen {
namespace {

using Engine::Vector2;
using Parts::Palette;

// Widths inside the panel derive from this: 280 for a description, 296 for the title.
constexpr float PanelWidth = 320;

// Panel points into Root's tree, so it is good for as long as Root is kept.
struct Made {
    std::shared_ptr<Engine::GameObject> Root;
    Engine::GameObject* Panel = nullptr;
};

// A text that shows the localized `key`: it takes the current language's text whenever it starts and
// again on every language change (the popups are made once per scene, the language may change later).
Engine::UI::Text* Keyed(Engine::UI::Text* text, const std::string& key) {
    // Null passes straight through, so a failed label lookup can be handed in as it is.
    if (text) text->GetGameObject().AddComponent<Menus::MenuLabel>()->Key = key;
    return text;
}

void KeyedButton(Engine::UI::Button* button, const std::string& key) {
    if (button) Keyed(Parts::FindLabel(button->GetGameObject()), key);
}

// The popup's root with its shade, panel, title and animation; `height` is the panel's.
template <typename W>
Made Popup(const std::string& name, float height, const std::string& titleKey, const TextFn& text,
           Quillfern::UI::DeviceTemplates& list) {
    Made made;
    made.Root = Engine::UI::RectTransform::Create(name);
    // Switched off before it gets any parts, so the template itself does not show.
    made.Root->SetActive(false);
    made.Root->AddComponent<Quillfern::UI::LanguageFonts>();
    auto& rt = static_cast<Engine::UI::RectTransform&>(made.Root->GetTransform());
    // Anchors at both corners with no extra size stretch the root over its whole parent, whatever
    // the screen.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    auto group = made.Root->AddComponent<Engine::UI::CanvasGroup>();
    auto shade = Parts::Fill("Shade", *made.Root);
    shade->AddComponent<Engine::UI::Image>()->SetColor(Palette::Shade);
    auto panel = Parts::Panel("Panel", *made.Root, {0, 0}, {PanelWidth, height}, Palette::Paper);
    // The band is 52 high and centred 26 below the panel's top, so its upper edge meets it: for a
    // height of 230 it runs from 63 to 115.
    auto band = Parts::Panel("TitleBand", *panel, {0, height / 2 - 26}, {PanelWidth, 52}, Palette::Felt);
    Keyed(Parts::Label("Title", *band, {0, 0}, {PanelWidth - 24, 52}, text ? text(titleKey) : titleKey, 22,
                       Palette::White, true),
          titleKey);
    auto animation = made.Root->AddComponent<Menus::PopupWindowAnimationController>();
    // The group covers the whole root, shade included, while the scaled part is the panel alone,
    // so the shade keeps filling the screen.
    animation->_canvasGroup = group.get();
    animation->_scaledPanel = static_cast<Engine::UI::RectTransform*>(&panel->GetTransform());
    // The window component comes after the shell's parts, and the list is given the component, not
    // the root.
    auto window = made.Root->AddComponent<W>();
    list.ViewControllers.push_back(window);
    made.Panel = panel.get();
    return made;
}

Engine::UI::Text* Body(Engine::GameObject& panel, float y, const std::string& key, const TextFn& text,
                       float height = 60) {
    auto* label = Keyed(
        Parts::Label("Description", panel, {0, y}, {PanelWidth - 40, height}, text ? text(key) : key, 17, Palette::Ink),
        key);
    // `settings` is a copy, so the change takes effect only through SetSettings.
    auto settings = label->Settings();
    settings.wrap = true;
    label->SetSettings(settings);
    return label;
}

// A popup mirrors itself in a right-to-left language, as the menus' windows do: its texts undo that on
// themselves with the menus' label component and read from the right.
void ReadInTheWindowsDirection(Engine::GameObject& root) {
    // The roots are inactive at this point, so a search without IncludeInactive would miss their
    // texts.
    for (const auto& text : root.GetComponentsInChildren<Engine::UI::Text>(Engine::IncludeInactive::Yes)) {
        // Texts made through Keyed already have the component and must not get a second one. Those
        // filled by the popup, such as the deal line or the price, get one without a key.
        if (!text->GetGameObject().GetComponent<Menus::MenuLabel>())
            text->GetGameObject().AddComponent<Menus::MenuLabel>();
    }
}

}  // namespace

PopupTemplates PopupTemplates::AddTo(Quillfern::UI::DeviceTemplates& templates, const TextFn& text) {
    // Without a text function the key itself is shown.
    const auto t = [&](const char* key) { return text ? text(key) : std::string(key); };
    // A button whose label is the localized `key`, in this and every later language.
    const auto button = [&](const char* name, Engine::GameObject& panel, Vector2 center, Vector2 size, const char* key,
                            Engine::Color color) {
        auto* made = Parts::TextButton(name, panel, center, size, t(key), color);
        KeyedButton(made, key);
        // A long language's label stays on one line inside the button, shrinking rather than wrapping.
        if (auto* label = made ? Parts::FindLabel(made->GetGameObject()) : nullptr) {
            // Leaves 10 on either side: a button 240 wide gives its label 220.
            static_cast<Engine::UI::RectTransform&>(label->GetTransform()).SetSizeDelta({size.x - 20, size.y});
            auto settings = label->Settings();
            settings.wrap = false;
            settings.autoSize = true;
            settings.minSize = 12;
            // The designed size is the upper limit, so a short label does not grow; a long one
            // shrinks to 12 at the least.
            settings.maxSize = settings.fontSize;
            label->SetSettings(settings);
        }
    };
    PopupTemplates out;

    {
        auto made = Popup<RestartPopupVc>("RestartPopup", 230, "restart_popup_title", text, templates);
        Body(*made.Panel, 20, "restart_popup_description", text);
        // Centres 75 to either side with a width of 130 leave a gap of 20 between the two buttons
        // and 20 to the panel's edges.
        button("RestartButton", *made.Panel, {-75, -70}, {130, 48}, "restart_popup_restart", Palette::Green);
        button("CancelButton", *made.Panel, {75, -70}, {130, 48}, "noads_cancel_button", Palette::Grey);
        out.Objects.push_back(made.Root);
    }
    {
        // Room under the title for a daily deal's line of two rows.
        auto made = Popup<NoMovesVc>("NoMovesPopup", 320, "hint_no_moves", text, templates);
        // Starts empty and has no key, as its text depends on the game and is set by the popup. It
        // reaches from 53 to 103, just below the title band, which ends at 108.
        auto* line = Parts::Label("DealLine", *made.Panel, {0, 78}, {PanelWidth - 40, 50}, "", 18, Palette::Ink, true);
        line->GetGameObject().AddComponent<Engine::UI::LayoutElement>();
        Body(*made.Panel, 18, "no_moves_popup_description", text);
        button("NewGameButton", *made.Panel, {0, -56}, {240, 46}, "game_newgame", Palette::Green);
        button("RestartButton", *made.Panel, {0, -112}, {240, 46}, "restart_popup_restart", Palette::Grey);
        out.Objects.push_back(made.Root);
    }
    {
        auto made = Popup<BrambleNoMovesVc>("BrambleNoMovesPopup", 250, "hint_no_moves", text, templates);
        Body(*made.Panel, 40, "no_moves_popup_description", text);
        button("NewEventButton", *made.Panel, {0, -30}, {240, 46}, "ftc_game_over_popup_button_to_event",
               Palette::Green);
        button("MainMenuButton", *made.Panel, {0, -86}, {240, 46}, "no_moves_popup_main_menu", Palette::Grey);
        out.Objects.push_back(made.Root);
    }
    {
        auto made = Popup<JokerNoMovesVc>("JokerNoMovesPopup", 430, "second_chance_popup_title", text, templates);
        Parts::Label("DealLine", *made.Panel, {0, 95}, {PanelWidth - 40, 40}, "", 18, Palette::Ink, true);
        Body(*made.Panel, 50, "game_screen_booster_joker_descr", text, 44);
        // StockRoot and CoinsRoot share the same place and size, because the popup shows either
        // the number of jokers left or the price of one.
        auto stock = Parts::Rect("StockRoot", *made.Panel, {0, 0}, {200, 40});
        auto badge = Parts::Panel("JokerBadge", *stock, {0, 0}, {64, 36}, Palette::Gold);
        Parts::Label("JokerCounter", *badge, {0, 0}, {64, 36}, "0", 20, Palette::White, true);
        auto coins = Parts::Rect("CoinsRoot", *made.Panel, {0, 0}, {200, 40});
        auto price = Parts::Panel("PriceBadge", *coins, {0, 0}, {96, 36}, Palette::Gold);
        Parts::Label("Price", *price, {0, 0}, {96, 36}, "0", 20, Palette::White, true);
        // The three buttons stand 57 apart, at -65, -122 and -179. The lowest ends at -202, inside
        // a panel that reaches down to -215.
        button("UseJokerButton", *made.Panel, {0, -65}, {240, 46}, "no_more_moves_joker_button", Palette::Green);
        // A joker for a rewarded video, whatever the stock and the balance; its shown and greyed looks
        // carry the same text.
        auto& video = Boosters::UI::BuildPlayWithJokerButton(*made.Panel, {0, -122}, t("game_screen_joker"));
        KeyedButton(video.Button, "game_screen_joker");
        if (video.DisabledLook) Keyed(Parts::FindLabel(*video.DisabledLook), "game_screen_joker");
        button("NewGameButton", *made.Panel, {0, -179}, {240, 46}, "game_newgame", Palette::Grey);
        out.Objects.push_back(made.Root);
    }
    // Runs once all the popups are complete; a text added after this would go without its label
    // component.
    for (const auto& root : out.Objects) ReadInTheWindowsDirection(*root);
    return out;
}

}  // namespace Harrowdeck::GameScreen

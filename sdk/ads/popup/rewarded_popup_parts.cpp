/*
 * Builds the reward popup's buttons and content blocks as trees of game objects under a parent the
 * caller gives, and keeps the registries that map names to builders and pictures. A builder makes
 * a root object, adds the component that will run it, and returns a raw pointer to that component;
 * ownership stays with the object tree. Where the component needs parts, the child objects are
 * made here and their addresses stored in its fields, so these must be filled before the component
 * is shown or subscribed. Theme colours are looked up by key once, while building.
 */
#include "sdk/ads/popup/rewarded_popup_parts.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/ads/popup/rewarded_buttons.h"
#include "sdk/ads/popup/rewarded_contents.h"
#include "sdk/ads/popup/rewarded_popup_animation.h"
#include "sdk/ads/popup/rewarded_popup_icons.h"
#include "sdk/ads/rewarded/rewarded_manager.h"

namespace Quillfern::Ads {

using Engine::GameObject;
using Engine::UI::RectTransform;

namespace {

// The cast is unchecked, so the object must have been made with a RectTransform, as those from
// RectTransform::Create are.
RectTransform& RectOf(GameObject& o) {
    return static_cast<RectTransform&>(o.GetTransform());
}

// A child of `size` centred at `at` (parent-centred coordinates).
GameObject& Box(const char* name, GameObject& parent, Engine::Vector2 at, Engine::Vector2 size) {
    auto o = RectTransform::Create(name, &parent.GetTransform());
    RectOf(*o).SetSizeDelta(size);
    RectOf(*o).SetAnchoredPosition(at);
    // The local handle ends here while the reference lives on, so callers rely on the parent's
    // hierarchy to keep the child alive.
    return *o;
}

Engine::UI::Image& Filled(GameObject& o, const char* colorKey) {
    auto image = o.AddComponent<Engine::UI::Image>();
    image->SetColor(RewardedThemeColor(colorKey));
    return *image;
}

// A drawn icon tinted with a theme colour, stretched over its rect.
Engine::UI::Image& Pictured(GameObject& o, std::shared_ptr<const Engine::Sprite> sprite, const char* colorKey) {
    auto& image = Filled(o, colorKey);
    image.SetSprite(std::move(sprite));
    return image;
}

// The sample special button: a price line; a press grants the special count.
class RewardedSpecialButtonSample final : public RewardedSpecialButtonBase {
public:
    // Both pointers are dereferenced without a check; SampleSpecialButton sets them right after
    // adding the component.
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Text* _text = nullptr;
    void OnShow() override {
        // A price of 100 and a count of 2 give "Price: 100 for 2", which then passes through the
        // manager's GetTextFixed.
        _text->SetText(_rewardedManager->GetTextFixed("Price: " + std::to_string(_rewardedItem->SpecialPrice) +
                                                      " for " + std::to_string(_rewardedItem->SpecialCountReward)));
    }
    void OnSubscribe() override {
        // A zero token means not subscribed, so a repeated call adds no second handler and one
        // press cannot grant twice.
        if (_token == 0) _token = _button->onClick.Add([this] { OnClick(); });
    }
    void OnUnsubscribe() override {
        _button->onClick.Remove(_token);
        // Without this reset the check in OnSubscribe would block the next subscription.
        _token = 0;
    }
    void SetLockState(bool locked) override { _button->SetInteractable(!locked); }

private:
    void OnClick() {
        // The analytic action goes out first, ahead of whatever accepting the offer sets off.
        InvokeAnalyticAction();
        InvokeAccepted();
    }
    std::uint64_t _token = 0;
};

}  // namespace

GameObject& StretchedChild(const char* name, GameObject& parent) {
    auto o = RectTransform::Create(name, &parent.GetTransform());
    auto& rt = RectOf(*o);
    // Anchors on the parent's opposite corners with zero offsets make the child follow the
    // parent's size; callers that need an inset or a shift change the offsets afterwards.
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetOffsetMin({0, 0});
    rt.SetOffsetMax({0, 0});
    return *o;
}

Engine::UI::Text& PopupText(const char* name, GameObject& parent, float size, const char* colorKey, bool bold) {
    auto& o = StretchedChild(name, parent);
    auto text = o.AddComponent<Engine::UI::Text>();
    // This is a copy, so the edits take effect only through SetSettings below; fields not touched
    // here keep the component's own values.
    auto settings = text->Settings();
    settings.fontSize = size;
    settings.bold = bold;
    settings.horizontal = Engine::HorizontalAlignment::Center;
    settings.vertical = Engine::VerticalAlignment::Middle;
    text->SetSettings(settings);
    text->SetColor(RewardedThemeColor(colorKey));
    return *text;
}

// The map is created on first call and shared by the whole process. Callers get the map itself, so
// what they register stays until they remove it.
std::map<std::string, RewardedPopupTemplates::ContentBuilder>& RewardedPopupTemplates::Contents() {
    static std::map<std::string, ContentBuilder> map;
    return map;
}
std::map<std::string, std::shared_ptr<const Engine::Sprite>>& RewardedPopupTemplates::Sprites() {
    static std::map<std::string, std::shared_ptr<const Engine::Sprite>> map;
    return map;
}

std::shared_ptr<const Engine::Sprite> RewardedPopupTemplates::ItemSprite(const std::string& name) {
    const auto& sprites = Sprites();
    auto it = sprites.find(name);
    // Using find rather than operator[] keeps an unknown name from adding an empty entry to the
    // shared map.
    return it == sprites.end() ? nullptr : it->second;
}

std::map<std::string, RewardedPopupTemplates::AdButtonBuilder>& RewardedPopupTemplates::AdButtons() {
    static std::map<std::string, AdButtonBuilder> map;
    return map;
}
std::map<std::string, RewardedPopupTemplates::CancelButtonBuilder>& RewardedPopupTemplates::CancelButtons() {
    static std::map<std::string, CancelButtonBuilder> map;
    return map;
}
std::map<std::string, RewardedPopupTemplates::SpecialButtonBuilder>& RewardedPopupTemplates::SpecialButtons() {
    // The sample is in the map from the first call, so it needs no separate registration step.
    static std::map<std::string, SpecialButtonBuilder> map{{"sample", &SampleSpecialButton}};
    return map;
}

RewardedAdButtonBase* RewardedPopupTemplates::DefaultAdButton(GameObject& parent) {
    auto& root = StretchedChild("AdButton", parent);
    auto ad = root.AddComponent<RewardedAdButton>();
    DressAdButton(root, *ad);
    return ad.get();
}

// Fills the fields of a component that already exists, which lets DefaultAdButton and callers with
// a derived button share one look.
void RewardedPopupTemplates::DressAdButton(GameObject& root, RewardedAdButton& ad) {
    auto& shadow = StretchedChild("Shadow", root);
    // Moving both offsets by -3 lowers the shadow three units without changing its size.
    RectOf(shadow).SetOffsetMin({0, -3});
    RectOf(shadow).SetOffsetMax({0, -3});
    auto& shadowImage = Filled(shadow, "rw_btn_ok_shadow");
    auto& bg = StretchedChild("Background", root);
    auto& bgImage = Filled(bg, "rw_main");
    auto button = root.AddComponent<Engine::UI::Button>();
    ad._button = button.get();
    ad._buttonBg = &bgImage;
    ad._buttonShadow = &shadowImage;
    ad._buttonText = &PopupText("Label", bg, 18, "rw_callout", true);
    // The video mark and the no-network mark sit left of the label.
    auto& icon = Box("VideoIcon", bg, {0, 0}, {24, 16});
    // Re-anchored to the middle of the left edge, so the position below counts from that edge:
    // centred 26 units in, the 24-unit mark covers 14 to 38 at whatever width the button has.
    RectOf(icon).SetAnchorMin({0, 0.5f});
    RectOf(icon).SetAnchorMax({0, 0.5f});
    RectOf(icon).SetAnchoredPosition({26, 0});
    Pictured(icon, RewardedIcons::Video(), "rw_callout");
    ad._adsObject = &icon;
    auto& wifi = Box("NoNetwork", bg, {0, 0}, {20, 16});
    RectOf(wifi).SetAnchorMin({0, 0.5f});
    RectOf(wifi).SetAnchorMax({0, 0.5f});
    // The same spot as the video mark (16 to 36 units from the edge), so the two overlap if both
    // are active.
    RectOf(wifi).SetAnchoredPosition({26, 0});
    Pictured(wifi, RewardedIcons::NoNetwork(), "rw_callout_disabled");
    ad._wifiIcon = &wifi;
    // The spinner: the turning ring with the countdown inside it.
    auto& spinner = Box("Spinner", bg, {0, 0}, {30, 30});
    // Anchored to the right edge; centred 28 units in, the 30-unit box covers 13 to 43 units from
    // it.
    RectOf(spinner).SetAnchorMin({1, 0.5f});
    RectOf(spinner).SetAnchorMax({1, 0.5f});
    RectOf(spinner).SetAnchoredPosition({-28, 0});
    // The ring is a child of its own so that the rotation added to it leaves the timer text, its
    // sibling, upright. The 26-unit arc is stretched to 30, which takes its radius from 11 to
    // about 12.7.
    auto& ring = Box("Ring", spinner, {0, 0}, {30, 30});
    ad._spinnerImage = &Pictured(ring, RewardedIcons::SpinnerArc(), "rw_callout");
    ring.AddComponent<RotationObject>()->_cycleTime = 1;
    ad._spinnerObject = &spinner;
    ad._spinnerTimerText = &PopupText("Timer", spinner, 14, "rw_callout", true);
}

RewardedCancelButton* RewardedPopupTemplates::DefaultCancelButton(GameObject& parent) {
    auto& root = StretchedChild("CancelButton", parent);
    auto cancel = root.AddComponent<RewardedCancelButton>();
    DressCancelButton(root, *cancel);
    return cancel.get();
}

void RewardedPopupTemplates::DressCancelButton(GameObject& root, RewardedCancelButton& cancel) {
    Filled(root, "rw_btn_cancel_highlighted");
    cancel._button = root.AddComponent<Engine::UI::Button>().get();
    cancel._text = &PopupText("Label", root, 17, "rw_title");
}

RewardedPopupContentComposite* RewardedPopupTemplates::Composite(GameObject& parent) {
    auto& root = StretchedChild("Composite", parent);
    // Only the component is added here; picture and text blocks come from PartSprite and PartText.
    return root.AddComponent<RewardedPopupContentComposite>().get();
}

RewardedPopupContentPartSprite* RewardedPopupTemplates::PartSprite(GameObject& parent) {
    // The zero width does not shrink the children, which have fixed sizes around the centre.
    auto& root = Box("PictureNumber", parent, {0, 0}, {0, 125});
    auto part = root.AddComponent<RewardedPopupContentPartSprite>();
    auto& circle = Box("Circle", root, {0, 0}, {125, 125});
    part->_countedBackground = &Pictured(circle, RewardedIcons::Disc(), "rw_gift_circle_bg");
    auto& icon = Box("Icon", root, {0, 0}, {70, 70});
    part->_icon = &Filled(icon, "rw_main");  // the item's picture comes in at set-up
    auto& counter = Box("Counter", root, {40, -40}, {38, 26});
    Filled(counter, "rw_gift_counter_outline");
    part->_counterRoot = &RectOf(counter);
    part->_counterText = &PopupText("Count", counter, 15, "rw_callout", true);
    // Lies across the bottom centre and shares x 21 to 30 with the corner counter, so the two
    // collide if shown together.
    auto& bottomCounter = Box("CounterBottom", root, {0, -40}, {60, 24});
    Filled(bottomCounter, "rw_counter_bottom");
    part->_counterRootBottomContent = &RectOf(bottomCounter);
    part->_counterTextBottomContent = &PopupText("Count", bottomCounter, 15, "rw_title", true);
    return part.get();
}

RewardedPopupContentPartText* RewardedPopupTemplates::PartText(GameObject& parent) {
    // The text inside is stretched over this root, so wrapping has no room until the root is given
    // a width.
    auto& root = Box("Description", parent, {0, 0}, {0, 40});
    auto part = root.AddComponent<RewardedPopupContentPartText>();
    auto& text = PopupText("Text", root, 16, "rw_description");
    auto s = text.Settings();
    s.wrap = true;
    text.SetSettings(s);
    part->_text = &text;
    return part.get();
}

RewardedPopupContentNoAds* RewardedPopupTemplates::NoAds(GameObject& parent) {
    auto& root = StretchedChild("NoAds", parent);
    auto content = root.AddComponent<RewardedPopupContentNoAds>();
    // The no-video icon: the struck-through camera on a round base.
    auto& icons = Box("Icon", root, {0, 0}, {70, 70});
    // Anchor and pivot both at the top centre make the icon hang from the content's top edge,
    // while the text below stands on the bottom edge. At 70 and 20 units high, they overlap if the
    // content is under 90 high.
    RectOf(icons).SetAnchorMin({0.5f, 1});
    RectOf(icons).SetAnchorMax({0.5f, 1});
    RectOf(icons).SetPivot({0.5f, 1});
    Pictured(icons, RewardedIcons::Disc(), "rw_icon_noad_base");
    // Leaves 15 units of the base at the left and right and 21 above and below.
    auto& inner = Box("Mark", icons, {0, 0}, {40, 28});
    Pictured(inner, RewardedIcons::NoVideo(), "rw_icon_noad_content");
    // The base is the container, so moving or hiding it takes the mark along.
    content->_iconContainer = &RectOf(icons);
    auto& text = Box("Text", root, {0, 0}, {280, 20});
    RectOf(text).SetAnchorMin({0.5f, 0});
    RectOf(text).SetAnchorMax({0.5f, 0});
    RectOf(text).SetPivot({0.5f, 0});
    // Added directly because PopupText would stretch the text over its parent, while this line
    // keeps its own 280 by 20 box.
    auto t = text.AddComponent<Engine::UI::Text>();
    auto s = t->Settings();
    s.fontSize = 18;
    s.horizontal = Engine::HorizontalAlignment::Center;
    t->SetSettings(s);
    t->SetColor(RewardedThemeColor("rw_title"));
    content->_text = t.get();
    return content.get();
}

RewardedSpecialButtonBase* RewardedPopupTemplates::SampleSpecialButton(GameObject& parent) {
    auto& root = StretchedChild("SpecialButton", parent);
    Filled(root, "rw_main_disabled");
    auto special = root.AddComponent<RewardedSpecialButtonSample>();
    special->_button = root.AddComponent<Engine::UI::Button>().get();
    special->_text = &PopupText("Label", root, 16, "rw_callout", true);
    return special.get();
}

}  // namespace Quillfern::Ads

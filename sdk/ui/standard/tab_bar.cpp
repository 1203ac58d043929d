/*
 * Builds a row of tab buttons from per-device templates, keeps one highlighted and places the row
 * for phone or tablet. SetButtons spawns the buttons or moves the highlight, Subscribe routes
 * their clicks to OnButtonClick, and Show sets the height and labels before the layout.
 * UpdateLayout also runs when the buttons' parent changes size and, while subscribed, when the
 * language changes. SetButtons and Subscribe work in either order, but new buttons are not placed
 * until Show or UpdateLayout runs. The button pointers and the weak references to their objects
 * are filled and cleared together.
 */
#include "sdk/ui/standard/tab_bar.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/theme_colors.h"

namespace Quillfern::UI {

using Engine::UI::Axis;
using Engine::UI::Edge;

namespace {
Localization::LocalizationControllerBase* Texts() {
    return Localization::LocalizationControllerBase::Instance();
}
}  // namespace

// ---- TabBarButton ------------------------------------------------------------

TabBarButton::TabBarButton(const TabBarButton& other)
    : Engine::Behaviour(other),
      Type(other.Type),
      LabelKey(other.LabelKey),
      _minPadding(other._minPadding),
      _spaceBetweenIconAndText(other._spaceBetweenIconAndText),
      _enabledColorKey(other._enabledColorKey),
      _disabledColorKey(other._disabledColorKey),
      GraphicNames(other.GraphicNames) {}

// Looks the parts up once. _found is set first, so a missing part stays null for good and every
// user of a part has to check it.
void TabBarButton::FindParts() {
    if (_found) return;
    _found = true;
    _button = FindPart<Engine::UI::Button>(*this, ".");
    _icon = FindPart<Engine::UI::Image>(*this, "Icon");
    _textField = FindPart<Engine::UI::Text>(*this, "Label");
    // GraphicNames is read only here, so a name added after the first lookup is never painted.
    // Names without a graphic are skipped.
    for (const auto& name : GraphicNames)
        if (auto* g = FindPart<Engine::UI::Graphic>(*this, name)) _graphics.push_back(g);
}

Engine::UI::Text* TabBarButton::Text() {
    FindParts();
    return _textField;
}
Engine::UI::Image* TabBarButton::Icon() {
    FindParts();
    return _icon;
}

void TabBarButton::SetState(bool active) {
    FindParts();
    _state = active;
    for (auto* graphic : _graphics) SetThemeColor(graphic, active ? _enabledColorKey : _disabledColorKey);
}

// The cast is unchecked: the button's object must have been created with a rect transform.
Engine::UI::RectTransform& TabBarButton::RectTransform() {
    return static_cast<Engine::UI::RectTransform&>(GetTransform());
}

// The template text stays when there is no label part, no key or no localization controller.
void TabBarButton::Initialize() {
    FindParts();
    if (_textField && !LabelKey.empty() && Texts()) _textField->SetText(Texts()->GetValueByKey(LabelKey));
}

// Each call adds another handler, so call it once per OnUnsubscribe. The type is captured by
// value: changing Type later does not change what a click reports.
void TabBarButton::OnSubscribe(std::function<void(TabBarButtonType)> onClick) {
    FindParts();
    if (!_button) return;
    _button->onClick.Add([onClick = std::move(onClick), type = Type] {
        if (onClick) onClick(type);
    });
}

void TabBarButton::OnUnsubscribe() {
    FindParts();
    // Empties the whole click list, including handlers added by anyone else.
    if (_button) _button->onClick.Clear();
}

void TabBarButton::SetWidth(float width) {
    RectTransform().SetSizeWithCurrentAnchors(Axis::Horizontal, width);
}

void TabBarButton::SetXPosition(float x) {
    auto& rect = RectTransform();
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

// Anchors the button to the parent's left edge at full height. With the pivot on the left side,
// the anchored x is the button's left edge, which the layouts rely on, so this runs before
// SetWidth and SetXPosition.
void TabBarButton::SetCommonLayoutParameters() {
    auto& rect = RectTransform();
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
    rect.SetOffsetMin({rect.OffsetMin().x, 0});
    rect.SetOffsetMax({rect.OffsetMax().x, 0});
}

// Centres icon, gap and label as one group in the button, whose width must be set already.
// Initialize comes first because the preferred width depends on the current text. With width 200,
// icon 24, gap 8 and label 80 the total is 112, the inset 44, and the label starts at 76.
void TabBarButton::UpdateLayoutForTablet() {
    Initialize();
    const float b = RectTransform().Size().x;
    const float a = b - 2 * _minPadding;
    float label = _textField ? _textField->PreferredWidth() : 0;
    auto* iconRect = _icon ? dynamic_cast<Engine::UI::RectTransform*>(&_icon->GetTransform()) : nullptr;
    const float icon = iconRect ? iconRect->Size().x : 0;
    float total = label + icon + _spaceBetweenIconAndText;
    // The label alone gives way; icon and gap keep their size. At width 200 and padding 8 the
    // inner width is 184, so the label is cut to 152 and the inset becomes exactly 8.
    if (total > a) {
        label = a - icon - _spaceBetweenIconAndText;
        total = a;
    }
    const float inset = (b - total) / 2;
    if (iconRect) iconRect->SetInsetAndSizeFromParentEdge(Edge::Left, inset, icon);
    if (_textField)
        static_cast<Engine::UI::RectTransform&>(_textField->GetTransform())
            .SetInsetAndSizeFromParentEdge(Edge::Left, inset + icon + _spaceBetweenIconAndText, label);
}

// ---- TabBarController ----------------------------------------------------------

TabBarController::TabBarController(const TabBarController& other)
    : Engine::Behaviour(other),
      _buttonTemplatesPhone(other._buttonTemplatesPhone),
      _buttonTemplatesTablet(other._buttonTemplatesTablet),
      _heightPhones(other._heightPhones),
      _heightTablets(other._heightTablets),
      _tabletMaxButtonWidth(other._tabletMaxButtonWidth) {}

TabBarController::~TabBarController() {
    // The language handler captures this, so the subscription must not outlive the object even if
    // OnDestroy never ran.
    LeaveLanguageChange();
}

// Unlike the button's lookup, this one tries again on each call while a part is missing.
void TabBarController::FindParts() {
    if (!_contentParent) _contentParent = FindRect(*this, "Content");
    if (!_buttonsParent) _buttonsParent = FindRect(*this, "Buttons");
}

Engine::UI::RectTransform* TabBarController::ContentParent() {
    FindParts();
    return _contentParent;
}

void TabBarController::Awake() {
    FindParts();
    // Token 0 means not registered, which keeps a second Awake from adding the handler twice.
    if (_buttonsParent && _resizeToken == 0)
        _resizeToken = _buttonsParent->DimensionsChanged.Add([this] { UpdateLayout(); });
}

void TabBarController::OnDestroy() {
    // Makes any later UpdateLayout return before it touches the buttons.
    _destroyed = true;
    if (_buttonsParent && _resizeToken != 0) _buttonsParent->DimensionsChanged.Remove(_resizeToken);
    _resizeToken = 0;
    LeaveLanguageChange();
}

void TabBarController::LeaveLanguageChange() {
    _languageToken.Reset();
}

float TabBarController::GetPreferredHeight() const {
    return Core::ScreenUtils::IsTablet() ? _heightTablets : _heightPhones;
}

// Compares the requested count with the buttons that exist. A type skipped for want of a template
// leaves fewer buttons than requested, so passing the same list again rebuilds. When no kept
// button has the active type, nothing is highlighted and _actualButton stays null.
void TabBarController::SetButtons(const std::vector<TabBarButtonType>& buttons, TabBarButtonType activeButton) {
    if (buttons.size() != _buttons.size()) {
        ClearButtons();
        CreateButtons(buttons, activeButton);
        return;
    }
    if (_actualButton) _actualButton->SetState(false);
    _actualButton = nullptr;
    for (auto* button : _buttons) {
        const bool active = button->Type == activeButton;
        button->SetState(active);
        if (active) _actualButton = button;
    }
}

void TabBarController::CreateButtons(const std::vector<TabBarButtonType>& buttons, TabBarButtonType activeButton) {
    FindParts();
    if (!_buttonsParent) return;
    const auto& templates = Core::ScreenUtils::IsTablet() ? _buttonTemplatesTablet : _buttonTemplatesPhone;
    std::size_t sibling = 1;
    for (const auto type : buttons) {
        std::shared_ptr<Engine::GameObject> source;
        // The first template of the type wins; null entries and objects without a TabBarButton are
        // passed over.
        for (const auto& t : templates) {
            auto button = t ? t->GetComponent<TabBarButton>() : nullptr;
            if (button && button->Type == type) {
                source = t;
                break;
            }
        }
        // Every requested type needs a template for the device.
        if (!source) continue;
        auto object = Spawn(*source, _buttonsParent);
        auto* button = object->GetComponent<TabBarButton>().get();
        const bool active = type == activeButton;
        button->SetState(active);
        if (active) _actualButton = button;
        // Counting from 1 places the buttons after an existing first child. In an empty parent the
        // clamp gives 0, 1, 2 instead, so the requested order holds in both cases.
        object->GetTransform().SetSiblingIndex(std::min(sibling++, _buttonsParent->ChildCount() - 1));
        // Subscribe wires only the buttons that exist when it is called, so those built later are
        // wired here.
        if (_isSubscribed) button->OnSubscribe([this](TabBarButtonType t) { OnButtonClick(t); });
        _buttons.push_back(button);
        _buttonObjects.push_back(object);
    }
}

// An object that is already gone fails to lock and is skipped. The raw pointers are dropped in the
// same call because they die with the objects.
void TabBarController::ClearButtons() {
    for (auto& weak : _buttonObjects)
        if (auto object = weak.lock()) Engine::DestroyImmediate(*object);
    _buttonObjects.clear();
    _buttons.clear();
    _actualButton = nullptr;
}

void TabBarController::Subscribe(std::function<void(TabBarButtonType)> onClick, std::function<void()> onPlaySound) {
    // A second call is ignored together with its callbacks; to replace them, call Unsubscribe
    // first.
    if (_isSubscribed) return;
    _isSubscribed = true;
    _onClick = std::move(onClick);
    _onPlaySound = std::move(onPlaySound);
    for (auto* button : _buttons) button->OnSubscribe([this](TabBarButtonType t) { OnButtonClick(t); });
    if (Texts() && !_languageToken) _languageToken = Texts()->OnLanguageChange().Subscribe([this] { UpdateLayout(); });
}

void TabBarController::Unsubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _onClick = nullptr;
    _onPlaySound = nullptr;
    for (auto* button : _buttons) button->OnUnsubscribe();
    LeaveLanguageChange();
}

// The labels are set before the layout because both device layouts measure the text.
void TabBarController::Show() {
    FindParts();
    auto& rect = static_cast<Engine::UI::RectTransform&>(GetTransform());
    rect.SetSizeWithCurrentAnchors(Axis::Vertical, GetPreferredHeight());
    if (_contentParent) _contentParent->GetGameObject().SetActive(true);
    for (auto* button : _buttons) button->Initialize();
    UpdateLayout();
}

// Hides only the content, so the bar's own object, its buttons and its subscriptions stay as they
// are.
void TabBarController::Hide() {
    FindParts();
    if (_contentParent) _contentParent->GetGameObject().SetActive(false);
}

void TabBarController::OnButtonClick(TabBarButtonType type) {
    // The sound has to be decided before _actualButton moves. With no active button, any click
    // counts as a change.
    if (!_actualButton || _actualButton->Type != type)
        if (_onPlaySound) _onPlaySound();
    TabBarButton* found = nullptr;
    for (auto* button : _buttons)
        if (button->Type == type) {
            found = button;
            break;
        }
    if (_actualButton) _actualButton->SetState(false);
    _actualButton = found;
    if (found) found->SetState(true);
    // Runs last, so the callback already sees the new highlight through ActualButton().
    if (_onClick) _onClick(type);
}

void TabBarController::UpdateLayout() {
    FindParts();
    if (_destroyed || _buttons.empty() || !_buttonsParent) return;
    const float width = _buttonsParent->Size().x;
    // The parent has no usable width yet; the resize handler calls again once it gets one.
    if (width < 0.01f) return;
    if (Core::ScreenUtils::IsTablet())
        UpdateTabletLayout(width);
    else
        UpdatePhoneLayout(width);
}

// Gives each button an equal share: 360 wide with three buttons makes 120 each, at 0, 120 and 240.
// The labels then take two passes, one to measure and one to fix the size.
void TabBarController::UpdatePhoneLayout(float width) {
    const float n = static_cast<float>(_buttons.size());
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        auto* button = _buttons[i];
        button->SetCommonLayoutParameters();
        button->SetWidth(width / n);
        button->SetXPosition(static_cast<float>(i) * width / n);
    }
    // One label size for all: the smallest that each label fits at.
    float common = std::numeric_limits<float>::max();
    std::vector<Engine::UI::Text*> labels;
    for (auto* button : _buttons) {
        auto* text = button->Text();
        if (!text) continue;
        auto settings = text->Settings();
        // The previous layout switched auto size off, so it goes back on here; otherwise the old
        // fixed size would be measured again.
        settings.autoSize = true;
        text->SetSettings(settings);
        // Dividing by the pixel scale brings the laid-out size back to the units of
        // settings.fontSize. Fitted sizes of 13, 11 and 13 give 11 for all.
        if (const auto* layout = text->Layout()) common = std::min(common, layout->FontSize() / text->PixelScale());
        labels.push_back(text);
    }
    for (auto* text : labels) {
        auto settings = text->Settings();
        settings.autoSize = false;
        // When no label had a layout, common is still the maximum float and the sizes are left
        // alone.
        if (common < std::numeric_limits<float>::max()) settings.fontSize = common;
        text->SetSettings(settings);
    }
}

// Three buttons of at most 200 need 600. A width of 1000 leaves 400 spare, so the row starts at
// 200; a width of 500 gives each button 166.67 and starts at 0.
void TabBarController::UpdateTabletLayout(float width) {
    const float n = static_cast<float>(_buttons.size());
    float buttonWidth = _tabletMaxButtonWidth, x = 0;
    if (width < _tabletMaxButtonWidth * n)
        buttonWidth = width / n;
    else
        x = (width - _tabletMaxButtonWidth * n) / 2;
    for (auto* button : _buttons) {
        button->SetCommonLayoutParameters();
        button->SetWidth(buttonWidth);
        button->SetXPosition(x);
        // Needs the final button width, so it follows SetWidth.
        button->UpdateLayoutForTablet();
        x += buttonWidth;
    }
}

}  // namespace Quillfern::UI

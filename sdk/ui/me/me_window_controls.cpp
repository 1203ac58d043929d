/*
 * Implements the entry controls of the Me window and the groups that decide their rounded shapes
 * and dividing lines. A control gets its model in Initialize, finds its parts by child name and
 * fills them from the model's settings; each layout pass then checks availability again and fits
 * the height to the text. A default button asks the groups controller which visible position it
 * has, so every member's visibility must be settled before PostUpdateLayout picks the background.
 * Missing parts stay null and the steps that use them are skipped.
 */
#include "sdk/ui/me/me_window_controls.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/theme_colors.h"

namespace Quillfern::UI {

using Engine::UI::Axis;

namespace {
// Shows the label only for a non-empty key, with the key's text.
void ShowKey(Engine::UI::Text* label, const std::string& key) {
    if (!label) return;
    label->GetGameObject().SetActive(!key.empty());
    if (key.empty()) return;
    auto* localization = Localization::LocalizationControllerBase::Instance();
    // Without a localization instance the key itself is shown.
    label->SetText(localization ? localization->GetValueByKey(key) : key);
}
// A missing or hidden label counts as height 0, so it takes no room in the sums below.
float PreferredHeightOf(Engine::UI::Text* label) {
    return label && label->GetGameObject().ActiveSelf() ? label->PreferredHeight() : 0.0f;
}
void SetHeight(Engine::Component* part, float height) {
    // Does nothing for a null part or one whose transform is not a RectTransform.
    if (auto* rect = part ? dynamic_cast<Engine::UI::RectTransform*>(&part->GetTransform()) : nullptr)
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, height);
}
}  // namespace

// ---- base ----------------------------------------------------------------------

void MeWindowControl::Initialize(MeWindowElementModel* model) {
    // Set before OnInitialize, which reads it. The control keeps a plain pointer, so the model has
    // to outlive the control or at least its use.
    _model = model;
    OnInitialize();
}

void MeWindowControl::ShowLogic() {
    GetGameObject().SetActive(true);
    _isShown = true;
}

void MeWindowControl::HideLogic() {
    GetGameObject().SetActive(false);
    _isShown = false;
}

// Acts only when availability and the shown state differ, so repeated layout passes do not show a
// visible control again. Without an availability function the visibility is left alone.
void MeWindowControl::UpdateLayout() {
    if (!_model || !_model->Settings || !_model->Settings->GetControlAvailabilityFunc) return;
    const bool available = _model->Settings->GetControlAvailabilityFunc(*_model);
    if (available && !_isShown)
        ShowLogic();
    else if (!available && _isShown)
        HideLogic();
}

// Sets the height from the settings at initialization; the buttons replace it with one measured
// from their text as soon as they are shown or laid out.
void MeWindowControl::ConfigureHeight() {
    if (_model && _model->Settings) Rect().SetSizeWithCurrentAnchors(Axis::Vertical, _model->Settings->Height);
}

void MeWindowControl::SetColor(Engine::UI::Graphic* graphic, const std::string& key) {
    SetColorIfThemed(graphic, key);
}

// The cast is unchecked, so a control must sit on an object with a RectTransform.
Engine::UI::RectTransform& MeWindowControl::Rect() {
    return static_cast<Engine::UI::RectTransform&>(GetTransform());
}

// ---- button --------------------------------------------------------------------

void MeWindowControlButton::FindButtonParts() {
    if (_found) return;
    // Set before the lookups, so a part that is absent stays null and is not searched for on each
    // call. Users of the parts test for null.
    _found = true;
    _button = FindPart<Engine::UI::Button>(*this, ".");
    // The shaped background is its own child, so mirroring it leaves the
    // control's texts alone.
    _backgroundImage = FindPart<Engine::UI::Image>(*this, "Background");
    _titleRichText = FindPart<Engine::UI::Text>(*this, "Title");
}

// Each call adds another handler, so it has to be paired with Unsubscribe, or one click would run
// OnButtonClick twice.
void MeWindowControlButton::Subscribe() {
    FindButtonParts();
    if (_button) _button->onClick.Add([this] { OnButtonClick(); });
}

void MeWindowControlButton::Unsubscribe() {
    FindButtonParts();
    if (_button) _button->onClick.Clear();
}

void MeWindowControlButton::OnButtonClick() {
    if (!_model) return;
    // The entry's own action runs first, then the window's, which opens the content. An entry with
    // only the first still reacts to a press.
    if (_model->Settings && _model->Settings->PressActionDefault) _model->Settings->PressActionDefault(*_model);
    if (_model->PressActionInner) _model->PressActionInner(_model);
}

void MeWindowControlButton::Select() {
    _selected = true;
    SetSelectedColors();
}

// _selected is remembered as well as painted, so that OnThemeChanged can repaint the right state
// with the new theme's colours.
void MeWindowControlButton::Deselect() {
    _selected = false;
    SetDeselectedColors();
}

void MeWindowControlButton::OnThemeChanged() {
    _selected ? SetSelectedColors() : SetDeselectedColors();
}

void MeWindowControlButton::SetSelectedColors() {
    FindButtonParts();
    SetColor(_backgroundImage, "me_window_tablet_selected_color");
    SetColor(_titleRichText, "me_window_title_text_selected");
}

void MeWindowControlButton::SetDeselectedColors() {
    FindButtonParts();
    SetColor(_backgroundImage, "me_window_button_background");
    SetColor(_titleRichText, "me_window_title_text");
}

// ---- default button --------------------------------------------------------------

MeWindowControlDefaultButton::MeWindowControlDefaultButton(const MeWindowControlDefaultButton& other)
    : MeWindowControlButton(other),
      _firstElementSprite(other._firstElementSprite),
      _middleElementSprite(other._middleElementSprite),
      _oneElementSprite(other._oneElementSprite),
      _paddingVertical(other._paddingVertical),
      _minButtonHeight(other._minButtonHeight) {}

// The parts are found before the Configure calls, which skip whatever is still null.
void MeWindowControlDefaultButton::OnInitialize() {
    FindButtonParts();
    _icon = FindPart<Engine::UI::Image>(*this, "Icon");
    _iconBack = FindPart<Engine::UI::Image>(*this, "IconBack");
    _chevron = FindObject(*this, "Chevron");
    ConfigureHeight();
    ConfigureText();
    ConfigureIcon();
    ConfigureIconBackColor();
    ConfigureChevron();
}

void MeWindowControlDefaultButton::ShowLogic() {
    // The base call comes first so that this control already counts as shown when its group is
    // asked for positions.
    MeWindowControlButton::ShowLogic();
    // Showing starts from the deselected colours; on a tablet the window selects the current
    // entry's control afterwards.
    SetDeselectedColors();
    ConfigureGroupBackground();
    ConfigureButtonHeightFromTextSize();
}

void MeWindowControlDefaultButton::UpdateLayout() {
    MeWindowControlButton::UpdateLayout();
    // The lines between buttons follow the buttons' visibility, so they are updated after this
    // button has settled its own above.
    if (_model && _model->GroupsController) _model->GroupsController->UpdateGroupLineVisibility(_model);
    ConfigureButtonHeightFromTextSize();
}

// Left to a second pass: during UpdateLayout later members of the group may still change their
// visibility, and with it who is first or last.
void MeWindowControlDefaultButton::PostUpdateLayout() {
    ConfigureGroupBackground();
}

void MeWindowControlDefaultButton::ConfigureText() {
    if (_model && _model->Settings) ShowKey(_titleRichText, _model->Settings->LocalizationKeyTitle);
}

void MeWindowControlDefaultButton::ConfigureIcon() {
    if (_icon && _model && _model->Settings) _icon->SetSprite(_model->Settings->Sprite);
}

void MeWindowControlDefaultButton::ConfigureIconBackColor() {
    if (_iconBack && _model && _model->Settings) _iconBack->SetColor(_model->Settings->SpriteBackColor);
}

void MeWindowControlDefaultButton::ConfigureChevron() {
    // The arrow shows on phones, where content opens as a page, and not on tablets, which use the
    // side pane.
    if (_chevron) _chevron->SetActive(!Core::ScreenUtils::IsTablet());
}

// The button grows with a wrapped title but never drops below its minimum. With a minimum of 80
// and a padding of 30, a title 40 high gives max(80, 70) = 80, and one 70 high gives 100.
void MeWindowControlDefaultButton::ConfigureButtonHeightFromTextSize() {
    const float t = PreferredHeightOf(_titleRichText);
    SetHeight(_titleRichText, t);
    Rect().SetSizeWithCurrentAnchors(Axis::Vertical, std::max(_minButtonHeight, t + _paddingVertical));
}

void MeWindowControlDefaultButton::ConfigureGroupBackground() {
    auto* groups = _model ? _model->GroupsController : nullptr;
    const auto setScaleY = [this](float y) {
        if (!_backgroundImage) return;
        auto scale = _backgroundImage->GetTransform().LocalScale();
        scale.y = y;
        _backgroundImage->GetTransform().SetLocalScale(scale);
    };
    const auto sliced = [this](const Engine::UI::SpritePtr& sprite) {
        if (!_backgroundImage) return;
        _backgroundImage->SetSprite(sprite);
        _backgroundImage->SetType(Engine::UI::Image::Type::Sliced);
    };
    // Tested first, since a lone visible member is both first and last and would otherwise get the
    // shape of a first element. A model without a group also takes this shape.
    if (!groups || !groups->HasGroup(_model) || groups->IsOneVisibleElementInGroup(_model)) {
        _shape = MeWindowGroupShape::One;
        sliced(_oneElementSprite);
    } else if (groups->IsFirstVisibleElement(_model)) {
        _shape = MeWindowGroupShape::First;
        sliced(_firstElementSprite);
        // Undoes the mirroring left from a time when this button was the last of its group.
        setScaleY(1);
    } else if (groups->IsLastVisibleElement(_model)) {
        _shape = MeWindowGroupShape::Last;
        // The last element uses the first element's sprite flipped vertically, so one sprite
        // rounds both ends of a group.
        sliced(_firstElementSprite);
        setScaleY(-1);
    } else {
        _shape = MeWindowGroupShape::Middle;
        if (_backgroundImage) _backgroundImage->SetSprite(_middleElementSprite);
    }
}

// ---- big button ------------------------------------------------------------------

MeWindowControlBigButton::MeWindowControlBigButton(const MeWindowControlBigButton& other)
    : MeWindowControlButton(other),
      _paddingVertical(other._paddingVertical),
      _spaceBetweenTexts(other._spaceBetweenTexts),
      _minButtonHeight(other._minButtonHeight),
      _textContainerRightTablet(other._textContainerRightTablet),
      _textContainerRightPhone(other._textContainerRightPhone) {}

void MeWindowControlBigButton::OnInitialize() {
    FindButtonParts();
    _textContainer = FindRect(*this, "TextContainer");
    _subtitleRichText = FindPart<Engine::UI::Text>(*this, "Subtitle");
    _icon = FindPart<Engine::UI::Image>(*this, "Icon");
    _chevron = FindObject(*this, "Chevron");
    ConfigureHeight();
    ConfigureTitleText();
    ConfigureIcon();
    ConfigureChevron();
    ConfigureSubtitleText();
    if (_textContainer) {
        const float right = Core::ScreenUtils::IsTablet() ? _textContainerRightTablet : _textContainerRightPhone;
        // The inset is configured as a positive distance and applied negated; the y offset is
        // kept.
        _textContainer->SetOffsetMax({-right, _textContainer->OffsetMax().y});
    }
}

void MeWindowControlBigButton::ShowLogic() {
    MeWindowControlButton::ShowLogic();
    SetDeselectedColors();
    ConfigureButtonHeightFromTextSize();
}

void MeWindowControlBigButton::UpdateLayout() {
    MeWindowControlButton::UpdateLayout();
    ConfigureButtonHeightFromTextSize();
}

void MeWindowControlBigButton::ConfigureTitleText() {
    if (_model && _model->Settings) ShowKey(_titleRichText, _model->Settings->LocalizationKeyTitle);
}

void MeWindowControlBigButton::ConfigureSubtitleText() {
    if (_model && _model->Settings) ShowKey(_subtitleRichText, _model->Settings->LocalizationKeySubtitile);
}

void MeWindowControlBigButton::ConfigureIcon() {
    if (_icon && _model && _model->Settings) _icon->SetSprite(_model->Settings->Sprite);
}

void MeWindowControlBigButton::ConfigureChevron() {
    if (_chevron) _chevron->SetActive(!Core::ScreenUtils::IsTablet());
}

// Stacks title and subtitle, with the gap counted only when the subtitle is active. For a title of
// 40, a subtitle of 30 and a gap of 6 the container is 76 high; with the subtitle hidden it is 40.
// With a padding of 20 and a minimum of 80 the button becomes 96 or 80.
void MeWindowControlBigButton::ConfigureButtonHeightFromTextSize() {
    const float a = PreferredHeightOf(_titleRichText);
    const float b = PreferredHeightOf(_subtitleRichText);
    const bool subtitle = _subtitleRichText && _subtitleRichText->GetGameObject().ActiveSelf();
    const float c = subtitle ? a + b + _spaceBetweenTexts : a;
    if (_textContainer) _textContainer->SetSizeWithCurrentAnchors(Axis::Vertical, c);
    SetHeight(_titleRichText, a);
    SetHeight(_subtitleRichText, b);
    Rect().SetSizeWithCurrentAnchors(Axis::Vertical, std::max(_minButtonHeight, c + _paddingVertical));
}

// ---- groups ----------------------------------------------------------------------

void MeWindowGroupsController::Add(MeWindowElementModel* model) {
    // Group ids below 1 mean the entry stands alone.
    if (!model || !model->Settings || model->Settings->GroupId < 1) return;
    auto& list = _groups[model->Settings->GroupId];
    const int order = model->Settings->GroupOrder;
    // Inserts before the first member with a greater order, so the list stays sorted and equal
    // orders keep the order in which they were added. With orders 1, 3 a new 2 goes between them
    // and another 1 goes behind the first.
    auto at = std::find_if(list.begin(), list.end(), [order](auto* m) { return m->Settings->GroupOrder > order; });
    list.insert(at, model);
}

void MeWindowGroupsController::Remove(MeWindowElementModel* model) {
    if (!model || !model->Settings) return;
    // Looks in the list of the model's present GroupId, so the id must not change between Add and
    // Remove, or the old list would keep the pointer.
    auto it = _groups.find(model->Settings->GroupId);
    if (it == _groups.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), model), list.end());
}

// Returns the group's members in order, with null for no group, so callers can use it both as a
// test and as the list.
const std::vector<MeWindowElementModel*>* MeWindowGroupsController::HasGroup(const MeWindowElementModel* model) const {
    if (!model || !model->Settings || model->Settings->GroupId < 1) return nullptr;
    auto it = _groups.find(model->Settings->GroupId);
    return it == _groups.end() ? nullptr : &it->second;
}

namespace {
bool Shown(const MeWindowElementModel* m) {
    return m->SpawnedControl && m->SpawnedControl->IsShown();
}
}  // namespace

bool MeWindowGroupsController::IsOneVisibleElementInGroup(const MeWindowElementModel* model) const {
    const auto* list = HasGroup(model);
    if (!list) return true;
    // Counts the shown members without asking whether the model is one of them, so it is also true
    // for a hidden member when exactly one other is shown.
    return std::count_if(list->begin(), list->end(), Shown) == 1;
}

bool MeWindowGroupsController::IsFirstVisibleElement(const MeWindowElementModel* model) const {
    const auto* list = HasGroup(model);
    if (!list) return false;
    auto it = std::find_if(list->begin(), list->end(), Shown);
    return it != list->end() && *it == model;
}

bool MeWindowGroupsController::IsLastVisibleElement(const MeWindowElementModel* model) const {
    const auto* list = HasGroup(model);
    if (!list) return false;
    // Searches from the back, so hidden members at the end are passed over and the last shown one
    // is compared.
    auto it = std::find_if(list->rbegin(), list->rend(), Shown);
    return it != list->rend() && *it == model;
}

bool MeWindowGroupsController::IsLastVisibleElement(const std::vector<MeWindowElementModel*>& list, std::size_t index) {
    // Looks only behind index. The min keeps the start inside the list: for the last index the
    // range is empty and the answer is true.
    return std::none_of(list.begin() + static_cast<std::ptrdiff_t>(std::min(index + 1, list.size())), list.end(),
                        Shown);
}

// Walks the whole group and shows a non-button member only between a shown button and something
// shown behind it. For button, line, button the line shows; if the second button is hidden, the
// line has nothing behind it and hides. In button, line, line, button only the first line shows.
// Later default buttons of the group run this again after settling their own availability.
void MeWindowGroupsController::UpdateGroupLineVisibility(const MeWindowElementModel* model) {
    const auto* list = HasGroup(model);
    if (!list || !model->SpawnedControl || !model->SpawnedControl->IsButton()) return;
    bool lastShownIsButton = false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        auto* member = (*list)[i];
        auto* control = member->SpawnedControl;
        if (!control) continue;
        if (!control->IsButton()) {
            if (lastShownIsButton && !IsLastVisibleElement(*list, i)) {
                control->ShowLogic();
                control->Subscribe();
            } else {
                control->Unsubscribe();
                control->HideLogic();
            }
        }
        // Read after the line was shown or hidden above, so a line that was just hidden does not
        // count as the last shown member.
        if (control->IsShown()) lastShownIsButton = control->IsButton();
    }
}

}  // namespace Quillfern::UI

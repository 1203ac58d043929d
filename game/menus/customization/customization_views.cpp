/*
 * Builds the style buttons of the three tabs, fills them with preview art and keeps their marks in
 * step with the selected style. A view's Init rebinds its parts, stores the provider and services,
 * then runs SetupButtons, which takes each catalogue entry through AddButton, the button's Init
 * and ShowPreview, in that order. A click goes from the engine button through OnButtonClick to
 * OnStyleClicked, which stores the style, updates the marks and raises the tab's event. Between
 * buttons and views a style is a plain int, cast back to the tab's own enum where it leaves the
 * view.
 */
#include "game/menus/customization/customization_views.h"

#include <algorithm>
#include <map>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "game/menus/common/handed_services.h"
#include "game/table/styles/background_style.h"
#include "game/table/views/card_skin.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::Menus {

using Scripts::GameView::Style::Enums::BackgroundStyleExtension;
using Scripts::GameView::Style::Enums::CardBackStyleExtension;
using Scripts::GameView::Style::Enums::CardStyleExtension;

namespace {

// The card atlases of the art folder, loaded once while some button shows them.
std::shared_ptr<Engine::SpriteAtlas> Atlas(const std::string& artDir, const std::string& name) {
    // The map holds weak pointers, so it keeps no atlas alive itself. Once the last preview
    // holding an atlas is gone, lock() gives null and the next call loads it again. A failed load
    // leaves an empty entry, so it is also retried.
    static std::map<std::string, std::weak_ptr<Engine::SpriteAtlas>> loaded;
    // With "art" and "backs" the key is "art/cards/backs", and the files read are that path with
    // ".png" and ".json" added.
    const std::string path = artDir + "/cards/" + name;
    if (auto atlas = loaded[path].lock()) return atlas;
    std::string error;
    auto atlas = Engine::SpriteAtlas::Load(path + ".png", path + ".json", error);
    loaded[path] = atlas;
    return atlas;
}

// Keeps the atlas of the sprites a preview shows alive as long as the preview.
class HeldAtlas final : public Engine::Component {
public:
    std::shared_ptr<Engine::SpriteAtlas> atlas;
};

}  // namespace

// ---- buttons ---------------------------------------------------------------

void CustomizationButtonBase::Awake() {
    IndicatorViewComposite::Awake();
    Wire();
}

void CustomizationButtonBase::Wire() {
    // Also called before the copy wakes (its view makes it inside an inactive window).
    // A button is a copy of a template that lies inside the window's own template, so its parts are
    // found by name below itself ("Checkmark", "Name"; the button on its own object).
    if (_wired) return;
    // A second pass would link the button again and report one click twice. The copy constructor
    // leaves this flag out, so a copy starts unwired and finds its own parts.
    _wired = true;
    _checkmark = Engine::FindPartObject(*this, "Checkmark");
    _text = Engine::FindPart<Engine::UI::Text>(*this, "Name");
    _button = GetComponent<Engine::UI::Button>().get();
    _links.Add(_button, [this] { OnButtonClickHandler(); });
}

void CustomizationButtonBase::OnDestroy() {
    // The callback captures the view and the link captures this button, so both are dropped here
    // along with the language subscription.
    OnButtonClick = nullptr;
    _links.Clear();
    _languageToken.Reset();
}

void CustomizationButtonBase::OnButtonClickHandler() {
    if (OnButtonClick) OnButtonClick(_style);
}

// The indicators get every state first; the checkmark then follows TurnOn and TurnOff only and
// keeps its look for the rest.
void CustomizationButtonBase::SetState(IndicatorState state) {
    IndicatorViewComposite::SetState(state);
    if (state == IndicatorState::TurnOn) SetCheckmarkActive(true);
    if (state == IndicatorState::TurnOff) SetCheckmarkActive(false);
}

void CustomizationButtonBase::SetInteractableState(bool interactable) {
    if (_button) _button->SetInteractable(interactable);
}

void CustomizationButtonBase::SetCheckmarkActive(bool active) {
    if (_checkmark) _checkmark->SetActive(active);
}

void CustomizationButtonBase::SetName(const std::string& name) {
    if (_text) _text->SetText(name);
}

void CustomizationButtonBase::SetLocalizedName(const std::string& key) {
    // Kept in a member because the language handler reads it at the time of the change: a later
    // call with another key needs no new subscription, which is why the token is tested below.
    _nameKey = key;
    auto* localization = Quillfern::Localization::LocalizationControllerBase::Instance();
    // Without a localization controller the key itself is shown.
    SetName(localization ? localization->GetValueByKey(key) : key);
    if (localization && !_languageToken) {
        // The handler goes through a handle instead of `this`, so it does nothing once the button
        // no longer exists.
        Engine::Handle<CustomizationButtonBase> self(*this);
        _languageToken = localization->OnLanguageChange().Subscribe([self, localization] {
            if (auto button = self.Get()) button->SetName(localization->GetValueByKey(button->_nameKey));
        });
    }
}

void CardStyleButton::Init(const CardsStyleCollection& model) {
    _model = model;
    _style = static_cast<int>(model.CardsStyle);
    // The name a player reads; a style without one shows its member name ("CardFace3").
    if (model.LocalizationKey.empty()) {
        SetName("CardFace" + CardStyleExtension::GetStringNumber(model.CardsStyle));
    } else {
        SetLocalizedName(model.LocalizationKey);
    }
}

namespace {

// A layout group computed once: it is switched off at the end of the frame in which its button shows.
Engine::Routine FreezeLayout(Engine::Behaviour* group) {
    co_await Engine::Wait::EndOfFrame();
    if (group) group->SetEnabled(false);
}

// Starts the freeze at most once per set of previews. A button made inside an inactive window
// returns early with `pending` still true, and its OnEnable tries again; after the routine has
// started, later enables do nothing.
void FreezeWhenShown(Engine::Behaviour& button, Engine::Behaviour* group, bool& pending) {
    if (!pending || !group || !button.IsActiveAndEnabled()) return;
    pending = false;
    button.StartRoutine(FreezeLayout(group));
}

// A copy of `preview` in `container`, shown.
template <typename P>
P* AddPreview(Engine::GameObject& preview, Engine::GameObject& container) {
    auto copy = Engine::Instantiate(preview, &container.GetTransform());
    copy->SetActive(true);
    return copy->GetComponent<P>().get();
}

}  // namespace

// Needs Init first, because the model chooses the atlas and lists the preview cards. If the
// template, container or atlas is not found, the button stays without previews.
void CardStyleButton::ShowPreview(const std::string& artDir) {
    // The template is looked up when the previews are made (a copy finds its own).
    _cardUIPreviewTemplate = Engine::FindPartObject(*this, "PreviewTemplate");
    _cardsPreviewContainer = Engine::FindPartObject(*this, "Previews");
    if (!_cardUIPreviewTemplate || !_cardsPreviewContainer) return;
    _gridLayout = _cardsPreviewContainer->GetComponent<Engine::UI::GridLayoutGroup>().get();
    auto atlas = Atlas(artDir, "faces_" + CardStyleExtension::GetStringNumber(_model.CardsStyle));
    if (!atlas) return;
    for (const auto& card : _model.Previews) {
        auto* preview = AddPreview<CardUIPreview>(*_cardUIPreviewTemplate, *_cardsPreviewContainer);
        if (!preview) continue;
        preview->Show(_model.CardsStyle, card, *atlas, _model.GetCardColor(card.Suit));
        // The cache holds the atlas only weakly, so each preview takes a share of it; the local
        // pointer ends with this method.
        preview->GetGameObject().AddComponent<HeldAtlas>()->atlas = atlas;
        _previews.push_back(preview);
    }
    // Set only after the previews are in the container, so that the group still places them before
    // it is switched off.
    _freezeLayout = true;
    FreezeWhenShown(*this, _gridLayout, _freezeLayout);
}

void CardStyleButton::OnEnable() {
    CustomizationButtonBase::OnEnable();
    FreezeWhenShown(*this, _gridLayout, _freezeLayout);
}

void CardBackStyleButton::Init(const CardBackModel& model) {
    _style = static_cast<int>(model.Style);
    SetName("CardBack" + CardBackStyleExtension::GetStringNumber(model.Style));
}

// Init must have set the style, which selects the sprite: a number text of "17" asks the atlas for
// "back_17". Both previews show that same sprite.
void CardBackStyleButton::ShowPreview(const std::string& artDir) {
    _cardBackUIPreviewTemplate = Engine::FindPartObject(*this, "PreviewTemplate");
    _cardsRoot = Engine::FindPartObject(*this, "Previews");
    if (!_cardBackUIPreviewTemplate || !_cardsRoot) return;
    _horizontalLayoutGroup = _cardsRoot->GetComponent<Engine::UI::HorizontalLayoutGroup>().get();
    auto atlas = Atlas(artDir, "backs");
    if (!atlas) return;
    const auto sprite =
        atlas->GetSprite("back_" + CardBackStyleExtension::GetStringNumber(static_cast<CardBackStyle>(_style)));
    for (int i = 0; i < 2; ++i) {
        auto* preview = AddPreview<CardBackUIPreview>(*_cardBackUIPreviewTemplate, *_cardsRoot);
        if (!preview) continue;
        preview->Show(sprite);
        preview->GetGameObject().AddComponent<HeldAtlas>()->atlas = atlas;
    }
    _freezeLayout = true;
    FreezeWhenShown(*this, _horizontalLayoutGroup, _freezeLayout);
}

void CardBackStyleButton::OnEnable() {
    CustomizationButtonBase::OnEnable();
    FreezeWhenShown(*this, _horizontalLayoutGroup, _freezeLayout);
}

void BackgroundStyleButton::Init(const BackgroundStyleModel& model) {
    _model = model;
    _style = static_cast<int>(model.Style);
    SetLocalizedName(model.LocalizationKey);
}

void BackgroundStyleButton::ShowPreview(const std::string& artDir) {
    auto* target = Engine::FindPartObject(*this, "Preview0");
    auto image = target ? target->GetComponent<Engine::UI::Image>() : nullptr;
    if (!image) return;
    std::string error;
    // A BackgroundName of "felt" gives "backgrounds/felt_preview" under `artDir`. If the load
    // fails, the image keeps the template's look.
    auto sprite = Engine::Assets::AssetLoader<Engine::Sprite>::Load(
        artDir + "/backgrounds/" + _model.BackgroundName + "_preview", "", error);
    if (!sprite) return;
    image->SetSprite(sprite);
    // Full white leaves the sprite's own colours unchanged, whatever tint the template's image
    // had.
    image->SetColor({1, 1, 1, 1});
}

// ---- views -----------------------------------------------------------------

void CustomizationScreenViewBase::Awake() {
    Engine::RebindPart(*this, _buttonDefault);
    Engine::RebindPart(*this, _buttonsContainer);
}

void CustomizationScreenViewBase::Init(IStyleProvider* provider) {
    // The window runs this before its copy wakes.
    Awake();
    // Only the pointer is stored, so the provider has to live as long as the view uses it.
    StyleProvider = provider;
    // The services must already be handed down when Init runs, since the result is dereferenced at
    // once; the view keeps its own copy.
    _services = *HandedDown<MenuServices>(*this);
    // Comes last because it reads the provider and the rebound button template and container.
    SetupButtons();
}

template <typename B>
B* CustomizationScreenViewBase::AddButton() {
    if (!_buttonDefault || !_buttonsContainer) return nullptr;
    auto copy = Engine::Instantiate(*_buttonDefault, &_buttonsContainer->GetTransform());
    copy->SetActive(true);
    auto button = copy->GetComponent<B>();
    if (!button) return nullptr;
    // Wired here because Awake may not have run yet, and the part pointers copied from the
    // template are not this copy's own. The Init that follows writes the name through them.
    button->Wire();
    button->OnButtonClick = [this](int style) { OnStyleClicked(style); };
    _buttons.push_back(button.get());
    return button.get();
}

void CustomizationScreenViewBase::SetInteractableState(bool interactable) {
    for (auto* button : _buttons) button->SetInteractableState(interactable);
}

// Marks by comparing styles: with 3 selected, buttons of styles 1, 3 and 5 get TurnOff, TurnOn and
// TurnOff. A selected style that no button has turns them all off.
void CustomizationScreenViewBase::UpdateView() {
    for (auto* button : _buttons)
        button->SetState(button->Style() == _selectedStyle ? IndicatorState::TurnOn : IndicatorState::TurnOff);
}

void CustomizationScreenViewBase::ActivateButtons(bool active) {
    if (_buttonsContainer) _buttonsContainer->SetActive(active);
}

// The style is stored before UpdateView, which reads it. The event is raised even if the style was
// already selected.
void CustomizationScreenViewBase::SetSelectedStyle(int style) {
    _selectedStyle = style;
    UpdateView();
    RaiseSelection(style);
}

void CustomizationScreenViewBase::OnStyleClicked(int style) {
    _services.Click();
    // The tab's event is raised inside this call, so its listeners run before the action is
    // reported below.
    SetSelectedStyle(style);
    _services.ScreenAction(TabId(), StyleNumber(style));
}

void CardFacesScreenView::SetupButtons() {
    if (!StyleProvider) return;
    for (const auto& model : StyleProvider->GetCardsStyles()) {
        if (auto* button = AddButton<CardStyleButton>()) {
            button->Init(model);
            button->ShowPreview(ArtDir);
        }
    }
}

// Takes the provider's current style and redraws the marks without raising the selection event.
// With no provider the previous selection stays.
void CardFacesScreenView::ResetView() {
    if (StyleProvider) _selectedStyle = static_cast<int>(StyleProvider->GetCardStyle());
    UpdateView();
}

std::string CardFacesScreenView::StyleNumber(int style) const {
    return CardStyleExtension::GetStringNumber(static_cast<CardStyle>(style));
}

void CardBackScreenView::SetupButtons() {
    if (!StyleProvider) return;
    // Kept in a member because ShowLogic later needs the catalogue order.
    _models = StyleProvider->GetCardBackStyles();
    for (const auto& model : _models) {
        if (auto* button = AddButton<CardBackStyleButton>()) {
            button->Init(model);
            button->ShowPreview(ArtDir);
        }
    }
}

// Unlike the other two tabs, this one falls back to a fixed back when there is no provider.
void CardBackScreenView::ResetView() {
    _selectedStyle = StyleProvider ? static_cast<int>(StyleProvider->GetCardBackStyle())
                                   : static_cast<int>(CardBackStyle::CardBack17);
    UpdateView();
}

// Moves the button of model i to sibling index i. Going upwards keeps the slots already filled in
// place: with models 1, 2, 3 and buttons 3, 1, 2, the first step gives 1, 3, 2 and the second 1,
// 2, 3.
void CardBackScreenView::ShowLogic() {
    for (std::size_t i = 0; i < _models.size() && i < _buttons.size(); ++i) {
        for (auto* button : _buttons) {
            if (button->Style() == static_cast<int>(_models[i].Style)) button->GetTransform().SetSiblingIndex(i);
        }
    }
}

std::string CardBackScreenView::StyleNumber(int style) const {
    return CardBackStyleExtension::GetStringNumber(static_cast<CardBackStyle>(style));
}

void BackgroundScreenView::SetupButtons() {
    if (!StyleProvider) return;
    _models = StyleProvider->GetBackgroundStyles();
    for (const auto& model : _models) {
        if (auto* button = AddButton<BackgroundStyleButton>()) {
            button->Init(model);
            button->ShowPreview(ArtDir);
        }
    }
}

void BackgroundScreenView::ResetView() {
    if (StyleProvider) _selectedStyle = static_cast<int>(StyleProvider->GetBackgroundStyle());
    UpdateView();
}

// Orders the buttons as the card-back view does, matching by style and not by position in
// `_buttons`; a model that has no button moves nothing.
void BackgroundScreenView::ShowLogic() {
    for (std::size_t i = 0; i < _models.size(); ++i) {
        for (auto* button : _buttons) {
            if (button->Style() == static_cast<int>(_models[i].Style)) button->GetTransform().SetSiblingIndex(i);
        }
    }
}

std::string BackgroundScreenView::StyleNumber(int style) const {
    return BackgroundStyleExtension::GetStringNumber(static_cast<BackgroundStyle>(style));
}

}  // namespace Harrowdeck::Menus

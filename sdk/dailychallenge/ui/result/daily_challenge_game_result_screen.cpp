/*
 * Runs the life of a result window: it finds its named parts once, shows and hides itself, and
 * moves rays, fades and preview along with the scrolling. Open supplies the settings that nearly
 * everything else reads. The first PlayShow runs the show logic, whose FirstShow builds the widget
 * column, and then starts the widgets' entrance; until that ends, the button and the back key do
 * nothing. NextLevel leads to PlayHide, which either finishes at once or fades out first and then
 * runs the hide logic. Running tweens sit in optional slots that are emptied before their sequence
 * is killed, so callbacks can safely come back in.
 */
#include "sdk/dailychallenge/ui/result/daily_challenge_game_result_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/core/extensions/component_ext.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/opening/daily_challenge_sound_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"
#include "sdk/dailychallenge/ui/layout/daily_challenge_ui_utils.h"
#include "sdk/dailychallenge/ui/result/daily_challenge_win_screen_layout_elements.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/ui/anim/particle_scale_setter.h"
#include "sdk/ui/layout/safe_area_base.h"

namespace Quillfern::DailyChallenge {
namespace {

// Null when the transform is not a rectangle, or is null itself.
Engine::UI::RectTransform* RectOf(Engine::Transform* transform) {
    return dynamic_cast<Engine::UI::RectTransform*>(transform);
}

// Corner 1 is an upper corner, corner 0 the lower one beside it; CalculateLevelPreviewScale relies
// on the same order.
float TopEdgeY(const Engine::UI::RectTransform& rect) {
    return rect.GetWorldCorners()[1].y;
}

// Every component of type T below `root`, the root included.
template <typename T>
void CollectBelow(const Engine::Transform& root, std::vector<T*>& out) {
    // Parents come before their children. The collected pointers are borrowed: the objects stay
    // owned by the hierarchy.
    for (const auto& component : root.GetGameObject().GetComponents<T>()) out.push_back(component.get());
    for (std::size_t i = 0; i < root.ChildCount(); ++i) CollectBelow(root.GetChild(i), out);
}

}  // namespace

// The canvas is known only after OnInit, so an Open before that keeps the settings but sets no
// sorting.
void DailyChallengeGameResultScreen::Open(const DailyChallengeGameResultScreenSettingsPtr& settings) {
    Settings = settings;
    if (_canvas && Settings) {
        _canvas->overrideSorting = Settings->Ui.OverrideSorting;
        _canvas->sortingOrder = Settings->Ui.SortingIndex;
    }
}

void DailyChallengeGameResultScreen::InitShowHideAnimations() {
    ShowAnimation = this;
    HideAnimation = this;
}

// Parts are kept as raw pointers into the screen's own hierarchy. A part the template lacks stays
// null, and the methods below test for that, so a screen can leave out parts it does not need.
void DailyChallengeGameResultScreen::OnInit() {
    const auto services = DailyChallengeServicesOf(*this);
    LocalizationProvider = services->Localization;
    SoundController = services->Sound;
    Controller = services->Controller;
    _widgetsList.clear();
    _emptySpaces.clear();

    _canvas = GetComponent<Engine::UI::Canvas>().get();
    _rect = RectOf(&GetTransform());
    _buttonCollect = Engine::FindPart<Engine::UI::Button>(*this, "CalendarButton");
    _buttonsCanvasGroup = Engine::FindPart<Engine::UI::CanvasGroup>(*this, "Buttons");
    _progressBar = Engine::FindPart<Engine::UI::RectTransform>(*this, "ProgressBar");
    _progressBarRect = Engine::FindPart<Engine::UI::RectTransform>(*this, "Star");
    for (auto* hidden : Engine::FindParts<Engine::UI::RectTransform>(*this, "HiddenElements")) {
        CollectBelow(*hidden, _hiddenElements);
    }
    CollectBelow(GetTransform(), _safeAreas);
    _scrollRect = Engine::FindPart<Engine::UI::ScrollRect>(*this, "Scroll");
    if (_scrollRect) {
        // The template's own view and content, not the ones it was copied from.
        if (auto* viewport = Engine::FindPart<Engine::UI::RectTransform>(*this, "Viewport")) {
            // shared_from_this joins the existing ownership; building a new shared_ptr from the
            // raw pointer would give the object a second owner and free it twice.
            _scrollRect->viewport = std::static_pointer_cast<Engine::UI::RectTransform>(viewport->shared_from_this());
        }
        if (auto* content = Engine::FindPart<Engine::UI::RectTransform>(*this, "Content")) {
            _scrollRect->content = std::static_pointer_cast<Engine::UI::RectTransform>(content->shared_from_this());
        }
        _scrollRect->horizontal = false;
    }
    _scrollLayoutGroup = Engine::FindPart<Engine::UI::VerticalLayoutGroup>(*this, "Content");
    _contentSizeFitter = Engine::FindPart<Engine::UI::ContentSizeFitter>(*this, "Content");
    _windowParentRectTransform = Engine::FindPart<Engine::UI::RectTransform>(*this, "WindowParent");
    _topGradientCanvasGroup = Engine::FindPart<Engine::UI::CanvasGroup>(*this, "TopGradient");
    _bottomGradientCanvasGroup = Engine::FindPart<Engine::UI::CanvasGroup>(*this, "BottomGradient");
    _emptySpaceTemplate = Engine::FindPartObject(*this, "EmptySpace");
    _levelPreviewFrame = Engine::FindPart<Engine::UI::RectTransform>(*this, "PreviewFrame");
    if (auto* preview = Engine::FindPartObject(*this, "Preview")) _levelPreviewTransform = &preview->GetTransform();
    // The ray images are looked up only when their parent exists, so an empty _rays also covers a
    // missing parent.
    if (auto* rays = Engine::FindPartObject(*this, "Rays")) {
        _raysParentTransform = &rays->GetTransform();
        _raysCanvasGroup = rays->GetComponent<Engine::UI::CanvasGroup>().get();
        _rays = Engine::FindParts<Engine::UI::Image>(*this, "Ray");
    }
    _foregroundFadeImage = Engine::FindPart<Engine::UI::Image>(*this, "ForegroundFade");
    CollectBelow(GetTransform(), _dynamicEmptySpaces);
    CollectBelow(GetTransform(), _widgetsDependentLayoutElements);
    _particleSystemPortraitTemplate = Engine::FindPartObject(*this, "ParticlesPortrait");
    _particleSystemLandscapeTemplate = Engine::FindPartObject(*this, "ParticlesLandscape");

    AbstractWindowViewController::OnInit();
    // A world-space height, measured here and then compared with the preview's position by
    // CalculateLevelPreviewScale and PlayHide.
    if (_windowParentRectTransform) _topScrollPosition = TopEdgeY(*_windowParentRectTransform);
}

void DailyChallengeGameResultScreen::OnSubscribe() {
    if (_buttonCollect) _buttonTokens.push_back(_buttonCollect->onClick.Add(Guard([this] { NextLevel(); })));
    if (_manager) _manager->SetOnEscape(Guard([this] { OnBack(); }));
    // During the entrance animation the widgets stay unsubscribed; the final callback in PlayShow
    // subscribes them instead.
    if (!_isWidgetAnimationInProgress) SubscribeWidgets();
}

void DailyChallengeGameResultScreen::OnUnsubscribe() {
    // This empties the whole click event, so the stored tokens refer to nothing any more and are
    // dropped with it.
    if (_buttonCollect) _buttonCollect->onClick.Clear();
    _buttonTokens.clear();
    UnsubscribeWidgets();
}

// The flag makes repeated shows harmless: the settings' hook is called once until
// InternalUnsubscribe resets it. Through that hook, outside code can ask for a widget to be ended
// by its id.
void DailyChallengeGameResultScreen::InternalSubscribe() {
    if (_isInternalSubscribed) return;
    if (Settings && Settings->InternalSubscribe) {
        Settings->InternalSubscribe(
            Guard([this](const Ui::Widgets::QuillWidgetId& id) { WidgetTerminationRequest(id); }));
    }
    _isInternalSubscribed = true;
}

void DailyChallengeGameResultScreen::InternalUnsubscribe() {
    // HideLogic, OnUnload and OnDestroyed all come here; only the first of them after a
    // subscription reaches the hook.
    if (!_isInternalSubscribed) return;
    if (Settings && Settings->InternalUnsubscribe) {
        Settings->InternalUnsubscribe(
            Guard([this](const Ui::Widgets::QuillWidgetId& id) { WidgetTerminationRequest(id); }));
    }
    _isInternalSubscribed = false;
}

// The entrance runs once in the screen's life. Later calls run both callbacks straight away,
// without animation.
void DailyChallengeGameResultScreen::PlayShow(UI::Callback showLogic, UI::Callback onComplete) {
    if (_isWidgetAnimationStarted) {
        UI::Run(showLogic);
        UI::Run(onComplete);
        return;
    }
    _isWidgetAnimationStarted = true;
    // Must come before the entrance: the show logic builds the widget column that
    // ShowWidgetsAnimation then works on.
    UI::Run(showLogic);
    _isWidgetAnimationInProgress = true;
    if (_progressBar && Settings) {
        const float w = _progressBar->GetRect().width;
        // The fill is stretched in its parent, so its size delta is the difference from the
        // parent's width: at width 200 and Progress 0.25 it becomes 50 - 200 = -150, which leaves
        // 50. A second pass would measure the narrowed 50, set -37.5 and leave 162.5, so this must
        // stay in the part that runs once.
        _progressBar->SetSizeDelta({0, w * Settings->Ui.Progress - w});
    }
    // The window's onComplete goes in as the first callback; the second one, at the very end,
    // subscribes the widgets and lets NextLevel react again.
    ShowWidgetsAnimation(std::move(onComplete), Guard([this] {
                             SubscribeWidgets();
                             _isWidgetAnimationInProgress = false;
                         }));
}

void DailyChallengeGameResultScreen::ShowLogic(UI::Callback onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    InternalSubscribe();
    for (const auto& [part, key] : ButtonTexts) {
        // Labels are looked up on each show, so they follow the current language. A screen without
        // one of the two labels skips it.
        if (auto* label = Engine::FindPart<Engine::UI::Text>(*this, part)) label->SetText(Shaped(Localized(key)));
    }
    if (_needPlayShowAnimation) {
        FirstShow();
        return;
    }
    // PlayHide switched the column's layout off, so a repeated show has to switch it on again.
    if (_scrollLayoutGroup) _scrollLayoutGroup->SetEnabled(true);
    GetGameObject().SetActive(true);
    for (auto& widget : _widgetsList) {
        widget->Show();
        widget->OnScreenShow();
    }
    GetTransform().SetAsLastSibling();
}

// Sets the start state of each visual and gathers the opening fades in one sequence, all starting
// at time 0. The flag is cleared first, so later shows take the short path in ShowLogic.
void DailyChallengeGameResultScreen::FirstShow() {
    _needPlayShowAnimation = false;
    for (auto* graphic : _hiddenElements) {
        auto color = graphic->GetColor();
        color.a = 1;
        graphic->SetColor(color);
    }
    KillShowSequence();
    auto sequence = NewSequence(_showSequence);
    UpdateDynamicEmptySpace();
    const bool fade = Settings && Settings->Ui.NeedFadeOnStart;
    if (_foregroundFadeImage) {
        auto color = _foregroundFadeImage->GetColor();
        // With the fade, the cover starts opaque and clears; without it, it must be made
        // transparent here or it would hide the screen.
        color.a = fade ? 1.0F : 0.0F;
        _foregroundFadeImage->SetColor(color);
        if (fade)
            sequence.Insert(0,
                            Engine::UI::Tweens::Fade(*_foregroundFadeImage, 0, Constants::WinScreenShowFadeDuration));
    }
    if (Settings && Settings->Ui.NeedParticles) RunParticles();
    const auto rayColor = ThemedParts::Color("win_screen_rays_color");
    if (_raysParentTransform) {
        const bool rays = Settings && Settings->Ui.NeedShowRays;
        _raysParentTransform->GetGameObject().SetActive(rays);
        if (rays) {
            if (_raysCanvasGroup) {
                _raysCanvasGroup->alpha = 0;
                // The group fades up to the theme colour's alpha and keeps it. The alpha given to
                // the images below does not last, because CalculateRaysAlpha overwrites it.
                sequence.Insert(0, Engine::UI::Tweens::Fade(*_raysCanvasGroup, rayColor.a, 0.8F));
            }
            for (auto* ray : _rays) ray->SetColor(rayColor);
        }
    }
    if (Settings) UpdateWidgets(*Settings);
    if (_progressBarRect) _raysParentStartPositionY = _progressBarRect->Position().y;
    // New widgets can still move the star while the layout settles, so the positions are taken
    // again two and three frames later.
    for (int frames : {2, 3}) {
        _delayed.push_back(Extensions::ComponentExt::DelayFrames(*this, Guard([this] { PlaceRays(); }), frames));
    }
}

// Puts the rays on the star and records two reference points: the preview's place, to which
// PlayHide can return it, and the rays' height, from which CalculateRaysAlpha measures. The height
// is read after the move, so the distance starts at zero.
void DailyChallengeGameResultScreen::PlaceRays() {
    if (_raysParentTransform && _progressBarRect) _raysParentTransform->SetPosition(_progressBarRect->Position());
    if (_levelPreviewTransform) _startStarPosition = _levelPreviewTransform->Position();
    if (_raysParentTransform) _raysParentStartPositionY = _raysParentTransform->Position().y;
}

void DailyChallengeGameResultScreen::RunParticles() {
    if (SoundController) SoundController->PlaySound(DailyChallengeSoundType::CupScreenAnimation);
    // A living instance is used again; the orientation matters only when a new one is made.
    if (!_particleSystemInstance) {
        auto* source =
            Core::ScreenUtils::IsLandscape() ? _particleSystemLandscapeTemplate : _particleSystemPortraitTemplate;
        if (source == nullptr) return;
        // Created without a parent, so it does not go away with the screen's hierarchy: HideLogic
        // and OnDestroyed destroy it explicitly.
        auto instance = Engine::Instantiate(*source, nullptr);
        instance->SetActive(true);
        _particleSystemInstance = Engine::Handle<Engine::GameObject>(instance);
    }
    auto instance = _particleSystemInstance.Get();
    auto camera = Engine::Camera::Main();
    if (!camera || !instance) return;
    if (auto setter = instance->GetComponent<UI::ParticleScaleSetter>()) setter->Setup(camera->OrthographicSize());
    auto position = instance->GetTransform().Position();
    // Only the height changes, to the screen's top edge; x and z stay as the template has them.
    if (_rect) position.y = TopEdgeY(*_rect);
    instance->GetTransform().SetPosition(position);
}

// The rays' alpha is computed before they are moved, so it uses the position left by the previous
// frame.
void DailyChallengeGameResultScreen::OnFrame() {
    CalculateScrollGradientsAlpha();
    CalculateRaysAlpha();
    CalculateLevelPreviewScale();
    UpdateRaysPosition();
}

void DailyChallengeGameResultScreen::CalculateScrollGradientsAlpha() {
    if (!_scrollRect || !_scrollRect->content) return;
    const float contentHeight = _scrollRect->content->GetRect().height;
    const float viewHeight = ViewOf(*_scrollRect).GetRect().height;
    // Content no taller than its view cannot scroll: no fades either.
    if (contentHeight <= viewHeight) {
        // Set again each frame, because the content's height changes as widgets come and go.
        _scrollRect->vertical = false;
        if (_topGradientCanvasGroup) _topGradientCanvasGroup->alpha = 0;
        if (_bottomGradientCanvasGroup) _bottomGradientCanvasGroup->alpha = 0;
        return;
    }
    _scrollRect->vertical = true;
    // 1 is the top of the content and 0 the bottom. With a content height of 1000 and v = 0.95,
    // the top fade gets 0.05 * 1000 / 100 = 0.5, while the bottom one gets 9.5, clamped to 1.
    const float v = _scrollRect->NormalizedPosition().y;
    if (_topGradientCanvasGroup)
        _topGradientCanvasGroup->alpha = std::clamp((1 - v) * contentHeight / AlphaStep, 0.0F, 1.0F);
    if (_bottomGradientCanvasGroup)
        _bottomGradientCanvasGroup->alpha = std::clamp(v * contentHeight / AlphaStep, 0.0F, 1.0F);
}

void DailyChallengeGameResultScreen::CalculateRaysAlpha() {
    if (!_raysParentTransform || _rays.empty()) return;
    // The rays fade out over one world unit of scrolling in either direction: 0.25 away from the
    // start gives 0.75, and 1 or more gives 0.
    const float a = 1 - std::min(std::abs(_raysParentStartPositionY - _raysParentTransform->Position().y), 1.0F);
    // Skips changes too small to see, so the images are not recoloured while the column rests.
    if (std::abs(a - _cachedRaysAlpha) <= 0.01F) return;
    _cachedRaysAlpha = a;
    auto color = _rays.front()->GetColor();
    color.a = a;
    for (auto* ray : _rays) ray->SetColor(color);
}

void DailyChallengeGameResultScreen::CalculateLevelPreviewScale() {
    if (!_levelPreviewFrame || !_levelPreviewTransform) return;
    const auto corners = _levelPreviewFrame->GetWorldCorners();
    const float y0 = corners[0].y, y1 = corners[1].y;
    const float h = y1 - y0;
    // Measures how far the point two thirds up the frame lies below the window's top edge. With y0
    // = 1, y1 = 4 and the top at 3.7, the point is at 3 and the scale 0.7. A frame a full unit or
    // more below keeps full size, and one scrolled past the top stops at 0.4.
    const float s = std::clamp(_topScrollPosition - (y0 + 2 * h / 3), 0.4F, 1.0F);
    _levelPreviewTransform->SetLocalScale({s, s, 1});
}

void DailyChallengeGameResultScreen::UpdateRaysPosition() {
    if (!_raysParentTransform || !_progressBarRect) return;
    auto position = _raysParentTransform->Position();
    // Only the height follows the star; x stays where PlaceRays put it.
    position.y = _progressBarRect->Position().y;
    _raysParentTransform->SetPosition(position);
}

void DailyChallengeGameResultScreen::OnOrientationChanged(UI::QuillScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    // 1 scrolls to the top. Waiting a frame lets the layout for the new orientation run first.
    _delayed.push_back(Extensions::ComponentExt::DelayFrames(*this, Guard([this] {
        if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
    }),
                                                             1));
    UpdateDynamicEmptySpace();
    // The instance was made and placed for the earlier orientation, so it is switched off; the
    // handle stays, and HideLogic still destroys it.
    if (auto particles = _particleSystemInstance.Get()) particles->SetActive(false);
    for (auto* safe : _safeAreas) safe->OnRotate(orientation);
}

// The order matters: IsOkButtonClicked must be set before Hide, since PlayHide picks the animated
// path by it, and Unsubscribe comes first so that a second press cannot start another hide.
void DailyChallengeGameResultScreen::NextLevel() {
    if (_isWidgetAnimationInProgress) return;
    if (Controller) Controller->DisableAutorotation();
    IsOkButtonClicked = true;
    PlayClick();
    Unsubscribe();
    Hide(false, true, nullptr);
}

// The escape handler stays set until HideLogic, so this check drops presses that arrive during the
// hide fade, after NextLevel has unsubscribed.
void DailyChallengeGameResultScreen::OnBack() {
    if (IsSubscribed()) NextLevel();
}

void DailyChallengeGameResultScreen::PlayHide(UI::Callback hideLogic, UI::Callback onComplete) {
    KillHideSequence();
    auto sequence = NewSequence(_hideSequence);
    // Stops the column from being laid out again while its widgets fade.
    if (_scrollLayoutGroup) _scrollLayoutGroup->SetEnabled(false);
    if (!IsOkButtonClicked || !Settings || !Settings->Ui.NeedHideAnimation) {
        // Nothing to animate: the slot is emptied before the unused sequence is killed, so the
        // KillAllSequences calls that follow find nothing here.
        _hideSequence.reset();
        sequence.Kill();
        UI::Run(hideLogic);
        OnHidden();
        UI::Run(onComplete);
        return;
    }
    // The preview has been scrolled out at the top, so it returns to its recorded place at full
    // size and can be seen during the hide.
    if (_levelPreviewTransform && _levelPreviewTransform->Position().y >= _topScrollPosition) {
        _levelPreviewTransform->SetPosition(_startStarPosition);
        _levelPreviewTransform->SetLocalScale({1, 1, 1});
    }
    for (auto* graphic : _hiddenElements) {
        sequence.Insert(0, Engine::UI::Tweens::Fade(*graphic, 0, Constants::WinScreenHideDuration));
    }
    if (_raysCanvasGroup && Settings->Ui.NeedShowRays) {
        sequence.Insert(0, Engine::UI::Tweens::Fade(*_raysCanvasGroup, 0, Constants::WinScreenHideDuration));
    }
    for (auto& widget : _widgetsList) {
        // A widget without a canvas group does not fade; it stays visible until HideLogic hides
        // it.
        if (auto* group = widget->Group()) {
            sequence.Insert(0, Engine::UI::Tweens::Fade(*group, 0, Constants::WinScreenHideDuration));
        }
    }
    // The callback sits at a fixed time, not at the end of the fades, so it also comes when there
    // was nothing to fade. If the screen is destroyed before that, neither callback runs.
    sequence.InsertCallback(Constants::WinScreenHidePauseDuration,
                            Guard([this, hideLogic = std::move(hideLogic), onComplete = std::move(onComplete)] {
                                // The sequence ends here: it is not killed again by the hide logic.
                                _hideSequence.reset();
                                UI::Run(hideLogic);
                                OnHidden();
                                UI::Run(onComplete);
                            }));
}

void DailyChallengeGameResultScreen::HideLogic(UI::Callback onComplete) {
    // Tweens stop first, so none of them still changes a widget while it is being hidden.
    KillAllSequences();
    InternalUnsubscribe();
    for (auto& widget : _widgetsList) {
        widget->Hide();
        widget->OnScreenHide();
    }
    if (_manager) _manager->SetOnEscape(nullptr);
    AbstractWindowViewController::HideLogic(std::move(onComplete));
    if (auto particles = _particleSystemInstance.Get()) Engine::Destroy(*particles);
    _particleSystemInstance = {};
}

// Runs between the hide logic and the completion callback on both paths of PlayHide. Killing again
// is harmless for empty slots and catches a sequence started meanwhile.
void DailyChallengeGameResultScreen::OnHidden() {
    KillAllSequences();
}

void DailyChallengeGameResultScreen::OnUnload() {
    InternalUnsubscribe();
    KillAllSequences();
    AbstractWindowViewController::OnUnload();
}

// Repeats the clean-up of HideLogic for a screen destroyed without being hidden; after a normal
// hide the flag, slots and handle are already empty and the steps do nothing.
void DailyChallengeGameResultScreen::OnDestroyed() {
    InternalUnsubscribe();
    KillAllSequences();
    AbstractWindowViewController::OnDestroyed();
    if (auto particles = _particleSystemInstance.Get()) Engine::Destroy(*particles);
    _particleSystemInstance = {};
}

std::array<Engine::Vector2, 2> DailyChallengeGameResultScreen::GetStarRectTransformCorners() const {
    // A screen without the star also gives (0, 0) twice.
    if (!_progressBarRect) return {};
    auto camera = Engine::Camera::Main();
    return DailyChallengeUiUtils::GetRectCorners(*_progressBarRect, camera.get(), false);
}

// The caller kills the slot's old sequence first, since storing a new one does not stop it. The
// returned copy and the slot share one core, so tweens added to the copy play in both.
Engine::Anim::Sequence DailyChallengeGameResultScreen::NewSequence(std::optional<Engine::Anim::Sequence>& slot) {
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.SetLink(GetGameObject());
    // Used only to compare identity, never dereferenced. A raw pointer also keeps the callback
    // from owning the sequence that holds it.
    const auto* core = sequence.Core().get();
    sequence.OnKill(Guard([&slot, core] {
        // A sequence killed late must not clear the slot once a newer one has taken it.
        if (slot && slot->Core().get() == core) slot.reset();
    }));
    slot = sequence;
    return sequence;
}

namespace {
void KillRunning(std::optional<Engine::Anim::Sequence>& slot) {
    if (!slot) return;
    auto sequence = *slot;
    // Emptied before the kill, because completing can run callbacks that reach KillAllSequences
    // again; they then find no sequence to kill twice.
    slot.reset();
    if (sequence.IsActive()) sequence.Kill(Engine::Anim::Complete::Yes);
}
}  // namespace

void DailyChallengeGameResultScreen::KillWidgetShowSequence() {
    KillRunning(_widgetShowSequence);
}
void DailyChallengeGameResultScreen::KillHideSequence() {
    KillRunning(_hideSequence);
}
void DailyChallengeGameResultScreen::KillShowSequence() {
    KillRunning(_showSequence);
}
void DailyChallengeGameResultScreen::KillAllSequences() {
    KillWidgetShowSequence();
    KillShowSequence();
    KillHideSequence();
}

// Text in other languages, or without a provider, passes through unchanged.
std::string DailyChallengeGameResultScreen::Shaped(const std::string& text) const {
    if (!LocalizationProvider || !LocalizationProvider->IsArabic()) return text;
    return Localization::ArabicShaper::Shape(text, false, LocalizationProvider->UseHindu(), false, false);
}

// Without a provider the key itself is shown. Shaping is a separate step, which ShowLogic adds
// with Shaped.
std::string DailyChallengeGameResultScreen::Localized(const std::string& key) const {
    return LocalizationProvider ? LocalizationProvider->GetValueByKey(key) : key;
}

void DailyChallengeGameResultScreen::PlayClick() const {
    if (SoundController) SoundController->PlayClick();
}

}  // namespace Quillfern::DailyChallenge

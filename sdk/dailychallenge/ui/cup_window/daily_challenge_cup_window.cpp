/*
 * Presents a month's cup: the picture flies from the place the caller gives into its slot while
 * the background, rays, texts and button fade in. OnInit finds the parts by name, PlayShow asks
 * for the picture, and the WinAnimation routine builds the sequence that moves everything. The cup
 * image reports back through events: an arrived picture lights the flares, a missing one asks for
 * a toast. Closing is locked at the start of each show and unlocked by the sequence, and the back
 * key and the button both obey that flag. Hiding gives up the picture, the toast timer and the
 * particles.
 */
#include "sdk/dailychallenge/ui/cup_window/daily_challenge_cup_window.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/net/network_reachability.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"
#include "sdk/dailychallenge/opening/daily_challenge_sound_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"
#include "sdk/dailychallenge/ui/cup_image/daily_challenge_cup_image.h"
#include "sdk/dailychallenge/ui/cup_window/daily_challenge_cup_window_template.h"
#include "sdk/dailychallenge/ui/visuals/daily_challenge_toast_settings.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/ui/anim/particle_scale_setter.h"
#include "sdk/ui/standard/arabic_text.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/language_font.h"
#include "sdk/ui/standard/toast_controller.h"
#include "sdk/ui/standard/toast_template.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::Anim::Ease;

constexpr Localization::ProjectFontStyle _DescriptionFontStyle = Localization::ProjectFontStyle::BodyBold;

bool IsOnline() {
    return Engine::NetworkReachability::Current() != Engine::Reachability::NotReachable;
}

// Puts the value in place of each {0}. The search goes on behind the inserted text, so a value
// that itself contains {0} is not expanded again and the loop ends. With "Cup of {0}" and "May
// 2024" the match is at 7, and the next search starts at 7 + 8 = 15.
std::string Format(std::string format, const std::string& value) {
    for (auto at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size())) {
        format.replace(at, 3, value);
    }
    return format;
}

Engine::Color WithAlpha(Engine::Color c, float a) {
    c.a = a;
    return c;
}

// Blends alpha along with the colour channels. t is not clamped, so a value outside 0 to 1 would
// overshoot both ends.
Engine::Color Lerp(Engine::Color a, Engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Engine::Anim::CubicBezier DefaultCurve() {
    const auto* c = Constants::Ui::DefaultCurve;
    return {c[0], c[1], c[2], c[3]};
}

// The starting alpha is read when the tween is built, not when its turn in a sequence comes, so
// callers set the alpha they want to start from beforehand. The group is held as a plain pointer
// and has to outlive the tween.
Engine::Anim::Tween FadeGroup(Engine::UI::CanvasGroup* group, float to, float duration) {
    return Engine::Anim::Float(group->alpha, to, duration, [group](float a) { group->alpha = a; });
}

// The colour is read once and written back with a new alpha at each step, so a colour set on the
// text during the fade is overwritten.
Engine::Anim::Tween FadeText(Engine::UI::Text* text, float to, float duration) {
    const auto from = text->GetColor();
    return Engine::Anim::Float(from.a, to, duration, [text, from](float a) { text->SetColor(WithAlpha(from, a)); });
}

}  // namespace

bool DailyChallengeCupWindow::IsArabic() const {
    return _localizationController && _localizationController->IsArabic();
}

// Without a localization controller the key itself becomes the text. Arabic is shaped here, so
// callers get a string that is ready for a label and must not shape it again.
std::string DailyChallengeCupWindow::Localized(const std::string& key, bool diacritics) const {
    if (!_localizationController) return key;
    std::string text = _localizationController->GetValueByKey(key);
    if (_localizationController->IsArabic()) {
        text = Localization::ArabicShaper::Shape(text, diacritics, _localizationController->UseHindu(), false, false);
    }
    return text;
}

// Falls back from the manager's rectangle to the window's own, and to a zero size when neither is
// there, in which case the cup's start rectangle collapses to a point.
Engine::Vector2 DailyChallengeCupWindow::RootCanvasSize() const {
    auto* rect = _rootCanvasRect ? _rootCanvasRect : _windowRect;
    if (!rect) return {};
    const auto r = rect->GetRect();
    return {r.width, r.height};
}

// Switches drawing while the objects stay active, so routines can run and the layout can be
// prepared before anything is seen.
void DailyChallengeCupWindow::SetCanvasesEnabled(bool enabled) {
    for (auto* canvas : _canvases) canvas->SetEnabled(enabled);
}

// ---- creation and input

void DailyChallengeCupWindow::OnInit() {
    // Collected and disabled before the base class initialises, so the window draws nothing until
    // WinAnimation turns the canvases on. A canvas created later is not in this list and is not
    // switched with the others.
    for (const auto& canvas :
         GetGameObject().GetComponentsInChildren<Engine::UI::Canvas>(Engine::IncludeInactive::Yes)) {
        _canvases.push_back(canvas.get());
    }
    SetCanvasesEnabled(false);
    UI::AbstractWindowViewController::OnInit();
    const auto services = DailyChallengeServicesOf(*this);
    _localizationController = services->Localization;
    _fonts = services->Fonts.get();
    if (!_fonts) _fonts = Localization::RichTextFontsControllerBase::Instance();
    _sound = services->Sound;
    _windowRect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    _content = UI::FindRect(*this, "Content");
    _collectButton = UI::FindPart<Engine::UI::Button>(*this, "CollectButton");
    _textGroup = UI::FindRect(*this, "TextGroup");
    _cupRect = UI::FindRect(*this, "CupSlot");
    _cupImageComponent = UI::FindPart<DailyChallengeCupImage>(*this, "Cup");
    // A layout without a part named "Cup" gets one built into the slot, so the code below finds
    // the component either way if there is a slot.
    if (!_cupImageComponent && _cupRect) _cupImageComponent = AddDailyChallengeCupWindowCup(_cupRect->GetGameObject());
    _cupImage = _cupImageComponent && _cupImageComponent->_image ? _cupImageComponent->_image.get() : nullptr;
    _background = UI::FindPart<Engine::UI::CanvasGroup>(*this, "Background");
    _rays = UI::FindPart<Engine::UI::CanvasGroup>(*this, "Rays");
    _buttonGroup = UI::FindPart<Engine::UI::CanvasGroup>(*this, "ButtonGroup");
    _title = UI::FindPart<Engine::UI::Text>(*this, "Title");
    _description = UI::FindPart<Engine::UI::Text>(*this, "Description");
    _particlesPortrait = UI::FindObject(*this, "ParticlesPortrait");
    _particlesLandscape = UI::FindObject(*this, "ParticlesLandscape");
    const auto rayColor = ThemedParts::Color("win_screen_rays_color");
    if (_rays) {
        for (const auto& image :
             _rays->GetGameObject().GetComponentsInChildren<Engine::UI::Image>(Engine::IncludeInactive::Yes)) {
            // The search also returns the object it starts from. The parent is left out because
            // its own group fades it, and just the single rays get the theme colour at alpha 0.
            if (&image->GetGameObject() == &_rays->GetGameObject()) continue;
            image->SetColor(WithAlpha(rayColor, 0));
            _raySprites.push_back(image.get());
        }
    }
    if (auto* flares = UI::FindObject(*this, "Flares")) {
        for (const auto& group :
             flares->GetComponentsInChildren<Engine::UI::CanvasGroup>(Engine::IncludeInactive::Yes)) {
            if (&group->GetGameObject() != flares) _flares.push_back(group.get());
        }
    }
    // The manager is known by its interface, so it may not be a component. The root rectangle then
    // stays null and RootCanvasSize uses the window instead.
    if (auto* manager = dynamic_cast<Engine::Component*>(_manager)) {
        _rootCanvasRect = dynamic_cast<Engine::UI::RectTransform*>(&manager->GetTransform());
    }
    if (_title) UI::ApplyLanguageFont(_title, Localization::ProjectFontStyle::Title1Bold);
    if (auto* label = UI::FindPart<Engine::UI::Text>(*this, "CollectLabel")) {
        UI::ApplyLanguageFont(label, Localization::ProjectFontStyle::BodyBold);
    }
    // Comes last, because it writes into the labels found and given their fonts above.
    ApplyLocalization("");
}

void DailyChallengeCupWindow::ApplyLocalization(const std::string& languageCode) {
    UI::AbstractWindowViewController::ApplyLocalization(languageCode);
    if (_title) _title->SetText(Localized(TitleKey, true));
    if (auto* label = UI::FindPart<Engine::UI::Text>(*this, "CollectLabel"))
        label->SetText(Localized(CollectKey, true));
    // A default date means that no month has been set yet, so the description is left alone until
    // PlayShow fills it in.
    if (_settings.Month != Engine::DateTime()) UpdateDescription();
    MirrorTexts();
    if (_toast) {
        // An existing toast is reworded by the connectivity of this moment, the same choice
        // GetToastSettings makes, so both must be changed together.
        const bool online = IsOnline();
        _toast->OnLanguageChange(
            Localized(online ? Constants::ToastTitleError : Constants::ToastTitleOffline, false),
            Localized(online ? Constants::ToastCupScreenDescriptionError : Constants::ToastCupScreenDescriptionOffline,
                      false));
    }
}

void DailyChallengeCupWindow::OnSubscribe() {
    if (_collectButton) _collectButton->onClick.Add([this] { NextLevel(); });
    // The back key does nothing until the window may close.
    if (_manager) _manager->SetOnEscape([] {});
    // The window is passed as a parameter, not captured: a coroutine keeps its parameters in its
    // own frame, while the captures of this temporary lambda would be gone after the first
    // suspension.
    _afterSubscribe = StartRoutine([](DailyChallengeCupWindow* self) -> Engine::Routine {
        co_await Engine::Wait::NextFrame();
        // The subscription may have ended during the wait. The flag is cleared before the call
        // because OnToastRequest sets it again when it has to postpone. The kind first asked for
        // was not stored, so the present connectivity decides it.
        if (self->_needToShowToastAfterSubscribe && self->IsSubscribed()) {
            self->_needToShowToastAfterSubscribe = false;
            self->OnToastRequest(IsOnline() ? DailyChallengeToastType::error : DailyChallengeToastType::offline);
        }
    }(this));
    // Covers a window that was unlocked while unsubscribed, or is subscribed again after
    // unlocking. It replaces the empty handler set above.
    if (_canBeClosed && _manager) _manager->SetOnEscape([this] { OnBack(); });
}

void DailyChallengeCupWindow::OnUnsubscribe() {
    if (_collectButton) _collectButton->onClick.Clear();
    if (_manager) _manager->SetOnEscape(nullptr);
    // If this stops the routine before its frame has passed, the postponed toast keeps its flag
    // and shows after the next subscription.
    _afterSubscribe.Stop();
}

void DailyChallengeCupWindow::OnBack() {
    if (!_canBeClosed || !_manager) return;
    _manager->Back();
}

// The click sounds even while the window is locked, since the test for closing is in OnBack.
void DailyChallengeCupWindow::NextLevel() {
    if (_sound) _sound->PlayClick();
    OnBack();
}

// While the window is unsubscribed just the flag is set, and OnSubscribe installs the back handler
// from it later.
void DailyChallengeCupWindow::UnlockClose() {
    _canBeClosed = true;
    if (_manager && IsSubscribed()) _manager->SetOnEscape([this] { OnBack(); });
}

// ---- showing

void DailyChallengeCupWindow::ShowLogic(UI::Callback onComplete) {
    // Cleared first, so that showing the window again does not leave two handlers for one event.
    _cupImageEvents.clear();
    if (_cupImageComponent) {
        _cupImageEvents.push_back(
            _cupImageComponent->ToastRequest.Subscribe([this](DailyChallengeToastType type) { OnToastRequest(type); }));
        _cupImageEvents.push_back(_cupImageComponent->CupImageStateChanged.Subscribe(
            [this](bool state, bool immediate) { OnCupImageStateChanged(state, immediate); }));
    }
    UI::AbstractWindowViewController::ShowLogic(std::move(onComplete));
    _isToastOfflineAvailable = _isToastErrorAvailable = true;
}

void DailyChallengeCupWindow::UpdateDescription() {
    if (!_description) return;
    char key[40];
    // The month is padded to two digits: April gives month_04_year_in_sentence, which fits the
    // buffer with room to spare.
    std::snprintf(key, sizeof key, "month_%02d_year_in_sentence", _settings.Month.Month());
    // Looks the strings up raw, unlike Localized. The month goes into the sentence first and the
    // finished text is shaped once; shaping the parts earlier would run shaped letters through the
    // shaper again.
    const auto get = [this](const std::string& k) {
        return _localizationController ? _localizationController->GetValueByKey(k) : k;
    };
    const std::string month = Format(get(key), std::to_string(_settings.Month.Year()));
    std::string text = Format(get(Constants::CupDescription), month);
    const bool arabic = IsArabic();
    if (arabic) text = Localization::ArabicShaper::Shape(text, true, _localizationController->UseHindu(), false, false);
    _description->SetText(text);
    if (_fonts && _fonts->GetFont(_DescriptionFontStyle)) {
        UI::ApplyLanguageFont(_description, _DescriptionFontStyle);
        // Read after the font has been applied, so the upper size limit is tied to the size that
        // the language's style has just set.
        auto settings = _description->Settings();
        settings.maxSize = settings.fontSize;
        _description->SetSettings(settings);
    }
    // Follows the font and size changes, because where the lines break depends on both.
    if (arabic) UI::FixArabicLines(_description, text);
    MirrorTexts();
}

void DailyChallengeCupWindow::MirrorTexts() {
    // A window mirrored for a right-to-left language mirrors its texts back.
    const bool mirrored = GetTransform().LocalScale().x < 0;
    for (auto* label : {_title, _description, UI::FindPart<Engine::UI::Text>(*this, "CollectLabel")}) {
        if (label) UI::ApplyMirroredLabelDirection(*label, mirrored, Engine::HorizontalAlignment::Center, 1);
    }
}

void DailyChallengeCupWindow::PlayShow(UI::Callback showLogic, UI::Callback onComplete) {
    // Locks each show anew, so an unlock from an earlier show does not carry over.
    _canBeClosed = false;
    SetCanvasesEnabled(false);
    if (_textGroup) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_textGroup);
    UpdateDescription();
    // Runs before the picture is requested, so handlers subscribed by this callback also catch
    // what the load raises at once.
    if (showLogic) showLogic();
    if (_cupImageComponent) {
        // The locked tint is the colour the flight starts from. It is set before the load, so a
        // picture that arrives early does not appear in its final colour.
        _cupImageComponent->SetColor(ThemedParts::Color("cup_locked"));
        _cupImageComponent->LoadCupSprite(_settings.Month);
    }
    // An earlier routine still waiting for its frame would otherwise go on to build a second
    // sequence for the same cup.
    _winAnimation.Stop();
    _winAnimation = StartRoutine(WinAnimation(std::move(onComplete)));
}

// Works in two halves around the end of a frame. The first puts the parts in their starting state
// while the canvases are off; the second builds the sequence and turns the canvases on, so the
// first visible frame already has the cup in its starting place.
Engine::Routine DailyChallengeCupWindow::WinAnimation(UI::Callback onComplete) {
    const auto startColor = ThemedParts::Color("cup_locked");
    const auto endColor = ThemedParts::Color("cup_unlocked");
    if (_title) _title->SetColor(WithAlpha(ThemedParts::Color("win_screen_title_text_color"), 0));
    if (_description) _description->SetColor(WithAlpha(ThemedParts::Color("win_screen_description_text_color"), 0));
    if (_background) _background->alpha = 0;
    if (_buttonGroup) _buttonGroup->alpha = 0;
    for (auto* flare : _flares) flare->alpha = 0;
    Engine::UI::RectTransform* cup =
        _cupImage ? dynamic_cast<Engine::UI::RectTransform*>(&_cupImage->GetTransform()) : nullptr;
    if (cup) {
        // Over the month page's cup area, in this canvas's units.
        cup->SetParent(&GetTransform(), Engine::WorldPositionStays::No);
        cup->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
        cup->SetPivot({0.5F, 0.5F});
        const auto size = RootCanvasSize();
        const auto [c1, c2] = _settings.CupRectCorners;
        // The corners are fractions of the canvas measured from its lower left, while the anchored
        // position counts from its centre. On a canvas of 1000 by 2000, corners (0.25, 0.5) and
        // (0.75, 0.8) give the position (0, 300) and, below, the size 500 by 600.
        cup->SetAnchoredPosition({size.x * (c1.x + c2.x) / 2 - size.x / 2, size.y * (c1.y + c2.y) / 2 - size.y / 2});
        cup->SetSizeDelta({size.x * (c2.x - c1.x), size.y * (c2.y - c1.y)});
    }
    co_await Engine::Wait::EndOfFrame();

    if (_rays) {
        _rays->alpha = 0;
        _rays->GetGameObject().SetActive(true);
    }
    // Ends a sequence left from an earlier show, so its unlock and completion callbacks do not
    // fire into this one.
    if (_showSequence) _showSequence->Kill();
    auto sequence = Engine::Anim::Sequence::Create();
    // The callbacks and tweens hold this and plain pointers to parts, so the sequence is tied to
    // the life of the window's object.
    sequence.SetLink(GetGameObject());
    _showSequence = sequence;
    const auto& s = _settings;
    if (cup && _cupRect) {
        // A negative width turns the picture around, which offsets the mirroring of the window for
        // a right-to-left language.
        if (IsArabic()) cup->SetSizeDelta({-cup->SizeDelta().x, cup->SizeDelta().y});
        // In the slot, keeping its screen place; it flies to the slot's centre at the slot's size.
        cup->SetParent(_cupRect, Engine::WorldPositionStays::Yes);
        // Read after the change of parent, so the start position and size are in the slot's terms,
        // like the target.
        const auto fromPosition = cup->AnchoredPosition();
        const auto fromSize = cup->SizeDelta();
        const auto slot = _cupRect->GetRect();
        // Keeps the sign of the starting width. From -400 to a slot 300 wide the end is -300;
        // ending at +300 would shrink the cup to nothing on the way and flip it.
        const Engine::Vector2 endSize{fromSize.x < 0 ? -slot.width : slot.width, slot.height};
        const Engine::Vector2 to{0, 0};
        auto* image = _cupImage;
        // One value from 0 to 1 drives position, size and tint together, so the three cannot run
        // apart. At 0.5 the cup is halfway, at its middle size and in the middle colour.
        sequence.Insert(
            0, Engine::Anim::Float(0, 1, s.CupShowCupMovingDuration,
                                   [cup, image, fromPosition, fromSize, to, endSize, startColor, endColor](float t) {
                                       cup->SetAnchoredPosition(fromPosition + (to - fromPosition) * t);
                                       cup->SetSizeDelta(fromSize + (endSize - fromSize) * t);
                                       image->SetColor(Lerp(startColor, endColor, t));
                                   })
                   .SetEase(Ease::InOutCubic));
    }
    if (_background) sequence.Insert(0, FadeGroup(_background, 1, s.CupShowBackFadeDuration).SetEase(Ease::InOutCubic));
    if (_rays) sequence.Insert(0, FadeGroup(_rays, 1, s.CupShowBackFadeDuration).SetEase(Ease::InOutCubic));
    sequence.InsertCallback(s.CupShowScreenElementsMovingDelay, [this] { StartParticles(); });
    // The rays stop at the alpha of their theme colour, while the texts and the button go up to 1.
    // They rise from the alpha 0 left by OnInit or by the last HideLogic.
    const float rayAlpha = ThemedParts::Color("win_screen_rays_color").a;
    for (auto* ray : _raySprites) {
        const auto from = ray->GetColor();
        sequence.Insert(s.CupShowScreenElementsMovingDelay,
                        Engine::Anim::Float(from.a, rayAlpha, s.CupShowScreenElementsMovingDuration,
                                            [ray, from](float a) { ray->SetColor(WithAlpha(from, a)); }));
    }
    for (auto* text : {_title, _description}) {
        if (!text) continue;
        sequence.Insert(s.CupShowScreenElementsMovingDelay,
                        FadeText(text, 1, s.CupShowScreenElementsMovingDuration).SetEase(Ease::InOutCubic));
    }
    if (_buttonGroup) {
        sequence.Insert(s.CupShowScreenElementsMovingDelay,
                        FadeGroup(_buttonGroup, 1, s.CupShowScreenElementsMovingDuration).SetEase(Ease::InOutCubic));
    }
    // Unlocks when the texts and the button have finished fading: a delay of 0.5 and a duration of
    // 0.3 would allow closing at 0.8.
    sequence.InsertCallback(s.CupShowScreenElementsMovingDelay + s.CupShowScreenElementsMovingDuration,
                            [this] { UnlockClose(); });
    // The picture shows once it has arrived; until then the cup image keeps its placeholder.
    const bool picture = _cupImageComponent && _cupImageComponent->IsShowingPicture();
    if (_cupImageComponent) _cupImageComponent->SetCupObjectActive(picture);
    if (_sound) _sound->PlaySound(DailyChallengeSoundType::CupScreenAnimation);
    SetCanvasesEnabled(true);
    // Called once this window's canvases are on and its cup lies over the given rectangle, so the
    // caller can hide its own cup without a gap.
    if (_settings.OnHideCup) _settings.OnHideCup();
    // Completion comes at a fixed time, separate from the unlock above, which follows the
    // durations in the settings. Changing those does not move this callback.
    sequence.InsertCallback(Constants::CupShowAnimationDuration, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    sequence.Play();
}

void DailyChallengeCupWindow::StartParticles() {
    // Set by a change of orientation; the sequence may reach this callback after the screen has
    // turned.
    if (_particlesHidden) return;
    if (!_particles) {
        // The orientation at the first start picks the template, and the copy is kept until
        // DestroyParticles. A layout without that template simply has no particles.
        auto* source = Core::ScreenUtils::IsLandscape() ? _particlesLandscape : _particlesPortrait;
        if (!source) return;
        _particles = Engine::Instantiate(*source, &GetTransform());
        // Over the background, under the cup, the texts and the toast.
        _particles->GetTransform().SetSiblingIndex(1);
        _particles->SetActive(true);
        if (auto setter = _particles->GetComponent<UI::ParticleScaleSetter>()) {
            // A copy's setter still names the template's effects: it takes its own.
            const auto systems =
                _particles->GetComponentsInChildren<Engine::Anim::ParticleSystem>(Engine::IncludeInactive::Yes);
            setter->_rootTransformForScale = &_particles->GetTransform();
            for (size_t i = 0; i < setter->_particleEffects.size(); ++i) {
                // Pairs entries and systems by their order. With three entries and two systems the
                // third entry becomes null, so it does not go on pointing at the template's
                // effect.
                setter->_particleEffects[i].ParticleEffect = i < systems.size() ? systems[i].get() : nullptr;
            }
        }
        if (auto camera = Engine::Camera::Main()) {
            if (auto setter = _particles->GetComponent<UI::ParticleScaleSetter>()) {
                setter->Setup(camera->OrthographicSize());
            }
            if (_windowRect) {
                // Moves the copy to the height of the window's upper edge; its other coordinates
                // stay as they were.
                const auto top = _windowRect->GetWorldCorners()[1].y;
                auto position = _particles->GetTransform().Position();
                position.y = top;
                _particles->GetTransform().SetPosition(position);
            }
        }
    }
    // Looked up again because an existing copy skips the block above. The setter, where there is
    // one, starts the effects it lists; otherwise each system is started directly.
    if (auto setter = _particles->GetComponent<UI::ParticleScaleSetter>()) {
        setter->PlayParticles(true);
    } else {
        for (const auto& system :
             _particles->GetComponentsInChildren<Engine::Anim::ParticleSystem>(Engine::IncludeInactive::Yes)) {
            system->Play();
        }
    }
}

void DailyChallengeCupWindow::DestroyParticles() {
    _particlesFade.Stop();
    if (_particles) Engine::Destroy(*_particles);
    // Emptied so that the next show makes a fresh copy instead of using the destroyed one.
    _particles.reset();
}

void DailyChallengeCupWindow::OnCupImageStateChanged(bool state, bool /*immediate*/) {
    // Returning to the placeholder leaves the flares as they are; WinAnimation sets them back to 0
    // at the next show.
    if (!state) return;
    // Stops without completing, so the new fades go on from the alpha the flares have reached.
    if (_flareSequence) _flareSequence->Kill();
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.SetLink(GetGameObject());
    for (auto* flare : _flares) {
        sequence.Join(FadeGroup(flare, 1, _settings.CupShowScreenElementsMovingDuration).SetEase(DefaultCurve()));
    }
    _flareSequence = sequence;
}

// ---- toasts

UI::ToastControllerSettings DailyChallengeCupWindow::GetToastSettings() {
    // The texts follow the connectivity of the moment, not the kind asked for.
    const bool online = IsOnline();
    return DailyChallengeToastSettings(
        Localized(online ? Constants::ToastTitleError : Constants::ToastTitleOffline, false),
        Localized(online ? Constants::ToastCupScreenDescriptionError : Constants::ToastCupScreenDescriptionOffline,
                  false),
        [this] {
            if (_sound) _sound->PlayClick();
            CloseToast();
        });
}

void DailyChallengeCupWindow::OnToastRequest(DailyChallengeToastType type) {
    if (type == DailyChallengeToastType::offline && !_isToastOfflineAvailable) return;
    if (type == DailyChallengeToastType::error && !_isToastErrorAvailable) return;
    if (!IsSubscribed()) {
        // Keeps a single flag, so several requests made before the subscription end in one toast,
        // shown a frame after OnSubscribe.
        _needToShowToastAfterSubscribe = true;
        return;
    }
    // Built at the first request and used again for later ones; the settings passed in OnInit
    // below renew its texts each time.
    if (!_toast) {
        auto* parent = _content ? _content : dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
        if (parent != nullptr) _toast = MakeDailyChallengeToast(*parent, Constants::ToastTopOffset);
    }
    if (!_toast) return;
    DailyChallengeAnalytics::DailyChallengeToastShow(ToastScreen::cup, type);
    _toast->GetGameObject().SetActive(true);
    _toast->OnInit(GetToastSettings());
    _toast->PlayShow([this] { _toast->OnSubscribe(); }, true);
    // A second request does not cancel the first timer.
    _toastHideTimer = Engine::Anim::DelayedCall(Constants::ToastShowingDuration, [this] {
        // The player may have closed the toast already. Without these tests the timer would start
        // a second hide on a toast that is closing or gone from view.
        if (!_toastHideAnimationInProgress && _toast && _toast->GetGameObject().ActiveInHierarchy()) CloseToast();
    });
    // Runs on unscaled time, so a paused or slowed game does not keep the toast on screen longer.
    _toastHideTimer->SetUpdate(Engine::Anim::UpdateTime::Unscaled).SetLink(GetGameObject());
}

void DailyChallengeCupWindow::CloseToast() {
    if (!_toast) return;
    _toast->OnUnsubscribe();
    // Stays set until the hide animation reports its end, which keeps the timer from closing the
    // toast a second time.
    _toastHideAnimationInProgress = true;
    _toast->PlayHide([this] { _toastHideAnimationInProgress = false; }, true);
}

// ---- hiding

void DailyChallengeCupWindow::HideLogic(UI::Callback onComplete) {
    // Dropped before the sprite is cleared, so a change back to the placeholder does not reach a
    // window that is closing.
    _cupImageEvents.clear();
    if (_cupImageComponent) _cupImageComponent->ClearCupSprite();
    if (_settings.OnCloseWindow) _settings.OnCloseWindow();
    if (_toastHideTimer) _toastHideTimer->Kill();
    _toastHideTimer.reset();
    UI::AbstractWindowViewController::HideLogic(std::move(onComplete));
    DestroyParticles();
    // WinAnimation takes the present alpha of each ray as its start, and OnInit's zeroing does not
    // run again for a second show.
    for (auto* ray : _raySprites) ray->SetColor(WithAlpha(ray->GetColor(), 0));
    if (_cupImage) {
        // Takes the picture out of the slot without moving it on screen, back to the parent under
        // which the next WinAnimation places it.
        _cupImage->GetTransform().SetParent(&GetTransform(), Engine::WorldPositionStays::Yes);
        if (_cupImageComponent) _cupImageComponent->SetCupObjectActive(false);
    }
}

void DailyChallengeCupWindow::OnOrientationChanged(UI::QuillScreenOrientation orientation) {
    UI::AbstractWindowViewController::OnOrientationChanged(orientation);
    // The particles were laid out for the old orientation: none for the rest of the window's life.
    _particlesHidden = true;
    if (_particles) _particles->SetActive(false);
    if (_toast) _toast->OnOrientationChanged();
}

void DailyChallengeCupWindow::OnDestroyed() {
    _cupImageEvents.clear();
    // Unlike the plain kill before a new show, this takes both sequences to their end. It comes
    // before the base class teardown, while the window's members are still in place.
    if (_showSequence) _showSequence->Kill(Engine::Anim::Complete::Yes);
    if (_flareSequence) _flareSequence->Kill(Engine::Anim::Complete::Yes);
    _showSequence.reset();
    _flareSequence.reset();
    DestroyParticles();
    UI::AbstractWindowViewController::OnDestroyed();
}

}  // namespace Quillfern::DailyChallenge

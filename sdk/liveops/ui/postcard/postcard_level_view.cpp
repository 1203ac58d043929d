/*
 * Turns a level's state into the look and behaviour of its cell. Initialize finds the parts, picks
 * the icon's rest scale, adds a progress ring when the level has been started, and then applies
 * colours and decoration, in that order because the colours also go to the ring. Select later
 * swaps the colours and pulses the icon around the same rest scale. Taps go from the button to the
 * callback given to Initialize.
 */
#include "sdk/liveops/ui/postcard/postcard_level_view.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/liveops/core/event/live_ops_stage_based_event.h"
#include "sdk/liveops/core/progress/live_ops_stage_based_progress.h"
#include "sdk/liveops/ui/widgets/live_ops_radial_progress_bar.h"
#include "sdk/liveops/ui/widgets/live_ops_ring_look.h"

namespace LiveOps::Postcard {

namespace A = Engine::Anim;

namespace {
// The ring's bands as shares of their radius: the fill (inset 4 of 36) from 24 to 32, the track from 24 to 36.
constexpr float RingFillInnerShare = 0.75f;
constexpr float RingTrackInnerShare = 24.0f / 36;

// The part of `copy` that sits where `part` sits below an object named as
// `original` (template fields keep pointing into the first made template,
// whatever copy of a copy holds them); null when the copy lacks it.
Engine::UI::Image* SameIn(const Engine::Transform& original, const Engine::Transform& copy, Engine::UI::Image* part) {
    if (!part) return nullptr;
    const auto& name = original.GetGameObject().Name();
    // Names are collected from the part upwards and then walked in reverse from the copy: a part
    // at Ring/Dot is collected as Dot, Ring and found as Ring, then Dot. If the part sits on the
    // root itself the path is empty and the copy's own image is returned.
    std::vector<const std::string*> path;
    const Engine::Transform* at = &part->GetTransform();
    for (; at && at->GetGameObject().Name() != name; at = at->Parent()) path.push_back(&at->GetGameObject().Name());
    // Reaching the top without meeting the name means the part isn't below such an object.
    if (!at) return nullptr;
    const Engine::Transform* found = &copy;
    for (auto it = path.rbegin(); it != path.rend() && found; ++it) found = found->Find(**it);
    return found ? found->GetGameObject().GetComponent<Engine::UI::Image>().get() : nullptr;
}

// Points a copied ring's images at its own children.
void RebindRing(const LiveOpsRadialProgressBar& original, LiveOpsRadialProgressBar& copy) {
    const auto& from = original.GetTransform();
    const auto& to = copy.GetTransform();
    copy._background = SameIn(from, to, original._background);
    copy._loadingBar = SameIn(from, to, original._loadingBar);
    copy._dotStatic = SameIn(from, to, original._dotStatic);
    copy._dotDynamic = SameIn(from, to, original._dotDynamic);
}
}  // namespace

void PostcardLevelView::Awake() {
    FindParts();
}

void PostcardLevelView::FindParts() {
    // The button doubles as the mark that this has run: it is found or added below, so the click
    // callback is registered once per cell.
    if (_button) return;
    _levelAllGO = Engine::FindPartObject(*this, "Content");
    _border = Engine::FindPartObject(*this, "Border");
    _backgroundImage = Engine::FindPart<Engine::UI::Image>(*this, "Background");
    _icon = Engine::FindPart<Engine::UI::Image>(*this, "Icon");
    _progressBarParent = Engine::FindPartObject(*this, "ProgressParent");
    _progressBarTemplate = Engine::FindPart<LiveOpsRadialProgressBar>(*this, "ProgressTemplate");
    _button = GetGameObject().GetComponent<Engine::UI::Button>().get();
    if (!_button) _button = GetGameObject().AddComponent<Engine::UI::Button>().get();
    // The callback holds a handle instead of a bare pointer, so a click after the cell is gone
    // does nothing.
    Engine::Handle<PostcardLevelView> self(*this);
    _clickToken = _button->onClick.Add([self] {
        if (auto cell = self.Get()) cell->OnButtonClick();
    });
}

void PostcardLevelView::OnButtonClick() {
    if (_onLevelClick) _onLevelClick(*this);
}

Engine::UI::RectTransform& PostcardLevelView::Rect() const {
    return static_cast<Engine::UI::RectTransform&>(GetTransform());
}

Engine::UI::RectTransform* PostcardLevelView::LockerRt() const {
    return _icon ? dynamic_cast<Engine::UI::RectTransform*>(&_icon->GetTransform()) : nullptr;
}

Engine::UI::RectTransform* PostcardLevelView::ProgressBarTransform() const {
    return _progressBar ? dynamic_cast<Engine::UI::RectTransform*>(&_progressBar->GetTransform()) : nullptr;
}

float PostcardLevelView::CellScale() const {
    // Until the parts are found, or without a Content part, the scale reads as 1.
    return _levelAllGO ? _levelAllGO->GetTransform().LocalScale().y : 1;
}

void PostcardLevelView::ShowContent(bool shown) {
    if (_levelAllGO) _levelAllGO->SetActive(shown);
    if (_border) _border->SetActive(shown);
}

void PostcardLevelView::Initialize(LiveOpsLevel* level, PostcardStageView* parent,
                                   std::function<void(PostcardLevelView&)> onClick) {
    // The parts are needed below even if Awake hasn't run yet.
    FindParts();
    _level = level;
    _parent = parent;
    _onLevelClick = std::move(onClick);
    _isNewLevel = true;
    if (!level) return;
    const auto& settings = *_viewSettings;
    switch (level->State) {
        case LiveOpsLevelState::Unlocked:
        case LiveOpsLevelState::Played:
            ShowContent(true);
            _button->SetInteractable(true);
            // Progress within Epsilon of 0 counts as not started: the cell gets no ring and stays
            // marked as new.
            if (std::fabs(level->Progress) < LiveOpsStageBasedEvent::Epsilon) {
                _targetScale = settings.IconUnlockedScale;
            } else {
                _targetScale = settings.IconInProgressScale;
                _isNewLevel = false;
                if (_progressBarTemplate && _progressBarParent) {
                    auto ring = Engine::Instantiate(*_progressBarTemplate, &_progressBarParent->GetTransform());
                    ring->GetGameObject().SetName("Progress");
                    ring->GetGameObject().SetActive(true);
                    // The clone's image fields may still point into a template, so they are
                    // rebound before the steps below change those images. The search goes by the
                    // template's name, so renaming the clone to Progress doesn't disturb it.
                    RebindRing(*_progressBarTemplate, *ring);
                    ring->GetTransform().SetLocalScale({1, 1, 1});
                    // Only a filled image can show part of the ring.
                    if (ring->_loadingBar) ring->_loadingBar->SetType(Engine::UI::Image::Type::Filled);
                    // The template's ring brings no art: rings with round ends, the fill's band on the track's.
                    ApplyRoundRingLook(*ring, RingFillInnerShare, RingTrackInnerShare);
                    ring->Setup();
                    ring->SetProgress(level->Progress);
                    _progressBar = ring.get();
                }
            }
            break;
        case LiveOpsLevelState::Complete:
            ShowContent(false);
            // A solved cell has its content hidden, so it skips the scale, colours and decoration.
            return;
        case LiveOpsLevelState::Locked:
            ShowContent(true);
            _button->SetInteractable(false);
            _targetScale = settings.IconUnlockedScale;
            break;
        default:
            return;
    }
    if (_icon) _icon->GetTransform().SetLocalScale(_targetScale);
    // This comes after the ring is made so that the ring receives the difficulty colours too.
    ApplyViewSettings(*level);
}

void PostcardLevelView::ApplyViewSettings(const LiveOpsLevel& level) {
    if (level.State == LiveOpsLevelState::Complete) return;
    SetViewSettings(level.Difficulty);
    SetBackground(level.BgId);
}

void PostcardLevelView::SetViewSettings(int difficulty) {
    const auto* entry = _viewSettings->Find(difficulty);
    const PostcardLevelViewDifficultySetting colours = entry ? *entry : PostcardLevelViewDifficultySetting{};
    if (_backgroundImage) _backgroundImage->SetColor(colours.BackgroundColor);
    if (_icon) _icon->SetColor(colours.MainColor);
    if (_progressBar) {
        // The flag picks the band: false colours the track, true the fill.
        _progressBar->SetColor(colours.ProgressBackgroundColor, false);
        _progressBar->SetColor(colours.MainColor, true);
    }
}

void PostcardLevelView::SetBackground(int backgroundId) {
    if (_viewSettings->Backgrounds.empty() || !_progressBarParent) return;
    for (const auto& entry : _viewSettings->Backgrounds) {
        // The first entry with this id wins; later duplicates are not reached.
        if (entry.BackgroundId != backgroundId) continue;
        auto* decoration = Engine::FindPartObject(*this, entry.TemplateTransform);
        if (!decoration) return;
        auto copy = Engine::Instantiate(*decoration, &_progressBarParent->GetTransform());
        copy->SetActive(true);
        // Earlier siblings are drawn first, so this puts the decoration behind a ring that was
        // added before it.
        copy->GetTransform().SetAsFirstSibling();
        return;
    }
}

void PostcardLevelView::Select(bool selected) {
    // The running pulse is dropped and the icon returned to its rest scale first, so selecting
    // twice neither stacks tweens nor starts from a half-grown icon.
    if (_selection.IsActive()) _selection.Kill();
    _selection = {};
    if (_icon) _icon->GetTransform().SetLocalScale(_targetScale);
    if (!_level) return;
    if (!selected) {
        SetViewSettings(_level->Difficulty);
        return;
    }
    SetViewSettings(_viewSettings->SelectedItemDifficult);
    if (!_icon) return;
    // The tween's setter can run after the icon is destroyed, so it goes through a handle and
    // skips a missing image.
    const Engine::Handle<Engine::UI::Image> icon(*_icon);
    const auto rest = _targetScale;
    const float s = _viewSettings->SelectedAnimationScale;
    // Yoyo swings the icon between its rest scale and the multiplied one: a rest of 0.8 with a
    // factor of 1.1 goes from 0.8 to 0.88 and back. IsSelected reads this tween's state, so it has
    // to keep looping for as long as the cell is selected.
    _selection = A::To<Engine::Vector3>([rest] { return rest; },
                                        [icon](Engine::Vector3 v) {
                                            if (auto i = icon.Get()) i->GetTransform().SetLocalScale(v);
                                        },
                                        Engine::Vector3{rest.x * s, rest.y * s, rest.z * s},
                                        _viewSettings->SelectedAnimationDuration)
                     .SetEase(A::Ease::InOutCubic)
                     .SetLoops(-1, A::LoopType::Yoyo)
                     .SetUpdate(A::UpdateTime::Unscaled)
                     .SetLink(GetGameObject());
}

void PostcardLevelView::Resize(Engine::Vector2 cellSize) {
    // The factor is 1/80, so a 120 x 80 cell gives a scale of 1.5 by 1, and CellScale then returns
    // 1, the vertical part.
    if (_levelAllGO)
        _levelAllGO->GetTransform().SetLocalScale({cellSize.x * _RelativeSize, cellSize.y * _RelativeSize, 1});
}

void PostcardLevelView::OnDestroy() {
    // The pulse has no end of its own, so it is stopped together with the cell.
    if (_selection.IsActive()) _selection.Kill();
    _selection = {};
}

}  // namespace LiveOps::Postcard

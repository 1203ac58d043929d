/*
 * Holds the logic of the switch's three parts, which all divide the parent's width evenly by the
 * number of segments. Segments and separators are pooled: when the count changes, surplus objects
 * are deactivated and cached for later use. Build sets a state without animation, and Select
 * changes just what differs from the current index. Each part keeps its own current index, so the
 * owner has to pass a selection to all of them.
 */
#include "sdk/ui/elements/segmented_controls_v2_parts.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/anim/animation_utils.h"
#include "sdk/ui/anim/ui_alpha.h"

namespace Quillfern::UI {

namespace {

float Width(const Engine::UI::RectTransform& rect) {
    return rect.GetRect().width;
}

// Moves items between the active list and the cache until `count` are
// active: the surplus goes to the cache in its order, missing ones come
// from the front of the cache first, then from `make`.
template <typename T, typename Make, typename Enable>
void Resize(std::vector<std::shared_ptr<T>>& active, std::vector<std::shared_ptr<T>>& cached, std::size_t count,
            Make make, Enable enable) {
    // Going from four active to two caches the last two. Growing to five afterwards takes those
    // two back in the same order and makes one new object.
    for (std::size_t i = count; i < active.size(); ++i) {
        enable(*active[i], false);
        cached.push_back(active[i]);
    }
    // The test matters: resize on a shorter list would append null pointers.
    if (active.size() > count) active.resize(count);
    while (active.size() < count) {
        if (!cached.empty()) {
            enable(*cached.front(), true);
            active.push_back(cached.front());
            cached.erase(cached.begin());
        } else {
            // A new object does not pass through enable, so make has to return it ready for use.
            active.push_back(make());
        }
    }
}

}  // namespace

// ---- items ----

void SegmentedControlsV2Items::Build(const std::vector<SegmentedControlsSetupItemV2>& segments, std::int32_t current,
                                     std::function<void(std::int32_t)> callback,
                                     const SegmentedControlsColorSetup& colors, bool rebuild,
                                     bool enableScaleAnimation) {
    // Must be set before Configure, which compares against it to decide which segment starts
    // selected.
    _current = current;
    _onClickCallback = std::move(callback);
    _colors = colors;
    if (segments.size() != _active.size()) {
        Resize(
            _active, _cached, segments.size(), [this] { return SegmentedControlsV2Item::Create(_parent); },
            [](SegmentedControlsV2Item& item, bool on) {
                item.GetGameObject().SetActive(on);
                if (!on) {
                    // The titles are switched off along with the segment. When it is reused, Init
                    // activates the one that fits its state.
                    item._selectedText->GetGameObject().SetActive(false);
                    item._deselectedText->GetGameObject().SetActive(false);
                }
            });
        Layout();
    } else if (rebuild) {
        Layout();
    }
    // Runs even when the layout is kept, since texts, badges, colours and selection may differ
    // with the same count.
    Configure(segments, enableScaleAnimation);
}

void SegmentedControlsV2Items::Layout() {
    // Also keeps the division below from dividing by zero.
    if (_active.empty()) return;
    // A parent 300 wide with four segments gives 75 each, at x = 0, 75, 150 and 225.
    const float w = Width(_parent) / static_cast<float>(_active.size());
    for (std::size_t i = 0; i < _active.size(); ++i) {
        auto& rt = RectOf(*_active[i]);
        rt.SetAnchoredPosition({w * static_cast<float>(i), 0});
        rt.SetSizeDelta({w, 0});
    }
}

void SegmentedControlsV2Items::Configure(const std::vector<SegmentedControlsSetupItemV2>& segments,
                                         bool enableScaleAnimation) {
    // Relies on segments having as many entries as _active, which Build ensures by resizing first.
    for (std::size_t i = 0; i < _active.size(); ++i) {
        SegmentedControlsV2ItemSetup setup;
        setup.IsOn = static_cast<std::int32_t>(i) == _current;
        // The index is captured by value, while the callback is read from the member at the time
        // of the click.
        setup.OnClick = [this, i] {
            if (_onClickCallback) _onClickCallback(static_cast<std::int32_t>(i));
        };
        setup.Text = segments[i].Title;
        setup.BadgeValue = segments[i].Badge;
        setup.SelectionDuration = _animationDuration;
        setup.SelectionDurationIn = _animationDurationIn;
        setup.Colors = _colors;
        setup.EnableScaleAnimation = enableScaleAnimation;
        _active[i]->Init(std::move(setup));
    }
}

void SegmentedControlsV2Items::Select(std::int32_t index, bool animated) {
    if (index == _current) return;
    const auto n = static_cast<std::int32_t>(_active.size());
    // The old index may lie outside the segments, such as -1 for no selection; then there is
    // nothing to deselect.
    if (_current >= 0 && _current < n) _active[static_cast<std::size_t>(_current)]->SetSelection(false, animated);
    if (index >= 0 && index < n) _active[static_cast<std::size_t>(index)]->SetSelection(true, animated);
    // An index outside the segments is stored too, which leaves no segment selected.
    _current = index;
}

void SegmentedControlsV2Items::SetBadge(std::int32_t index, const std::optional<std::string>& value, bool animated) {
    if (index < 0 || index >= static_cast<std::int32_t>(_active.size())) return;
    _active[static_cast<std::size_t>(index)]->SetBadge(value, animated);
}

// ---- separators ----

void SegmentedControlsV2Separators::KillAll() {
    for (auto& tween : _tweens) tween.Kill();
}

void SegmentedControlsV2Separators::Build(std::int32_t count, std::int32_t current, Engine::Color color, bool rebuild) {
    // Running fades would go on changing images that are about to be recoloured or cached, and
    // their handles are replaced below.
    KillAll();
    const auto enable = [](Engine::UI::Image& image, bool on) { image.GetGameObject().SetActive(on); };
    const auto make = [this] {
        auto object = Engine::UI::RectTransform::Create("Separator", &_parent.GetGameObject().GetTransform());
        auto& rt = static_cast<Engine::UI::RectTransform&>(object->GetTransform());
        // Anchors at a quarter and three quarters of the height make the line half as tall as its
        // parent.
        rt.SetAnchorMin({0, 0.25f});
        rt.SetAnchorMax({0, 0.75f});
        rt.SetSizeDelta({2, 0});
        return object->AddComponent<Engine::UI::Image>();
    };
    // Two segments never show their one separator: it always touches the selection.
    if (count - 1 <= 1) {
        // Reached for zero, one or two segments. All separators go to the cache, and the inactive
        // state makes Select return early.
        Resize(_active, _cached, 0, make, enable);
        _isActive = false;
        _tweens.clear();
        return;
    }
    _activeColor = color;
    _current = current;
    _isActive = true;
    // One handle per separator, under the same index as in _active.
    _tweens.assign(static_cast<std::size_t>(count - 1), {});
    if (_active.size() != static_cast<std::size_t>(count - 1)) {
        Resize(_active, _cached, static_cast<std::size_t>(count - 1), make, enable);
        Layout();
    } else if (rebuild) {
        Layout();
    }
    // Overwrites the alpha of every active separator, including any that a stopped fade left
    // halfway.
    Color();
}

void SegmentedControlsV2Separators::Layout() {
    // There is one more segment than separators. With three separators in 300 the step is 300 / 4
    // = 75, so they stand at 75, 150 and 225, on the borders of the segments.
    const float w = Width(_parent);
    const auto count = static_cast<float>(_active.size());
    for (std::size_t i = 0; i < _active.size(); ++i)
        RectOf(*_active[i]).SetAnchoredPosition({w / (count + 1) * static_cast<float>(i + 1), 0});
}

void SegmentedControlsV2Separators::Color() {
    for (std::size_t i = 0; i < _active.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        auto c = _activeColor;
        // Separator i lies between segments i and i + 1. With segment 1 current, separators 0 and
        // 1 become transparent.
        if (index == _current || index == _current - 1) c.a = 0;
        _active[i]->SetColor(c);
    }
}

void SegmentedControlsV2Separators::SetAlpha(std::int32_t index, float alpha, bool animated) {
    if (!IsSeparator(index)) return;
    const auto i = static_cast<std::size_t>(index);
    // Stopped for immediate changes as well, or the old fade would overwrite the alpha set here.
    _tweens[i].Kill();
    auto& image = *_active[i];
    if (!animated) {
        auto c = image.GetColor();
        c.a = alpha;
        image.SetColor(c);
        return;
    }
    auto tween = Engine::UI::Tweens::Fade(image, alpha, _animationDuration);
    tween.SetEase(AnimationUtils::DefaultCurve()).SetLink(image.GetGameObject());
    _tweens[i] = tween;
}

void SegmentedControlsV2Separators::Select(std::int32_t index, bool animated) {
    if (!_isActive || index == _current) return;
    const std::int32_t old = _current;
    const float alpha = _activeColor.a;
    // These four steps show the old neighbours and hide the new ones, skipping a separator that
    // touches both selections so it does not flicker. From 1 to 2 with four segments: separator 0
    // is shown, 1 is left hidden and 2 is hidden. From 1 to 0: 0 is left hidden and 1 is shown.
    if (old != 0 && old - 1 != index) SetAlpha(old - 1, alpha, animated);
    if (index != old + 1 && IsSeparator(old)) SetAlpha(old, alpha, animated);
    if (index != 0 && index != old + 1) SetAlpha(index - 1, 0, animated);
    if (IsSeparator(index) && old != index + 1) SetAlpha(index, 0, animated);
    _current = index;
}

// ---- selection plate ----

void SegmentedControlsV2Selection::Layout() {
    const auto* parent = _selection.ParentRect();
    // Without a parent or segments the width is 0, which also avoids a division by zero. Four
    // segments in 300 give a plate of 75.
    _width = parent && _count > 0 ? Width(*parent) / static_cast<float>(_count) : 0;
    _selection.SetSizeDelta({_width, 0});
}

void SegmentedControlsV2Selection::Move(bool animated) {
    // An earlier slide would otherwise keep pulling the plate to its old target, even after an
    // immediate move.
    _tween.Kill();
    // A width of 75 and index 2 give x = 150, the left edge of the third segment.
    const float x = _width * static_cast<float>(_current);
    if (!animated) {
        _selection.SetAnchoredPosition({x, 0});
        return;
    }
    _tween = Engine::UI::Tweens::AnchorPosX(_selection, x, _animationDuration);
    _tween.SetEase(AnimationUtils::DefaultCurve()).SetLink(_selection.GetGameObject());
}

}  // namespace Quillfern::UI

/*
 * Splits a tab row among three classes that each store their own copy of the selected index, so a
 * new selection has to reach all three. Segments and separators learn their count in Build, the
 * plate learns it in Set. Select then takes the new index, and its flag chooses between an
 * immediate and an animated change. The transforms they work on are held by reference and not
 * owned, so those must outlive the controllers.
 */
#pragma once
// The tab switch's three sub-controllers: the segments, the separators
// between them and the sliding selection plate. Segments and separators are
// kept in a cache when a smaller setup comes, and reused before new ones are
// made; they are destroyed only with the control.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "sdk/ui/elements/segmented_controls_setup.h"
#include "sdk/ui/elements/segmented_controls_v2_item.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::UI {

class SegmentedControlsV2Items {
public:
    SegmentedControlsV2Items(Engine::UI::RectTransform& parent, float duration, float durationIn)
        : _parent(parent), _animationDuration(duration), _animationDurationIn(durationIn) {}

    void Build(const std::vector<SegmentedControlsSetupItemV2>& segments, std::int32_t current,
               std::function<void(std::int32_t)> callback, const SegmentedControlsColorSetup& colors, bool rebuild,
               bool enableScaleAnimation);
    void Layout();
    void Select(std::int32_t index, bool animated);
    void SetBadge(std::int32_t index, const std::optional<std::string>& value, bool animated);
    [[nodiscard]] std::int32_t Current() const { return _current; }
    // Returned by reference, so a later Build changes the list under a caller that kept it.
    [[nodiscard]] const std::vector<std::shared_ptr<SegmentedControlsV2Item>>& Active() const { return _active; }
    [[nodiscard]] std::size_t CachedCount() const { return _cached.size(); }

private:
    void Configure(const std::vector<SegmentedControlsSetupItemV2>& segments, bool enableScaleAnimation);

    Engine::UI::RectTransform& _parent;
    float _animationDuration, _animationDurationIn;
    std::vector<std::shared_ptr<SegmentedControlsV2Item>> _active, _cached;
    // -1 is no valid index, so it matches no segment before the first selection.
    std::int32_t _current = -1;
    std::function<void(std::int32_t)> _onClickCallback;
    SegmentedControlsColorSetup _colors;
};

class SegmentedControlsV2Separators {
public:
    SegmentedControlsV2Separators(Engine::UI::RectTransform& parent, float duration)
        : _parent(parent), _animationDuration(duration) {}
    // The body runs before the members are destroyed, so KillAll still finds the tweens and images
    // alive.
    ~SegmentedControlsV2Separators() { KillAll(); }

    void Build(std::int32_t count, std::int32_t current, Engine::Color color, bool rebuild);
    void Layout();
    void Select(std::int32_t index, bool animated);
    void KillAll();
    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] std::int32_t Current() const { return _current; }
    [[nodiscard]] const std::vector<std::shared_ptr<Engine::UI::Image>>& Active() const { return _active; }

private:
    void Color();
    void SetAlpha(std::int32_t index, float alpha, bool animated);
    // The separators beside segment s are s - 1 and s. With three separators, segment 0 gives -1
    // and segment 3 gives 3, and both are turned away here. The cast to a signed type keeps -1
    // from being compared as a huge unsigned number.
    [[nodiscard]] bool IsSeparator(std::int32_t index) const {
        return index >= 0 && index < static_cast<std::int32_t>(_active.size());
    }

    Engine::UI::RectTransform& _parent;
    float _animationDuration;
    std::vector<std::shared_ptr<Engine::UI::Image>> _active, _cached;
    bool _isActive = false;
    Engine::Color _activeColor;
    std::int32_t _current = -1;
    std::vector<Engine::Anim::Tween> _tweens;
};

class SegmentedControlsV2Selection {
public:
    SegmentedControlsV2Selection(Engine::UI::RectTransform& plate, float duration)
        : _selection(plate), _animationDuration(duration) {}
    ~SegmentedControlsV2Selection() { _tween.Kill(); }

    // Only stores the numbers and touches neither plate nor tween, so Layout or Move has to follow
    // before the change can show.
    void Set(std::int32_t current, std::int32_t count) {
        _current = current;
        _count = count;
    }
    void Layout();
    void Move(bool animated);
    // The index is stored first because Move takes none and has to read it from _current.
    void Select(std::int32_t index, bool animated) {
        _current = index;
        Move(animated);
    }
    [[nodiscard]] std::int32_t Current() const { return _current; }

private:
    Engine::UI::RectTransform& _selection;
    float _animationDuration;
    // Unlike in the other two classes, the index starts at 0 and not at -1; the count of 0 marks
    // the time before Set.
    std::int32_t _current = 0, _count = 0;
    float _width = 0;
    Engine::Anim::Tween _tween;
};

}  // namespace Quillfern::UI

/*
 * Lays out the path and drives the state of its lurkers. Show clears the old path, works out the
 * scale, then walks upwards, placing and configuring one copy of the template after another and
 * collecting turn points for the islands. Afterwards MoveToNextPoint advances the group:
 * SetNewState raises the callbacks of the transition, and OnStateApplied those of the state
 * reached. Parts are looked up by name at each use, so a missing one skips its effect instead of
 * failing.
 */
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_lurkers.h"

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::Events::Bramblerun {

using LurkerState = BramblerunScreenLurkerState;

Engine::UI::RectTransform& BramblerunEventScreenLurker::Rt() const {
    return static_cast<Engine::UI::RectTransform&>(GetGameObject().GetTransform());
}

Engine::UI::RectTransform* BramblerunEventScreenLurker::LosePlayersHolder() const {
    auto* part = Engine::FindPartObject(*this, "LosePlayers");
    return part != nullptr ? dynamic_cast<Engine::UI::RectTransform*>(&part->GetTransform()) : nullptr;
}

Engine::Vector2 BramblerunEventScreenLurker::PlayersPosition() const {
    const auto at = Rt().AnchoredPosition();
    return {at.x + _playersPositionOffset.x, at.y + _playersPositionOffset.y};
}

// Puts the lurker straight into its starting state: that state's prepare and play callbacks are
// raised, in this order, and no transition is.
void BramblerunEventScreenLurker::Configure(bool reversed, LurkerState state, Engine::Vector2 playersOffset,
                                            BramblerunSoundSink sounds) {
    _sounds = std::move(sounds);
    _playersPositionOffset = playersOffset;
    _reversed = reversed;
    if (reversed) {
        if (auto* direction = Engine::FindPartObject(*this, "Direction"))
            direction->GetTransform().SetLocalScale({-1, 1, 1});
        // The mirrored scale belongs to the Direction part and does not reach this vector, so its
        // x changes sign separately: (20, 5) becomes (-20, 5).
        _playersPositionOffset.x = -_playersPositionOffset.x;
    }
    if (auto* holder = LosePlayersHolder()) holder->SetAnchoredPosition(_playersPositionOffset);
    _state = state;
    ApplyLook();
    switch (state) {
        case LurkerState::Inactive:
            _inactivePrepare.Raise();
            _inactivePlay.Raise();
            break;
        case LurkerState::Active:
            _activePrepare.Raise();
            _activePlay.Raise();
            break;
        case LurkerState::Done:
            _donePrepare.Raise();
            _donePlay.Raise();
            break;
    }
}

// The state is stored before the callbacks run, so one that leads to OnStateApplied already finds
// the new state. A change to Inactive updates the colour but raises nothing.
void BramblerunEventScreenLurker::SetNewState(LurkerState state) {
    if (state == _state) return;
    _state = state;
    ApplyLook();
    if (state == LurkerState::Done) _activeToDone.Raise();
    if (state == LurkerState::Active) _inactiveToActive.Raise();
}

void BramblerunEventScreenLurker::OnStateApplied() {
    if (_state == LurkerState::Done) _donePlay.Raise();
    if (_state == LurkerState::Active) _activePlay.Raise();
}

void BramblerunEventScreenLurker::ApplyLook() {
    auto* body = Engine::FindPart<Engine::UI::Graphic>(*this, "Body");
    if (body == nullptr) return;
    body->SetColor(_state == LurkerState::Active ? _activeColor
                   : _state == LurkerState::Done ? _doneColor
                                                 : _inactiveColor);
}

Engine::UI::RectTransform* BramblerunEventScreenLurkers::LurkersParent() const {
    auto* part = Engine::FindPartObject(*this, "LurkersParent");
    return part != nullptr ? dynamic_cast<Engine::UI::RectTransform*>(&part->GetTransform()) : nullptr;
}

// Null also covers a path that could not be built, for which LurkersCount still gives the number
// wanted.
BramblerunEventScreenLurker* BramblerunEventScreenLurkers::GetLurker(std::uint32_t index) const {
    return index < _lurkers.size() ? _lurkers[index].get() : nullptr;
}

void BramblerunEventScreenLurkers::Clear() {
    for (const auto& lurker : _lurkers)
        if (lurker != nullptr) Engine::DestroyImmediate(lurker->GetGameObject());
    _lurkers.clear();
}

void BramblerunEventScreenLurkers::Show(const BramblerunEventScreenLurkersSettings& settings, std::uint32_t levels,
                                        std::uint32_t levelsFinished, BramblerunSoundSink sounds,
                                        std::vector<Engine::Vector2>& turnPoints,
                                        const Engine::GameObject* lurkerTemplate) {
    Clear();
    _sounds = std::move(sounds);
    // The test keeps 0 levels from wrapping around to a huge unsigned count.
    _lurkersCount = levels > 0 ? levels - 1 : 0;
    turnPoints.clear();

    auto& root = static_cast<Engine::UI::RectTransform&>(GetGameObject().GetTransform());
    auto* parent = LurkersParent();
    const float available = root.Size().x - 2 * settings.MinXOffsets;
    float areaWidth = settings.PreferredAreaWidth;
    _coefficient = 1;
    // With a root 1000 wide, offsets of 50 and a preferred width of 1200, 900 is available and the
    // scale is 900 / 1200 = 0.75. The second test prevents a division by zero when the preferred
    // width is 0 and there is no room.
    if (settings.PreferredAreaWidth >= available && settings.PreferredAreaWidth > 0) {
        _coefficient = available / settings.PreferredAreaWidth;
        areaWidth = available;
    }
    if (parent != nullptr) parent->SetSizeDelta({areaWidth, 0});

    const Engine::GameObject* source = settings.Template ? settings.Template.get() : lurkerTemplate;
    float y = settings.BottomOffset;
    // Without a template, a pattern or two columns there is no path to build.
    const bool canBuild =
        source != nullptr && parent != nullptr && settings.XPositions >= 2 && !settings.DirectionPattern.empty();
    if (_lurkersCount > 0 && canBuild) {
        const auto* sourceRt = dynamic_cast<const Engine::UI::RectTransform*>(&source->GetTransform());
        const Engine::Vector2 size = sourceRt != nullptr ? sourceRt->Size() : Engine::Vector2{};
        // One scaled lurker's width is taken off the area; the outermost positions are then -half
        // and half.
        const float span = areaWidth - size.x * _coefficient;
        const float half = span / 2;
        float step = -span / static_cast<float>(settings.XPositions - 1);
        const float row = size.y * _coefficient + settings.SpaceYItems;
        // The path starts one step in from the right edge, so its first run is one lurker short.
        // With a span of 600 and 4 columns the step is -200: x goes 100, -100, -300, then -300
        // again on the next row and back by 200 up to 300.
        float x = half + step;
        std::uint32_t column = 1, run = 1;
        std::size_t pattern = 0;
        bool reversed = true;
        _lurkers.reserve(_lurkersCount);
        for (std::uint32_t k = 0; k < _lurkersCount; ++k) {
            auto object = Engine::Instantiate(*source, parent);
            object->SetActive(true);
            auto& rt = static_cast<Engine::UI::RectTransform&>(object->GetTransform());
            rt.SetLocalScale({_coefficient, _coefficient, _coefficient});
            rt.SetAnchoredPosition({x, y});
            // With levelsFinished at 3, lurkers 0 and 1 are done, 2 is active and the rest are
            // inactive; at 0 none is active.
            const LurkerState state = k + 1 < levelsFinished    ? LurkerState::Done
                                      : k + 1 == levelsFinished ? LurkerState::Active
                                                                : LurkerState::Inactive;
            auto lurker = object->GetComponent<BramblerunEventScreenLurker>();
            if (lurker == nullptr) lurker = object->AddComponent<BramblerunEventScreenLurker>();
            lurker->Configure(reversed, state, settings.PlayersOffset, _sounds);
            _lurkers.push_back(lurker);

            ++column;
            y += row;
            if (column == settings.XPositions) {
                // At an edge x is kept, so the next lurker stands straight above this one, and the
                // island goes to the opposite side at that next lurker's height. With 10 lurkers
                // and a limiter of 2, turns at k = 8 and 9 add no island.
                step = -step;
                // Unsigned on purpose: a limiter above the count wraps and every turn gets its island.
                if (k < _lurkersCount - settings.DynamicIslandsLimiter) turnPoints.push_back({x > 0 ? -half : half, y});
                column = 0;
            } else {
                x += step;
            }
            // Each entry is the length of a run with one facing, and the last entry repeats. {2,
            // 3} gives two reversed lurkers, three unreversed, three reversed and so on.
            if (run == settings.DirectionPattern[pattern]) {
                if (pattern + 1 < settings.DirectionPattern.size()) ++pattern;
                run = 1;
                reversed = !reversed;
            } else {
                ++run;
            }
        }
    }
    // y has already moved past the last lurker, so the height is the bottom offset plus one row
    // per lurker built, or the offset alone for an empty path.
    _totalHeight = y;
}

// Only two lurkers change, so a jump over several would leave those between in their old state. An
// index equal to the count passes the last lurker and activates none, because the last level has
// no lurker.
void BramblerunEventScreenLurkers::MoveToNextPoint(std::uint32_t newActiveIndex) {
    if (newActiveIndex != 0)
        if (auto* passed = GetLurker(newActiveIndex - 1)) passed->SetNewState(LurkerState::Done);
    if (newActiveIndex < _lurkersCount)
        if (auto* next = GetLurker(newActiveIndex)) next->SetNewState(LurkerState::Active);
}

}  // namespace Quillfern::Events::Bramblerun

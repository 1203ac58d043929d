/*
 * Drives the runners of the quest event screen: one group that hops from point to point, and the
 * single runners that fall out of it. Show builds the group at a given position, and
 * MoveToNextPoint then performs one hop in a fixed order: pick and detach the failed runners,
 * advance _currentPosition, start their falls, move the shared holder. The remaining runners are
 * children of that holder, so one jump tween carries them together while a second one rearranges
 * them inside it. A fallen runner is out of the group's lists and plays its own sequence until it
 * destroys its object. Tween callbacks reach their targets through handles, since an object may be
 * gone before its tween ends.
 */
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_players.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/core/template_parts.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_constants.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_scroll_content.h"

namespace Quillfern::Events::Bramblerun {

namespace A = Engine::Anim;
using Engine::Vector2;
using Engine::Vector3;

// Moves the rect in a straight line to `end` with a parabola added on y. The term 4t(1 - t) is 0
// at both ends and 1 at the middle, so with height 100 the lift is 75 at t = 0.25 and 100 at t =
// 0.5, and the rect still lands exactly on `end`.
A::Tween JumpAnchored(Engine::UI::RectTransform& rect, Vector2 end, float height, float seconds) {
    Engine::Handle<Engine::UI::RectTransform> target(rect);
    // The start is read at the first update, not when the tween is built, because a tween inserted
    // later into a sequence must leave from where the rect is by then. The shared pointer keeps
    // that one value common to copies of the callback.
    auto start = std::make_shared<std::optional<Vector2>>();
    return A::Float(0, 1, seconds,
                    [target, start, end, height](float t) {
                        auto rt = target.Get();
                        if (!rt) return;
                        if (!start->has_value()) *start = rt->AnchoredPosition();
                        const Vector2 from = **start;
                        const float arc = height * 4 * t * (1 - t);
                        rt->SetAnchoredPosition(
                            {Engine::Anim::Lerp(from.x, end.x, t), Engine::Anim::Lerp(from.y, end.y, t) + arc});
                    })
        .SetTarget(rect);
}

// Scales from the transform's own current scale. If the transform is gone, the getter falls back
// to a scale of one and the setter does nothing.
A::Tween ScaleTo(Engine::Transform& transform, Vector3 end, float seconds) {
    Engine::Handle<Engine::Transform> target(transform);
    return A::To<Vector3>(
               [target] {
                   auto t = target.Get();
                   return t ? t->LocalScale() : Vector3::One();
               },
               [target](Vector3 v) {
                   if (auto t = target.Get()) t->SetLocalScale(v);
               },
               end, seconds)
        .SetTarget(transform);
}

// ---- one runner -------------------------------------------------------------------------------

Engine::UI::RectTransform& BramblerunEventScreenPlayer::Rt() const {
    return static_cast<Engine::UI::RectTransform&>(GetGameObject().GetTransform());
}

// A template without a "Label" or "Background" part is accepted: the missing part is skipped, and
// the readers below then return an empty text or a default colour.
void BramblerunEventScreenPlayer::Configure(const std::string& text, Engine::Color color, BramblerunSoundSink sounds) {
    if (auto* label = Engine::FindPart<Engine::UI::Text>(*this, "Label")) label->SetText(text);
    if (auto* background = Engine::FindPart<Engine::UI::Graphic>(*this, "Background")) background->SetColor(color);
    _sounds = std::move(sounds);
}

std::string BramblerunEventScreenPlayer::LabelText() const {
    auto* label = Engine::FindPart<Engine::UI::Text>(*this, "Label");
    return label != nullptr ? label->GetText() : "";
}

Engine::Color BramblerunEventScreenPlayer::BackgroundColor() const {
    auto* background = Engine::FindPart<Engine::UI::Graphic>(*this, "Background");
    return background != nullptr ? background->GetColor() : Engine::Color{};
}

// Fall of a runner that fails on the very first hop: squat, jump beside the group's new place,
// then sink. `destination` must already be in this runner's own anchored frame, as PlayFails
// prepares it.
void BramblerunEventScreenPlayer::RunFailAnimationOnStartPoint(Vector2 destination,
                                                               const BramblerunEventScreenPlayerJumpSettings& j) {
    _isFalling = true;
    _startPointFailAnimationStart.Raise();
    auto& random = Engine::Random::Shared();
    // The landing point is scattered by -20 to just under 20 sideways and drops at least 50 below
    // the destination, so runners failing together come down at different spots.
    const float dx = random.NextFloat() * 40 - 20;
    const float dy = static_cast<float>(random.Range(0, 20));
    _failSequence.Kill();
    auto& transform = GetTransform();
    // The squat is appended at time 0, so its duration is also the moment the jump begins. The
    // inserted tweens count from here: with a squat of 0.1 s and a second scale delay of 0.2 s,
    // that scale starts at 0.3 s.
    const float jumpAt = j.SquattingBeforeJumpDuration;
    Engine::Handle<BramblerunEventScreenPlayer> self(*this);
    auto sequence = A::Sequence::Create();
    sequence.Append(ScaleTo(transform, j.SquattingBeforeJumpScale, j.SquattingBeforeJumpDuration).SetEase(j.JumpEase))
        .AppendCallback([self] {
            if (auto p = self.Get()) p->PlaySoundId(ScreenConstants::Sounds::JumpPlayers);
        })
        .Insert(jumpAt,
                JumpAnchored(Rt(), {destination.x + dx, destination.y - (50 + dy)}, j.JumpFailValue, j.JumpFailDuration)
                    .SetEase(j.JumpEase))
        .Insert(jumpAt, ScaleTo(transform, j.JumpScale1Value, j.JumpScale1Duration).SetEase(j.JumpEase))
        .Insert(jumpAt + j.JumpScale2Delay,
                ScaleTo(transform, j.JumpScale2Value, j.JumpScale2Duration).SetEase(j.JumpEase))
        .Insert(jumpAt + j.JumpScale3Delay,
                ScaleTo(transform, j.JumpScale3Value, j.JumpScale3Duration).SetEase(j.JumpEase));
    sequence.SetLink(GetGameObject()).OnComplete([self] {
        auto p = self.Get();
        if (!p) return;
        // The finished sequence is dropped before going on, because SinkAway starts by killing
        // whatever _failSequence holds.
        p->_failSequence = {};
        // With listeners on the touch event the rest of the fall is left to them, and this path
        // does not destroy the runner itself. Without listeners the runner shrinks away on the
        // spot, as a drop of 0 also means no arc.
        if (p->_startPointFailAnimationTouch.Empty()) {
            p->SinkAway(0);
        } else {
            p->_startPointFailAnimationTouch.Raise();
        }
    });
    _failSequence = sequence;
}

// Fall of a runner that fails at a lurker's point. It is already standing there, so there is no
// jump: either the listeners play the fall, or the runner sinks by 40.
void BramblerunEventScreenPlayer::RunFailAnimationOnBramble() {
    _isFalling = true;
    if (_bramblePointFailAnimation.Empty()) {
        SinkAway(40);
    } else {
        _bramblePointFailAnimation.Raise();
    }
}

// Shrinks the runner to nothing in 0.3 s while it moves down by `drop`, then destroys it. A
// positive drop adds a hop of 20: from y = 100 with a drop of 40, the path is back at 100 at t =
// 0.5 (80 + 20) and ends at 60.
void BramblerunEventScreenPlayer::SinkAway(float drop) {
    // The look of a template without its own fall: down into the water and gone.
    _failSequence.Kill();
    Engine::Handle<BramblerunEventScreenPlayer> self(*this);
    const auto at = Rt().AnchoredPosition();
    auto sequence = A::Sequence::Create();
    sequence.Append(JumpAnchored(Rt(), {at.x, at.y - drop}, drop > 0 ? 20.0f : 0.0f, 0.3f))
        .Join(ScaleTo(GetTransform(), {0, 0, 1}, 0.3f).SetEase(A::Ease::InQuad));
    sequence.SetLink(GetGameObject()).OnComplete([self] {
        if (auto p = self.Get()) p->OnFailAnimationCompleted();
    });
    _failSequence = sequence;
}

// The end of a fall: the whole object goes, and OnDestroy then kills a sequence that is still
// held.
void BramblerunEventScreenPlayer::OnFailAnimationCompleted() {
    Engine::Destroy(GetGameObject());
}

void BramblerunEventScreenPlayer::OnDestroy() {
    _failSequence.Kill();
}

// ---- the group --------------------------------------------------------------------------------

Engine::UI::RectTransform* BramblerunEventScreenPlayers::PlayersScopeHolder() const {
    auto* part = Engine::FindPartObject(*this, "PlayersScope");
    return part != nullptr ? dynamic_cast<Engine::UI::RectTransform*>(&part->GetTransform()) : nullptr;
}

float BramblerunEventScreenPlayers::PlayersScopePosY() const {
    auto* holder = PlayersScopeHolder();
    return holder != nullptr ? holder->AnchoredPosition().y : 0;
}

// The index wraps around the palette, so with 5 colours index 7 gives colour 2. An empty palette
// gives white, which also avoids a modulo by zero.
Engine::Color BramblerunEventScreenPlayers::PaletteColor(std::uint32_t index) const {
    const auto& palette = _settings.BackgroundsPalette;
    if (palette.empty()) return {1, 1, 1, 1};
    return palette[index % static_cast<std::uint32_t>(palette.size())];
}

// Rebuilds the group from nothing, so it can be called again: earlier runners are destroyed first.
// `lurkers` and `finishSection` are kept as plain pointers and must outlive their use here.
// `levelsFinished` becomes the group's position, where 0 is the start.
void BramblerunEventScreenPlayers::Show(const BramblerunEventScreenPlayersSettings& settings,
                                        BramblerunEventScreenLurkers& lurkers,
                                        BramblerunEventScreenBackgroundFinishSection* finishSection,
                                        const std::map<std::uint32_t, std::string>& enemies,
                                        const std::string& userName, std::uint32_t levelsFinished,
                                        BramblerunSoundSink sounds, const Engine::GameObject* playerTemplate) {
    _settings = settings;
    _lurkers = &lurkers;
    _finishSection = finishSection;
    _sounds = std::move(sounds);
    // A template in the settings wins over the one passed in. With neither, CreatePlayer returns
    // null and the group stays empty.
    _template = settings.PlayerTemplate ? settings.PlayerTemplate.get() : playerTemplate;
    _currentPosition = levelsFinished;
    for (auto& [id, player] : _players)
        if (player) Engine::DestroyImmediate(player->GetGameObject());
    _players.clear();
    _players.reserve(enemies.size() + 1);
    const auto groupSize = static_cast<std::uint32_t>(enemies.size() + 1);
    // The user is stored under id 0 and takes slot 0, ahead of the rivals. ReassignFailedPlayers
    // relies on that id to find the user.
    if (auto user = CreatePlayer(userName, settings.UserColor, settings.UserSize, 0, groupSize))
        _players.emplace_back(0, user);
    std::uint32_t slot = 1;
    for (const auto& [id, name] : enemies) {
        // (id - 1) wraps for id 0 as the palette index does in unsigned arithmetic.
        if (auto rival = CreatePlayer(name, PaletteColor(id - 1U), settings.EnemySize, slot, groupSize))
            _players.emplace_back(id, rival);
        // The slot advances even when no runner was created, so a rival's place depends only on
        // its order in the map.
        ++slot;
    }
    // A group that is already under way is put at its point at once, without a jump. At position 0
    // the holder stays where the layout has it.
    if (_currentPosition != 0)
        if (auto* holder = PlayersScopeHolder()) holder->SetAnchoredPosition(GetFinalScopeHolderPosition());
}

std::shared_ptr<BramblerunEventScreenPlayer> BramblerunEventScreenPlayers::CreatePlayer(
    const std::string& name, Engine::Color color, Vector2 size, std::uint32_t slot, std::uint32_t groupSize) {
    auto* holder = PlayersScopeHolder();
    if (_template == nullptr || holder == nullptr) return nullptr;
    auto object = Engine::Instantiate(*_template, holder);
    object->SetActive(true);
    // Each new runner goes to the front of the sibling list, so the user, created first, ends up
    // after the rivals.
    object->GetTransform().SetAsFirstSibling();
    auto player = object->GetComponent<BramblerunEventScreenPlayer>();
    if (player == nullptr) player = object->AddComponent<BramblerunEventScreenPlayer>();
    player->Rt().SetSizeDelta(size);
    // Without a pattern for this slot the runner keeps the position its template gave it.
    if (const auto at = GetFinalPlayerPosition(slot, groupSize)) player->Rt().SetAnchoredPosition(*at);
    player->Configure(name, color, _sounds);
    return player;
}

// Finds the place of slot `index` in a group of `groupSize`. Lines fill in order, and each line
// has one variant per number of runners standing in it. With capacities 3 and 5, slot 4 of a group
// of 6 skips the first line, leaving index 1 and 3 runners, so it gets position 1 of the second
// line's variant 2. Returns nothing when the patterns have no such place.
std::optional<Vector2> BramblerunEventScreenPlayers::GetFinalPlayerPosition(std::uint32_t index,
                                                                            std::uint32_t groupSize) const {
    const auto& lines = _settings.LinesPatterns;
    if (lines.empty()) return std::nullopt;
    const BramblerunEventScreenPlayerLinePlacePattern* line = nullptr;
    float shift = 0;
    for (const auto& pattern : lines) {
        const auto capacity = static_cast<std::uint32_t>(std::max(pattern.LineMaxCapacity, 0));
        if (index < capacity) {
            line = &pattern;
            break;
        }
        index -= capacity;
        // The subtraction is capped because the count is unsigned: a group smaller than the line
        // must reach 0, not wrap.
        groupSize -= std::min(groupSize, capacity);
    }
    // The slot lies beyond all lines, so the last line's pattern is used once more, moved by
    // ExtraOffsetY. With capacities 3 and 5, slot 9 of a group of 10 becomes index 1 of 2 in that
    // repeated line.
    if (line == nullptr) {
        line = &lines.back();
        shift = _settings.ExtraOffsetY;
    }
    const auto capacity = static_cast<std::uint32_t>(std::max(line->LineMaxCapacity, 0));
    if (line->Variants.empty()) return std::nullopt;
    // Variants are numbered from 0 for one runner. A line with more runners than it can hold uses
    // its last variant, the full one.
    const std::size_t variant = groupSize > capacity ? line->Variants.size() - 1 : (groupSize == 0 ? 0 : groupSize - 1);
    if (variant >= line->Variants.size() || index >= line->Variants[variant].Positions.size()) return std::nullopt;
    const auto at = line->Variants[variant].Positions[index];
    return Vector2{at.x, at.y + shift};
}

// Where the holder belongs for _currentPosition. With 5 lurkers, positions 1 to 5 map to lurkers 0
// to 4 and position 6 is the finish. Position 0, or a missing target, gives the holder's present
// place, so a move then ends where it began.
Vector2 BramblerunEventScreenPlayers::GetFinalScopeHolderPosition() const {
    auto* holder = PlayersScopeHolder();
    const Vector2 here = holder != nullptr ? holder->AnchoredPosition() : Vector2{};
    if (_lurkers == nullptr || _currentPosition == 0) return here;
    if (_currentPosition != _lurkers->LurkersCount() + 1) {
        auto* lurker = _lurkers->GetLurker(_currentPosition - 1);
        return lurker != nullptr ? lurker->PlayersPosition() : here;
    }
    auto* parent = holder != nullptr ? holder->ParentRect() : nullptr;
    if (_finishSection == nullptr || parent == nullptr) return here;
    // The finish point in the local space of the holder's parent, measured from its pivot.
    const auto world = _finishSection->FinishPlayersPointPosition();
    const auto corners = parent->GetWorldCorners();
    const auto size = parent->Size();
    const float worldWidth = corners[2].x - corners[0].x;
    const float worldHeight = corners[2].y - corners[0].y;
    // Guards the divisions below against a parent that has no extent yet.
    if (worldWidth <= 0 || worldHeight <= 0) return here;
    // The point becomes a fraction of the parent's world width, then a local offset from the
    // pivot. In a parent 200 wide in world space and 400 in local size with a centred pivot, a
    // point 50 from the left edge gives 0.25 x 400 - 200 = -100.
    const float lx = (world.x - corners[0].x) / worldWidth * size.x - parent->Pivot().x * size.x;
    const float ly = (world.y - corners[0].y) / worldHeight * size.y - parent->Pivot().y * size.y;
    // With a centred pivot, adding half the height turns y into the height above the parent's
    // lower edge.
    return {lx, ly + size.y / 2};
}

// One hop of the group; the order matters. Failed runners are detached while _currentPosition
// still names the point they stand on, then the increment makes GetFinalScopeHolderPosition return
// the next one. From position 2, the failed go to lurker 1 and the group jumps to lurker 2. `done`
// is passed on to the holder's move.
void BramblerunEventScreenPlayers::MoveToNextPoint(bool isUserFailed, const std::vector<std::uint32_t>* failedEnemies,
                                                   std::uint32_t realFailedCount, const GetRandomNamesDelegate& names,
                                                   std::function<void()> done) {
    const bool atStart = _currentPosition == 0;
    ReassignFailedPlayers(atStart, isUserFailed, failedEnemies, realFailedCount, names);
    ++_currentPosition;
    PlayFails(atStart);
    MoveScopeHolder(std::move(done));
}

void BramblerunEventScreenPlayers::ReassignFailedPlayers(bool atStart, bool isUserFailed,
                                                         const std::vector<std::uint32_t>* failedEnemies,
                                                         std::uint32_t realFailedCount,
                                                         const GetRandomNamesDelegate& names) {
    // Tops up the falls when few of the shown rivals failed. With a minimum of 3, 10 real failures
    // and 1 shown, 2 extra runners are made; with only 1 real failure there are none. The user's
    // own failure is not counted here.
    const auto visible = static_cast<std::int32_t>(failedEnemies != nullptr ? failedEnemies->size() : 0);
    const auto wanted = static_cast<std::int32_t>(std::min(_settings.MinimalFailedCountPerMove, realFailedCount));
    const std::int32_t extra = std::max(0, wanted - visible);
    _failedPlayers.clear();
    _failedPlayers.reserve((isUserFailed ? 1 : 0) + visible + extra);
    // Takes a runner out of the group and into the list of the failed. Once it is out of _players,
    // MovePlayersPositions gives its slot to the next runner. Unknown ids are ignored.
    const auto take = [this](std::uint32_t id) {
        auto it = std::find_if(_players.begin(), _players.end(), [id](const auto& p) { return p.first == id; });
        if (it == _players.end()) return;
        if (it->second) _failedPlayers.push_back(it->second);
        _players.erase(it);
    };
    if (isUserFailed) take(0);
    if (failedEnemies != nullptr)
        for (const auto id : *failedEnemies) take(id);
    if (extra > 0 && names) {
        const auto generated = names(static_cast<std::uint32_t>(extra));
        const auto& palette = _settings.BackgroundsPalette;
        for (const auto& name : generated) {
            // Extra runners exist only to fall: they go into _failedPlayers and not into _players.
            // They get slots behind the remaining and the already failed runners, so with 5 left
            // and 1 failed the first one takes slot 6.
            const auto inMap = static_cast<std::uint32_t>(_players.size());
            const auto failed = static_cast<std::uint32_t>(_failedPlayers.size());
            const Engine::Color color =
                palette.empty() ? Engine::Color{1, 1, 1, 1}
                                : palette[static_cast<std::size_t>(
                                      Engine::Random::Shared().NextInt(static_cast<std::int32_t>(palette.size())))];
            if (auto player = CreatePlayer(name, color, _settings.EnemySize, inMap + failed,
                                           inMap + static_cast<std::uint32_t>(extra) + failed))
                _failedPlayers.push_back(player);
        }
    }
    // Failed runners must leave the holder before it jumps, or they would be carried along. On the
    // first hop they move to the holder's parent, and later to the holder for the lost at the
    // lurker where the group stands.
    Engine::Transform* to = nullptr;
    if (atStart) {
        auto* holder = PlayersScopeHolder();
        to = holder != nullptr ? holder->Parent() : nullptr;
    } else if (_lurkers != nullptr) {
        auto* lurker = _lurkers->GetLurker(_currentPosition - 1);
        to = lurker != nullptr ? lurker->LosePlayersHolder() : nullptr;
    }
    if (to == nullptr) return;
    // The world position is kept, so the change of parent does not make the runners jump visibly.
    for (const auto& player : _failedPlayers) player->GetTransform().SetParent(to, Engine::WorldPositionStays::Yes);
}

void BramblerunEventScreenPlayers::PlayFails(bool atStart) {
    // Valid only after the increment in MoveToNextPoint: it is the place the group is about to
    // jump to.
    const auto next = GetFinalScopeHolderPosition();
    auto* holder = PlayersScopeHolder();
    for (const auto& player : _failedPlayers) {
        if (atStart) {
            // The runner stands beside the group's holder but anchored its own way: the group's new place
            // is taken into the runner's anchored frame (the same point of the parent).
            Vector2 destination = next;
            if (holder != nullptr) {
                const auto& runner = player->Rt();
                // Local minus anchored position is the origin of a rect's anchored frame in its
                // parent. If the holder's origin is at y = -400 and the runner's at 0, the
                // holder's y = 100 is y = -300 for the runner. This needs both to share a parent,
                // which ReassignFailedPlayers arranged.
                const auto reference = [](const Engine::UI::RectTransform& rt) {
                    const auto local = rt.LocalPosition();
                    const auto anchored = rt.AnchoredPosition();
                    return Vector2{local.x - anchored.x, local.y - anchored.y};
                };
                const auto holderRef = reference(*holder);
                const auto runnerRef = reference(runner);
                destination = {next.x + holderRef.x - runnerRef.x, next.y + holderRef.y - runnerRef.y};
            }
            player->RunFailAnimationOnStartPoint(destination, _settings.JumpSettings);
        } else {
            player->RunFailAnimationOnBramble();
        }
    }
    _failedPlayers.clear();
}

// Jumps the holder, and with it the remaining runners, to its new point: squat, jump with three
// scale phases, then a three-step bounce. Without a holder there is nothing to wait for, so `done`
// runs at once.
void BramblerunEventScreenPlayers::MoveScopeHolder(std::function<void()> done) {
    auto* holder = PlayersScopeHolder();
    const auto end = GetFinalScopeHolderPosition();
    _scopeMoveSequence.Kill();
    if (holder == nullptr) {
        if (done) done();
        return;
    }
    // A move that was cut off can leave the holder squashed or stretched, so the scale starts
    // again from one.
    holder->SetLocalScale(Vector3::One());
    const auto& j = _settings.JumpSettings;
    const float jumpAt = j.SquattingBeforeJumpDuration;
    Engine::Handle<BramblerunEventScreenPlayers> self(*this);
    auto sequence = A::Sequence::Create();
    sequence.Append(ScaleTo(*holder, j.SquattingBeforeJumpScale, j.SquattingBeforeJumpDuration).SetEase(j.JumpEase))
        .AppendCallback([self] {
            if (auto p = self.Get()) {
                if (p->_sounds) p->_sounds(ScreenConstants::Sounds::JumpPlayers);
            }
        })
        .AppendCallback([self] {
            // Runs at the end of the squat. The rearrangement lasts JumpDuration as well, so the
            // runners close their gaps while the group is in the air.
            if (auto p = self.Get()) p->MovePlayersPositions();
        })
        .Insert(jumpAt, JumpAnchored(*holder, end, j.JumpValue, j.JumpDuration).SetEase(j.JumpEase))
        .Insert(jumpAt, ScaleTo(*holder, j.JumpScale1Value, j.JumpScale1Duration).SetEase(j.JumpEase))
        .Insert(jumpAt + j.JumpScale2Delay,
                ScaleTo(*holder, j.JumpScale2Value, j.JumpScale2Duration).SetEase(j.JumpEase))
        .Insert(jumpAt + j.JumpScale3Delay,
                ScaleTo(*holder, j.JumpScale3Value, j.JumpScale3Duration).SetEase(j.JumpEase))
        .InsertCallback(jumpAt + j.JumpDuration,
                        [self, done = std::move(done)] {
                            if (auto p = self.Get()) {
                                // The position was already advanced, so this is the lurker just
                                // landed on. At the finish the index equals the lurker count, and
                                // no lurker is told.
                                const auto index = p->_currentPosition - 1;
                                if (p->_lurkers != nullptr && index < p->_lurkers->LurkersCount())
                                    if (auto* lurker = p->_lurkers->GetLurker(index)) lurker->OnPlayersDown();
                            }
                            // Called on landing, before the bounce has played: with a squat of 0.1
                            // s and a jump of 0.4 s it comes at 0.5 s. The holder's scale is still
                            // being animated at that moment.
                            if (done) done();
                        })
        .Insert(jumpAt + j.JumpDuration,
                ScaleTo(*holder, j.BounceScale1Value, j.BounceScale1Duration).SetEase(j.JumpEase))
        .Insert(jumpAt + j.JumpDuration + j.BounceScale1Duration,
                ScaleTo(*holder, j.BounceScale2Value, j.BounceScale2Duration).SetEase(j.JumpEase))
        .Insert(jumpAt + j.JumpDuration + j.BounceScale1Duration + j.BounceScale2Duration,
                ScaleTo(*holder, Vector3::One(), j.BounceScaleReleaseDuration).SetEase(j.JumpEase));
    sequence.SetLink(GetGameObject()).OnComplete([self] {
        if (auto p = self.Get()) p->_scopeMoveSequence = {};
    });
    _scopeMoveSequence = sequence;
}

// Slides the remaining runners into the pattern for their present number. Slots are dealt anew in
// list order, so when the user has failed the first rival takes slot 0. All tweens start at time 0
// and run side by side.
void BramblerunEventScreenPlayers::MovePlayersPositions() {
    const auto groupSize = static_cast<std::uint32_t>(_players.size());
    _patternApplySequence.Kill();
    auto sequence = A::Sequence::Create();
    std::uint32_t index = 0;
    for (const auto& [id, player] : _players) {
        if (player == nullptr) continue;
        // A runner for which the patterns have no place stays where it is, but still uses up a
        // slot.
        if (const auto at = GetFinalPlayerPosition(index, groupSize)) {
            Engine::Handle<Engine::UI::RectTransform> rt(player->Rt());
            sequence.Insert(0, A::To<Vector2>(
                                   [rt] {
                                       auto r = rt.Get();
                                       return r ? r->AnchoredPosition() : Vector2{};
                                   },
                                   [rt](Vector2 v) {
                                       if (auto r = rt.Get()) r->SetAnchoredPosition(v);
                                   },
                                   *at, _settings.JumpSettings.JumpDuration)
                                   .SetEase(A::Ease::Linear));
        }
        ++index;
    }
    Engine::Handle<BramblerunEventScreenPlayers> self(*this);
    sequence.SetLink(GetGameObject()).OnComplete([self] {
        if (auto p = self.Get()) p->_patternApplySequence = {};
    });
    _patternApplySequence = sequence;
}

// Stops the group's own two sequences; falling runners kill theirs in their own OnDestroy.
void BramblerunEventScreenPlayers::OnDestroy() {
    _patternApplySequence.Kill();
    _scopeMoveSequence.Kill();
}

}  // namespace Quillfern::Events::Bramblerun

/*
 * Shows a long list with a few pooled row views, chosen by the content's scroll offset and the
 * viewport's height. SetData stores the rows and sizes the content; then, as after a scroll or
 * resize, UpdateItemsInTheList works out the index range, lets _rows spawn and despawn views, and
 * has UpdateItemsBetweenIndices place and fill them. A place change animates through _fromIndex,
 * _toIndex and _animatedHeight, from which Shift moves the rows in between. Drags and scroll
 * tweens move the same content, so a new scroll first stops the one before. Build must come first;
 * SetData and InitOuterScroll call it when needed.
 */
#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view.h"
#include "sdk/tournaments/ui/leaderboards/inner_scroll_rect.h"
#include "sdk/tournaments/ui/prizes/gift_template.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Tournaments {

namespace T = UI::Templates;

// A second call only takes the new colors, since _scroll marks the list as built. They reach the
// rows with the next SetData or UpdateTheme.
void LeaderboardList::Build(LeaderboardRowColors colors) {
    _colors = colors;
    if (_scroll) return;
    auto& self = GetGameObject();
    auto viewport = T::Stretched(self, "Viewport");
    viewport->AddComponent<Engine::UI::RectMask2D>();
    // A clear image so that drags between rows reach the scroll rectangle.
    T::Paint(*viewport, {1, 1, 1, 0});
    auto content = T::Child(*viewport, "Content", {0, 1}, {1, 1}, {0, 0});
    // With the pivot on the top edge, the content's anchored y is the scroll offset: 0 at the top,
    // growing as the list scrolls down. Row positions are negative, counted down from the same
    // edge.
    T::Rect(*content).SetPivot({0.5f, 1});
    _content = content->GetComponent<Engine::UI::RectTransform>();
    _scroll = viewport->AddComponent<InnerScrollRect>();
    _scroll->content = _content;
    _scroll->horizontal = false;
    _scroll->vertical = true;
    _scroll->movementType = Engine::UI::ScrollRect::MovementType::Clamped;
    _scroll->BeginDrag.Add([this] { OnVerticalMove(); });
    _scroll->onValueChanged.Add([this](Engine::Vector2) {
        UpdateItemsInTheList(false);
        // Limited to drags because OnVerticalMove kills _scrollTween, which must not happen when
        // that tween itself changed the value.
        if (_scroll->Dragging()) OnVerticalMove();
    });
    // The rows' part templates, never drawn.
    auto templates = T::Stretched(self, "Templates");
    templates->SetActive(false);
    _starTemplate = EntryTemplates::BuildStarIcon(*templates);
    _giftTemplate = GiftTemplate::Build(*templates);
    _pool = LeaderboardListPool([this](Engine::GameObject& parent) {
        auto row = EntryTemplates::BuildRow(parent, "Row", _starTemplate, _giftTemplate);
        row->SetConfig(&_config);
        return row;
    });
    _rows = UI::RecyclingList<LeaderboardPlayerEntryView>(
        [this](int index) {
            return _pool.SpawnItem(_content->GetGameObject(), -RowHeight * (static_cast<float>(index) + 0.5f));
        },
        [this](int, LeaderboardPlayerEntryView& row) { _pool.DespawnItem(row); });
    auto shadow = T::Child(self, "Shadow", {0, 1}, {1, 1}, {0, 10});
    T::Rect(*shadow).SetPivot({0.5f, 1});
    _shadow = T::Paint(*shadow, {0, 0, 0, 0});
    shadow->GetComponent<Engine::UI::Image>()->raycastTarget = false;
}

void LeaderboardList::InitOuterScroll(Engine::UI::ScrollRect& pageScroll) {
    if (!_scroll) Build(_colors);
    static_cast<InnerScrollRect&>(*_scroll).InitOuterScroll(pageScroll);
}

// A move by hand takes over from a running scroll tween and keeps the shadow up for one second;
// each further move starts that second again, and Update counts it down.
void LeaderboardList::OnVerticalMove() {
    _scrollTween.Kill();
    for (const auto& [index, row] : _rows.Shown()) row->OnScrollChanged();
    _timeDelta = 1;
    _isShadowVisible = true;
}

void LeaderboardList::SetShadowAlpha(float alpha) {
    _shadowAlpha = alpha;
    if (_shadow != nullptr) _shadow->SetColor({0, 0, 0, alpha});
}

void LeaderboardList::Update() {
    const float dt = Engine::Time::UnscaledDeltaTime();
    if (_timeDelta >= 0) {
        _timeDelta -= dt;
        if (_timeDelta <= 0) {
            _isShadowVisible = false;
            _timeDelta = -1;
        }
    }
    const float target = _isShadowVisible ? ShadowAlphaMax : 0;
    // A full fade takes 0.25 s: a frame of 0.05 s moves the alpha by a fifth of ShadowAlphaMax.
    // The min and max below stop it at the target.
    const float step = ShadowAlphaMax * dt / 0.25f;
    if (_shadowAlpha < target) SetShadowAlpha(std::min(target, _shadowAlpha + step));
    if (_shadowAlpha > target) SetShadowAlpha(std::max(target, _shadowAlpha - step));
}

void LeaderboardList::UpdateShadows(bool animated) {
    // Animated, each frame's step fades it (Update).
    if (!animated) SetShadowAlpha(_isShadowVisible ? ShadowAlphaMax : 0);
}

void LeaderboardList::HideShadow() {
    _isShadowVisible = false;
    _timeDelta = -1;
    UpdateShadows(false);
}

void LeaderboardList::LateUpdate() {
    // Moves made outside the scroll rectangle (tweens of the content, a
    // layout pass) bring their rows in too.
    if (!_content) return;
    if (ScrollOffset() != _laidOffset || ViewportHeight() != _laidViewport) UpdateItemsInTheList(false);
}

void LeaderboardList::SetConfig(PlayerEntryConfig config) {
    _config = std::move(config);
    for (const auto& [index, row] : _rows.Shown()) row->SetConfig(&_config);
}

void LeaderboardList::SetData(const std::vector<LeaderboardUserData>& rows, bool resetScroll,
                              std::optional<int> playerPosFinal) {
    if (!_content) Build(_colors);
    // Read before the new data is laid out, so an update without resetScroll keeps the list where
    // it was.
    const float offset = ScrollOffset();
    _data = rows;
    _playerPos = -1;
    _config.Theme = _colors;
    for (int i = 0; i < Count(); ++i) {
        if (_data[static_cast<std::size_t>(i)].IsPlayer()) {
            _playerPos = i;
            break;
        }
    }
    _playerPosFinal = playerPosFinal.value_or(_playerPos);
    _content->SetAnchoredPosition({0, resetScroll ? 0 : offset});
    OnDataUpdated();
}

void LeaderboardList::OnDataUpdated() {
    if (!_content) return;
    _content->SetSizeDelta({0, std::max(RowHeight * static_cast<float>(Count()) + BottomMargin, 1.0f)});
    UpdateItemsInTheList(true);
}

// Null while the index has no live view. Views are pooled, so a pointer kept across a scroll may
// come to show another user.
LeaderboardPlayerEntryView* LeaderboardList::Entry(int index) const {
    return _rows.ViewAt(index);
}

void LeaderboardList::UpdateTheme(bool forWidget) {
    _colors.UpdateColors(forWidget);
    _config.Theme = _colors;
    for (const auto& [index, row] : _rows.Shown()) row->ApplyThemed();
}

void LeaderboardList::HidePopovers() {
    for (const auto& [index, row] : _rows.Shown()) row->HidePopover();
}

void LeaderboardList::OnHide() {
    for (const auto& [index, row] : _rows.Shown()) row->OnHide();
}

float LeaderboardList::ViewportHeight() const {
    auto* viewport = _content ? _content->Parent() : nullptr;
    return viewport ? static_cast<Engine::UI::RectTransform*>(viewport)->GetRect().height : 0;
}

void LeaderboardList::UpdateItemsInTheList(bool refreshAll) {
    if (!_content) return;
    const float view = ViewportHeight();
    // Noted even when the height is still 0: LateUpdate then sees the difference as soon as the
    // layout gives a height, and runs this again.
    _laidOffset = ScrollOffset();
    _laidViewport = view;
    // Before the layout has run: keep what is there.
    if (view <= 0) return;
    if (_data.empty()) {
        _rows.HideAll();
        return;
    }
    float y = ScrollOffset();
    // Rows between the two places are shifted by this much, so the window over the indices shifts
    // with them: towards higher indices when the entry moves down the list, towards lower ones
    // when it moves up.
    if (_animatingEntryReplacement) {
        const float moved = RowHeight - _animatedHeight;
        y += _toIndex >= _fromIndex ? moved : -moved;
    }
    const int last = Count() - 1;
    // Delta widens the window on both sides. With, say, a RowHeight of 100, a Delta of 50, an
    // offset of 230 and a view of 600, the rows run from floor(1.8) = 1 to floor(8.8) = 8. The
    // data is not empty here, so last is at least 0 and both clamps have a valid range.
    const int top = std::clamp(static_cast<int>(std::floor((y - Delta) / RowHeight)), 0, last);
    const int bottom =
        std::clamp(static_cast<int>(std::floor((std::max(y, 0.0f) + view + Delta) / RowHeight)), top, last);
    // Taken before Show, which changes the live range.
    const UI::IndexRange shown = _rows.ShownRange();
    // A jump past every live row: all of them come anew.
    const bool jumped = shown.Empty() || bottom < shown.first || top > shown.last;
    const std::vector<int> added = _rows.Show({top, bottom});
    if (refreshAll || jumped) {
        UpdateItemsBetweenIndices(top, bottom, true);
        return;
    }
    // Rows that were live already keep their content; only the newly spawned ones are filled.
    for (int index : added) UpdateItemsBetweenIndices(index, index, true);
    // The data stays; only the sliding rows' places change.
    if (_animatingEntryReplacement) UpdateItemsBetweenIndices(top, bottom, false);
}

void LeaderboardList::UpdateItemsBetweenIndices(int from, int to, bool fill) {
    const auto& rows = _rows.Shown();
    for (auto it = rows.lower_bound(from); it != rows.end() && it->first <= to; ++it) {
        const int i = it->first;
        auto& row = *it->second;
        row.Position = i;
        row.GetGameObject().SetName("Row" + std::to_string(i));
        row.Rt()->SetAnchoredPosition({0, -RowHeight * (static_cast<float>(i) + 0.5f) + Shift(i)});
        if (fill) SetItemContent(row);
    }
}

void LeaderboardList::SetItemContent(LeaderboardPlayerEntryView& row) {
    if (row.Position < 0 || row.Position >= Count()) return;
    const auto& user = _data[static_cast<std::size_t>(row.Position)];
    // No divider between the player's row and the row above it.
    const bool hasDivider = !user.IsPlayer() && user.Pos != _playerPosFinal - 1;
    row.SetConfig(&_config);
    // The place shown is the user's own: a place change renumbers rows
    // before they move.
    row.ConfigureEntryView(user.Pos, user, hasDivider);
}

// Closes the gap the moving entry leaves and opens one at its new place. With a RowHeight of 100
// and _animatedHeight down to 40, moved is 60: for a move from 7 to 3, rows 3 to 6 sit 60 lower;
// for 3 to 7, rows 4 to 7 sit 60 higher. The row at _fromIndex itself is not shifted.
float LeaderboardList::Shift(int index) const {
    if (!_animatingEntryReplacement) return 0;
    const float moved = RowHeight - _animatedHeight;
    if (_toIndex <= index && index < _fromIndex) return -moved;
    if (_fromIndex < index && index <= _toIndex) return moved;
    return 0;
}

int LeaderboardList::EntriesShiftToCenter() const {
    return static_cast<int>(std::floor(ViewportHeight() / (2 * RowHeight)));
}

// The whole rows that fit, plus one for a row that is cut: a height of 650 with rows of 100 gives
// 7.
int LeaderboardList::EntriesAmountInViewport() const {
    return static_cast<int>(std::floor(ViewportHeight() / RowHeight)) + 1;
}

// While animating, the scroll rectangle is stopped and disabled, so neither inertia nor a drag
// moves the content against the tween. The caller has to pass false afterwards to give scrolling
// back.
void LeaderboardList::SetAnimating(bool animating) {
    _animating = animating;
    if (animating && _scroll) _scroll->StopMovement();
    if (_scroll) _scroll->SetEnabled(!animating);
}

// Null when the row is not live, so the index has to be scrolled into view first.
std::shared_ptr<LeaderboardPlayerEntryView> LeaderboardList::CreateCopyOfEntry(int index, bool forWidget) {
    auto* row = Entry(index);
    if (row == nullptr) return nullptr;
    auto copy = _pool.CreateCopy(*row, forWidget);
    if (copy) SetItemContent(*copy);
    return copy;
}

void LeaderboardList::SetEntryEnabledAtIndex(int index, bool enabled) {
    if (auto* row = Entry(index)) row->EnableItem(enabled);
}

Engine::Anim::Tween LeaderboardList::AnimateEntryReplacement(int from, int to, float seconds) {
    if (!_content || from < 0 || to < 0 || from >= Count() || to >= Count()) return {};
    // Stopped before the new state is set: its OnKill clears _animatingEntryReplacement and would
    // otherwise end the new run's shift.
    _replacementTween.Kill();
    _fromIndex = from;
    _toIndex = to;
    _animatingEntryReplacement = true;
    _animatedHeight = RowHeight;
    const Engine::Handle<LeaderboardList> self(*this);
    _replacementTween = Engine::Anim::Float(RowHeight, 0, seconds,
                                            [self](float height) {
                                                if (auto list = self.Get()) {
                                                    list->_animatedHeight = height;
                                                    list->TryUpdateView();
                                                }
                                            })
                            .SetLink(GetGameObject())
                            .OnKill([self] {
                                // Completed or stopped: the rows go back to their own places.
                                auto list = self.Get();
                                if (list == nullptr || !list->_animatingEntryReplacement) return;
                                list->_animatingEntryReplacement = false;
                                list->_animatedHeight = 0;
                                const UI::IndexRange shown = list->_rows.ShownRange();
                                list->UpdateItemsBetweenIndices(shown.first, shown.last, false);
                            });
    return _replacementTween;
}

Engine::Anim::Tween LeaderboardList::AnimateEntryMovement(int from, int to, float seconds) {
    if (!_content || from < 0 || to < 0 || from >= Count() || to >= Count()) return {};
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Append(AnimateEntryReplacement(from, to, seconds));
    auto scroll = CreateScrollTo(CenteredOffset(to), seconds);
    scroll.SetEase(Engine::Anim::DefaultEase);
    sequence.Join(scroll);
    const Engine::Handle<LeaderboardList> self(*this);
    sequence.OnUpdate([self] {
        if (auto list = self.Get()) list->TryUpdateView();
    });
    sequence.SetLink(GetGameObject());
    return sequence;
}

float LeaderboardList::ScrollOffset() const {
    return _content ? _content->AnchoredPosition().y : 0;
}

void LeaderboardList::StopScroll() {
    _scrollTween.Kill();
    _scrollTween = {};
    if (_scroll) _scroll->StopMovement();
}

float LeaderboardList::CenteredOffset(int index) const {
    return _content ? Line().CentreAt(index, ViewportHeight()) : 0;
}

float LeaderboardList::BottomedOffset(int index) const {
    return _content ? Line().EndAt(index, ViewportHeight()) : 0;
}

// Where the row's centre lies, measured from the viewport's top edge, once the list is scrolled to
// centre it; negative is below that edge. An offset of 750 puts index 10 of 100-high rows at 750 -
// 1050 = -300. An empty list is treated as index 0.
float LeaderboardList::GetAnchoredPositionForIndexCentered(int index) const {
    const int clamped = std::clamp(index, 0, std::max(0, Count() - 1));
    return CenteredOffset(clamped) - RowHeight * (static_cast<float>(clamped) + 0.5f);
}

float LeaderboardList::ViewportYOfIndex(int index) const {
    return ScrollOffset() - RowHeight * (static_cast<float>(index) + 0.5f);
}

// Stops the running scroll before it makes a new one, so that two tweens do not write the
// content's place together. An unbuilt list gets an empty sequence, which callers can still chain
// on. The link to the game object ends the tween with it, which the raw content pointer relies on.
Engine::Anim::Tween LeaderboardList::CreateScrollTo(float offset, float seconds) {
    StopScroll();
    if (!_content) return Engine::Anim::Sequence::Create();
    auto* content = _content.get();
    _scrollTween = Engine::Anim::To<float>([content] { return content->AnchoredPosition().y; },
                                           [content](float y) {
                                               content->SetAnchoredPosition({0, y});
                                           },
                                           offset, seconds)
                       .SetEase(Engine::Anim::Ease::InOutSine)
                       .SetLink(GetGameObject());
    return _scrollTween;
}

float LeaderboardList::ScrollRange() const {
    return _content ? _content->SizeDelta().y - ViewportHeight() : 0;
}

// 1 is the top of the list and 0 its end. With a range of 1000 and rows of 100, index 3 gives 0.7,
// which ForceScrollToIndex turns back into an offset of 300, the row's top edge; index 12 is
// clamped to 0, the end. A list that fits whole gives 1.
float LeaderboardList::GetNormalizedPosForIndex(int index) const {
    const float range = ScrollRange();
    if (range <= 0) return 1;
    return std::clamp(1 - RowHeight * static_cast<float>(index) / range, 0.0f, 1.0f);
}

void LeaderboardList::ForceScrollToIndex(int index) {
    if (!_content) return;
    StopScroll();
    _content->SetAnchoredPosition({0, (1 - GetNormalizedPosForIndex(index)) * std::max(0.0f, ScrollRange())});
    // Brings the rows in at once, so with a laid-out viewport Entry(index) can be used right after
    // this call.
    UpdateItemsInTheList(false);
}

Engine::Anim::Tween LeaderboardList::AnimateScrollToIndex(int index, float seconds) {
    const float offset = (1 - GetNormalizedPosForIndex(index)) * std::max(0.0f, ScrollRange());
    return CreateScrollTo(offset, seconds).SetEase(Engine::Anim::DefaultEase);
}

Engine::Anim::Tween LeaderboardList::AnimateScrollToIndexCentered(int index, float seconds) {
    return CreateScrollTo(CenteredOffset(index), seconds).SetEase(Engine::Anim::DefaultEase);
}

Engine::Anim::Tween LeaderboardList::AnimateScrollToIndexBottomed(int index, float seconds) {
    return CreateScrollTo(BottomedOffset(index), seconds).SetEase(Engine::Anim::DefaultEase);
}

bool LeaderboardList::CanAnimateScrollToIndexCentered(int index) const {
    const float range = ScrollRange();
    if (!_content || range <= 0) return false;
    // The distance has to exceed a thousandth of the range: with a range of 5000, more than 5. The
    // range test above also keeps this from dividing by zero.
    return std::fabs(CenteredOffset(index) - ScrollOffset()) / range > 0.001f;
}

// Live rows also lie in the Delta margin outside the viewport, so each is tested against its
// edges. At an offset of 250 with rows of 100, row 1 spans -150 to -50 and is left out, while row
// 2 spans -50 to 50 and is considered. The pointers stand for these entries only while the rows
// stay live.
std::vector<LeaderboardPlayerEntryView*> LeaderboardList::PrizesElements() const {
    std::vector<LeaderboardPlayerEntryView*> rows;
    if (!_content) return rows;
    const float view = ViewportHeight();
    const float offset = ScrollOffset();
    // The map keeps the rows in index order.
    for (const auto& [index, row] : _rows.Shown()) {
        const float top = RowHeight * static_cast<float>(index) - offset;
        if (top + RowHeight <= 0 || top >= view) continue;
        if (row->HasGiftToReceive()) rows.push_back(row.get());
    }
    return rows;
}

void LeaderboardList::ForceScrollToIndexCentered(int index) {
    // A negative index, such as the -1 of a missing player, leaves the scroll alone.
    if (!_content || index < 0) return;
    StopScroll();
    _content->SetAnchoredPosition({0, CenteredOffset(index)});
    UpdateItemsInTheList(false);
}

}  // namespace Quillfern::Tournaments

#pragma once
// LeaderboardList: one leaderboard page's vertical list of rows in a
// clipped, draggable scroll rectangle. It recycles: live rows
// (LeaderboardPlayerEntryView: place badge, avatar, name, gift, star, score)
// exist only for the data indices in sight (plus a small margin); a row that
// scrolls out goes back to the pool and comes back for the next index that
// scrolls in. The player's row is highlighted and can be centred in the
// viewport. A row can be moved between two places while the rows in between
// slide aside. At most one gift popover is open; a drag closes it.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/render/color.h"
#include "sdk/tournaments/model/leaderboard_records.h"
#include "sdk/tournaments/ui/entries/entry_templates.h"
#include "sdk/tournaments/ui/entries/player_entry_config.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_list_pool.h"
#include "sdk/ui/list/item_line.h"
#include "sdk/ui/list/recycling_list.h"

namespace Engine::UI {
class Image;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

class LeaderboardPlayerEntryView;

using LeaderboardRowColors = PlayerEntryTheme;

class LeaderboardList final : public Engine::Behaviour {
public:
    static constexpr float RowHeight = EntryTemplates::RowHeight;
    // Extra margin above and below the viewport for deciding which rows are live.
    static constexpr float Delta = 5;
    // Room left under the last row.
    static constexpr float BottomMargin = 8;

    // Builds the viewport, content, scroll rectangle and the row part
    // templates below this object (once).
    void Build(LeaderboardRowColors colors);
    // Hands drags that start sideways to the page scroll around the list.
    void InitOuterScroll(Engine::UI::ScrollRect& pageScroll);
    // The rows' shared settings; rows shown later use them.
    void SetConfig(PlayerEntryConfig config);
    [[nodiscard]] const PlayerEntryConfig& Config() const { return _config; }
    // Shows `rows` in their order; `resetScroll` puts the list at its top.
    // `playerPosFinal` (default: where the player's row stands) is the
    // player's place once a running animation has ended.
    void SetData(const std::vector<LeaderboardUserData>& rows, bool resetScroll,
                 std::optional<int> playerPosFinal = std::nullopt);
    // The row index of the player; -1 when absent.
    [[nodiscard]] int PlayerPos() const { return _playerPos; }
    void SetPlayerPos(int index) { _playerPos = index; }
    [[nodiscard]] int Count() const { return static_cast<int>(_data.size()); }
    // The shown users; after changing them (order or shown places), call
    // OnDataUpdated.
    [[nodiscard]] std::vector<LeaderboardUserData>& Data() { return _data; }
    // Resizes the content to the data and refills every live row.
    void OnDataUpdated();
    // The player's place once the running animation has ended; the row above
    // it draws no divider.
    [[nodiscard]] int PlayerPosFinal() const { return _playerPosFinal; }
    void SetPlayerPosFinal(int index) { _playerPosFinal = index; }
    // The live row showing item `index`, or null (out of sight or out of range).
    [[nodiscard]] LeaderboardPlayerEntryView* Entry(int index) const;
    // The live rows by data index.
    [[nodiscard]] const std::map<int, std::shared_ptr<LeaderboardPlayerEntryView>>& ItemViews() const {
        return _rows.Shown();
    }
    // Every row object made so far, live or pooled.
    [[nodiscard]] std::size_t RowObjects() const { return _pool.Created(); }
    // Re-reads the scroll position and the viewport and brings the live rows
    // in line with them.
    void TryUpdateView() { UpdateItemsInTheList(false); }
    void OnOrientationChanged() { UpdateItemsInTheList(false); }
    // How many rows lie above the viewport's centre / fit in the viewport.
    [[nodiscard]] int EntriesShiftToCenter() const;
    [[nodiscard]] int EntriesAmountInViewport() const;
    // While set, the list takes no drags (the page animates it).
    void SetAnimating(bool animating);
    [[nodiscard]] bool Animating() const { return _animating; }
    // Row `from` travels to `to` (drawn by the caller) while the rows in
    // between slide one row aside over `seconds`. An empty tween when an index
    // is out of range.
    [[nodiscard]] Engine::Anim::Tween AnimateEntryReplacement(int from, int to, float seconds);
    // The same, with the list scrolling along so that `to` ends centred.
    [[nodiscard]] Engine::Anim::Tween AnimateEntryMovement(int from, int to, float seconds);
    [[nodiscard]] bool IsAnimatingEntryReplacement() const { return _animatingEntryReplacement; }
    // A filled copy of the live row of `index` standing where it is on screen
    // but outside the scrolled content (see LeaderboardListPool::CreateCopy);
    // null when that row is not live. The caller destroys it.
    [[nodiscard]] std::shared_ptr<LeaderboardPlayerEntryView> CreateCopyOfEntry(int index, bool forWidget);
    // Switches the live row of `index` on or off (nothing when not live).
    void SetEntryEnabledAtIndex(int index, bool enabled);
    // Takes the current theme's row colours (the widget's keys for the
    // win-screen widget) and repaints every live row.
    void UpdateTheme(bool forWidget);
    // Closes every gift popover of the page.
    void HidePopovers();
    // The screen hides: rows let go of their pictures.
    void OnHide();
    // Centres row `index` (clamped to the scroll range) at once.
    void ForceScrollToIndexCentered(int index);
    void StopScroll();
    // The offsets (clamped to the scroll range) that centre row `index` in
    // the viewport or put its lower edge on the viewport's.
    [[nodiscard]] float CenteredOffset(int index) const;
    [[nodiscard]] float BottomedOffset(int index) const;
    // The y of row `index`'s centre in the viewport (0 at its top, down is
    // negative) once the list is centred on it.
    [[nodiscard]] float GetAnchoredPositionForIndexCentered(int index) const;
    // The y of row `index`'s centre in the viewport now.
    [[nodiscard]] float ViewportYOfIndex(int index) const;
    // A tween of the content to `offset` over `seconds` (the caller plays or
    // appends it); a drag stops it.
    [[nodiscard]] Engine::Anim::Tween CreateScrollTo(float offset, float seconds);
    // The scroll position (0 at the bottom, 1 at the top) with row `index` at
    // the viewport's top, clamped to the scroll range.
    [[nodiscard]] float GetNormalizedPosForIndex(int index) const;
    // Puts row `index` at the viewport's top (clamped) at once.
    void ForceScrollToIndex(int index);
    // Scroll tweens with the default ease (the caller plays or appends them;
    // a drag stops them): row `index` to the viewport's top, to its centre,
    // or with its lower edge on the viewport's.
    [[nodiscard]] Engine::Anim::Tween AnimateScrollToIndex(int index, float seconds);
    [[nodiscard]] Engine::Anim::Tween AnimateScrollToIndexCentered(int index, float seconds);
    [[nodiscard]] Engine::Anim::Tween AnimateScrollToIndexBottomed(int index, float seconds);
    // False when the list already stands (within a thousandth of its scroll
    // range) where row `index` is centred.
    [[nodiscard]] bool CanAnimateScrollToIndexCentered(int index) const;

    // Rows standing at least partly in the viewport whose place wins a gift.
    [[nodiscard]] std::vector<LeaderboardPlayerEntryView*> PrizesElements() const;
    [[nodiscard]] std::vector<LeaderboardPlayerEntryView*> GetPrizesElements() const { return PrizesElements(); }
    // Content offset from the top, in points (0 = at the top).
    [[nodiscard]] float ScrollOffset() const;
    [[nodiscard]] Engine::UI::RectTransform* Content() const { return _content.get(); }
    [[nodiscard]] Engine::UI::ScrollRect* Scroll() const { return _scroll.get(); }
    // The shadow at the top of the list: fades in (0.25 s) while the list is
    // dragged and out one second after the last drag step.
    [[nodiscard]] float ShadowAlpha() const { return _shadowAlpha; }
    static constexpr float ShadowAlphaMax = 0.18f;
    // The shadow goes to its target (shown while dragged): fading over
    // 0.25 s when `animated`, else at once.
    void UpdateShadows(bool animated);
    // Hides the shadow at once and forgets the last drag.
    void HideShadow();

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void OnVerticalMove();
    void SetShadowAlpha(float alpha);
    [[nodiscard]] float ViewportHeight() const;
    [[nodiscard]] float ScrollRange() const;
    void UpdateItemsInTheList(bool refreshAll);
    // Places the live rows from..to (with the row move's shift) and, with
    // `fill`, gives them their data.
    void UpdateItemsBetweenIndices(int from, int to, bool fill);
    void SetItemContent(LeaderboardPlayerEntryView& row);
    [[nodiscard]] float Shift(int index) const;
    // The rows side by side from the content's top.
    [[nodiscard]] UI::ItemLine Line() const { return UI::ItemLine::Fixed(Count(), RowHeight); }

    LeaderboardRowColors _colors;
    PlayerEntryConfig _config;
    std::shared_ptr<Engine::UI::RectTransform> _content;
    std::shared_ptr<Engine::UI::ScrollRect> _scroll;
    std::shared_ptr<Engine::GameObject> _starTemplate;
    std::shared_ptr<Engine::GameObject> _giftTemplate;
    LeaderboardListPool _pool;
    // The live rows, from the pool; given their hooks by Build.
    UI::RecyclingList<LeaderboardPlayerEntryView> _rows;
    float _laidOffset = 0;
    float _laidViewport = -1;
    Engine::Anim::Tween _scrollTween;
    Engine::Anim::Tween _replacementTween;
    int _fromIndex = -1;
    int _toIndex = -1;
    float _animatedHeight = 0;
    bool _animatingEntryReplacement = false;
    bool _animating = false;
    std::vector<LeaderboardUserData> _data;
    int _playerPos = -1;
    int _playerPosFinal = -1;
    Engine::UI::Image* _shadow = nullptr;
    float _shadowAlpha = 0;
    float _timeDelta = -1;
    bool _isShadowVisible = false;
};

// The names the tournament screens know the list and its pool by.
using TournamentUsersInfoDataList = LeaderboardList;
using TournamentUsersInfoDataListPool = LeaderboardListPool;

}  // namespace Quillfern::Tournaments

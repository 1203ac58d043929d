#pragma once
// LeaderboardList: one leaderboard page's vertical list of rows in a
// clipped, draggable scroll rectangle. Rows (LeaderboardPlayerEntryView:
// place badge, avatar, name, gift, star, score) are kept and reused for new
// data; the player's row is highlighted and can be centred in the viewport.
// At most one gift popover is open; a drag closes it.

#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/render/color.h"
#include "sdk/tournaments/model/leaderboard_records.h"
#include "sdk/tournaments/ui/entries/entry_templates.h"
#include "sdk/tournaments/ui/entries/player_entry_config.h"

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

    // Builds the viewport, content, scroll rectangle and the row part
    // templates below this object (once).
    void Build(LeaderboardRowColors colors);
    // The rows' shared settings; rows shown later use them.
    void SetConfig(PlayerEntryConfig config);
    [[nodiscard]] const PlayerEntryConfig& Config() const { return _config; }
    // Shows `rows` in their order; `resetScroll` puts the list at its top.
    void SetData(const std::vector<LeaderboardUserData>& rows, bool resetScroll);
    // The row index of the player; -1 when absent.
    [[nodiscard]] int PlayerPos() const { return _playerPos; }
    [[nodiscard]] int Count() const { return static_cast<int>(_data.size()); }
    // The row showing item `index`, or null.
    [[nodiscard]] LeaderboardPlayerEntryView* Entry(int index) const;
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
    // A tween of the content to `offset` over `seconds` (the caller plays or
    // appends it); a drag stops it.
    [[nodiscard]] Engine::Anim::Tween CreateScrollTo(float offset, float seconds);
    // Rows standing at least partly in the viewport whose place wins a gift.
    [[nodiscard]] std::vector<LeaderboardPlayerEntryView*> PrizesElements() const;
    // Content offset from the top, in points (0 = at the top).
    [[nodiscard]] float ScrollOffset() const;
    [[nodiscard]] Engine::UI::RectTransform* Content() const { return _content.get(); }
    [[nodiscard]] Engine::UI::ScrollRect* Scroll() const { return _scroll.get(); }
    // The shadow at the top of the list: fades in (0.25 s) while the list is
    // dragged and out one second after the last drag step.
    [[nodiscard]] float ShadowAlpha() const { return _shadowAlpha; }
    static constexpr float ShadowAlphaMax = 0.18f;

protected:
    void Update() override;

private:
    void OnVerticalMove();
    void SetShadowAlpha(float alpha);

    LeaderboardRowColors _colors;
    PlayerEntryConfig _config;
    std::shared_ptr<Engine::UI::RectTransform> _content;
    std::shared_ptr<Engine::UI::ScrollRect> _scroll;
    std::shared_ptr<Engine::GameObject> _starTemplate;
    std::shared_ptr<Engine::GameObject> _giftTemplate;
    std::vector<std::shared_ptr<LeaderboardPlayerEntryView>> _rows;
    Engine::Anim::Tween _scrollTween;
    std::vector<LeaderboardUserData> _data;
    int _playerPos = -1;
    Engine::UI::Image* _shadow = nullptr;
    float _shadowAlpha = 0;
    float _timeDelta = -1;
    bool _isShadowVisible = false;
};

}  // namespace Quillfern::Tournaments

#pragma once
// LeaderboardList: one leaderboard page's vertical list of rows (place,
// name, score) in a clipped, draggable scroll rectangle. The player's row is
// highlighted and can be centred in the viewport. Rows are rebuilt by
// SetData; the list keeps the records it shows.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/color.h"
#include "sdk/tournaments/model/leaderboard_records.h"

namespace Engine::UI {
class Image;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

struct LeaderboardRowColors {
    Engine::Color row{1, 1, 1, 1};
    Engine::Color player{1.0f, 0.93f, 0.7f, 1};
    Engine::Color text{0.12f, 0.12f, 0.14f, 1};
    Engine::Color divider{0.88f, 0.88f, 0.9f, 1};
};

class LeaderboardList final : public Engine::Behaviour {
public:
    static constexpr float RowHeight = 56;

    // Builds the viewport, content and scroll rectangle below this object
    // (once).
    void Build(LeaderboardRowColors colors);
    // Shows `rows` in their order; `resetScroll` puts the list at its top.
    void SetData(const std::vector<LeaderboardUserData>& rows, bool resetScroll);
    // The row index of the player; -1 when absent.
    [[nodiscard]] int PlayerPos() const { return _playerPos; }
    [[nodiscard]] int Count() const { return static_cast<int>(_rows.size()); }
    // Centres row `index` (clamped to the scroll range) at once.
    void ForceScrollToIndexCentered(int index);
    void StopScroll();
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
    void BuildRow(const LeaderboardUserData& row, int index);
    void OnVerticalMove();
    void SetShadowAlpha(float alpha);

    LeaderboardRowColors _colors;
    std::shared_ptr<Engine::UI::RectTransform> _content;
    std::shared_ptr<Engine::UI::ScrollRect> _scroll;
    std::vector<LeaderboardUserData> _rows;
    int _playerPos = -1;
    Engine::UI::Image* _shadow = nullptr;
    float _shadowAlpha = 0;
    float _timeDelta = -1;
    bool _isShadowVisible = false;
};

}  // namespace Quillfern::Tournaments

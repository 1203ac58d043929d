#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Tournaments {

namespace T = UI::Templates;

void LeaderboardList::Build(LeaderboardRowColors colors) {
    _colors = colors;
    if (_scroll) return;
    auto& self = GetGameObject();
    auto viewport = T::Stretched(self, "Viewport");
    viewport->AddComponent<Engine::UI::RectMask2D>();
    // A clear image so that drags between rows reach the scroll rectangle.
    T::Paint(*viewport, {1, 1, 1, 0});
    auto content = T::Child(*viewport, "Content", {0, 1}, {1, 1}, {0, 0});
    T::Rect(*content).SetPivot({0.5f, 1});
    _content = content->GetComponent<Engine::UI::RectTransform>();
    _scroll = viewport->AddComponent<Engine::UI::ScrollRect>();
    _scroll->content = _content;
    _scroll->horizontal = false;
    _scroll->vertical = true;
    _scroll->movementType = Engine::UI::ScrollRect::MovementType::Clamped;
    _scroll->BeginDrag.Add([this] { OnVerticalMove(); });
    _scroll->onValueChanged.Add([this](Engine::Vector2) {
        if (_scroll->Dragging()) OnVerticalMove();
    });
    auto shadow = T::Child(self, "Shadow", {0, 1}, {1, 1}, {0, 10});
    T::Rect(*shadow).SetPivot({0.5f, 1});
    _shadow = T::Paint(*shadow, {0, 0, 0, 0});
    shadow->GetComponent<Engine::UI::Image>()->raycastTarget = false;
}

void LeaderboardList::OnVerticalMove() {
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
    const float step = ShadowAlphaMax * dt / 0.25f;
    if (_shadowAlpha < target) SetShadowAlpha(std::min(target, _shadowAlpha + step));
    if (_shadowAlpha > target) SetShadowAlpha(std::max(target, _shadowAlpha - step));
}

void LeaderboardList::SetData(const std::vector<LeaderboardUserData>& rows, bool resetScroll) {
    if (!_content) Build(_colors);
    const float offset = ScrollOffset();
    while (_content->ChildCount() > 0) {
        auto& child = _content->GetChild(_content->ChildCount() - 1).GetGameObject();
        child.GetTransform().SetParent(nullptr);
        child.SetActive(false);
        Engine::Destroy(child);
    }
    _rows = rows;
    _playerPos = -1;
    for (int i = 0; i < Count(); ++i) {
        const auto& row = _rows[static_cast<std::size_t>(i)];
        if (row.IsPlayer() && _playerPos < 0) _playerPos = i;
        BuildRow(row, i);
    }
    _content->SetSizeDelta({0, RowHeight * static_cast<float>(Count())});
    _content->SetAnchoredPosition({0, resetScroll ? 0 : offset});
}

void LeaderboardList::BuildRow(const LeaderboardUserData& row, int index) {
    auto object = T::Child(_content->GetGameObject(), "Row" + std::to_string(index), {0, 1}, {1, 1}, {0, RowHeight},
                           {0, -RowHeight * (static_cast<float>(index) + 0.5f)});
    T::Paint(*object, row.IsPlayer() ? _colors.player : _colors.row);
    auto place = T::Child(*object, "Place", {0, 0}, {0, 1}, {56, 0}, {36, 0});
    T::Label(*place, std::to_string(row.Pos + 1), 17, _colors.text);
    auto name = T::Child(*object, "Name", {0, 0}, {1, 1}, {-180, 0}, {-6, 0});
    T::Label(*name, row.Name(), 17, _colors.text, Engine::HorizontalAlignment::Left);
    auto score = T::Child(*object, "Score", {1, 0}, {1, 1}, {90, 0}, {-66, 0});
    T::Label(*score, std::to_string(row.Score()), 17, _colors.text, Engine::HorizontalAlignment::Right);
    auto divider = T::Child(*object, "Divider", {0, 0}, {1, 0}, {-32, 1}, {0, 0.5f});
    T::Paint(*divider, _colors.divider);
}

float LeaderboardList::ScrollOffset() const {
    return _content ? _content->AnchoredPosition().y : 0;
}

void LeaderboardList::StopScroll() {
    if (_scroll) _scroll->StopMovement();
}

void LeaderboardList::ForceScrollToIndexCentered(int index) {
    if (!_content || index < 0) return;
    StopScroll();
    auto* viewport = _content->Parent();
    const float view = viewport ? static_cast<Engine::UI::RectTransform*>(viewport)->GetRect().height : 0;
    const float range = std::max(0.0f, RowHeight * static_cast<float>(Count()) - view);
    const float centred = RowHeight * (static_cast<float>(index) + 0.5f) - view / 2;
    _content->SetAnchoredPosition({0, std::clamp(centred, 0.0f, range)});
}

}  // namespace Quillfern::Tournaments

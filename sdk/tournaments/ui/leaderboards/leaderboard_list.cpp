#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view.h"
#include "sdk/tournaments/ui/prizes/gift_template.h"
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
    // The rows' part templates, never drawn.
    auto templates = T::Stretched(self, "Templates");
    templates->SetActive(false);
    _starTemplate = EntryTemplates::BuildStarIcon(*templates);
    _giftTemplate = GiftTemplate::Build(*templates);
    auto shadow = T::Child(self, "Shadow", {0, 1}, {1, 1}, {0, 10});
    T::Rect(*shadow).SetPivot({0.5f, 1});
    _shadow = T::Paint(*shadow, {0, 0, 0, 0});
    shadow->GetComponent<Engine::UI::Image>()->raycastTarget = false;
}

void LeaderboardList::OnVerticalMove() {
    _scrollTween.Kill();
    for (auto& row : _rows) row->OnScrollChanged();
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

void LeaderboardList::SetConfig(PlayerEntryConfig config) {
    _config = std::move(config);
    for (auto& row : _rows) row->SetConfig(&_config);
}

void LeaderboardList::SetData(const std::vector<LeaderboardUserData>& rows, bool resetScroll) {
    if (!_content) Build(_colors);
    const float offset = ScrollOffset();
    _data = rows;
    _playerPos = -1;
    _config.Theme = _colors;
    for (int i = 0; i < Count(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        const auto& row = _data[index];
        if (row.IsPlayer() && _playerPos < 0) _playerPos = i;
        if (index >= _rows.size()) {
            auto entry = EntryTemplates::BuildRow(_content->GetGameObject(), "Row" + std::to_string(i), _starTemplate,
                                                  _giftTemplate);
            entry->Rt()->SetAnchoredPosition({0, -RowHeight * (static_cast<float>(i) + 0.5f)});
            entry->SetConfig(&_config);
            _rows.push_back(entry);
        }
        auto& entry = *_rows[index];
        entry.EnableItem(true);
        entry.Position = i;
        entry.ConfigureEntryView(i, row, true);
    }
    for (std::size_t i = _data.size(); i < _rows.size(); ++i) {
        _rows[i]->HidePopover();
        _rows[i]->EnableItem(false);
    }
    _content->SetSizeDelta({0, RowHeight * static_cast<float>(Count())});
    _content->SetAnchoredPosition({0, resetScroll ? 0 : offset});
}

LeaderboardPlayerEntryView* LeaderboardList::Entry(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _rows[static_cast<std::size_t>(index)].get();
}

void LeaderboardList::HidePopovers() {
    for (auto& row : _rows) row->HidePopover();
}

void LeaderboardList::OnHide() {
    for (auto& row : _rows) row->OnHide();
}

float LeaderboardList::ScrollOffset() const {
    return _content ? _content->AnchoredPosition().y : 0;
}

void LeaderboardList::StopScroll() {
    _scrollTween.Kill();
    _scrollTween = {};
    if (_scroll) _scroll->StopMovement();
}

namespace {
float ViewportHeight(const Engine::UI::RectTransform& content) {
    auto* viewport = content.Parent();
    return viewport ? static_cast<Engine::UI::RectTransform*>(viewport)->GetRect().height : 0;
}
}  // namespace

float LeaderboardList::CenteredOffset(int index) const {
    if (!_content) return 0;
    const float view = ViewportHeight(*_content);
    const float range = std::max(0.0f, RowHeight * static_cast<float>(Count()) - view);
    return std::clamp(RowHeight * (static_cast<float>(index) + 0.5f) - view / 2, 0.0f, range);
}

float LeaderboardList::BottomedOffset(int index) const {
    if (!_content) return 0;
    const float view = ViewportHeight(*_content);
    const float range = std::max(0.0f, RowHeight * static_cast<float>(Count()) - view);
    return std::clamp(RowHeight * (static_cast<float>(index) + 1) - view, 0.0f, range);
}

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

std::vector<LeaderboardPlayerEntryView*> LeaderboardList::PrizesElements() const {
    std::vector<LeaderboardPlayerEntryView*> rows;
    if (!_content) return rows;
    const float view = ViewportHeight(*_content);
    const float offset = ScrollOffset();
    // Rows still being filled (during SetData) are not counted yet.
    const int live = std::min(Count(), static_cast<int>(_rows.size()));
    for (int i = 0; i < live; ++i) {
        auto* row = _rows[static_cast<std::size_t>(i)].get();
        const float top = RowHeight * static_cast<float>(i) - offset;
        if (top + RowHeight <= 0 || top >= view) continue;
        if (row->HasGiftToReceive()) rows.push_back(row);
    }
    return rows;
}

void LeaderboardList::ForceScrollToIndexCentered(int index) {
    if (!_content || index < 0) return;
    StopScroll();
    _content->SetAnchoredPosition({0, CenteredOffset(index)});
}

}  // namespace Quillfern::Tournaments

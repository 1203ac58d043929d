/*
 * Assembles small UI object trees by hand: a leaderboard row, its star icon and an avatar view.
 * The child names are a contract, because LeaderboardPlayerEntryView looks up "Name", "Score",
 * "Highlighter", "Divider" and "Rank" by these strings, and a renamed child would no longer be
 * found. Anchors and pivots matter as well, since the row's UpdateLayout moves the parts by
 * offsets that assume them.
 */
#include "sdk/tournaments/ui/entries/entry_templates.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view_rank.h"
#include "sdk/tournaments/ui/entries/player_avatar_view.h"
#include "sdk/tournaments/ui/prizes/gift_template.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Tournaments::EntryTemplates {

namespace T = UI::Templates;

namespace {

constexpr float RankSize = 34;
const Engine::Color Ink{0.12f, 0.12f, 0.14f, 1};

// A row label of `size`, which the app's text styles never draw larger.
Engine::UI::Text* RowLabel(Engine::GameObject& object, float size,
                           Engine::HorizontalAlignment h = Engine::HorizontalAlignment::Center) {
    // The settings are taken as a copy, so a changed `maxSize` has no effect until SetSettings
    // writes it back.
    auto* label = T::Label(object, "", size, Ink, h);
    auto settings = label->Settings();
    settings.maxSize = size;
    label->SetSettings(settings);
    label->raycastTarget = false;
    return label;
}

// Builds one of two badge layers that cover the same area. The suffix keeps their child names
// apart: "RankText" in the static layer and "RankTextAnimated" in the other. The alpha sits on the
// group, so picture and number fade together.
void RankSet(Engine::GameObject& rank, const std::string& set, const std::string& suffix, float alpha) {
    auto group = T::Stretched(rank, set);
    group->AddComponent<Engine::UI::CanvasGroup>()->alpha = alpha;
    auto image = T::Stretched(*group, "RankImage" + suffix);
    auto* picture = T::Paint(*image, {1, 1, 1, 1});
    picture->SetSprite(GiftTemplate::Disc());
    picture->raycastTarget = false;
    RowLabel(*T::Stretched(*group, "RankText" + suffix), 16);
}

}  // namespace

std::shared_ptr<LeaderboardPlayerEntryView> BuildRow(Engine::GameObject& parent, const std::string& name,
                                                     std::shared_ptr<Engine::GameObject> starTemplate,
                                                     std::shared_ptr<Engine::GameObject> giftTemplate) {
    // The row is anchored to both sides of its parent, so a width of 0 means the parent's full
    // width; only the height is a real size.
    auto row = T::Child(parent, name, {0, 1}, {1, 1}, {0, RowHeight});
    T::Paint(*row, {1, 1, 1, 1});
    auto highlighter = T::Stretched(*row, "Highlighter");
    T::Paint(*highlighter, {1, 1, 1, 1})->raycastTarget = false;
    auto divider = T::Child(*row, "Divider", {0, 0}, {1, 0}, {-32, 1}, {0, 0.5f});
    T::Paint(*divider, {1, 1, 1, 1})->raycastTarget = false;
    auto rank = T::Child(*row, "Rank", {0, 0.5f}, {0, 0.5f}, {RankSize, RankSize}, {34, 0});
    RankSet(*rank, "Static", "", 1);
    // The second layer starts at alpha 0, otherwise both badges would be drawn on top of each
    // other.
    RankSet(*rank, "Animated", "Animated", 0);
    rank->AddComponent<LeaderboardPlayerEntryViewRank>();
    auto label = T::Child(*row, "Name", {0, 0.5f}, {1, 0.5f}, {0, 20});
    RowLabel(*label, 17, Engine::HorizontalAlignment::Left);
    auto score = T::Child(*row, "Score", {1, 0.5f}, {1, 0.5f}, {140, 24}, {-16, 0});
    // With the pivot on the right edge, the x of -16 is where the score text ends. UpdateLayout
    // measures leftwards from that x, so another pivot would shift the star, the gift and the
    // name's limit.
    T::Rect(*score).SetPivot({1, 0.5f});
    RowLabel(*score, 17, Engine::HorizontalAlignment::Right);
    auto view = row->AddComponent<LeaderboardPlayerEntryView>();
    view->specialIconTemplate = std::move(starTemplate);
    view->giftTemplate = std::move(giftTemplate);
    // The name stops 8 units before the score (the score stands 16 from the edge).
    view->defaultMaxOffset = {-24, 10};
    // The label starts with the same offsets that UpdateLayout later adds to. For a score 50 wide
    // with no icon or gift, the right offset becomes -(50 + 24) = -74: 16 to the edge, 50 of text
    // and the gap of 8.
    T::Rect(*label).SetOffsetMin(view->defaultMinOffset);
    T::Rect(*label).SetOffsetMax(view->defaultMaxOffset);
    return view;
}

std::shared_ptr<Engine::GameObject> BuildStarIcon(Engine::GameObject& parent) {
    // Only the height position is final here. The row's UpdateLayout sets x for the star's right
    // edge, which is why the pivot is on the right.
    auto star = T::Child(parent, "SpecialIcon", {1, 0.5f}, {1, 0.5f}, {StarSize, StarSize});
    T::Rect(*star).SetPivot({1, 0.5f});
    auto* image = T::Paint(*star, {0.98f, 0.75f, 0.15f, 1});
    image->SetSprite(GiftTemplate::Disc());
    image->raycastTarget = false;
    return star;
}

std::shared_ptr<Engine::GameObject> BuildAvatarView(Engine::GameObject& parent) {
    auto view = T::Child(parent, "AvatarView", {0, 0.5f}, {0, 0.5f}, {AvatarSize, AvatarSize});
    auto content = T::Stretched(*view, "Content");
    auto background = T::Stretched(*content, "InnerBackground");
    auto* back = T::Paint(*background, {0.85f, 0.87f, 0.9f, 1});
    back->SetSprite(GiftTemplate::Disc());
    back->raycastTarget = false;
    // The picture is 4 units smaller than the disc on each axis, 36 in a view of 40, so a rim of
    // the background stays visible.
    auto avatar = T::Child(*content, "AvatarImage", {0, 0}, {1, 1}, {-4, -4});
    auto* picture = T::Paint(*avatar, {1, 1, 1, 1});
    picture->raycastTarget = false;
    // The row looks for a PlayerAvatarView on the root of the instance and destroys an instance
    // without one, so the component must sit on `view` and not on a child.
    view->AddComponent<PlayerAvatarViewDefault>();
    return view;
}

}  // namespace Quillfern::Tournaments::EntryTemplates

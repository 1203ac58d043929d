/*
 * Builds the row, cell and crown templates in code, as trees of named objects that are copied when
 * a row or cell is needed. CellRoot lays down what both cells share, each cell adds its texts and
 * placeholder shapes, and the finished cell is hung on its row as CellTemplate, as the crown is on
 * the event cell. Pictures, texts and marks start disabled or inactive, so a new cell has only its
 * placeholders to show. The names matter, since parts are looked up by them.
 */
#include "sdk/awards/ui/cells/award_cells_templates.h"

#include <string>

#include "engine/ui/gradient.h"
#include "sdk/awards/ui/cells/awards_row_views.h"
#include "sdk/awards/ui/toast/awards_theme_sprite.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Awards::CellTemplates {

namespace T = Quillfern::UI::Templates;

namespace {

constexpr Engine::Color Clear{1, 1, 1, 0};
constexpr Engine::Color Dark{0.16f, 0.17f, 0.22f, 1};

// A child hanging from the parent's top centre, `top` below it.
std::shared_ptr<Engine::GameObject> TopCentred(Engine::GameObject& parent, const std::string& name,
                                               Engine::Vector2 size, float top) {
    auto o = T::Child(parent, name, {0.5f, 1}, {0.5f, 1}, size, {0, -top});
    // With the pivot on the top edge, `top` measures to that edge whatever the height; a centred
    // pivot would leave half of the object above it.
    T::Rect(*o).SetPivot({0.5f, 1});
    return o;
}

// A top-anchored child stretched across the parent, `inset` from each side.
std::shared_ptr<Engine::GameObject> TopBand(Engine::GameObject& parent, const std::string& name, float height,
                                            float centreY, float inset = 4) {
    // The negative width delta on stretched anchors makes the band narrower than its parent, by 8
    // for an inset of 4. Unlike `top` in TopCentred, centreY is the band's middle: a height of 20
    // at -18 covers 8 to 28 below the top.
    return T::Child(parent, name, {0, 1}, {1, 1}, {-2 * inset, height}, {0, centreY});
}

Engine::UI::Text* CellLabel(Engine::GameObject& o, float size, bool wrap) {
    auto* label = T::Label(o, "", size, Dark);
    // Settings are read, changed and written back whole, so that only the wrapping differs from
    // what Label set up.
    auto settings = label->Settings();
    settings.wrap = wrap;
    label->SetSettings(settings);
    return label;
}

// A placeholder shape with its moving highlight.
template <typename Skeleton>
Skeleton& SkeletonShape(Engine::GameObject& parent, const std::string& name, Engine::Vector2 size, float top,
                        float delay) {
    auto o = TopCentred(parent, name, size, top);
    T::Paint(*o, {0.9f, 0.91f, 0.93f, 1});
    auto move = T::Child(*o, "Move", {0.5f, 0}, {0.5f, 1}, {18, 0});
    T::Paint(*move, {1, 1, 1, 0.6f});
    auto& skeleton = *o->AddComponent<Skeleton>();
    // Half the width to either side of the centre, where the highlight is anchored: a shape 80
    // wide gets -40 to 40.
    skeleton.From = -size.x / 2;
    skeleton.To = size.x / 2;
    skeleton.Duration = 0.9f;
    skeleton.Delay = delay;
    return skeleton;
}

// The cell's root: a clear hit area, the picture and the placeholders.
std::shared_ptr<Engine::GameObject> CellRoot(const std::string& name, Engine::Vector2 iconSize, float iconTop) {
    auto root = T::TemplateRoot(name);
    T::Rect(*root).SetAnchors({0, 0}, {0, 1});
    // 110 is only a starting width. A placed row gives its cells their share, such as (375 - 32 -
    // 16) / 3 = 109 for three places.
    T::Rect(*root).SetSizeDelta({110, 0});
    T::Paint(*root, Clear);
    auto icon = TopCentred(*root, "Icon", iconSize, iconTop);
    T::Paint(*icon, {1, 1, 1, 1})->SetEnabled(false);
    // Made after the icon, so the placeholders are drawn over the picture.
    auto skeletons = T::Stretched(*root, "Skeletons");
    skeletons->AddComponent<SkeletonsCellController>();
    return root;
}

// The no-network icon over the picture's placeholder (made after the shapes, so drawn over them): the
// theme's glyph when it has one, tinted by the palette; a plain square without.
void NoWifiIcon(Engine::GameObject& holder, Engine::Vector2 iconSize, float iconTop) {
    // Centres the icon on the placeholder: in a challenge cell 32 + (80 - 28) / 2 = 58 below the
    // top.
    auto noWifi = TopCentred(holder, "NoWifi", {28, 28}, iconTop + (iconSize.y - 28) / 2);
    auto* image = T::Paint(*noWifi, {0.6f, 0.62f, 0.66f, 1});
    // The theme is asked while the template is built, so it has to be in place by then for the
    // glyph to be used.
    if (auto sprite = ThemeSprite(NoWifiSpriteKey)) {
        image->SetSprite(std::move(sprite));
        image->preserveAspect = true;
    }
    image->SetEnabled(false);
}

std::shared_ptr<Engine::GameObject> RowRoot(const std::string& name, float height) {
    auto root = T::TemplateRoot(name);
    T::Rect(*root).SetAnchors({0, 1}, {1, 1});
    T::Rect(*root).SetPivot({0.5f, 1});
    T::Rect(*root).SetSizeDelta({0, height});
    T::Stretched(*root, "Cells");
    return root;
}

}  // namespace

std::shared_ptr<Engine::GameObject> ChallengeCell() {
    auto root = CellRoot("ChallengeCell", {80, 80}, 32);
    root->AddComponent<Engine::UI::Button>();
    CellLabel(*TopBand(*root, "Title", 20, -18), 15, false)->SetEnabled(false);
    // Inactive objects are included, so the search works even on a template that is switched off.
    // The result is used unchecked and relies on CellRoot having added the controller.
    auto& skeletons = *root->GetComponentInChildren<SkeletonsCellController>(Engine::IncludeInactive::Yes);
    auto& holder = skeletons.GetGameObject();
    SkeletonShape<AwardSkeletonMainIcon>(holder, "IconSkeleton", {80, 80}, 32, 0);
    SkeletonShape<AwardSkeletonTexts>(holder, "TitleSkeleton", {60, 10}, 13, 0.1f);
    SkeletonShape<AwardSkeletonTexts>(holder, "ProgressSkeleton", {64, 8}, 150, 0.2f);
    NoWifiIcon(holder, {80, 80}, 32);
    // Under the picture: the bar and the text, placed from the picture's bottom.
    auto lower = T::Child(*root, "Lower", {0, 1}, {1, 1}, {0, 0}, {0, -112});
    // Lower has no height of its own and sits at the picture's bottom edge, 32 + 80 = 112 below
    // the top, so the offsets of its children count from there.
    auto progress = T::Child(*lower, "Progress", {0.5f, 1}, {0.5f, 1}, {64, 6}, {0, -18});
    T::Paint(*progress, {0.88f, 0.89f, 0.92f, 1});
    auto line = T::Child(*progress, "Line", {0, 0}, {0, 1}, {0, 0});
    // With the pivot on the left edge the line grows to the right as its width is set, starting
    // from 0.
    T::Rect(*line).SetPivot({0, 0.5f});
    T::Paint(*line, {0.2f, 0.47f, 0.86f, 1});
    progress->AddComponent<ProgressBar>();
    progress->SetActive(false);
    CellLabel(*TopBand(*lower, "ProgressText", 32, -46), 12, true)->SetEnabled(false);
    // Centred 30 right of the middle and 104 down, which puts it over the picture's lower right
    // corner at 40 and 112.
    auto completed = T::Child(*root, "CompletedIcon", {0.5f, 1}, {0.5f, 1}, {24, 24}, {30, -104});
    T::Paint(*completed, {0.2f, 0.47f, 0.86f, 1})->SetEnabled(false);
    T::Paint(*T::Centered(*completed, "CompletedMark", {12, 8}), {1, 1, 1, 1})->SetEnabled(false);
    root->AddComponent<ChallengeCellView>();
    return root;
}

std::shared_ptr<Engine::GameObject> EventCell() {
    auto root = CellRoot("EventCell", {77, 100}, 8);
    // Two lines of title fit here: 36 high around -134 covers 116 to 152, below the picture, which
    // ends at 8 + 100 = 108.
    auto title = TopBand(*root, "Title", 36, -134);
    CellLabel(*title, 14, true)->SetEnabled(false);
    title->AddComponent<Localization::UiRichText>();
    CellLabel(*TopBand(*root, "Time", 16, -162), 12, false)->SetEnabled(false);
    auto& skeletons = *root->GetComponentInChildren<SkeletonsCellController>(Engine::IncludeInactive::Yes);
    auto& holder = skeletons.GetGameObject();
    // The placeholder differs in size from the 77 by 100 picture but shares its centre: 18 + 40
    // and 8 + 50 both give 58.
    SkeletonShape<AwardSkeletonMainIconEvent>(holder, "IconSkeleton", {80, 80}, 18, 0);
    SkeletonShape<AwardSkeletonTexts>(holder, "TitleSkeleton", {70, 10}, 122, 0.1f);
    SkeletonShape<AwardSkeletonTexts>(holder, "TimeSkeleton", {50, 8}, 158, 0.2f);
    NoWifiIcon(holder, {80, 80}, 18);
    auto& cell = *root->AddComponent<EventCellView>();
    // Kept as a separate template and not as a child, so a cell may have no crown at all; whoever
    // asks the cell for its crown has to allow for null.
    cell.CrownTemplate = Crown();
    return root;
}

std::shared_ptr<Engine::GameObject> Crown() {
    auto root = T::TemplateRoot("Crown");
    T::Rect(*root).SetAnchors({0.5f, 0}, {0.5f, 0});
    T::Rect(*root).SetSizeDelta({34, 34});
    T::Rect(*root).SetAnchoredPosition({0, 6});
    T::Paint(*root, {1, 1, 1, 1});
    auto rank = T::Stretched(*root, "Rank");
    T::Label(*rank, "", 13, {1, 1, 1, 1});
    rank->AddComponent<Localization::UiRichText>();
    root->AddComponent<EventCellCrownView>();
    return root;
}

std::shared_ptr<Engine::GameObject> ChallengeRowTemplate() {
    auto root = RowRoot(ChallengeRow, 176);
    T::Paint(*root, {1, 1, 1, 1});
    root->AddComponent<Engine::UI::Gradient>();
    auto& row = *root->AddComponent<ChallengeRowView>();
    row.ObjectType = ChallengeRow;
    // Repeats the height given to RowRoot; the two have to change together. The lowest part, the
    // progress text, ends at 112 + 46 + 16 = 174 and just fits.
    row.RowHeight = 176;
    row.CellTemplate = ChallengeCell();
    return root;
}

std::shared_ptr<Engine::GameObject> EventRowTemplate() {
    auto root = RowRoot(EventRow, 180);
    auto& row = *root->AddComponent<EventRowView>();
    row.ObjectType = EventRow;
    // Must equal the height given to RowRoot. The time line ends at 162 + 8 = 170, inside the row.
    row.RowHeight = 180;
    row.CellTemplate = EventCell();
    return root;
}

}  // namespace Quillfern::Awards::CellTemplates

/*
 * Assembles the widget's object tree as a template and attaches the components that later drive
 * it. Build lays down the root and the painted content, then adds the header and three faces that
 * hang in the same place under it, each left inactive. Object names are a contract: the active and
 * animation states find their parts by name in Init, so a rename here needs the same change in
 * their lookups. The controller gets the template values once the tree is complete.
 */
#include "sdk/tournaments/ui/widget/tournaments_widget_template.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"
#include "sdk/tournaments/ui/widget/widget_active_state.h"
#include "sdk/tournaments/ui/widget/widget_animation_state.h"
#include "sdk/tournaments/ui/widget/widget_calibration_state.h"
#include "sdk/tournaments/ui/widget/widget_leaderboard_view.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Tournaments::TournamentsWidgetTemplate {

namespace {

namespace T = UI::Templates;
using H = Engine::HorizontalAlignment;

const Engine::Color Card{1, 1, 1, 1};
const Engine::Color Ink{0.12f, 0.12f, 0.14f, 1};
const Engine::Color Muted{0.45f, 0.45f, 0.5f, 1};
const Engine::Color Accent{0.0f, 0.48f, 1.0f, 1};
const Engine::Color Star{0.98f, 0.75f, 0.15f, 1};

// Both heights go on the object's own layout element. The active and animation states read them
// back through MinHeight and PreferredHeight, so these numbers become the heights those faces
// report.
Engine::UI::LayoutElement& Element(Engine::GameObject& o, float minHeight, float preferredHeight) {
    auto element = o.AddComponent<Engine::UI::LayoutElement>();
    element->SetMinHeight(minHeight);
    element->SetPreferredHeight(preferredHeight);
    return *element;
}

// A face: a band below the header, as high as the face says.
std::shared_ptr<Engine::GameObject> Face(Engine::GameObject& content, const char* name, float height) {
    auto face = T::Child(content, name, {0, 1}, {1, 1}, {0, height}, {0, -HeaderHeight});
    // The pivot on the top edge makes the height extend downward only. With a height of 92 the
    // face covers 40 to 132 below the content's top, and a taller content does not move it away
    // from the header.
    T::Rect(*face).SetPivot({0.5f, 1});
    return face;
}

void Header(Engine::GameObject& content) {
    auto header = T::Child(content, "Header", {0, 1}, {1, 1}, {0, HeaderHeight});
    T::Rect(*header).SetPivot({0.5f, 1});
    Element(*header, HeaderHeight, HeaderHeight);
    // Seen from a centred pivot, the title is 140 narrower than the header and shifted 54 to the
    // left, which leaves 16 free on the left and 124 on the right. The see-all button takes 14 to
    // 110 from the right edge, so a long title stops short of it.
    auto* title = T::Label(*T::Child(*header, "Title", {0, 0}, {1, 1}, {-140, 0}, {-54, 0}), "", 18, Ink, H::Left);
    // The settings are a copy, so the bold flag reaches the label only through SetSettings.
    auto s = title->Settings();
    s.bold = true;
    title->SetSettings(s);
    auto button = T::Child(*header, "SeeAllButton", {1, 0.5f}, {1, 0.5f}, {96, 30}, {-62, 0});
    T::Paint(*button, {1, 1, 1, 0});
    button->AddComponent<Engine::UI::Button>();
    T::Label(*T::Stretched(*button, "Label"), "", 15, Accent, H::Right);
    auto divider = T::Child(*header, "Divider", {0, 0}, {1, 0}, {-24, 1});
    T::Paint(*divider, {0.9f, 0.9f, 0.92f, 1});
}

void Badge(Engine::GameObject& row) {
    auto badge = T::Child(row, "Badge", {1, 0.5f}, {1, 0.5f}, {44, 22}, {-96, 0});
    T::Paint(*badge, {0.2f, 0.66f, 0.33f, 1});
    // The number gives up 16 on its left for the arrows. Both arrows fill that same strip and
    // would overlap if shown together.
    T::Label(*T::Child(*badge, "Delta", {0, 0}, {1, 1}, {-16, 0}, {8, 0}), "", 13, {1, 1, 1, 1});
    T::Label(*T::Child(*badge, "Up", {0, 0}, {0, 1}, {16, 0}, {10, 0}), "\u2191", 15, {1, 1, 1, 1});
    T::Label(*T::Child(*badge, "Down", {0, 0}, {0, 1}, {16, 0}, {10, 0}), "\u2193", 15, {1, 1, 1, 1});
    badge->SetActive(false);
}

void PlaceRow(Engine::GameObject& face, const char* name, float minY, float maxY) {
    auto row = T::Child(face, name, {0, minY}, {1, maxY}, {0, 0});
    T::Label(*T::Child(*row, "Name", {0, 0}, {1, 1}, {-180, 0}, {-78, 0}), "", 16, Ink, H::Left);
    auto position = T::Child(*row, "Position", {1, 0.5f}, {1, 0.5f}, {56, 30}, {-40, 0});
    auto* place = T::Label(*position, "", 20, Ink, H::Right);
    auto s = place->Settings();
    s.bold = true;
    place->SetSettings(s);
    // The notice spans 12 to 172 from the right edge, over both the place (12 to 68) and the badge
    // (74 to 118). It therefore starts hidden, and WidgetActiveState::SetWaiting swaps it with the
    // place.
    auto waiting = T::Child(*row, "NoInternet", {1, 0.5f}, {1, 0.5f}, {160, 30}, {-92, 0});
    T::Label(*T::Stretched(*waiting, "Label"), "", 13, Muted, H::Right);
    waiting->SetActive(false);
    Badge(*row);
}

void CalibrationFace(Engine::GameObject& content) {
    auto face = Face(content, "CalibrationState", 64);
    face->AddComponent<WidgetCalibrationState>();
    auto text = T::Child(*face, "CalibrationText", {0, 1}, {1, 1}, {-32, 44});
    T::Label(*text, "", 16, Ink);
    // Here the layout heights sit on the text and the notice separately; the other two faces carry
    // one element for the whole face.
    Element(*text, 40, 44);
    auto notice = T::Child(*face, "CalibrationNoInternet", {0, 1}, {1, 1}, {-32, 22});
    T::Label(*T::Stretched(*notice, "Label"), "", 13, Muted);
    Element(*notice, 20, 22);
    notice->SetActive(false);
    face->SetActive(false);
}

void ActiveFace(Engine::GameObject& content) {
    // Two rows of 40 plus 12 of spare height give 92. Rows below is 12 shorter than the face, so
    // each half is exactly one row high.
    const float height = 2 * RowHeight + 12;
    auto face = Face(content, "ActiveState", height);
    face->AddComponent<WidgetActiveState>();
    Element(*face, height, height);
    auto rows = T::Child(*face, "Rows", {0, 0}, {1, 1}, {0, -12});
    PlaceRow(*rows, "Row1", 0.5f, 1);
    PlaceRow(*rows, "Row2", 0, 0.5f);
    // This takes the same lower half as Row2. The two can share it because WidgetActiveState
    // either hides one of them or moves Row2 to the upper half.
    auto score = T::Child(*rows, "RowScore", {0, 0}, {1, 0.5f}, {0, 0});
    T::Label(*T::Child(*score, "Name", {0, 0}, {1, 1}, {-180, 0}, {-78, 0}), "", 16, Ink, H::Left);
    T::Label(*T::Child(*score, "Score", {1, 0.5f}, {1, 0.5f}, {110, 30}, {-67, 0}), "", 18, Ink, H::Right);
    T::Label(*T::Child(*score, "Star", {1, 0.5f}, {1, 0.5f}, {20, 20}, {-134, 0}), "\u2605", 16, Star);
    face->SetActive(false);
}

void AnimationFace(Engine::GameObject& content, bool isPlayAnimation) {
    const float height = LeaderboardList::RowHeight * MiniRows + 8;
    auto face = Face(content, "AnimationState", height);
    auto state = face->AddComponent<WidgetAnimationState>();
    // Set on the template itself: the state's copy constructor carries these two values into every
    // copy, while its pointers, subscriptions and routine handle start empty.
    state->SetWidgetParameters(isPlayAnimation, LeaderboardType::total_score);
    Element(*face, height, height);

    auto board = T::Child(*face, "MiniLeaderboard", {0, 0}, {1, 1}, {0, -8});
    board->AddComponent<WidgetLeaderboardView>();
    T::Stretched(*board, "List");
    T::Stretched(*board, "CopyLayer");

    auto loader = T::Stretched(*face, "BoardLoader");
    T::Label(*T::Centered(*loader, "Label", {120, 30}), "\u2022 \u2022 \u2022", 22, Muted);
    // The loader and the offline group start hidden and the board stays active, which matches the
    // state's initial value, Show.
    loader->SetActive(false);

    auto offline = T::Stretched(*face, "NoInternetGroup");
    T::Label(*T::Child(*offline, "Label", {0, 0.5f}, {1, 1}, {-32, 0}), "", 15, Muted);
    auto retry = T::Child(*offline, "RetryButton", {0.5f, 0.5f}, {0.5f, 0.5f}, {72, 32}, {0, -30});
    T::Paint(*retry, Accent);
    retry->AddComponent<Engine::UI::Button>();
    auto retryElement = retry->AddComponent<Engine::UI::LayoutElement>();
    // Equal to the state's minimum retry width; SetWightRetryButton later replaces it with a width
    // measured from the caption.
    retryElement->SetPreferredWidth(72);
    T::Label(*T::Child(*retry, "Label", {0, 0}, {1, 1}, {-8, 0}), "", 14, {1, 1, 1, 1});
    offline->SetActive(false);
    face->SetActive(false);
}

}  // namespace

std::shared_ptr<Engine::GameObject> Build(TournamentsWidgetController::TemplateValues values) {
    auto widget = T::Child(T::Shelf(), "TournamentsWidget", {0.5f, 1}, {0.5f, 1}, {Width, HeaderHeight});
    T::Rect(*widget).SetPivot({0.5f, 1});
    Element(*widget, HeaderHeight, HeaderHeight);
    // Widget and root are only as high as the header at first, so the faces, placed from the
    // content's top edge, lie below these bounds until something enlarges them.
    auto root = T::Child(*widget, "Root", {0, 1}, {1, 1}, {0, HeaderHeight});
    T::Rect(*root).SetPivot({0.5f, 1});
    auto content = T::Stretched(*root, "Content");
    content->AddComponent<Engine::UI::CanvasGroup>();
    T::Paint(*content, Card);
    Header(*content);
    CalibrationFace(*content);
    ActiveFace(*content);
    AnimationFace(*content, values.IsPlayAnimation);
    widget->AddComponent<TournamentsWidgetController>()->SetTemplateValues(values);
    return widget;
}

}  // namespace Quillfern::Tournaments::TournamentsWidgetTemplate

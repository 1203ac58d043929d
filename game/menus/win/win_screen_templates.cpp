#include "game/menus/win/win_screen_templates.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/gradient.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/menus/animation/window_animation_controller.h"
#include "game/menus/sheets/action_sheet_vc.h"
#include "game/menus/win/endless_mode_win_screen_animation.h"
#include "game/menus/win/endless_mode_win_screen_vc.h"
#include "game/menus/win/feature_win_screens.h"
#include "game/menus/win/localized_label.h"
#include "game/menus/win/nhs_win_screen_animation.h"
#include "game/menus/win/shared_label_size.h"
#include "game/menus/win/win_screen_coins.h"
#include "game/menus/win/win_screen_decor.h"
#include "game/menus/win/win_screen_particles.h"
#include "game/menus/win/win_screen_rays.h"
#include "game/menus/win/win_screen_scroll.h"
#include "game/menus/win/win_screen_tournaments.h"
#include "game/menus/win/win_screen_vc.h"
#include "game/menus/win/win_template_parts.h"
#include "sdk/core/screen/safe_area_anchors.h"
#include "sdk/ui/gradients/band_gradient.h"

namespace Harrowdeck::Menus {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::RectTransform;
using WinParts::Fill;
using WinParts::Label;
using WinParts::Rect;
using WinParts::RectOf;
using WinParts::Stretch;

const Color kBackground{0.05f, 0.22f, 0.16f, 1};
const Color kBackgroundLight{0.1f, 0.4f, 0.3f, 1};
const Color kRow{1, 1, 1, 0.1f};
const Color kBestRow{0.98f, 0.78f, 0.25f, 0.28f};
const Color kGold{0.98f, 0.78f, 0.25f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kSoftWhite{1, 1, 1, 0.75f};
const Color kDarkText{0.16f, 0.12f, 0.06f, 1};
const Color kQuiet{1, 1, 1, 0.18f};
const Color kFrame{0.96f, 0.94f, 0.88f, 1};
const Color kDim{0, 0, 0, 0.5f};
const Color kSheet{0.97f, 0.96f, 0.93f, 1};
const Color kSheetButton{0.1f, 0.42f, 0.32f, 1};
const Color kSheetCancel{0.55f, 0.55f, 0.55f, 1};

// The scrolled content's view starts this far under the safe top (room for the balance).
constexpr float ScrollTop = 44;

GameObject& Button(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size, Color color,
                   Color textColor, const std::string& key) {
    auto& object = Rect(parent, name, anchor, at, size);
    Fill(object, color, true);
    object.AddComponent<Engine::UI::Button>();
    Label(Stretch(object, "Text", 8, 8, 0, 0), 19, textColor, Engine::HorizontalAlignment::Center, true, key);
    return object;
}

// One statistics row: a label on the left and a value on the right, both mirrored for right-to-left texts.
GameObject& StatRow(GameObject& parent, const std::string& name, float y, float width, const std::string& key,
                    const std::string& valueName, Color back) {
    auto& row = Rect(parent, name, {0.5f, 1}, {0, y}, {width, 40});
    Fill(row, back);
    auto& label = Rect(row, "Label", {0.5f, 0.5f}, {-width / 4 + 4, 0}, {width / 2 - 24, 40});
    Label(label, 17, kSoftWhite, Engine::HorizontalAlignment::Left, false, key);
    label.AddComponent<RtlMirror>();
    auto& value = Rect(row, valueName, {0.5f, 0.5f}, {width / 4 - 4, 0}, {width / 2 - 24, 40});
    Label(value, 19, kWhite, Engine::HorizontalAlignment::Right, true).SetText("0");
    value.AddComponent<RtlMirror>();
    return row;
}

// The light behind the picture of a beaten record (off until a record is beaten): its rays reach well past
// the frame at the window's scale for them, and fade out before their square's edges.
void Rays(GameObject& parent, float frame) {
    auto& rays = Rect(parent, "Rays", {0.5f, 0.5f}, {0, 0}, {frame * 2.6f, frame * 2.6f});
    Fill(rays, {kGold.r, kGold.g, kGold.b, 0.85f}).SetSprite(WinScreenRaysSprite());
    rays.SetActive(false);
}

// An inactive template root as large as the windows' rectangle (a made window stretches over it).
std::shared_ptr<GameObject> TemplateRoot(const std::string& name, const RectTransform& windows) {
    auto root = RectTransform::Create(name);
    root->SetActive(false);
    const auto area = windows.GetRect();
    RectOf(*root).SetSizeDelta({area.width, area.height});
    return root;
}

// What the two kinds of win screen put into the shared layout.
struct WinScreenParts {
    const char* statsName;  // the statistics block, the scroll-reach target
    int statsRows;
    std::function<void(GameObject& head, float width)> head;
    std::function<void(GameObject& stats, float width)> stats;
    bool rays = false;  // light behind the picture
    bool picture = true;
    // One continue button (the feature screens) instead of new game and menu.
    bool continueOnly = false;
    // A place for the event types' widgets under the statistics.
    bool eventWidgets = false;
    // A fade of the scrolled content into the backdrop at the bottom edge (coloured screens).
    bool bottomFade = false;
    // More parts over the whole window (a second layout), added last.
    std::function<void(GameObject& root, bool tablet)> extra;
};

// A win screen: the backdrop, and over it the scrolled content (a head, the
// framed picture of the table, a statistics block) above the two buttons,
// with the scroll behaviour, the entrance and the reveal of the rows.
template <typename Window>
std::shared_ptr<GameObject> WinScreen(const RectTransform& windows, const std::string& name, bool tablet,
                                      const WinScreenParts& parts) {
    const float slot = tablet ? WinScreenVcBase::TabletPortraitGameViewHeight : WinScreenVcBase::PhoneGameViewHeight;
    const float width = tablet ? 440.0f : 360.0f;
    auto root = TemplateRoot(name, windows);

    // The backdrop: dark at the edges, lighter where the picture is.
    auto& background = Stretch(*root, "Background", 0, 0, 0, 0);
    auto& backgroundImage = Fill(background, kWhite, true);
    auto gradient = background.AddComponent<Quillfern::UI::Elements::QuillGradientMeshEffect>();
    gradient->Asset = std::make_shared<Quillfern::UI::Elements::QuillGradientAsset>();
    gradient->Asset->Type = Quillfern::UI::Elements::QuillGradientType::VerticalLinear;
    gradient->Asset->Points = {{0, kBackground}, {0.6f, kBackgroundLight}, {1, kBackground}};
    auto& layer = Stretch(*root, "WinLayer", 0, 0, 0, 0);
    auto layerGroup = layer.AddComponent<Engine::UI::CanvasGroup>();

    // The balance's band and the scrolled content stand in the safe area, clear of the status bar
    // and the notch.
    auto& safe = Stretch(layer, "WinSafeArea", 0, 0, 0, 0);
    safe.AddComponent<Quillfern::Core::SafeAreaAnchors>();
    // The scrolled content between the balance's band at the safe top and the buttons.
    auto& scroll = Stretch(safe, "Scroll", 0, 0, ScrollTop, 112);
    auto scrollRect = scroll.AddComponent<Engine::UI::ScrollRect>();
    scrollRect->horizontal = false;
    // Off until the scroll handler finds the content taller than the view.
    scrollRect->vertical = false;
    // What is scrolled out of the view is cut at its edges, so no row shows behind the buttons.
    scroll.AddComponent<Engine::UI::RectMask2D>();
    // A clear face that takes the touches anywhere in the view, so that a drag over the rows (which take
    // none) scrolls.
    Fill(scroll, {0, 0, 0, 0}, true);
    scroll.AddComponent<WinScreenScrollDragHandler>();
    const float frame = slot;
    const float statsHeight = static_cast<float>(parts.statsRows) * 46 + 8;
    const float pictureHeight = parts.picture ? frame + 24 : 0;
    const float contentHeight = 150 + pictureHeight + statsHeight + 16;
    // Pinned by its top edge to the view's top: at rest its position is (0, 0).
    auto& content = Rect(scroll, "Content", {0.5f, 1}, {0, 0}, {width, contentHeight});
    RectOf(content).SetPivot({0.5f, 1});
    scrollRect->content = std::static_pointer_cast<RectTransform>(RectOf(content).shared_from_this());

    auto node = [](GameObject& object) {
        auto group = object.AddComponent<Engine::UI::CanvasGroup>();
        return WinScreenScrollAnimation::ScrollNode{&RectOf(object), group.get()};
    };
    std::vector<WinScreenScrollAnimation::ScrollNode> nodes;
    auto& head = Rect(content, "Head", {0.5f, 1}, {0, -66}, {width, 132});
    nodes.push_back(node(head));
    parts.head(head, width);

    // The picture of the finished table in its frame.
    Engine::UI::CanvasGroup* borderGroup = nullptr;
    RectTransform* borderRect = nullptr;
    RectTransform* pictureRect = nullptr;
    if (parts.picture) {
        auto& pictureSlot = Rect(content, "PictureSlot", {0.5f, 1}, {0, -150 - frame / 2}, {frame, frame});
        nodes.push_back(node(pictureSlot));
        if (parts.rays) Rays(pictureSlot, frame);
        auto& border = Rect(pictureSlot, "GameViewBorder", {0.5f, 0.5f}, {0, 0}, {frame, frame});
        Fill(border, kFrame);
        borderGroup = border.AddComponent<Engine::UI::CanvasGroup>().get();
        // The picture sits inset in its frame; the frame is the square the window sizes.
        const float inset = GameViewBorder::DefaultBorderSize;
        auto& picture = Stretch(border, "GameView", inset, inset, inset, inset);
        picture.AddComponent<Engine::UI::RawImage>()->SetColor(kWhite);
        border.AddComponent<GameViewBorder>()->_gameView = &RectOf(picture);
        borderRect = &RectOf(border);
        pictureRect = &RectOf(picture);
    }

    // The head's texts stand in front of the light behind the picture, which reaches up under them.
    RectOf(head).SetAsLastSibling();

    const float statsTop = -150 - pictureHeight;
    auto& stats = Rect(content, parts.statsName, {0.5f, 1}, {0, statsTop - statsHeight / 2}, {width, statsHeight});
    nodes.push_back(node(stats));
    parts.stats(stats, width);
    if (parts.eventWidgets) {
        // The widgets stack down from under the statistics; the content grows by them.
        auto& widgets = Rect(content, "Widgets", {0.5f, 1}, {0, statsTop - statsHeight - 8}, {width, 0});
        RectOf(widgets).SetPivot({0.5f, 1});
        Rect(widgets, "WidgetSpacing", {0.5f, 1}, {0, 0}, {width, 12}).SetActive(false);
        // Where the newest widget comes to rest: the middle of the view.
        Rect(scroll, "WidgetFocusAnchor", {0.5f, 0.5f}, {0, 0}, {10, 10});
    }

    if (parts.bottomFade) {
        // Under the buttons the scrolled content fades out into the backdrop's bottom colour.
        const float under = 112, fade = 24;
        auto& bottomGradient = Rect(layer, "BottomGradient", {0.5f, 0}, {0, (under + fade) / 2}, {4000, under + fade});
        Fill(bottomGradient, kWhite);
        auto gradient = bottomGradient.AddComponent<Quillfern::UI::Elements::QuillGradientMeshEffect>();
        gradient->Asset = std::make_shared<Quillfern::UI::Elements::QuillGradientAsset>();
        gradient->Asset->Type = Quillfern::UI::Elements::QuillGradientType::VerticalLinear;
        gradient->Asset->Points = {{0, kBackground},
                                   {under / (under + fade), kBackground},
                                   {1, {kBackground.r, kBackground.g, kBackground.b, 0}}};
    }
    // The ways on, above the safe bottom.
    auto& buttons = Rect(layer, "Buttons", {0.5f, 0}, {0, 62}, {width, 56});
    const float buttonWidth = (width - 16) / 2;
    if (parts.continueOnly) {
        Button(buttons, "ContinueButton", {0.5f, 0.5f}, {0, 0}, {width, 52}, kGold, kDarkText, "win_screen_continue");
    } else {
        Button(buttons, "NewGameButton", {0.5f, 0.5f}, {buttonWidth / 2 + 8, 0}, {buttonWidth, 52}, kGold, kDarkText,
               "game_newgame")
            .AddComponent<RtlMirror>();
        Button(buttons, "MainButton", {0.5f, 0.5f}, {-buttonWidth / 2 - 8, 0}, {buttonWidth, 52}, kQuiet, kWhite,
               "win_screen_menu")
            .AddComponent<RtlMirror>();
    }
    Rect(buttons, "ActionSheetAnchor", {0.5f, 1}, {0, 160}, {10, 10});
    AddWinScreenTournamentParts(layer, width);
    AddWinScreenCoinsParts(*root, safe);
    // The celebration, started from the middle of the head.
    Rect(head, WinScreenParticles::AnchorName, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& particlesObject = Rect(*root, WinScreenParticles::EffectName, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto particles = particlesObject.AddComponent<Engine::Anim::ParticleSystem>();
    particles->playOnAwake = false;
    particles->loop = false;
    particles->duration = 1.5f;
    particles->rateOverTime = 0;
    particles->bursts = {{0, 60}};
    particles->startSpeed = {180, 320};
    particles->shapeAngle = 180;
    particles->startSize = 8;
    particles->startColor = kGold;
    particles->endColor = {kGold.r, kGold.g, kGold.b, 0};
    particles->gravityModifier = 30;

    // The top edge fades in over the scrolled content; the picture shrinks and fades as it goes. Under
    // the view's top edge the content fades out into the edge's colour; above it, up past the window's
    // top, a plain cover of that colour lies behind the balance, so nothing of the backdrop shows
    // between the edge and the status bar.
    auto& topGradient = Rect(scroll, "TopGradient", {0.5f, 1}, {0, -12}, {4000, 24});
    Fill(topGradient, {kBackground.r, kBackground.g, kBackground.b, 0});
    auto fade = topGradient.AddComponent<Engine::UI::Gradient>();
    fade->from = {1, 1, 1, 0};
    fade->to = {1, 1, 1, 1};
    constexpr float coverHeight = 400;
    auto& topDummy = Rect(safe, "TopDummy", {0.5f, 1}, {0, -ScrollTop + coverHeight / 2}, {4000, coverHeight});
    topDummy.GetTransform().SetSiblingIndex(0);
    Fill(topDummy, {kBackground.r, kBackground.g, kBackground.b, 0});
    auto scrollHandler = root->AddComponent<NHSScrollHandler>();
    scrollHandler->_scrollRect = &RectOf(scroll);
    scrollHandler->_scrollViewRect = scrollRect.get();
    scrollHandler->_content = &RectOf(content);
    scrollHandler->_topGradient = topGradient.GetComponent<Engine::UI::Image>().get();
    scrollHandler->_topDummy = topDummy.GetComponent<Engine::UI::Image>().get();
    scrollHandler->_gameView = borderRect;
    scrollHandler->_gameViewCanvasGroup = borderGroup;
    auto backdrop = root->AddComponent<WinScreenBackground>();
    backdrop->_bgImage = gradient.get();
    backdrop->_gameView = pictureRect;

    auto transition = root->AddComponent<WinScreenTransitionAnimation>();
    transition->_background = &backgroundImage;
    transition->_winLayerCanvasGroup = layerGroup.get();
    if (parts.picture) {
        // The table's picture comes in large in the middle and flies into its frame as the content fades in.
        const float side = tablet ? 560.0f : 380.0f;
        auto& fake = Rect(*root, "GameViewFake", {0.5f, 1}, {0, 0}, {side, side});
        RectOf(fake).SetPivot({0.5f, 1});
        Fill(fake, kFrame);
        auto fakeGroup = fake.AddComponent<Engine::UI::CanvasGroup>();
        const float inset = GameViewBorder::DefaultBorderSize;
        auto& fakePicture = Stretch(fake, "Picture", inset, inset, inset, inset);
        auto fakeImage = fakePicture.AddComponent<Engine::UI::RawImage>();
        auto flyIn = root->AddComponent<NHSWinScreenAnimation>();
        flyIn->_gameView = fakeImage.get();
        flyIn->_gameViewFake = &RectOf(fake);
        flyIn->_canvasGroup = layerGroup.get();
        transition->_gameViewFakeCanvasGroup = fakeGroup.get();
    }
    root->AddComponent<WinScreenScrollAnimation>()->_scrollNodes = nodes;
    if (parts.extra) parts.extra(*root, tablet);
    root->AddComponent<Window>();
    return root;
}

// The deal's statistics: its score (or the best-score row), moves, time and the best time.
void ClassicStats(GameObject& stats, float width) {
    StatRow(stats, "StatsScoreText", -24, width, "game_score", "ScoreText", kRow);
    StatRow(stats, "BestScorePanel", -24, width, "win_screen_best_score", "BestScoreText", kBestRow).SetActive(false);
    StatRow(stats, "MovesRow", -70, width, "game_moves", "MovesText", kRow);
    StatRow(stats, "TimeRow", -116, width, "game_time", "TimeText", kRow);
    StatRow(stats, "BestTimeRow", -162, width, "win_screen_best_time", "BestTimeText", kRow);
}

// The score, whether it is the best, the scoring and draw mode; the deal's statistics.
std::shared_ptr<GameObject> ClassicWinScreen(const RectTransform& windows, bool tablet) {
    WinScreenParts parts;
    parts.statsName = "Statistics";
    parts.statsRows = 4;
    parts.head = [](GameObject& head, float width) {
        Label(Rect(head, "ScoreLabel", {0.5f, 1}, {0, -20}, {width, 34}), 24, kWhite,
              Engine::HorizontalAlignment::Center, true)
            .SetText("game_score");
        Label(Rect(head, "ScoreText", {0.5f, 1}, {0, -66}, {width, 54}), 46, kWhite,
              Engine::HorizontalAlignment::Center, true)
            .SetText("0");
        Fill(Rect(head, "ScoreIcon", {0.5f, 1}, {0, -98}, {48, 3}), kSoftWhite);
        Fill(Rect(head, "BestScoreIcon", {0.5f, 1}, {0, -98}, {120, 5}), kGold).GetGameObject().SetActive(false);
        Label(Rect(head, "DescriptionLabel", {0.5f, 1}, {0, -120}, {width, 24}), 16, kSoftWhite,
              Engine::HorizontalAlignment::Center);
    };
    parts.stats = ClassicStats;
    return WinScreen<WinScreenVc>(windows, tablet ? "WinScreenTablet" : "WinScreen", tablet, parts);
}

// The daily screen's celebrations: confetti over the width of the screen, wider in landscape. They are
// templates (inactive); the window makes one at its particles' anchor when the transition ends.
void AddDailyParticles(GameObject& root) {
    struct Look {
        const char* name;
        float radius;
        int count;
        Engine::Color color;
    } looks[] = {{DailyWInScreenVc::PortraitParticlesName, 160, 90, kGold},
                 {DailyWInScreenVc::LandscapeParticlesName, 320, 140, {0.35f, 0.8f, 1, 1}}};
    for (const auto& look : looks) {
        auto& object = Rect(root, look.name, {0.5f, 0.5f}, {0, 0}, {10, 10});
        auto particles = object.AddComponent<Engine::Anim::ParticleSystem>();
        particles->playOnAwake = false;
        particles->loop = false;
        particles->duration = 2;
        particles->startLifetime = 1.6f;
        particles->rateOverTime = 0;
        particles->bursts = {{0, look.count}};
        particles->startSpeed = {120, 300};
        particles->shapeAngle = 70;
        particles->shapeRadius = look.radius;
        particles->startSize = 7;
        particles->startColor = look.color;
        particles->endColor = {particles->startColor.r, particles->startColor.g, particles->startColor.b, 0};
        particles->gravityModifier = 40;
        object.SetActive(false);
    }
}

// The classic screen's statistics under a title line and the description, with a continue button.
// The event screens' title is the event's text ("Title"); the daily screen's is the classic
// score label ("ScoreLabel": the score, or a new best score).
template <typename Window>
std::shared_ptr<GameObject> FeatureWinScreen(const RectTransform& windows, const std::string& name, bool tablet,
                                             bool picture, bool eventWidgets = false, const char* titleName = "Title") {
    WinScreenParts parts;
    parts.eventWidgets = eventWidgets;
    parts.statsName = "Statistics";
    parts.statsRows = 4;
    parts.picture = picture;
    parts.continueOnly = true;
    parts.bottomFade = true;
    parts.head = [titleName](GameObject& head, float width) {
        auto& title = Label(Rect(head, titleName, {0.5f, 1}, {0, -22}, {width, 40}), 16, kWhite,
                            Engine::HorizontalAlignment::Center, true);
        auto settings = title.Settings();
        settings.wrap = true;
        title.SetSettings(settings);
        Label(Rect(head, "ScoreText", {0.5f, 1}, {0, -70}, {width, 50}), 42, kWhite,
              Engine::HorizontalAlignment::Center, true)
            .SetText("0");
        Fill(Rect(head, "ScoreIcon", {0.5f, 1}, {0, -99}, {48, 3}), kSoftWhite);
        Fill(Rect(head, "BestScoreIcon", {0.5f, 1}, {0, -99}, {120, 5}), kGold).GetGameObject().SetActive(false);
        Fill(Rect(head, "Colored", {0.5f, 1}, {0, -104}, {width, 1}), kSoftWhite);
        Label(Rect(head, "DescriptionLabel", {0.5f, 1}, {0, -120}, {width, 24}), 16, kSoftWhite,
              Engine::HorizontalAlignment::Center);
    };
    parts.stats = ClassicStats;
    return WinScreen<Window>(windows, name, tablet, parts);
}

// The high-score screens' head: the record line, the total and its mark, the deal.
void HighScoreHead(GameObject& head, float width) {
    Label(Rect(head, "RecordText", {0.5f, 1}, {0, -20}, {width, 34}), 24, kWhite, Engine::HorizontalAlignment::Center,
          true);
    Label(Rect(head, "ScoreText", {0.5f, 1}, {0, -66}, {width, 54}), 46, kWhite, Engine::HorizontalAlignment::Center,
          true)
        .SetText("0");
    Fill(Rect(head, "HighscoreIcon", {0.5f, 1}, {0, -98}, {120, 5}), kGold).GetGameObject().SetActive(false);
    Label(Rect(head, "DealText", {0.5f, 1}, {0, -120}, {width, 24}), 16, kSoftWhite,
          Engine::HorizontalAlignment::Center);
}

// The run's total under the title of the longest period it beat; the four period records.
std::shared_ptr<GameObject> HighScoreWinScreen(const RectTransform& windows, bool tablet) {
    WinScreenParts parts;
    parts.statsName = "Stats";
    parts.statsRows = 4;
    parts.rays = true;
    parts.head = HighScoreHead;
    parts.stats = [](GameObject& stats, float width) {
        auto table = stats.AddComponent<NHSStats>();
        // The four row titles print at one size: the smallest that each fits at.
        auto sharedSize = stats.AddComponent<SharedLabelSize>();
        const std::pair<Session::HighScorePeriod, const char*> periods[] = {
            {Session::HighScorePeriod::AllTime, "game_screen_best_score_all_time"},
            {Session::HighScorePeriod::Month, "game_screen_best_score_month"},
            {Session::HighScorePeriod::Week, "game_screen_best_score_week"},
            {Session::HighScorePeriod::Day, "game_screen_best_score_today"}};
        float y = -24;
        for (const auto& [period, key] : periods) {
            // Distinct names: copies find each cell's parts by their path.
            const auto cellName = std::string("Cell") + std::to_string(static_cast<int>(period));
            auto& row = StatRow(stats, cellName, y, width, key, "Score", kRow);
            sharedSize->Labels.push_back(cellName + "/Label");
            const Vector2 badge{64, 26};
            const float badgeX = width / 4 - 90;
            auto& panel = Rect(row, "DiffPanel", {0.5f, 0.5f}, {badgeX, 0}, badge);
            Fill(panel, {kGold.r, kGold.g, kGold.b, 0.85f});
            panel.AddComponent<RtlMirror>();
            // The label ends short of the badge, on either reading side, and shrinks its text to that box.
            auto* label = row.GetTransform().Find("Label");
            auto& labelRect = static_cast<RectTransform&>(*label);
            const float labelLeft = -width / 2 + 16, labelRight = badgeX - badge.x / 2 - 6;
            labelRect.SetSizeDelta({labelRight - labelLeft, labelRect.SizeDelta().y});
            labelRect.SetAnchoredPosition({(labelLeft + labelRight) / 2, 0});
            auto text = label->GetGameObject().GetComponent<Engine::UI::Text>();
            auto settings = text->Settings();
            settings.autoSize = true;
            settings.minSize = 10;
            settings.maxSize = settings.fontSize;
            text->SetSettings(settings);
            auto& diff =
                Label(Stretch(panel, "Diff", 4, 4, 0, 0), 14, kDarkText, Engine::HorizontalAlignment::Center, true);
            auto* score = row.GetTransform().Find("Score")->GetGameObject().GetComponent<Engine::UI::Text>().get();
            table->_cells.push_back({period, score, &diff, &panel});
            y -= 46;
        }
    };
    return WinScreen<EndlessModeWinScreenVcNHS>(windows, tablet ? "HighScoreWinScreenTablet" : "HighScoreWinScreen",
                                                tablet, parts);
}

// The older high-score screen's layout without widgets: a top node (record line and total), the
// framed picture in the middle node, a bottom node (deal and buttons); the nodes slide in.
void EndlessNodesLayout(GameObject& root, bool tablet) {
    const float width = tablet ? 440.0f : 360.0f;
    const float frame = tablet ? WinScreenVcBase::TabletPortraitGameViewHeight : WinScreenVcBase::PhoneGameViewHeight;
    const float middleSide = tablet ? 460.0f : 280.0f;
    auto& layer = Stretch(root, "DefaultRoot", 0, 0, 0, 0);
    auto layerGroup = layer.AddComponent<Engine::UI::CanvasGroup>();

    auto& middle = Rect(layer, "MiddleNode", {0.5f, 0.5f}, {0, 0}, {middleSide, middleSide});
    Rays(middle, frame);
    Fill(Rect(middle, "DefaultShadow", {0.5f, 0.5f}, {0, -6},
              {frame * EndlessModeWinScreenVc::ShadowMultipliers.x,
               frame * EndlessModeWinScreenVc::ShadowMultipliers.y}),
         {0, 0, 0, 0.25f});
    auto& frameRoot = Rect(middle, "GameViewRoot", {0.5f, 0.5f}, {0, 0}, {frame, frame});
    Fill(frameRoot, kFrame);
    const float inset = GameViewBorder::DefaultBorderSize;
    Stretch(frameRoot, "GameView", inset, inset, inset, inset).AddComponent<Engine::UI::RawImage>()->SetColor(kWhite);

    auto& top = Rect(layer, "TopNode", {0.5f, 1}, {0, EndlessModeWinScreenVc::PhonePositions.x}, {width, 112});
    RectOf(top).SetPivot({0.5f, 1});
    Label(Rect(top, "RecordText", {0.5f, 1}, {0, -18}, {width, 34}), 24, kWhite, Engine::HorizontalAlignment::Center,
          true);
    Label(Rect(top, "ScoreText", {0.5f, 1}, {0, -64}, {width, 54}), 46, kWhite, Engine::HorizontalAlignment::Center,
          true)
        .SetText("0");
    Fill(Rect(top, "HighscoreIcon", {0.5f, 1}, {0, -98}, {120, 5}), kGold).GetGameObject().SetActive(false);

    auto& bottom = Rect(layer, "BottomNode", {0.5f, 0}, {0, EndlessModeWinScreenVc::PhonePositions.y}, {width, 130});
    RectOf(bottom).SetPivot({0.5f, 0});
    Label(Rect(bottom, "DealText", {0.5f, 1}, {0, -16}, {width, 24}), 16, kSoftWhite,
          Engine::HorizontalAlignment::Center);
    const float buttonWidth = (width - 16) / 2;
    Button(bottom, "NewGameButton", {0.5f, 0}, {buttonWidth / 2 + 8, 46}, {buttonWidth, 52}, kGold, kDarkText,
           "game_newgame")
        .AddComponent<RtlMirror>();
    Button(bottom, "MainButton", {0.5f, 0}, {-buttonWidth / 2 - 8, 46}, {buttonWidth, 52}, kQuiet, kWhite,
           "win_screen_menu")
        .AddComponent<RtlMirror>();

    // The picture starts large in the middle of the view and shrinks into its frame.
    const float side = tablet ? 400.0f : 300.0f;
    auto& fake = Rect(root, "DefaultGameViewFake", {0.5f, 0.5f}, {0, 0}, {side, side});
    Fill(fake, kFrame);
    auto fakeGroup = fake.AddComponent<Engine::UI::CanvasGroup>();
    Stretch(fake, "Picture", inset, inset, inset, inset).AddComponent<Engine::UI::RawImage>()->SetColor(kWhite);

    auto transition = layer.AddComponent<WinScreenTransitionAnimation>();
    transition->_background =
        root.GetTransform().Find("Background")->GetGameObject().GetComponent<Engine::UI::Image>().get();
    transition->_gameViewFakeCanvasGroup = fakeGroup.get();
    transition->_winLayerCanvasGroup = layerGroup.get();
    auto nodes = layer.AddComponent<EndlessModeWinScreenAnimation>();
    nodes->_gameViewRoot = &RectOf(frameRoot);
    nodes->_gameViewFake = &RectOf(fake);
    nodes->_middleNode = &RectOf(middle);
    nodes->_topNode = &RectOf(top);
    nodes->_bottomNode = &RectOf(bottom);
    nodes->_winLayer = layerGroup.get();
}

// The older high-score win screen: the scrolled layout with the tournaments widget, and the node
// layout without it.
std::shared_ptr<GameObject> OlderHighScoreWinScreen(const RectTransform& windows, bool tablet) {
    WinScreenParts parts;
    parts.statsName = "Summary";
    parts.statsRows = 0;
    parts.rays = true;
    parts.head = HighScoreHead;
    parts.stats = [](GameObject&, float) {};
    parts.extra = EndlessNodesLayout;
    auto root = WinScreen<EndlessModeWinScreenVc>(
        windows, tablet ? "EndlessModeWinScreenTablet" : "EndlessModeWinScreen", tablet, parts);
    using Orientation = Quillfern::UI::QuillScreenOrientation;
    root->GetComponent<EndlessModeWinScreenVc>()->_tabletLayoutSettings = {
        {Orientation::Portrait, {-120, 60}, 460, WinScreenVcBase::TabletPortraitGameViewHeight},
        {Orientation::Landscape, {-40, 24}, 340, WinScreenVcBase::TabletLandscapeGameViewHeight}};
    return root;
}

// The new-game choices: a panel at the bottom of phones, in the middle of tablets (placed at the anchor).
std::shared_ptr<GameObject> WinScreenActionSheet(const RectTransform& windows, bool tablet, bool dailyChallenge) {
    auto root = TemplateRoot(tablet ? "WinScreenActionSheetTablet" : "WinScreenActionSheet", windows);
    Fill(*root, kDim, true);
    auto group = root->AddComponent<Engine::UI::CanvasGroup>();

    const int rows = dailyChallenge ? 4 : 3;
    const float height = 24 + rows * 60.0f;
    auto& content = tablet ? Rect(*root, "Content", {0.5f, 0.5f}, {0, 0}, {360, height})
                           : Rect(*root, "Content", {0.5f, 0}, {0, 40 + height / 2}, {360, height});
    Fill(content, kSheet, true);
    float y = height / 2 - 42;
    Button(content, "StartNewGameButton", {0.5f, 0.5f}, {0, y}, {320, 48}, kSheetButton, kWhite, "win_screen_new_deal");
    y -= 60;
    Button(content, "RestartThisGameButton", {0.5f, 0.5f}, {0, y}, {320, 48}, kSheetButton, kWhite,
           "win_screen_same_deal");
    y -= 60;
    if (dailyChallenge) {
        Button(content, "DailyGameButton", {0.5f, 0.5f}, {0, y}, {320, 48}, kSheetButton, kWhite, "daily_deal");
        y -= 60;
    }
    Button(content, "CancelButton", {0.5f, 0.5f}, {0, y}, {320, 48}, kSheetCancel, kWhite, "noads_cancel_button");

    auto popup = root->AddComponent<PopupWindowAnimationController>();
    popup->_canvasGroup = group.get();
    popup->_scaledPanel = &RectOf(content);
    root->AddComponent<ActionSheetWinScreenVc>();
    return root;
}

}  // namespace

void WinScreenTemplates::FitTo(const RectTransform& windows) const {
    const auto area = windows.GetRect();
    for (const auto& object : objects) RectOf(*object).SetSizeDelta({area.width, area.height});
}

WinScreenTemplates MakeWinScreenTemplates(const RectTransform& windows, const WinScreenTemplateOptions& options) {
    WinScreenTemplates made;
    for (bool tablet : {false, true}) {
        auto& list = tablet ? made.settings->tablet : made.settings->phone;
        auto screen = ClassicWinScreen(windows, tablet);
        list.ViewControllers.push_back(screen->GetComponent<WinScreenVc>());
        made.objects.push_back(screen);
        auto highScore = HighScoreWinScreen(windows, tablet);
        list.ViewControllers.push_back(highScore->GetComponent<EndlessModeWinScreenVcNHS>());
        made.objects.push_back(highScore);
        auto older = OlderHighScoreWinScreen(windows, tablet);
        list.ViewControllers.push_back(older->GetComponent<EndlessModeWinScreenVc>());
        made.objects.push_back(older);
        const std::string suffix = tablet ? "Tablet" : "";
        auto daily =
            FeatureWinScreen<DailyWInScreenVc>(windows, "DailyWinScreen" + suffix, tablet, false, false, "ScoreLabel");
        AddDailyParticles(*daily);
        list.ViewControllers.push_back(daily->GetComponent<DailyWInScreenVc>());
        made.objects.push_back(daily);
        auto liveOps = FeatureWinScreen<LiveOpsWinScreenVc>(windows, "LiveOpsWinScreen" + suffix, tablet, true);
        list.ViewControllers.push_back(liveOps->GetComponent<LiveOpsWinScreenVc>());
        made.objects.push_back(liveOps);
        auto events = FeatureWinScreen<EventsCoreWinScreenVc>(windows, "EventWinScreen" + suffix, tablet, true, true);
        list.ViewControllers.push_back(events->GetComponent<EventsCoreWinScreenVc>());
        made.objects.push_back(events);
        auto preparation =
            FeatureWinScreen<PreparationWinScreenVc>(windows, "PreparationWinScreen" + suffix, tablet, true);
        list.ViewControllers.push_back(preparation->GetComponent<PreparationWinScreenVc>());
        made.objects.push_back(preparation);
        auto sheet = WinScreenActionSheet(windows, tablet, options.dailyChallenge);
        list.ViewControllers.push_back(sheet->GetComponent<ActionSheetWinScreenVc>());
        made.objects.push_back(sheet);
    }
    return made;
}

}  // namespace Harrowdeck::Menus

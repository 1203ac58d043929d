/*
 * Builds the podium's object tree, with Place assembling one medal's card from a PlaceLook row and
 * Build setting three of them side by side. The object names are a contract: the prizes container
 * finds its places as "Gold", "Silver" and "Bronze". Components that work on a finished tree are
 * added after the children. The geometry set here is only a start, since the layout configurator
 * later rewrites the podium's width and position.
 */
#include "sdk/tournaments/ui/prizes/podium_template.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/ui/prizes/gift_template.h"
#include "sdk/tournaments/ui/prizes/leaderboard_prizes_element.h"
#include "sdk/tournaments/ui/prizes/leaderboards_prizes_layout_configurator.h"
#include "sdk/tournaments/ui/prizes/tournaments_leaderboards_prizes_container.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Tournaments::PodiumTemplate {

namespace T = UI::Templates;

namespace {

// What differs between the three places apart from height. `name` is also the key by which the
// container finds the place, and `anchorLeft` is the card's left edge as a fraction of the
// podium's width.
struct PlaceLook {
    const char* name;
    const char* number;
    float anchorLeft;
    Engine::Color card;
    Engine::Color medal;
    Engine::Color numberColor;
};

const Engine::Color Ink{0.12f, 0.12f, 0.14f, 1};
const Engine::Color PlayerBorder{0.18f, 0.49f, 0.2f, 1};

// Paints a decorative part and takes it out of raycasts, so it does not catch pointer input. The
// image is returned so that a caller can still give it a sprite.
Engine::UI::Image* Quiet(Engine::GameObject& o, Engine::Color color) {
    auto* image = T::Paint(o, color);
    image->raycastTarget = false;
    return image;
}

// A small wrapped box: red with a golden ribbon.
void GiftBox(Engine::GameObject& parent) {
    // Hung on the lower right corner of the parent. The inner parts are anchored to the box's
    // edges, so they follow its size: the lid adds 4 to the width of 20 and overhangs as a strip
    // of 24.
    auto box = T::Child(parent, "GiftBox", {1, 0}, {1, 0}, {20, 18}, {-1, 3});
    Quiet(*box, {0.86f, 0.22f, 0.28f, 1});
    const Engine::Color ribbon{0.98f, 0.8f, 0.25f, 1};
    Quiet(*T::Child(*box, "Ribbon", {0.5f, 0}, {0.5f, 1}, {4, 0}), ribbon);
    Quiet(*T::Child(*box, "Band", {0, 0.5f}, {1, 0.5f}, {0, 4}), ribbon);
    Quiet(*T::Child(*box, "Lid", {0, 1}, {1, 1}, {4, 4}, {0, -1}), {0.72f, 0.16f, 0.22f, 1});
}

// Each card takes a third of the podium's width less 6, so at 359 it is about 113.7 wide. Anchors
// and pivot both lie on the bottom edge, so the cards share a base line and gold's extra height
// rises above the others.
std::shared_ptr<Engine::GameObject> Place(Engine::GameObject& podium, const PlaceLook& look, bool first) {
    const float third = 1.0f / 3.0f;
    auto element = T::Child(podium, look.name, {look.anchorLeft, 0}, {look.anchorLeft + third, 0},
                            {-6, first ? Constants::AvatarsPrizesElementHeightFirstPlace
                                       : Constants::AvatarsPrizesElementHeightAnotherPlace});
    T::Rect(*element).SetPivot({0.5f, 0});
    element->AddComponent<Engine::UI::CanvasGroup>();
    // The player's border: a ring just outside the card.
    auto border = T::Child(*element, "Border", {0, 0}, {1, 1}, {4, 4});
    Quiet(*border, PlayerBorder);
    border->SetActive(false);
    // Created after the solid border, so that it covers the border's middle and leaves only the
    // ring.
    auto card = T::Stretched(*element, "Card");
    Quiet(*card, look.card);

    auto avatarBack = T::Child(*element, "AvatarBackground", {0.5f, 1}, {0.5f, 1}, {AvatarSize, AvatarSize}, {0, -6});
    T::Rect(*avatarBack).SetPivot({0.5f, 1});
    Quiet(*avatarBack, look.medal)->SetSprite(GiftTemplate::Disc());
    auto* number = T::Label(*T::Stretched(*avatarBack, "PlaceNumber"), look.number, 18, look.numberColor);
    // Settings are edited in a local copy, so the change reaches the label only through
    // SetSettings. The same holds for the name and score labels below.
    auto ns = number->Settings();
    ns.bold = true;
    number->SetSettings(ns);
    number->raycastTarget = false;
    // The picture is 6 smaller than the disc, 38 against 44, which leaves a rim of the medal's
    // colour. It starts inactive, so the place number shows until a picture is put up.
    auto avatar = T::Child(*avatarBack, "Avatar", {0, 0}, {1, 1}, {-6, -6});
    Quiet(*avatar, {1, 1, 1, 1});
    avatar->SetActive(false);
    GiftBox(*avatarBack);

    // Measured from the card's top, the disc spans 6 to 50 and the name 52 to 80. A change to
    // AvatarSize moves the name with it.
    auto name = T::Child(*element, "Name", {0, 1}, {1, 1}, {-8, 28}, {0, -AvatarSize - 8});
    T::Rect(*name).SetPivot({0.5f, 1});
    auto* label = T::Label(*name, "", 12, Ink);
    auto s = label->Settings();
    s.bold = true;
    // The container compares the font sizes of the three names and gives them all the smallest.
    s.minSize = 8;
    s.maxSize = 13;
    s.fontSize = 13;
    s.wrap = true;
    s.vertical = Engine::VerticalAlignment::Middle;
    label->SetSettings(s);
    label->raycastTarget = false;

    // Anchored to the bottom while the name hangs from the top, so a taller card widens the gap
    // between them.
    auto score = T::Child(*element, "Score", {0.5f, 0}, {0.5f, 0}, {40, 18}, {0, 14});
    auto* scoreLabel = T::Label(*score, "", 14, Ink);
    auto ss = scoreLabel->Settings();
    ss.bold = true;
    ss.wrap = false;
    scoreLabel->SetSettings(ss);
    scoreLabel->raycastTarget = false;
    // The star stands right of the score and moves with its fitted box.
    auto iconParent = T::Child(*score, "SpecialIconParent", {1, 0.5f}, {1, 0.5f}, {12, 12}, {10, 0});
    iconParent->SetActive(false);
    auto iconTemplate = T::Stretched(*element, "SpecialIconTemplate");
    Quiet(*iconTemplate, {0.98f, 0.75f, 0.15f, 1})->SetSprite(GiftTemplate::Disc());
    iconTemplate->SetActive(false);

    auto clip = T::Stretched(*element, "FlareClip");
    clip->AddComponent<Engine::UI::RectMask2D>();
    // With its right edge on the card's left edge, the flare rests wholly outside the card, from
    // -28 to 0, and the mask clips it until it is moved across.
    auto flare = T::Child(*clip, "Flare", {0, 0}, {0, 1}, {28, 0});
    T::Rect(*flare).SetPivot({1, 0.5f});
    Quiet(*flare, {1, 1, 1, 0.55f});
    flare->SetActive(false);

    element->AddComponent<LeaderboardPrizesElement>();
    return element;
}

}  // namespace

std::shared_ptr<Engine::GameObject> Build(Engine::GameObject& parent) {
    auto podium = T::Child(
        parent, "Podium", {0.5f, 0}, {0.5f, 0},
        {LeaderboardsPrizesLayoutConfigurator::DefaultPreferredSize, Constants::AvatarsPrizesElementHeightFirstPlace},
        {0, Constants::AvatarsPrizesPositionPhone});
    T::Rect(*podium).SetPivot({0.5f, 0});
    const float third = 1.0f / 3.0f;
    // Left to right: silver, gold, bronze.
    Place(*podium, {"Silver", "2", 0, {0.93f, 0.94f, 0.96f, 1}, {0.77f, 0.79f, 0.82f, 1}, {0.2f, 0.23f, 0.26f, 1}},
          false);
    Place(*podium, {"Gold", "1", third, {1, 0.95f, 0.8f, 1}, {0.96f, 0.77f, 0.24f, 1}, {0.36f, 0.24f, 0, 1}}, true);
    Place(*podium, {"Bronze", "3", 2 * third, {0.97f, 0.9f, 0.84f, 1}, {0.84f, 0.55f, 0.31f, 1}, {1, 1, 1, 1}}, false);
    // Both components go on the podium itself because the container looks for the configurator on
    // its own object. It looks just once, so an optional lazy image setter must also be added
    // before the container is first used.
    podium->AddComponent<LeaderboardsPrizesLayoutConfigurator>();
    podium->AddComponent<TournamentsLeaderboardsPrizesContainer>();
    return podium;
}

}  // namespace Quillfern::Tournaments::PodiumTemplate

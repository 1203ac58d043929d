/*
 * Draws the round and triangular sprites pixel by pixel and assembles the gift's object tree from
 * them. Build nests everything under one root: the avatar button first, then its popover with the
 * catcher, box, arrow and pictures, and the gift behaviour last. That behaviour looks its parts up
 * by name, so the names given here must match its lookups. The plain Disc and Arrow sprites are
 * shared by their users, while a coloured disc is drawn anew for each call.
 */
#include "sdk/tournaments/ui/prizes/gift_template.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raycaster.h"
#include "sdk/tournaments/ui/prizes/leaderboard_player_entry_gift.h"
#include "sdk/tournaments/ui/prizes/leaderboard_player_entry_gift_popover.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Tournaments::GiftTemplate {

namespace T = UI::Templates;

namespace {

const Engine::Color LoaderColor{0.78f, 0.8f, 0.84f, 1};
const Engine::Color PopoverColor{1, 1, 1, 1};
const Engine::Color ShadowColor{0, 0, 0, 0.18f};
const Engine::Color BorderColor{0.8f, 0.81f, 0.84f, 1};

std::shared_ptr<Engine::Sprite> Shape(bool disc, Engine::Color32 color = {255, 255, 255, 255}) {
    constexpr int Size = 64;
    auto texture = Engine::Texture::Create(Size, Size, disc ? "tn_disc" : "tn_arrow");
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float fx = static_cast<float>(x) + 0.5f;
            const float fy = static_cast<float>(y) + 0.5f;
            float coverage = 0;
            if (disc) {
                const float d = std::hypot(fx - Size / 2.0f, fy - Size / 2.0f);
                // Coverage is the distance from the pixel's centre to the rim, cut to 0..1, which
                // gives an edge about one pixel wide. Pixel (63, 31) lies 31.504 from the middle,
                // so its coverage is 0.496 and a full alpha becomes 126.
                coverage = std::clamp(Size / 2.0f - d, 0.0f, 1.0f);
            } else {
                // Apex at the bottom; the half width grows with the height.
                const float half = fy / 2.0f;
                // In the top row fy is 63.5 and half is 31.75, so the outermost pixel, 31.5 from
                // the middle, gets 0.25. In row 0 half is 0.25 and the nearest pixel centre is 0.5
                // away, so that row stays empty.
                coverage = std::clamp(half - std::fabs(fx - Size / 2.0f), 0.0f, 1.0f);
            }
            // The colour is written even where alpha is 0, so smoothing at the edge blends no
            // foreign colour in.
            texture->SetPixel(x, y, {color.r, color.g, color.b, static_cast<std::uint8_t>(coverage * color.a)});
        }
    }
    return Engine::Sprite::FromTexture(texture);
}

// The shared disc is white, so the image's own colour alone decides the tint.
Engine::UI::Image* Round(Engine::GameObject& o, Engine::Color color) {
    auto* image = T::Paint(o, color);
    image->SetSprite(Disc());
    return image;
}

// Keeps decorative images from taking taps meant for the button or the catcher. An object without
// an Image is left alone.
void NoRaycast(Engine::GameObject& o) {
    if (auto image = o.GetComponent<Engine::UI::Image>()) image->raycastTarget = false;
}

// A round picture part: "<name>" with "<image>Parent" holding "<image>", and
// a "Loader" disc.
std::shared_ptr<Engine::GameObject> PicturePart(Engine::GameObject& parent, const std::string& name,
                                                const std::string& image, float size) {
    auto part = T::Centered(parent, name, {size, size});
    auto holder = T::Stretched(*part, image + "Parent");
    NoRaycast(*holder);
    auto picture = T::Stretched(*holder, image);
    Round(*picture, {1, 1, 1, 1});
    NoRaycast(*picture);
    auto loader = T::Stretched(*part, "Loader");
    Round(*loader, LoaderColor);
    NoRaycast(*loader);
    return part;
}

}  // namespace

std::shared_ptr<Engine::Sprite> Disc() {
    static const auto sprite = Shape(true);
    return sprite;
}

std::shared_ptr<Engine::Sprite> Disc(Engine::Color32 color) {
    // Each call fills another 64 by 64 texture, so keep the result where one colour is needed
    // repeatedly.
    return Shape(true, color);
}

std::shared_ptr<Engine::Sprite> Arrow() {
    static const auto sprite = Shape(false);
    return sprite;
}

std::shared_ptr<Engine::GameObject> Build(Engine::GameObject& parent) {
    auto gift = Engine::UI::RectTransform::Create("Gift", &parent.GetTransform());
    auto& rect = T::Rect(*gift);
    rect.SetAnchors({1, 0.5f}, {1, 0.5f});
    rect.SetSizeDelta({GiftSize, GiftSize});
    Round(*gift, ShadowColor);  // the tap target and the avatar's shadow ring
    gift->AddComponent<Engine::UI::Button>();
    gift->AddComponent<Engine::UI::CanvasGroup>();
    // Stretched with a size of -3, the avatar is 29 across inside the 32 gift, which leaves a ring
    // of 1.5 on each side.
    auto container = T::Child(*gift, "AvatarContainer", {0, 0}, {1, 1}, {-3, -3});
    auto avatar = T::Stretched(*container, "AvatarImage");
    Round(*avatar, {1, 1, 1, 1});
    NoRaycast(*avatar);
    auto loader = T::Child(*gift, "Loader", {0, 0}, {1, 1}, {-3, -3});
    Round(*loader, LoaderColor);
    NoRaycast(*loader);

    // The popover has no size of its own, so its children are placed relative to the gift's
    // centre.
    auto popover = T::Centered(*gift, "Popover", {0, 0});
    popover->AddComponent<Engine::UI::Canvas>();
    popover->AddComponent<Engine::UI::GraphicRaycaster>();
    popover->AddComponent<Engine::UI::CanvasGroup>()->alpha = 0;
    popover->AddComponent<LeaderboardPlayerEntryGiftPopover>();
    // The catcher covers any screen around the gift.
    auto catcher = T::Centered(*popover, "CloseCatcher", {8000, 8000});
    // Fully transparent but still a raycast target. The box and its parts have raycasts off, so a
    // tap on them reaches the catcher too.
    T::Paint(*catcher, {0, 0, 0, 0});
    catcher->AddComponent<LeaderboardPlayerEntryGiftPopoverCloseButton>();
    // The box is 56 + 24 = 80 high and centred 56.1 up, so its lower edge is at 16.1, just above
    // the gift's upper edge at 16.
    auto box = T::Centered(*popover, "Box", {PopoverAvatarSize + 24, PopoverAvatarSize + 24}, {0, 64.1f - 8});
    T::Paint(*box, BorderColor);
    NoRaycast(*box);
    auto fill = T::Child(*box, "Fill", {0, 0}, {1, 1}, {-2, -2});
    T::Paint(*fill, PopoverColor);
    NoRaycast(*fill);
    // Without this the row below would line the background up beside the avatar and medal; the
    // arrow needs the same.
    fill->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
    auto arrow = T::Child(*box, "Arrow", {0.5f, 0}, {0.5f, 0}, {20, 11}, {0, -5});
    T::Paint(*arrow, BorderColor)->SetSprite(Arrow());
    NoRaycast(*arrow);
    arrow->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
    // At 17 by 9 and raised by 1, the tip meets the arrow's top edge and leaves 2 units below, so
    // the border shows along the slanted sides but not where the arrow joins the box.
    auto tip = T::Child(*arrow, "Fill", {0, 0}, {1, 1}, {-3, -2}, {0, 1});
    T::Paint(*tip, PopoverColor)->SetSprite(Arrow());
    NoRaycast(*tip);
    auto row = box->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->spacing = 12;
    row->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
    // The pictures keep their built sizes, 56 and 48; the row only positions them.
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    auto avatarPart = PicturePart(*box, "Avatar", "AvatarImage", PopoverAvatarSize);
    avatarPart->AddComponent<LeaderboardPlayerEntryGiftPopoverAvatar>();
    auto medalPart = PicturePart(*box, "Medal", "MedalImage", PopoverMedalSize);
    medalPart->AddComponent<LeaderboardPlayerEntryGiftPopoverMedal>();
    popover->SetActive(false);

    // Added after the parts, since the gift looks them up once and keeps whatever it found.
    gift->AddComponent<LeaderboardPlayerEntryGift>();
    return gift;
}

}  // namespace Quillfern::Tournaments::GiftTemplate

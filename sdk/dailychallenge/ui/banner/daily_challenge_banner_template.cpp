/*
 * Builds the banner's object tree in code and wires its parts into a
 * DailyChallengeBannerController. The root carries the tap button and the size settings, and a
 * Content child holds what is drawn, so the controller can switch the picture off and leave the
 * root alone. Siblings are created from back to front, and the ring depends on that order. The
 * root stays inactive until the controller's fields are set.
 */
#include "sdk/dailychallenge/ui/banner/daily_challenge_banner_template.h"

#include <string>
#include <tuple>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"
#include "sdk/dailychallenge/ui/banner/daily_challenge_banner_controller.h"
#include "sdk/dailychallenge/ui/visuals/daily_challenge_disc_sprite.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/kit/themed_ui_targets.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace T = UI::Templates;

using ThemedParts::Disc;
using ThemedParts::Themed;
using ThemedParts::Tint;

// The theme's sprite of a widget button's background.
constexpr const char* ButtonSpriteKey = "WidgetsBaseButton";

std::shared_ptr<Engine::UI::Text> TextIn(Engine::GameObject& o, float size, Engine::HorizontalAlignment h) {
    return T::Label(o, "", size, {1, 1, 1, 1}, h)->GetComponent<Engine::UI::Text>();
}

}  // namespace

std::shared_ptr<DailyChallengeBannerController> BuildDailyChallengeBanner(Engine::GameObject& parent) {
    auto root = T::Centered(parent, "DailyChallengeBanner", {BannerPhoneWidth, BannerPhoneHeight});
    root->SetActive(false);
    HandDailyChallengeServices(*root);
    // The whole card is the button; its hit area stays when the content hides.
    T::Paint(*root, {1, 1, 1, 0});
    auto button = root->AddComponent<Engine::UI::Button>();
    // One settings object is shared by the layout component and the controller, so the card's size
    // and the button's greatest width come from the same values.
    auto sizes = std::make_shared<SerializedLayoutElementSettings>();
    for (auto [value, width, height] :
         {std::tuple{&sizes->_phoneValue, BannerPhoneWidth, BannerPhoneHeight},
          std::tuple{&sizes->_tabletPortraitValue, BannerTabletPortraitWidth, BannerTabletHeight},
          std::tuple{&sizes->_tabletLandscapeValue, BannerTabletLandscapeWidth, BannerTabletHeight}}) {
        // The tuple is a copy, but its first element is a pointer, so this writes into the shared
        // settings.
        value->preferredWidth = width;
        value->preferredHeight = height;
    }
    root->AddComponent<Engine::UI::LayoutElement>();
    auto layout = root->AddComponent<SerializedLayoutElementComponent>();
    layout->Value = sizes;
    // Outside a layout group the card takes its size for the device at once.
    T::Rect(*root).SetSizeDelta({sizes->Value().preferredWidth, sizes->Value().preferredHeight});

    auto content = T::Stretched(*root, "Content");
    Themed(*T::Stretched(*content, "Back"), "dc_banner_gradient_bottom", "dc_banner_gradient_top");
    // Stretched and 8 units smaller than the content, 157 by 182 on a phone, so a rim of the
    // gradient stays visible around it. It lies over Back and is shown by the controller only for
    // a completed day.
    auto completed = T::Child(*content, "CompletedBackground", {0, 0}, {1, 1}, {-8, -8});
    Themed(*completed, "banner_back", "banner_back");

    // The ring around the star, at the top.
    auto ringRoot = T::Child(*content, "ProgressRoot", {0.5f, 1}, {0.5f, 1}, {64, 64}, {0, -50});
    auto ringBack = T::Stretched(*ringRoot, "RingBack");
    Disc(*ringBack, "banner_content_progress_bar_back");
    auto ringFillObject = T::Stretched(*ringRoot, "RingFill");
    auto ringFill = Themed(*ringFillObject, "banner_content_progress_bar", "banner_content_progress_bar");
    ringFill->SetSprite(DailyChallengeDiscSprite());
    // The disc is filled by angle, so the controller draws progress with the fill amount alone.
    // The fill's origin has to agree with Cap, which rests at the top middle when RingEnd is not
    // rotated.
    ringFill->SetType(Engine::UI::Image::Type::Filled);
    ringFill->SetFillMethod(Engine::UI::Image::FillMethod::Radial360);
    ringFill->fillOrigin = 2;
    // RingEnd covers the whole ring, so turning it about its centre carries Cap along the rim. Cap
    // is 8 units across and sits 4 below the top edge, which makes its outer side touch the rim.
    auto dynamic = T::Stretched(*ringRoot, "RingEnd");
    auto cap = T::Child(*dynamic, "Cap", {0.5f, 1}, {0.5f, 1}, {8, 8}, {0, -4});
    Disc(*cap, "banner_content_progress_bar");
    // The fill is a full disc; this 50 unit disc in the card's colour covers its middle and leaves
    // a band of (64 - 50) / 2 = 7 units. Created earlier, it would lie under the fill and no ring
    // would be seen.
    Disc(*T::Centered(*ringRoot, "RingHole", {50, 50}), "dc_banner_gradient_top");
    // The star is a child of the content and not of ProgressRoot, because the controller hides
    // that root on a completed day while the star must stay. Both use the same anchor and the
    // offset of -50, which keeps the star in the ring's middle.
    auto starObject = T::Centered(*content, "Star", {26, 26}, {0, 0});
    T::Rect(*starObject).SetAnchors({0.5f, 1}, {0.5f, 1});
    T::Rect(*starObject).SetAnchoredPosition({0, -50});
    auto star = T::Paint(*starObject, {1, 1, 1, 1})->GetComponent<Engine::UI::Image>();
    ThemedParts::StarPicture(*starObject, star.get());

    // Today's date, below the ring.
    auto dateObject = T::Child(*content, "Date", {0, 1}, {1, 1}, {-16, 30}, {0, -104});
    auto dateText = TextIn(*dateObject, 22, Engine::HorizontalAlignment::Center);
    // This is a local copy; the changes count only once SetSettings takes it back.
    auto settings = dateText->Settings();
    settings.bold = true;
    // A long date shrinks to the card's width.
    settings.autoSize = true;
    settings.maxSize = 22;
    settings.minSize = 12;
    dateText->SetSettings(settings);
    Tint(*dateObject, "banner_title_text");

    // The button at the bottom, its text and its width set by the controller.
    auto buttonObject = T::Child(*content, "PlayButton", {0.5f, 0}, {0.5f, 0}, {72, 36}, {0, 30});
    auto buttonImage = Themed(*buttonObject, "banner_play_button", "banner_play_button");
    // A rounded button (the theme's button base, nine-sliced), not a bare box.
    Themes::SpritePtr base;
    // Without the theme's sprite, or when it can't be resolved, the button keeps the plain themed
    // image.
    if (Themes::ThemeManager::GetSpriteStatic(ButtonSpriteKey, base) && base) {
        if (auto sprite = UI::Elements::ThemedUiImage::Resolve(*base)) {
            buttonImage->SetSprite(std::move(sprite));
            buttonImage->SetType(Engine::UI::Image::Type::Sliced);
        }
    }
    // The starting width is the 72 unit button less 10 on either side; UpdateButtonWidth replaces
    // it.
    auto buttonTextObject = T::Centered(*buttonObject, "Label", {52, 28});
    auto buttonText = TextIn(*buttonTextObject, 18, Engine::HorizontalAlignment::Center);

    auto banner = root->AddComponent<DailyChallengeBannerController>();
    banner->Button = button;
    banner->_contentParent = content;
    banner->_contentSizeSettings = sizes;
    banner->_dateText = dateText;
    banner->_buttonText = buttonText;
    banner->_buttonImage = buttonImage;
    banner->_completedDayBackground = completed;
    banner->_imageStar = star;
    banner->_progressImageRoot = ringRoot;
    banner->_progressImage = ringFill;
    banner->_progressCircleDynamic = dynamic;
    // Only the cap is listed: at zero progress the fill draws nothing by itself, but the cap would
    // remain as a dot.
    banner->_progressBarGraphics = {cap->GetComponent<Engine::UI::Image>()};
    root->SetActive(true);
    return banner;
}

}  // namespace Quillfern::DailyChallenge

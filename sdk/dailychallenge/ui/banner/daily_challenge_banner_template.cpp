#include "sdk/dailychallenge/ui/banner/daily_challenge_banner_template.h"

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "sdk/dailychallenge/ui/banner/daily_challenge_banner_controller.h"
#include "sdk/dailychallenge/ui/visuals/daily_themed_parts.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace T = UI::Templates;

using ThemedParts::Disc;
using ThemedParts::Themed;
using ThemedParts::Tint;

std::shared_ptr<Engine::UI::Text> TextIn(Engine::GameObject& o, float size, Engine::HorizontalAlignment h) {
    return T::Label(o, "", size, {1, 1, 1, 1}, h)->GetComponent<Engine::UI::Text>();
}

}  // namespace

std::shared_ptr<DailyChallengeBannerController> BuildDailyChallengeBanner(Engine::GameObject& parent) {
    auto root = T::Centered(parent, "DailyChallengeBanner", {BannerPhoneWidth, BannerHeight});
    root->SetActive(false);
    // The whole card is the button; its hit area stays when the content hides.
    T::Paint(*root, {1, 1, 1, 0});
    auto button = root->AddComponent<Engine::UI::Button>();
    auto sizes = std::make_shared<SerializedLayoutElementSettings>();
    for (auto [value, width] : {std::pair{&sizes->_phoneValue, BannerPhoneWidth},
                                std::pair{&sizes->_tabletPortraitValue, BannerTabletPortraitWidth},
                                std::pair{&sizes->_tabletLandscapeValue, BannerTabletLandscapeWidth}}) {
        value->preferredWidth = width;
        value->preferredHeight = BannerHeight;
    }
    root->AddComponent<Engine::UI::LayoutElement>();
    auto layout = root->AddComponent<SerializedLayoutElementComponent>();
    layout->Value = sizes;
    // Outside a layout group the card takes its width for the device at once.
    T::Rect(*root).SetSizeDelta({sizes->Value().preferredWidth, BannerHeight});

    auto content = T::Stretched(*root, "Content");
    Themed(*T::Stretched(*content, "Back"), "dc_banner_gradient_bottom", "dc_banner_gradient_top");
    auto completed = T::Child(*content, "CompletedBackground", {0, 0}, {1, 1}, {-8, -8});
    Themed(*completed, "banner_back", "banner_back");

    // The ring around the star, on the left.
    auto ringRoot = T::Child(*content, "ProgressRoot", {0, 0.5f}, {0, 0.5f}, {64, 64}, {48, 0});
    auto ringBack = T::Stretched(*ringRoot, "RingBack");
    Disc(*ringBack, "banner_content_progress_bar_back");
    auto ringFillObject = T::Stretched(*ringRoot, "RingFill");
    auto ringFill = Themed(*ringFillObject, "banner_content_progress_bar", "banner_content_progress_bar");
    ringFill->SetType(Engine::UI::Image::Type::Filled);
    ringFill->SetFillMethod(Engine::UI::Image::FillMethod::Radial360);
    ringFill->fillOrigin = 2;
    auto dynamic = T::Stretched(*ringRoot, "RingEnd");
    auto cap = T::Child(*dynamic, "Cap", {0.5f, 1}, {0.5f, 1}, {8, 8}, {0, -4});
    Disc(*cap, "banner_content_progress_bar");
    Disc(*T::Centered(*ringRoot, "RingHole", {50, 50}), "dc_banner_gradient_top");
    auto starObject = T::Centered(*content, "Star", {26, 26}, {0, 0});
    T::Rect(*starObject).SetAnchors({0, 0.5f}, {0, 0.5f});
    T::Rect(*starObject).SetAnchoredPosition({48, 0});
    starObject->GetTransform().SetLocalEulerAngles({0, 0, 45});
    auto star = T::Paint(*starObject, {1, 1, 1, 1})->GetComponent<Engine::UI::Image>();

    // Today's date and the title line, right of the ring.
    auto dateObject = T::Child(*content, "Date", {0, 0.5f}, {1, 1}, {-112, -8}, {36, -4});
    auto dateText = TextIn(*dateObject, 22, Engine::HorizontalAlignment::Left);
    auto settings = dateText->Settings();
    settings.bold = true;
    dateText->SetSettings(settings);
    Tint(*dateObject, "banner_title_text");

    // The button, its text and its width set by the controller.
    auto buttonObject = T::Child(*content, "PlayButton", {0, 0}, {0, 0}, {72, 36}, {0, 22});
    T::Rect(*buttonObject).SetPivot({0, 0.5f});
    T::Rect(*buttonObject).SetAnchoredPosition({96, 26});
    auto buttonImage = Themed(*buttonObject, "banner_play_button", "banner_play_button");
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
    banner->_progressBarGraphics = {cap->GetComponent<Engine::UI::Image>()};
    root->SetActive(true);
    return banner;
}

}  // namespace Quillfern::DailyChallenge

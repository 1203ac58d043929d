/*
 * Builds the trophy room's object trees in code, giving parts the names by which components find
 * them. The full-size content holds a body with the tabs viewer and segmented control, then a
 * header and a toast; the inset tablet content puts the same pieces, without the header, in a
 * panel. The screen wraps the full-size content, and AddAwardsScreen registers it for both device
 * kinds. Colours and texts are read once, while a template is being built.
 */
#include "sdk/awards/ui/screen/awards_screen_templates.h"

#include "engine/core/template_parts.h"
#include "engine/ui/image.h"
#include "sdk/awards/ui/screen/awards_header_panel.h"
#include "sdk/awards/ui/screen/awards_screen_vc.h"
#include "sdk/awards/ui/screen/awards_window_content.h"
#include "sdk/awards/ui/toast/awards_theme_sprite.h"
#include "sdk/awards/ui/viewer/awards_viewer_templates.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/layout/safe_area.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/standard/toast_template.h"

namespace Quillfern::Awards::ScreenTemplates {

namespace T = Quillfern::UI::Templates;

namespace {

Engine::Color Themed(const char* key, Engine::Color fallback) {
    Themes::Color c;
    // A key the theme cannot supply gives the fallback, so a template can be built without it.
    if (!Themes::ThemeManager::GetColorStatic(key, c)) return fallback;
    return {c.r, c.g, c.b, c.a};
}

// A text button at the header's left or right edge.
void HeaderButton(Engine::GameObject& header, const char* name, float anchorX, float x, const std::string& text,
                  Engine::Color color, Engine::HorizontalAlignment align) {
    // Equal left and right anchors pin a 96-wide box to one edge. With a centred pivot, x 64 spans
    // 16 to 112 from the left, and -64 mirrors that on the right.
    auto button = T::Child(header, name, {anchorX, 0}, {anchorX, 1}, {96, 0}, {x, 0});
    // Zero alpha shows nothing, yet gives the whole box, not just the glyphs, a graphic to press.
    T::Paint(*button, {1, 1, 1, 0});
    button->AddComponent<Engine::UI::Button>();
    T::Label(*T::Stretched(*button, "Label"), text, 17, color, align);
}

void BuildHeader(Engine::GameObject& content, const Localization::LocalizationControllerBase& texts) {
    auto header = T::Child(content, "Header", {0, 1}, {1, 1}, {0, HeaderHeight});
    // With the pivot on the top edge, the height extends down from the content's top.
    T::Rect(*header).SetPivot({0.5f, 1});
    // The header's colour reaches up under the status bar.
    auto backdrop = T::Stretched(*header, "Backdrop");
    // Raises only the top edge, so the backdrop is 56 + 120 = 176 high.
    T::Rect(*backdrop).SetOffsetMax({0, 120});
    T::Paint(*backdrop, Themed("Background2", {1, 1, 1, 1}));
    const auto accent = Themed("MainColor", {0.18f, 0.49f, 0.2f, 1});
    auto* title =
        T::Label(*T::Stretched(*header, "Title"), texts.GetValueByKey("me_awards"), 18, Themed("Label", {0, 0, 0, 1}));
    // Settings are edited in a copy, so they take effect only once written back.
    auto s = title->Settings();
    s.bold = true;
    title->SetSettings(s);
    HeaderButton(*header, AwardsHeaderPanel::BackButtonName, 0, 64, "<", accent, Engine::HorizontalAlignment::Left);
    HeaderButton(*header, AwardsHeaderPanel::DoneButtonName, 1, -64, texts.GetValueByKey("common_done"), accent,
                 Engine::HorizontalAlignment::Right);
    // Added after both buttons exist; their names come from the panel's own constants, which its
    // lookup uses.
    header->AddComponent<AwardsHeaderPanel>();
}

void BuildSegmented(Engine::GameObject& body) {
    auto holder = T::Child(body, AwardsWindowContentBase::SegmentedHolderName, {0, 1}, {1, 1}, {0, 44});
    T::Rect(*holder).SetPivot({0.5f, 1});
    // In a 375-wide body the control is 343 wide, 16 in from each side; its 32 height leaves 6
    // above and below in the 44-high holder.
    auto segmented = T::Child(*holder, AwardsWindowContentBase::SegmentedName, {0, 0.5f}, {1, 0.5f}, {-32, 32});
    T::Paint(*segmented, Themed("segmented_controls_bg", {0.46f, 0.46f, 0.5f, 0.12f}));
    // The plate has no width yet and is 28 high, 2 short of the control at top and bottom. Its
    // left pivot makes it grow to the right when widened.
    auto plate = T::Child(*segmented, "Plate", {0, 0}, {0, 1}, {0, -4});
    T::Rect(*plate).SetPivot({0, 0.5f});
    T::Paint(*plate, Themed("MainColor", {0.18f, 0.49f, 0.2f, 1}));
    T::Stretched(*segmented, "Separators");
    T::Stretched(*segmented, "Items");
    // The content adds the control itself: it does not copy with a template.
}

// The toast card with the theme's icon in its icon box (the toolkit's plain square without one).
std::shared_ptr<Engine::GameObject> ThemedToast() {
    auto toast = T::MakeToastTemplate();
    if (auto sprite = ThemeSprite(ToastIconSpriteKey)) {
        // Without a sprite, icon object or image the toast is still returned, just with the
        // toolkit's own icon.
        if (auto* icon = Engine::FindDescendant(toast->GetTransform(), "Icon")) {
            if (auto image = icon->GetGameObject().GetComponent<Engine::UI::Image>()) {
                image->SetSprite(std::move(sprite));
                image->preserveAspect = true;
            }
        }
    }
    return toast;
}

}  // namespace

std::shared_ptr<Engine::GameObject> AwardsWindowContent(const Localization::LocalizationControllerBase& texts) {
    auto content = T::TemplateRoot("Content");
    T::Paint(*content, Themed("Background", {0.97f, 0.97f, 0.98f, 1}));
    auto body = T::Child(*content, "Body", {0, 0}, {1, 1}, {0, 0});
    // Lowers the body's top by the header's height, so the tabs begin right below the header.
    T::Rect(*body).SetOffsetMax({0, -HeaderHeight});
    auto viewer = ViewerTemplates::TabsViewer(texts.GetValueByKey("awards_events_empty_title"),
                                              texts.GetValueByKey("awards_events_empty_desc"));
    // The viewer is built as a root of its own, so it needs its anchors and size set again here to
    // fill its new parent.
    viewer->GetTransform().SetParent(&body->GetTransform(), Engine::WorldPositionStays::No);
    T::Rect(*viewer).SetAnchors({0, 0}, {1, 1});
    T::Rect(*viewer).SetSizeDelta({0, 0});
    BuildSegmented(*body);
    auto separator = T::Child(*body, AwardsWindowContentBase::SeparatorName, {0, 1}, {1, 1}, {0, 1});
    T::Rect(*separator).SetPivot({0.5f, 1});
    T::Paint(*separator, Themed("Separator", {0.24f, 0.24f, 0.26f, 0.29f}));
    BuildHeader(*content, texts);
    // The toast hangs on the content, not the body, so its offset includes the header: 56 + 52 =
    // 108, which is 8 below the end of the segmented holder at 100.
    auto toast = ThemedToast();
    toast->GetTransform().SetParent(&content->GetTransform(), Engine::WorldPositionStays::No);
    // Under the segmented control, over the first rows.
    T::Rect(*toast).SetAnchoredPosition({0, -HeaderHeight - 52});
    toast->SetActive(false);
    auto safeArea = content->AddComponent<Quillfern::UI::SafeAreaContent>();
    safeArea->manualApply = true;
    // The tabs run down to the screen's bottom edge instead of stopping above the home indicator.
    safeArea->ignoreBottom = true;
    // Qualified because, in this namespace, the function of the same name hides the class.
    content->AddComponent<Awards::AwardsWindowContent>();
    return content;
}

std::shared_ptr<Engine::GameObject> AwardsWindowContentInnerTablet(
    const Localization::LocalizationControllerBase& texts) {
    auto content = T::TemplateRoot("Content");
    const auto background = Themed("Background2", {1, 1, 1, 1});
    // Background and panel are separate siblings of equal size; the content later narrows both
    // alike, by 112 on a landscape tablet.
    auto panelBackground = T::Stretched(*content, "InnerContentBackground");
    T::Paint(*panelBackground, Themed("Background", {0.97f, 0.97f, 0.98f, 1}));
    auto panel = T::Stretched(*content, "InnerContent");
    auto viewer = ViewerTemplates::TabsViewerInnerTablet(texts.GetValueByKey("awards_events_empty_title"),
                                                         texts.GetValueByKey("awards_events_empty_desc"), background);
    viewer->GetTransform().SetParent(&panel->GetTransform(), Engine::WorldPositionStays::No);
    T::Rect(*viewer).SetAnchors({0, 0}, {1, 1});
    T::Rect(*viewer).SetSizeDelta({0, 0});
    BuildSegmented(*panel);
    // Starts 44 down, at the lower edge of the segmented holder, while the full-size content
    // starts its separator at the body's top.
    auto separator = T::Child(*panel, AwardsWindowContentBase::SeparatorName, {0, 1}, {1, 1}, {0, 1}, {0, -44});
    T::Rect(*separator).SetPivot({0.5f, 1});
    T::Paint(*separator, Themed("Separator", {0.24f, 0.24f, 0.26f, 0.29f}));
    auto toast = ThemedToast();
    toast->GetTransform().SetParent(&panel->GetTransform(), Engine::WorldPositionStays::No);
    // The same 52 as in the full-size content, with no header height to add.
    T::Rect(*toast).SetAnchoredPosition({0, -52});
    toast->SetActive(false);
    content->AddComponent<Awards::AwardsWindowContentInnerTablet>();
    return content;
}

std::shared_ptr<Engine::GameObject> AwardsScreen(const Localization::LocalizationControllerBase& texts) {
    auto root = T::TemplateRoot("AwardsScreen");
    // Tablets get this full-size content too when they open the screen; the inset variant is not
    // used here.
    auto content = AwardsWindowContent(texts);
    content->GetTransform().SetParent(&root->GetTransform(), Engine::WorldPositionStays::No);
    T::Rect(*content).SetAnchors({0, 0}, {1, 1});
    T::Rect(*content).SetSizeDelta({0, 0});
    root->AddComponent<AwardsScreenVc>();
    return root;
}

std::shared_ptr<Engine::GameObject> AddAwardsScreen(Quillfern::UI::UiSceneSettings& settings,
                                                    const Localization::LocalizationControllerBase& texts) {
    auto made = AwardsScreen(texts);
    auto vc = made->GetComponent<AwardsScreenVc>();
    // Both lists share one controller. Nothing checks for an earlier entry, so a second call on
    // the same settings adds another to each.
    settings.phone.ViewControllers.push_back(vc);
    settings.tablet.ViewControllers.push_back(vc);
    return made;
}

}  // namespace Quillfern::Awards::ScreenTemplates

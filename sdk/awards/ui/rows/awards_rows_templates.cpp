/*
 * Builds the tab rows' templates in code: each public function makes a root, adds its row
 * component and named parts, and uses the pool key as both the object's name and its ObjectType.
 * The two message rows share MessageBlock. Row code finds parts by name, so a part renamed here
 * must be renamed there too. The heights given here are starting values that the rows replace when
 * they are laid out.
 */
#include "sdk/awards/ui/rows/awards_rows_templates.h"

#include "sdk/awards/ui/rows/awards_tab_rows.h"
#include "sdk/awards/ui/rows/empty_row_view.h"
#include "sdk/awards/ui/rows/retry_row_view.h"
#include "sdk/awards/ui/toast/awards_theme_sprite.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Awards::RowTemplates {

namespace T = Quillfern::UI::Templates;

namespace {

constexpr Engine::Color TitleColor{0.16f, 0.17f, 0.22f, 1};
constexpr Engine::Color DescriptionColor{0.38f, 0.4f, 0.46f, 1};
constexpr Engine::Color Accent{0.2f, 0.47f, 0.86f, 1};
constexpr Engine::Color IconColor{0.68f, 0.7f, 0.75f, 1};

// A row hanging from the content's top, stretched across it.
std::shared_ptr<Engine::GameObject> RowRoot(const std::string& name, float height) {
    auto root = T::TemplateRoot(name);
    T::Rect(*root).SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, a later change of height moves only the bottom edge; the
    // zero width in the size delta means exactly as wide as the parent.
    T::Rect(*root).SetPivot({0.5f, 1});
    T::Rect(*root).SetSizeDelta({0, height});
    return root;
}

// A top-anchored child stretched across `parent`.
std::shared_ptr<Engine::GameObject> TopChild(Engine::GameObject& parent, const std::string& name, float height) {
    auto o = T::Child(parent, name, {0, 1}, {1, 1}, {0, height});
    T::Rect(*o).SetPivot({0.5f, 1});
    return o;
}

Engine::UI::Text* WrappedLabel(Engine::GameObject& o, const std::string& text, float size, Engine::Color color) {
    auto* label = T::Label(o, text, size, color);
    // `settings` is a copy, so the changes take effect only through SetSettings. Wrapping makes
    // the preferred height follow the width, which the message rows' layout relies on.
    auto settings = label->Settings();
    settings.vertical = Engine::VerticalAlignment::Top;
    settings.wrap = true;
    label->SetSettings(settings);
    return label;
}

// `image` shows the theme's sprite of `key` (white, tinted by the image's colour) when the theme has one.
void Dress(Engine::UI::Image& image, const char* key) {
    if (auto sprite = ThemeSprite(key)) {
        image.SetSprite(std::move(sprite));
        // Keeps a sprite from being stretched when its proportions differ from the rect's.
        image.preserveAspect = true;
    }
}

// The central block with a title and a description under an icon (the theme's sprite of `iconKey`) in
// the space above the texts.
Engine::GameObject& MessageBlock(Engine::GameObject& parent, const std::string& title, const std::string& description,
                                 float spaceBefore, const char* iconKey) {
    auto block = TopChild(parent, "CentralBlock", 200);
    // Centres the icon in the space above the title: half the space left over, then half the
    // icon's 56 down to its middle. A space of 100 gives -22 - 28 = -50.
    auto icon = T::Child(*block, "Icon", {0.5f, 1}, {0.5f, 1}, {56, 56}, {0, -(spaceBefore - 56) / 2 - 28});
    Dress(*T::Paint(*icon, IconColor), iconKey);
    WrappedLabel(*TopChild(*block, "Title", 24), title, 20, TitleColor);
    WrappedLabel(*TopChild(*block, "Description", 20), description, 15, DescriptionColor);
    // The local pointer ends here, so the reference stays valid only because `parent` holds the
    // block; use it while the parent lives.
    return *block;
}

}  // namespace

std::shared_ptr<Engine::GameObject> HeaderRow() {
    auto root = RowRoot(Header, 40);
    auto text = T::Stretched(*root, "Text");
    auto* label = T::Label(*text, "", 18, TitleColor, Engine::HorizontalAlignment::Left);
    auto settings = label->Settings();
    settings.wrap = true;
    label->SetSettings(settings);
    root->AddComponent<AwardsTabHeaderRow>()->ObjectType = Header;
    return root;
}

std::shared_ptr<Engine::GameObject> SpaceRow() {
    auto root = RowRoot(Space, 16);
    root->AddComponent<AwardsTabSpaceRow>()->ObjectType = Space;
    return root;
}

std::shared_ptr<Engine::GameObject> EmptyRow(const std::string& title, const std::string& description) {
    auto root = RowRoot(Empty, 300);
    // The component comes before the block because its SpaceBeforeText decides where the icon
    // sits.
    auto* row = root->AddComponent<EmptyRowView>().get();
    MessageBlock(*root, title, description, row->SpaceBeforeText, EmptyIconSpriteKey);
    row->ObjectType = Empty;
    return root;
}

std::shared_ptr<Engine::GameObject> RetryRow() {
    auto root = RowRoot(Retry, 300);
    auto* row = root->AddComponent<RetryRowView>().get();
    // The texts and button get a parent of their own beside the loader's, so either side can be
    // switched without touching the other.
    auto retry = T::Stretched(*root, "RetryContent");
    auto& block = MessageBlock(*retry, "", "", row->SpaceBeforeText, RetryIconSpriteKey);
    auto button = T::Child(block, "RetryButton", {0.5f, 1}, {0.5f, 1}, {56, 56});
    // With a top pivot the button's y gives its upper edge, as for the texts above it.
    T::Rect(*button).SetPivot({0.5f, 1});
    Dress(*T::Paint(*button, Accent), RetryButtonSpriteKey);
    button->AddComponent<Engine::UI::Button>();
    Dress(*T::Paint(*T::Centered(*button, "Arrow", {28, 28}), {1, 1, 1, 1}), RetryArrowSpriteKey);
    auto loader = T::Stretched(*root, "LoaderContent");
    Dress(*T::Paint(*T::Centered(*loader, "Spinner", {40, 40}), Accent), LoaderSpriteKey);
    // The template starts on its message side; the loader is active only while the row is in its
    // loading state.
    loader->SetActive(false);
    row->ObjectType = Retry;
    return root;
}

}  // namespace Quillfern::Awards::RowTemplates

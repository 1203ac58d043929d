/*
 * Assembles the emoji card and the faces as object trees of flat coloured shapes and returns them
 * in one settings object. Most faces go through the Face template, which adds a head, then still
 * features, then moving ones, and finally the component that animates them; Face2 builds its own
 * tree, and Face8 and Face10 append hands afterwards. Sizes, positions and most colours come from
 * the Looks table, looked up by part name, so a part's name decides both how it looks and whether
 * it can be found.
 */
#include "sdk/ui/standard/emoji_templates.h"

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/standard/theme_colors.h"

namespace Quillfern::UI::Templates {
namespace {

using Engine::Color;
using Engine::Vector2;

constexpr Color Skin{1.0f, 0.80f, 0.20f, 1};
constexpr Color Dark{0.29f, 0.18f, 0.10f, 1};
constexpr Color HandColor{0.98f, 0.64f, 0.16f, 1};
constexpr Color HatColor{0.24f, 0.30f, 0.56f, 1};
constexpr Color HornColor{0.86f, 0.22f, 0.20f, 1};
constexpr Color StarColor{0.95f, 0.40f, 0.12f, 1};
constexpr Color GlassColor{0.10f, 0.10f, 0.12f, 1};
// The alpha of 0.8 lets the eye and skin behind the lens show through.
constexpr Color MonocleColor{0.72f, 0.56f, 0.18f, 0.8f};

// One row of the Looks table; name is the key that LookOf compares exactly, case included.
struct Look {
    const char* name;
    Vector2 size, position;
    Color color;
};

// Where each feature sits on a 64 x 64 face, by the part names the faces use.
constexpr Look Looks[] = {
    {"LeftBrow", {12, 3}, {-11, 13}, Dark},
    {"RightBrow", {12, 3}, {11, 13}, Dark},
    {"LeftEyebrow", {12, 3}, {-11, 13}, Dark},
    {"RightEyebrow", {12, 3}, {11, 13}, Dark},
    {"LeftEye", {6, 9}, {-11, 4}, Dark},
    {"RightEye", {6, 9}, {11, 4}, Dark},
    {"Eye", {6, 9}, {11, 4}, Dark},
    {"Eyes", {30, 7}, {0, 4}, Dark},
    {"Mouth", {22, 5}, {0, -14}, Dark},
    {"Glasses", {46, 11}, {0, 4}, GlassColor},
    {"Hat", {44, 12}, {0, 30}, HatColor},
    {"Horn", {8, 10}, {0, 41}, HornColor},
    {"Hand", {18, 18}, {20, -20}, HandColor},
    {"OkHand", {18, 18}, {20, -20}, HandColor},
    {"LeftHand", {16, 16}, {-25, -18}, HandColor},
    {"RightHand", {16, 16}, {25, -18}, HandColor},
    {"LeftStar", {16, 16}, {-12, 4}, StarColor},
    {"RightStar", {16, 16}, {12, 4}, StarColor},
    {"Monocle", {16, 16}, {11, 4}, MonocleColor},
};

// An unknown name gives the first row instead of an error, so a misspelt part appears as a small
// dark bar at (-11, 13), the look of LeftBrow. The reference points into a constant table and
// stays valid.
const Look& LookOf(const std::string& name) {
    for (const auto& look : Looks)
        if (name == look.name) return look;
    return Looks[0];
}

// A feature: a moving part under its own name, or a still one (`still`) that no choreography finds.
Engine::GameObject& Feature(Engine::GameObject& parent, const std::string& name, bool still = false) {
    // The look is found by the bare name before the suffix is added: a still "Mouth" takes the
    // Mouth row but its object is called "MouthStill".
    const auto& look = LookOf(name);
    auto part = Centered(parent, still ? name + "Still" : name, look.size, look.position);
    Paint(*part, look.color);
    return *part;
}

// A hand whose picture is its own child part (the faces that fade or swap the picture).
void HandWithImage(Engine::GameObject& parent, const std::string& hand, const std::string& image) {
    const auto& look = LookOf(hand);
    // The holder gets no paint of its own, so fading or swapping the child picture leaves nothing
    // behind, while the holder can still be moved as the hand.
    auto holder = Centered(parent, hand, look.size, look.position);
    Paint(*Stretched(*holder, image), HandColor);
}

std::shared_ptr<Engine::GameObject> Head(Engine::GameObject& face, const std::string& name = "Head") {
    auto head = Centered(face, name, {56, 56});
    Paint(*head, Skin);
    return head;
}

// F is the component that drives the face. A name belongs in `parts` if F looks it up, and in
// `still` if it is only drawn; moving it from one list to the other changes the object's name.
template <typename F>
std::shared_ptr<Engine::GameObject> Face(const std::string& name, const std::vector<std::string>& still,
                                         const std::vector<std::string>& parts) {
    auto face = TemplateRoot(name);
    Rect(*face).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Rect(*face).SetSizeDelta({64, 64});
    Head(*face);
    for (const auto& s : still) Feature(*face, s, true);
    for (const auto& p : parts) Feature(*face, p);
    face->AddComponent<F>();
    return face;
}

// The eyes and mouth are children of the head, here named "Face", and so travel with it; the hat
// and horn are its siblings and can move on their own.
std::shared_ptr<Engine::GameObject> Face2() {
    auto face = TemplateRoot("EmojiFace2");
    Rect(*face).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Rect(*face).SetSizeDelta({64, 64});
    auto root = Stretched(*face, "EmojiRoot");
    auto head = Head(*root, "Face");
    for (const char* s : {"LeftEye", "RightEye", "Mouth"}) Feature(*head, s, true);
    Feature(*root, "Hat");
    Feature(*root, "Horn");
    face->AddComponent<QuillEmojiFace2>();
    return face;
}

std::shared_ptr<Engine::GameObject> Face8() {
    auto face =
        Face<QuillEmojiFace8>("EmojiFace8", {}, {"LeftEyebrow", "RightEyebrow", "LeftEye", "RightEye", "Mouth"});
    // Added after the shared builder has finished, because the hand needs a child picture that
    // Feature does not make.
    HandWithImage(*face, "Hand", "HandImage");
    return face;
}

std::shared_ptr<Engine::GameObject> Face10() {
    // The left eye and mouth become "LeftEyeStill" and "MouthStill", which leaves the right eye as
    // the one moving feature besides the two hands.
    auto face = Face<QuillEmojiFace10>("EmojiFace10", {"LeftEye", "Mouth"}, {"RightEye"});
    HandWithImage(*face, "LeftHand", "LeftHandImage");
    HandWithImage(*face, "RightHand", "RightHandImage");
    return face;
}

// EmojiParent stays empty here; it is a slot of 64 x 64, the same size as a face's root. Both
// labels start with empty text.
std::shared_ptr<Engine::GameObject> Card() {
    auto base = TemplateRoot("EmojiCard");
    Rect(*base).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Rect(*base).SetSizeDelta({160, 108});
    base->AddComponent<Engine::UI::CanvasGroup>();
    auto root = Stretched(*base, "Root");
    Centered(*root, "EmojiParent", {64, 64}, {0, 14});
    // The theme's colour wins when it has one; otherwise a dark, slightly transparent pill with
    // white text is used.
    const Color pillColor = ThemeColor("emoji_base_component_background").value_or(Color{0.13f, 0.13f, 0.16f, 0.9f});
    const Color textColor = ThemeColor("emoji_base_component_text").value_or(Color{1, 1, 1, 1});
    // Heights are measured from the card's centre: the face slot spans -18 to 46 and this pill -49
    // to -23, leaving a gap of 5 between them.
    auto pill = Centered(*root, "TextParent", {80, 26}, {0, -36});
    Paint(*pill, pillColor);
    Label(*Stretched(*pill, "Text"), "", 15, textColor);
    auto sub = Centered(*root, "SubTextParent", {80, 22}, {0, -62});
    Paint(*sub, pillColor);
    Label(*Stretched(*sub, "SubText"), "", 12, textColor);
    base->AddComponent<QuillEmojiElementBase>();
    return base;
}

}  // namespace

std::shared_ptr<UiElementsEmojisScriptableSettings> BuildEmojiTemplates() {
    auto settings = std::make_shared<UiElementsEmojisScriptableSettings>();
    settings->BaseEmojiTemplate = Card();
    // Index i holds face i + 1, so the order matters. EmojiFaceCount is a separate constant, and a
    // change in the length of this list has to be made there too.
    settings->EmojiTemplates = {
        Face<QuillEmojiFace1>("EmojiFace1", {"Mouth"}, {"LeftBrow", "RightBrow", "LeftEye", "RightEye"}),
        Face2(),
        Face<QuillEmojiFace3>("EmojiFace3", {"LeftEye"}, {"Eye", "Glasses", "Mouth", "Hand"}),
        Face<QuillEmojiFace4>("EmojiFace4", {}, {"LeftEye", "RightEye", "Mouth", "LeftHand", "RightHand"}),
        Face<QuillEmojiFace5>("EmojiFace5", {},
                              {"Hat", "LeftBrow", "RightBrow", "LeftEye", "RightEye", "Mouth", "Hand", "OkHand"}),
        Face<QuillEmojiFace6>("EmojiFace6", {"LeftEye", "RightEye"}, {"Glasses", "LeftBrow", "RightBrow", "Mouth"}),
        Face<QuillEmojiFace7>("EmojiFace7", {"Mouth"}, {"LeftStar", "RightStar"}),
        Face8(),
        Face<QuillEmojiFace9>("EmojiFace9", {}, {"Eyes", "LeftEyebrow", "RightEyebrow", "Mouth", "Hand"}),
        Face10(),
        Face<QuillEmojiFace11>("EmojiFace11", {"Mouth"},
                               {"LeftEyebrow", "RightEyebrow", "LeftEye", "RightEye", "Monocle"}),
    };
    return settings;
}

}  // namespace Quillfern::UI::Templates

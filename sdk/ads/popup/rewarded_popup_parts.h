#pragma once
// Builders of the reward popup's parts: the window's frame (background with
// its mask, the panel, title, content parent and button slots) and the
// default content blocks and buttons. Items name custom contents and buttons
// by template name; RewardedPopupTemplates holds a builder per name (the
// game registers its own).

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Ads {

class RewardedPopupContentBase;
class RewardedAdButtonBase;
class RewardedAdButton;
class RewardedCancelButton;
class RewardedSpecialButtonBase;
class RewardedPopupContentComposite;
class RewardedPopupContentNoAds;
class RewardedPopupContentPartSprite;
class RewardedPopupContentPartText;

// A stretched child rectangle.
Engine::GameObject& StretchedChild(const char* name, Engine::GameObject& parent);
// A text child with the popup's text look.
Engine::UI::Text& PopupText(const char* name, Engine::GameObject& parent, float size, const char* colorKey,
                            bool bold = false);

struct RewardedPopupTemplates {
    using ContentBuilder = std::function<RewardedPopupContentBase*(Engine::GameObject& parent)>;
    using AdButtonBuilder = std::function<RewardedAdButtonBase*(Engine::GameObject& parent)>;
    using CancelButtonBuilder = std::function<RewardedCancelButton*(Engine::GameObject& parent)>;
    using SpecialButtonBuilder = std::function<RewardedSpecialButtonBase*(Engine::GameObject& parent)>;

    static std::map<std::string, ContentBuilder>& Contents();
    static std::map<std::string, AdButtonBuilder>& AdButtons();
    static std::map<std::string, CancelButtonBuilder>& CancelButtons();
    static std::map<std::string, SpecialButtonBuilder>& SpecialButtons();
    // The pictures items name in `Sprite`, registered by the game.
    static std::map<std::string, std::shared_ptr<const Engine::Sprite>>& Sprites();
    // The picture registered under `name`, or null.
    [[nodiscard]] static std::shared_ptr<const Engine::Sprite> ItemSprite(const std::string& name);

    // The defaults.
    static RewardedAdButtonBase* DefaultAdButton(Engine::GameObject& parent);
    static RewardedCancelButton* DefaultCancelButton(Engine::GameObject& parent);
    // The default looks on a button component made by the caller (a derived
    // button of the game): `root` is the button's object, stretched over its slot.
    static void DressAdButton(Engine::GameObject& root, RewardedAdButton& ad);
    static void DressCancelButton(Engine::GameObject& root, RewardedCancelButton& cancel);
    static RewardedPopupContentComposite* Composite(Engine::GameObject& parent);
    static RewardedPopupContentNoAds* NoAds(Engine::GameObject& parent);
    static RewardedPopupContentPartSprite* PartSprite(Engine::GameObject& parent);
    static RewardedPopupContentPartText* PartText(Engine::GameObject& parent);
    // The sample special button ("Price: {0} for {1}"), registered as "sample".
    static RewardedSpecialButtonBase* SampleSpecialButton(Engine::GameObject& parent);
};

}  // namespace Quillfern::Ads

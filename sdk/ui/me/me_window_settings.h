/*
 * Carries what the Me hub needs from the game. MeWindowSettings goes in when the window opens, and
 * its AppStateSender supplies the entry descriptions. Each description gets a MeWindowElementModel
 * that ties it to its spawned control, its content and the group bookkeeping, and the
 * description's actions and predicates receive that model. While the window is open, RequestUpdate
 * brings changes in from the game, and tab clicks, sounds and back presses go out through the same
 * sender.
 */
#pragma once
// The records that open and fill the Me hub window, the run-time entry
// model, the game side's sender interface and the base of content panels.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/behaviour.h"
#include "engine/ui/color.h"
#include "engine/ui/image.h"
#include "sdk/core/event.h"
#include "sdk/ui/standard/tab_bar.h"

namespace Quillfern::UI {

// Forward declarations suffice, since only pointers and references to these types appear here. The
// header that defines MeWindowControl and MeWindowGroupsController includes this one, so including
// it back would make a cycle.
class IHideAnimation;
class IShowAnimation;
class MeWindowControl;
class MeWindowController;
class MeWindowGroupsController;
struct MeWindowElementModel;

// The base of every content panel; it does nothing in any hook.
class AbstractWindowContent : public Engine::Behaviour {
public:
    // Opening runs OnInit, ShowLogic, then OnSubscribe, which on a phone waits until the page has
    // slid in. Leaving runs OnUnsubscribe before HideLogic, but dropping the entry's description
    // runs HideLogic, OnUnsubscribe, OnUnload, so a panel must not depend on one fixed order of
    // the first two.
    virtual void OnInit(const std::any& /*data*/) {}
    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}
    virtual void ShowLogic() {}
    virtual void HideLogic() {}
    virtual void OnUnload() {}
    virtual void OnOrientationChanged() {}
};

struct MeWindowElementContentPaddingSettings {
    bool OverridePadding = false;
    float PhoneValue = 0, TabletPortraitValue = 0, TabletLandscapeValue = 0;
};

struct MeWindowElementGroup {
    int GroupId = 0;
    int OrderInGroup = 0;
};

using MeWindowModelAction = std::function<void(MeWindowElementModel&)>;

// One entry description; the game derives its own.
struct MeWindowElementSettingsBase {
    virtual ~MeWindowElementSettingsBase() = default;
    std::shared_ptr<Engine::GameObject> ControlTemplate;  // holds a MeWindowControl
    float Height = 44;
    Engine::UI::SpritePtr Sprite;
    Engine::Color SpriteBackColor{1, 1, 1, 1};
    std::string LocalizationKeyTitle;
    std::string LocalizationKeySubtitile;
    int GroupId = 0;  // below 1: no group
    int GroupOrder = 0;
    MeWindowModelAction PressActionDefault;
    MeWindowModelAction PressActionContentBack;
    // Asked again when the layout is updated, for instance after RequestUpdate is raised, so its
    // answer may change while the window is open. Hiding the first of two shown buttons in a group
    // turns the other from Last into One.
    std::function<bool(MeWindowElementModel&)> GetControlAvailabilityFunc;
    // The content template (an object holding an AbstractWindowContent);
    // none, or a null result, means the entry has no content.
    std::function<std::shared_ptr<Engine::GameObject>(MeWindowElementModel&)> GetContentTemplateFunc;
    std::string LocalizationKeyContentTitle;
    bool ShowContentHeaderSeparator = true;
    std::optional<MeWindowElementContentPaddingSettings> CustomContentPadding;
    std::any ContentSettings;
};
using MeWindowElementSettingsPtr = std::shared_ptr<MeWindowElementSettingsBase>;

struct MeWindowElementsSettings {
    MeWindowElementSettingsPtr DefaultElement;
    std::vector<MeWindowElementSettingsPtr> ElementsList;
};

// One entry at run time, identified by its description object.
struct MeWindowElementModel {
    // Compared by pointer: an equal description in a new object counts as a different entry, so a
    // sender that wants to keep an entry hands out the same object again.
    MeWindowElementSettingsPtr Settings;
    std::function<void(MeWindowElementModel*)> PressActionInner;
    MeWindowControl* SpawnedControl = nullptr;
    AbstractWindowContent* SpawnedContent = nullptr;
    MeWindowGroupsController* GroupsController = nullptr;
    IShowAnimation* ShowAnimation = nullptr;
    IHideAnimation* HideAnimation = nullptr;
};

struct MeWindowLayoutSettings {
    // Parts of the screen width: on a 768 wide portrait tablet 0.413 gives a controls column of
    // about 317 and leaves about 451 for the content pane. Phones give the column the full width.
    float TabletPortraitScreenPartControls = 0.413f;
    float TabletLandscapeScreenPartControls = 0.313f;
    float PhonesDefaultPaddingContent = 16;
    float TabletPortraitDefaultPaddingContent = 16;
    float TabletLandscapeDefaultPaddingContent = 56;
    bool OverrideSorting = false;
    int SortingOrder = 0;
    bool IsFadeAnimation = true;
    float FadeAnimationDuration = 0.2f;
    Engine::Anim::Ease FadeAnimationEase = Engine::Anim::Ease::InOutQuad;
};

class IMeWindowAppStateSender {
public:
    virtual ~IMeWindowAppStateSender() = default;
    virtual Core::Event<>& RequestUpdate() = 0;
    virtual MeWindowElementsSettings GetElementsSettings(MeWindowController& controller) = 0;
    virtual void OnTabBarClick(TabBarButtonType type) = 0;
    virtual void OnClickSound() = 0;
    // On a phone an open content page takes the back key itself, and the press arrives here only
    // when no page is open. On a tablet the back key comes here even with content shown.
    virtual void OnBack() = 0;
};

struct MeWindowSettings {
    std::shared_ptr<IMeWindowAppStateSender> AppStateSender;
    std::shared_ptr<Engine::GameObject> TabBarTemplate;  // holds a TabBarController
    std::shared_ptr<Engine::GameObject> ToastTemplate;   // holds a ToastController
    std::vector<TabBarButtonType> TabBarButtons;
    bool ShouldReopenContent = false;
    MeWindowLayoutSettings LayoutSettings;
    std::string ScreenId;

    MeWindowSettings() = default;
    MeWindowSettings(std::shared_ptr<IMeWindowAppStateSender> sender, std::shared_ptr<Engine::GameObject> tabBar,
                     std::shared_ptr<Engine::GameObject> toast, std::vector<TabBarButtonType> buttons,
                     bool shouldReopenContent, MeWindowLayoutSettings layout, std::string screenId = {})
        : AppStateSender(std::move(sender)),
          TabBarTemplate(std::move(tabBar)),
          ToastTemplate(std::move(toast)),
          TabBarButtons(std::move(buttons)),
          ShouldReopenContent(shouldReopenContent),
          LayoutSettings(layout),
          ScreenId(std::move(screenId)) {}
};

}  // namespace Quillfern::UI

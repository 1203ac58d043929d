#pragma once
// EventSceneSettingsAsset: an event's scene settings as its packages carry
// them, the bundle asset of type "SceneSettings": the names of the window
// templates (bundle "Template" assets of the same package) the event brings
// for phones and for tablets, in the order the window manager asks them:
//
//   {"Phone":["QuestWelcomePopup"],"Tablet":["QuestWelcomePopupTablet"]}
//
// Both lists may be empty (the event then brings no windows of its own and
// the framework's and the game's templates answer). Bytes that are not such
// an asset make nothing and say why: not JSON, a list that is not a list of
// non-empty names.
//
// MakeSettings turns the names into the scene settings the framework's UI
// keeps per event: each template made by the caller's maker and put on the
// template shelf, its window controller (and its view, when it has one)
// listed for its device. A template that makes no window fails the whole
// settings (the error names it); the templates made so far are destroyed.
// The settings destroy their templates when they go. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::Events::Core {

// The scene settings of one event's package; they own their templates.
class EventSceneSettings final : public UI::UiSceneSettings {
public:
    ~EventSceneSettings() override;
    // The templates the settings hold (destroyed ones drop out).
    [[nodiscard]] std::size_t LiveTemplates() const;

private:
    friend struct EventSceneSettingsAsset;
    std::vector<Engine::Handle<Engine::GameObject>> _templates;
};

struct EventSceneSettingsAsset {
    static constexpr std::string_view BundleAssetType = "SceneSettings";

    std::vector<std::string> Phone;
    std::vector<std::string> Tablet;

    static std::shared_ptr<EventSceneSettingsAsset> FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                    std::string& error);

    // The live template object of the name, or null when the package cannot make it.
    using TemplateMaker = std::function<std::shared_ptr<Engine::GameObject>(const std::string& name)>;
    [[nodiscard]] std::shared_ptr<EventSceneSettings> MakeSettings(const TemplateMaker& make, std::string& error) const;
};

}  // namespace Quillfern::Events::Core

#pragma once
// EventCoreSettingsScriptable: the settings asset the game hands the events
// controller. It bundles the network, scene, UI and avatars assets; the
// controller refuses to start when the network, scene or UI part is missing
// (the avatars part may be missing).
//
// Load reads the scene, UI and avatars parts from the packaged file
// data/events/event_core_settings.json; the network part is the network
// module's own asset and is set with SetNetwork.

#include <memory>
#include <string>

#include "engine/core/result.h"
#include "sdk/events/core/settings/event_core_settings_scene_scriptable.h"
#include "sdk/events/core/settings/event_core_settings_ui_scriptable.h"

namespace Quillfern::Events::Core {

// Defined by the network module (addresses and time-outs of the event
// service); the settings only carry it.
class EventCoreSettingsNetworkScriptable;

class EventCoreSettingsScriptable {
public:
    static constexpr const char* FileName = "event_core_settings.json";

    EventCoreSettingsScriptable() = default;
    EventCoreSettingsScriptable(std::shared_ptr<EventCoreSettingsNetworkScriptable> network,
                                std::shared_ptr<EventCoreSettingsSceneScriptable> scene,
                                std::shared_ptr<EventCoreSettingsUiScriptable> ui,
                                std::shared_ptr<EventCoreSettingsAvatarsScriptable> avatars)
        : _network(std::move(network)), _scene(std::move(scene)), _ui(std::move(ui)), _avatars(std::move(avatars)) {}

    // The parts; null when missing.
    [[nodiscard]] EventCoreSettingsNetworkScriptable* Network() const { return _network.get(); }
    [[nodiscard]] EventCoreSettingsSceneScriptable* Scene() const { return _scene.get(); }
    [[nodiscard]] EventCoreSettingsUiScriptable* Ui() const { return _ui.get(); }
    [[nodiscard]] EventCoreSettingsAvatarsScriptable* Avatars() const { return _avatars.get(); }

    void SetNetwork(std::shared_ptr<EventCoreSettingsNetworkScriptable> network) { _network = std::move(network); }

    // The settings of a JSON text: an object with the optional objects
    // "scene", "ui" and "avatars" (a part present in the text is made, with
    // the defaults for its missing values). A text that is no object, or a
    // part or value of the wrong type, fails with a message naming
    // `fileName` and the key.
    [[nodiscard]] static Engine::Result<EventCoreSettingsScriptable> FromJson(const std::string& text,
                                                                              const std::string& fileName);
    // FromJson of the file `folder`/event_core_settings.json; a missing or
    // unreadable file fails with its path.
    [[nodiscard]] static Engine::Result<EventCoreSettingsScriptable> Load(const std::string& folder);

private:
    std::shared_ptr<EventCoreSettingsNetworkScriptable> _network;
    std::shared_ptr<EventCoreSettingsSceneScriptable> _scene;
    std::shared_ptr<EventCoreSettingsUiScriptable> _ui;
    std::shared_ptr<EventCoreSettingsAvatarsScriptable> _avatars;
};

}  // namespace Quillfern::Events::Core

// Reads arbitrary bytes as an event package's theme provider, sound
// settings and scene settings, as they come out of a downloaded package's asset bundle, and uses
// what was read. Any crash, sanitizer report or hang is a fault, and so is an
// asset that is neither made nor refused with a reason.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "sdk/events/core/common/sounds/event_sound_settings_asset.h"
#include "sdk/events/core/common/themes/event_themes_provider_asset.h"
#include "sdk/events/core/ui/event_scene_settings_asset.h"

using namespace Quillfern::Events::Core;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    std::string error;
    if (const auto themes = EventThemesProviderAsset::FromBundleBytes(bytes, error)) {
        if (!themes->Provider) std::abort();
        for (const char* name : {"Light", "Dark", ""}) {
            themes->Provider->SetTheme(name);
            Quillfern::Themes::Color color;
            Quillfern::Themes::SpritePtr sprite;
            float ppu = 0;
            bool state = false;
            (void)themes->Provider->GetColor("k", color);
            (void)themes->Provider->GetSpriteExtended("k", sprite, ppu);
            (void)themes->Provider->GetState("k", state);
        }
    } else if (error.empty()) {
        std::abort();
    }
    error.clear();
    if (const auto sounds = EventSoundSettingsAsset::FromBundleBytes(bytes, error)) {
        if (!sounds->Settings) std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    error.clear();
    if (const auto scene = EventSceneSettingsAsset::FromBundleBytes(bytes, error)) {
        for (const auto& name : scene->Phone) {
            if (name.empty()) std::abort();
        }
        for (const auto& name : scene->Tablet) {
            if (name.empty()) std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}

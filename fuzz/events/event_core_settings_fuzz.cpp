// The live-event framework's packaged settings (event_core_settings.json):
// any text gives settings or an error naming the file; the parts made are
// used as the controller uses them. Any crash, sanitizer report or escaping
// exception is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sdk/events/core/settings/event_core_settings_scriptable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Quillfern::Events::Core::EventCoreSettingsScriptable;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto settings = EventCoreSettingsScriptable::FromJson(text, EventCoreSettingsScriptable::FileName);
    if (!settings.Ok()) {
        if (settings.ErrorMessage().find(EventCoreSettingsScriptable::FileName) == std::string::npos) std::abort();
        return 0;
    }
    const auto& value = settings.Value();
    if (const auto* ui = value.Ui()) {
        (void)ui->SystemId();
        (void)ui->IsOverrideSorting();
        (void)ui->SortingIndex();
        (void)ui->IsOverrideParticlesSortingLayer();
        (void)ui->ParticlesSortingLayer();
    }
    if (const auto* avatars = value.Avatars()) {
        std::string error;
        (void)avatars->IsValid(error);
    }
    if (const auto* scene = value.Scene()) {
        (void)scene->VcsPhone().size();
        (void)scene->VcsTablet().size();
    }
    return 0;
}

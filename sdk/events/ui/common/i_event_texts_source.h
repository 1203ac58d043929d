#pragma once
// JOIN: the text lookup of the framework's localization sub-controller that
// the localized components use. The localization module's
// SubControllerLocalization answers it; the components find it on the
// events controller's Localization.

#include <cstdint>
#include <optional>
#include <string>

namespace Quillfern::Events::Core {

class IEventTextsSource {
public:
    virtual ~IEventTextsSource() = default;
    // The key's text among the event's own texts (then, with
    // useGeneralAsFallback, the app's main texts); nothing when missing or
    // empty. With `withFix` a right-to-left text is shaped for display.
    virtual std::optional<std::string> GetTranslation(const std::string& key, std::uint32_t type, std::uint32_t id,
                                                      bool withFix, bool useGeneralAsFallback) = 0;
};

}  // namespace Quillfern::Events::Core

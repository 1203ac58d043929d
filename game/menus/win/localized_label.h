#pragma once
// A label whose text is the current language's text of its key: set when the
// label is enabled and again on every language change while it is enabled.
// Without a localization service it shows the key.

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "sdk/core/subscription.h"

namespace Quillfern::Localization {
class ILocalizationController;
}

namespace Harrowdeck::Menus {

// `format` with every "{0}" replaced by `value`.
[[nodiscard]] std::string WithFirstArgument(std::string format, const std::string& value);

class LocalizedLabel : public Engine::Behaviour {
public:
    std::string Key;

    // The text of `key`, the key itself when there is none or the lookup fails.
    [[nodiscard]] static std::string TextOf(const Quillfern::Localization::ILocalizationController* localization,
                                            const std::string& key);
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Quillfern::Localization::ILocalizationController> _localization;
    Quillfern::Core::Subscription _languageChange;
};

}  // namespace Harrowdeck::Menus

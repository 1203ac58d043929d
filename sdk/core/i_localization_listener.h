#pragma once
// ILocalizationListener: what modules other than localization know of the
// current language. The localization module implements it and binds it.

#include <functional>
#include <string>

#include "sdk/core/event.h"
#include "sdk/core/type_key.h"

namespace Quillfern::Core {

// Receives the new language code, raised after the language changed.
using LocalizationChangedDelegate = std::function<void(const std::string&)>;

class ILocalizationListener {
    QF_TYPE(ILocalizationListener);
    virtual ~ILocalizationListener() = default;
    virtual Event<const std::string&>& LocalizationChanged() = 0;
    // Code of the current language ("" when unknown).
    [[nodiscard]] virtual std::string GetLanguageCode() const = 0;
    [[nodiscard]] virtual std::string GetDefaultLanguageCode() const = 0;
    // The current language is written right to left.
    [[nodiscard]] virtual bool IsArabic() const = 0;
};

}  // namespace Quillfern::Core

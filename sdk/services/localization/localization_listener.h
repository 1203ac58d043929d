#pragma once
// LocalizationListener: the language as other modules see it
// (ILocalizationListener), raised with the actual code after every change.

#include "sdk/core/i_localization_listener.h"
#include "sdk/services/localization/localization_controller.h"

namespace Quillfern::Localization {

class LocalizationListener final : public Core::ILocalizationListener {
    QF_TYPE(LocalizationListener, Core::ILocalizationListener);
    // Over the registered controller.
    LocalizationListener();
    explicit LocalizationListener(LocalizationControllerBase* controller);
    LocalizationListener(const LocalizationListener&) = delete;
    LocalizationListener& operator=(const LocalizationListener&) = delete;

    Core::Event<const std::string&>& LocalizationChanged() override { return _localizationChanged; }
    [[nodiscard]] std::string GetLanguageCode() const override;
    [[nodiscard]] std::string GetDefaultLanguageCode() const override;
    [[nodiscard]] bool IsArabic() const override;

private:
    LocalizationControllerBase* _localizationController;
    Core::Event<const std::string&> _localizationChanged;
    Core::Subscription _token;
};

}  // namespace Quillfern::Localization

/*
 * Passes the controller's language changes on to its own subscribers, and answers language queries
 * from the controller's provider. With a null controller nothing is subscribed, and the getters
 * return an empty string or false.
 */
#include "sdk/services/localization/localization_listener.h"

namespace Quillfern::Localization {

LocalizationListener::LocalizationListener() : LocalizationListener(LocalizationControllerBase::Instance()) {}

LocalizationListener::LocalizationListener(LocalizationControllerBase* controller)
    : _localizationController(controller) {
    if (_localizationController) {
        // The lambda captures `this`, so the object must stay at one address; the deleted copy
        // operations ensure that.
        _token = _localizationController->OnLanguageChange().Subscribe(
            [this] { _localizationChanged.Raise(_localizationController->Provider().GetActualCode()); });
    }
}

std::string LocalizationListener::GetLanguageCode() const {
    return _localizationController ? _localizationController->Provider().GetActualCode() : std::string();
}
std::string LocalizationListener::GetDefaultLanguageCode() const {
    return _localizationController ? _localizationController->Provider().GetDefaultCode() : std::string();
}
bool LocalizationListener::IsArabic() const {
    return _localizationController && _localizationController->Provider().IsArabic();
}

}  // namespace Quillfern::Localization

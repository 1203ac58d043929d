#include "sdk/ui/rateus/rate_us_localization_facade.h"

#include "sdk/services/localization/localization_controller.h"

namespace Quillfern::RateUs {

std::string RateUsLocalizationListener::GetLanguageCode() const {
    return _controller ? _controller->GetActual() : std::string();
}

std::string RateUsLocalizationListener::GetDefaultLanguageCode() const {
    return _controller ? _controller->GetDefault() : std::string();
}

bool RateUsLocalizationListener::IsArabic() const {
    return _controller && _controller->IsArabic();
}

RateUsLocalizationFacade::RateUsLocalizationFacade(AppController app) : _app(std::move(app)) {
    SelectLocalizationController();
}

Localization::ILocalizationController* RateUsLocalizationFacade::App() const {
    return _app ? _app() : Localization::LocalizationControllerBase::Instance();
}

void RateUsLocalizationFacade::SelectLocalizationController() {
    _current = App();
    _listener.SetLocalizationController(_current);
}

}  // namespace Quillfern::RateUs

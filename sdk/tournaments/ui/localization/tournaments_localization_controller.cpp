#include "sdk/tournaments/ui/localization/tournaments_localization_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/localization_file_provider.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"

namespace Quillfern::Tournaments {

namespace {
// The one wait every countdown of the module shares.
const Engine::Wait::Seconds& OneSecond() {
    static const Engine::Wait::Seconds wait(1.0f);
    return wait;
}
}  // namespace

TournamentsLocalizationController::TournamentsLocalizationController()
    : TournamentsLocalizationController(Localization::LocalizationControllerBase::Instance()) {}

TournamentsLocalizationController::TournamentsLocalizationController(
    Localization::LocalizationControllerBase* localization)
    : _localization(localization), _formatterUtils(localization) {}

void TournamentsLocalizationController::AddProvider(const std::shared_ptr<Localization::ILocalizationFiles>& files) {
    if (_localization == nullptr || !files) return;
    auto provider =
        std::make_shared<Localization::AdditionalLocalizationTextFileProvider>(ProviderGroup, ProviderName, files, 0);
    provider->Initialize(_localization->GetActual());
    _localization->TryAddAdditionalProvider(provider);
    _formatterUtils.Update();
}

void TournamentsLocalizationController::TryRemoveProvider() {
    if (_localization != nullptr && _localization->HasProvider(ProviderGroup)) {
        _localization->TryRemoveProvider(ProviderGroup);
    }
}

bool TournamentsLocalizationController::HasProvider() const {
    return _localization != nullptr && _localization->HasProvider(ProviderGroup);
}

std::string TournamentsLocalizationController::GetTranslation(const std::string& key, bool withFix) const {
    if (_localization == nullptr) return {};
    std::string value = _localization->GetValueByKey(key);
    if (value.empty()) return {};
    if (withFix && IsArabic()) value = Localization::ArabicShaper::Shape(value, false, false, false, false);
    return value;
}

bool TournamentsLocalizationController::IsArabic() const {
    return _localization != nullptr && _localization->IsArabic();
}

Engine::Routine TournamentsLocalizationController::TimerRoutine(std::int64_t targetTime, Engine::UI::Text& label,
                                                                const TimeStampController& timeStamps) {
    const Engine::Handle<Engine::UI::Text> handle(label);
    if (auto text = handle.Get()) text->GetGameObject().SetActive(true);
    while (true) {
        auto text = handle.Get();
        if (!text) co_return;
        const std::int64_t left = std::max<std::int64_t>(0, targetTime - timeStamps.ServerTimeStamp());
        text->SetText(FormatTime(std::chrono::seconds(left)));
        if (left < 1) co_return;
        text.reset();
        co_await OneSecond();
    }
}

}  // namespace Quillfern::Tournaments

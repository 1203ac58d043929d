/*
 * Answers text lookups from the main provider and the additional ones, and carries a language
 * change to whatever depends on it. Initialize creates the number formatter and the providers
 * manager; until then lookups use the main provider alone and additional providers are refused.
 * One registered instance is shared through a plain global pointer, which also decides who may set
 * the digit shapes used by UI text.
 */
#include "sdk/services/localization/localization_controller.h"

#include "engine/ui/text.h"

namespace Quillfern::Localization {
namespace {
LocalizationControllerBase* gInstance = nullptr;
}

LocalizationControllerBase::LocalizationControllerBase(std::shared_ptr<ILocalizationFileProvider> provider)
    : _provider(std::move(provider)) {}

LocalizationControllerBase::~LocalizationControllerBase() {
    // Destroying a controller that isn't the registered one leaves the pointer and the digits
    // alone.
    if (gInstance == this) {
        gInstance = nullptr;
        Engine::UI::Text::SetLanguageDigits(Engine::DigitShapes::Latin);
    }
}

void LocalizationControllerBase::ApplyLanguageDigits() const {
    // The digit shapes are global to UI text, so a second controller must not change them while
    // another is registered.
    if (gInstance && gInstance != this) return;
    const bool hindu = _provider->IsArabic() && _provider->UseHindu();
    Engine::UI::Text::SetLanguageDigits(hindu ? Engine::DigitShapes::ArabicIndic : Engine::DigitShapes::Latin);
}

LocalizationControllerBase* LocalizationControllerBase::Instance() {
    return gInstance;
}
void LocalizationControllerBase::RegisterInstance(LocalizationControllerBase* controller) {
    gInstance = controller;
}

void LocalizationControllerBase::Initialize() {
    if (_isInitialized) return;
    _numberFormatter = std::make_unique<CultureNumberFormatter>(_provider.get());
    _numberFormatter->ConfigureCultureInfo();
    _providersManager = std::make_unique<AdditionalProvidersManager>();
    ApplyLanguageDigits();
    _onLanguageChange.Raise();
    _isInitialized = true;
}

std::string LocalizationControllerBase::GetValueByKey(const std::string& key, bool useAdditionalAsFallback) const {
    std::string value;
    if (_provider->TryGetValue(key, value)) return value;
    // The main text wins here; the overload with a type asks the additional providers first.
    if (useAdditionalAsFallback && _providersManager && _providersManager->TryGetValueByKey(key, value)) return value;
    return {};
}

std::string LocalizationControllerBase::GetValueByKey(const std::string& key, const std::string& type,
                                                      bool useMainAsFallback) const {
    std::string value;
    if (_providersManager && _providersManager->TryGetValueByKey(key, type, value)) return value;
    if (useMainAsFallback && _provider->TryGetValue(key, value)) return value;
    return {};
}

bool LocalizationControllerBase::TryAddAdditionalProvider(
    const std::shared_ptr<IAdditionalLocalizationProvider>& provider) {
    if (!provider || !provider->HasAnyLanguageFile() || !_providersManager) return false;
    return _providersManager->AddProvider(provider);
}

bool LocalizationControllerBase::TryRemoveProvider(const std::string& type) {
    return _providersManager && _providersManager->TryRemoveProvider(type);
}

bool LocalizationControllerBase::TryRemoveProvider(const std::string& type, const std::string& providerName) {
    return _providersManager && _providersManager->TryRemoveProvider(type, providerName);
}

bool LocalizationControllerBase::HasProvider(const std::string& type) const {
    return _providersManager && _providersManager->HasProvider(type);
}

bool LocalizationControllerBase::HasProvider(const std::string& type, const std::string& providerName) const {
    return _providersManager && _providersManager->HasProvider(type, providerName);
}

void LocalizationControllerBase::SetLanguage(const std::string& languageCode) {
    // An empty or already current code does nothing, so listeners aren't called.
    if (languageCode.empty() || languageCode == _provider->GetActualCode()) return;
    _provider->SetActualLocalization(languageCode);
    // The main provider has switched by now, which the formatter and the digits rely on when they
    // read it; listeners come last and so see the new language everywhere.
    if (_providersManager) _providersManager->SetLanguageCode(languageCode);
    if (_numberFormatter) _numberFormatter->ConfigureCultureInfo();
    ApplyLanguageDigits();
    _onLanguageChange.Raise();
}

void LocalizationController::Initialize() {
    // Registered first, so handlers of the initial language event find this instance, and digits
    // are applied even if another controller was registered before.
    RegisterInstance(this);
    LocalizationControllerBase::Initialize();
}

LocalizationController* LocalizationController::Instance() {
    // Gives null when none is registered or when the registered one is of another type.
    return dynamic_cast<LocalizationController*>(LocalizationControllerBase::Instance());
}

}  // namespace Quillfern::Localization

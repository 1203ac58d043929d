/*
 * Gives screens translated texts, the state of the current language and a number formatter through
 * one registered controller. LocalizationControllerBase passes language queries straight to the
 * file provider and resolves keys against that provider and the sources added by group and name.
 * SetLanguage leads to OnLanguageChange, while UpdateTextComponents raises a second event with no
 * switch involved. LocalizationController registers itself before it starts, so code that runs
 * during the start can already reach it through Instance.
 */
#pragma once
// The localization controller: texts by key from the loaded language file and
// the additional sources, language switches, and the number formatter.

#include <memory>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/core/type_key.h"
#include "sdk/services/key_text.h"
#include "sdk/services/localization/additional_providers_manager.h"
#include "sdk/services/localization/culture_number_formatter.h"
#include "sdk/services/localization/localization_file_provider.h"

namespace Quillfern::Localization {

// Source registration, lookup by group and the text refresh event are not part of this interface;
// code that needs them holds a LocalizationControllerBase.
class ILocalizationController {
    QF_TYPE(ILocalizationController);
    virtual ~ILocalizationController() = default;
    virtual Core::Event<>& OnLanguageChange() = 0;
    [[nodiscard]] virtual ILocalizationFileProvider& Provider() const = 0;
    [[nodiscard]] virtual CultureNumberFormatter* NumberFormatter() const = 0;
    virtual void Initialize() = 0;
    [[nodiscard]] virtual std::string GetValueByKey(const std::string& key) const = 0;
    [[nodiscard]] virtual std::vector<std::string> GetLanguagesList() const = 0;
    [[nodiscard]] virtual std::vector<std::string> GetLanguagesListUnique() const = 0;
    [[nodiscard]] virtual std::vector<LocalizationLanguage> GetLanguages() const = 0;
    [[nodiscard]] virtual std::vector<LocalizationLanguage> GetLanguagesUnique() const = 0;
    [[nodiscard]] virtual std::string GetActual() const = 0;
    [[nodiscard]] virtual std::string GetDefault() const = 0;
    [[nodiscard]] virtual bool IsExist(const std::string& language) const = 0;
    [[nodiscard]] virtual bool IsArabic() const = 0;
    [[nodiscard]] virtual bool UseHindu() const = 0;
    [[nodiscard]] virtual bool UseHijriCalendar() const = 0;
    virtual void SetLanguage(const std::string& languageCode) = 0;
};

using Services::KeyText;

class LocalizationControllerBase : public ILocalizationController {
    QF_TYPE(LocalizationControllerBase, ILocalizationController);
    // provider must not be null: Provider and the forwarding getters below dereference it without
    // a check.
    explicit LocalizationControllerBase(std::shared_ptr<ILocalizationFileProvider> provider);
    ~LocalizationControllerBase() override;

    // The registered controller; null until one registers itself.
    static LocalizationControllerBase* Instance();

    Core::Event<>& OnLanguageChange() override { return _onLanguageChange; }
    Core::Event<>& TextComponentsUpdate() { return _textComponentsUpdate; }
    [[nodiscard]] ILocalizationFileProvider& Provider() const override { return *_provider; }
    // Null until a formatter is stored. The controller keeps ownership and SetNumberFormatter
    // destroys the previous one, so fetch the pointer again for each use.
    [[nodiscard]] CultureNumberFormatter* NumberFormatter() const override { return _numberFormatter.get(); }
    void SetNumberFormatter(std::unique_ptr<CultureNumberFormatter> formatter) {
        _numberFormatter = std::move(formatter);
    }
    // A second call does nothing, so the first language is announced once.
    void Initialize() override;

    [[nodiscard]] std::string GetValueByKey(const std::string& key) const override { return GetValueByKey(key, true); }
    // Asks the main file first, so a source can't override a key the file has. The sources follow,
    // highest priority first, unless the flag is false. A key found nowhere gives the empty text.
    [[nodiscard]] std::string GetValueByKey(const std::string& key, bool useAdditionalAsFallback) const;
    // Asks the sources of the group named by type first, then the main file if the flag allows it,
    // and never another group. Pass all three arguments: with two, a literal given as type
    // converts to bool and picks the overload above.
    [[nodiscard]] std::string GetValueByKey(const std::string& key, const std::string& type,
                                            bool useMainAsFallback) const;
    [[nodiscard]] std::string GetValueByKey(const char* key) const { return GetValueByKey(std::string(key), true); }
    template <typename T>
    [[nodiscard]] std::string GetValueByKeyOf(const T& key, bool useAdditionalAsFallback = true) const {
        return GetValueByKey(KeyText(key), useAdditionalAsFallback);
    }
    template <typename T>
    [[nodiscard]] std::string GetValueByKeyOf(const T& key, const std::string& type, bool useMainAsFallback) const {
        return GetValueByKey(KeyText(key), type, useMainAsFallback);
    }

    // False for a null source, one without language files, one with an empty InternalName, or one
    // whose group and name are already taken together.
    bool TryAddAdditionalProvider(const std::shared_ptr<IAdditionalLocalizationProvider>& provider);
    bool TryRemoveProvider(const std::string& type);
    // Leaves the group registered even when its last source goes, so HasProvider(type) stays true;
    // the overload above removes the group itself.
    bool TryRemoveProvider(const std::string& type, const std::string& providerName);
    [[nodiscard]] bool HasProvider(const std::string& type) const;
    [[nodiscard]] bool HasProvider(const std::string& type, const std::string& providerName) const;
    void UpdateTextComponents() { _textComponentsUpdate.Raise(); }

    [[nodiscard]] std::vector<std::string> GetLanguagesList() const override { return _provider->GetLanguagesList(); }
    // One main code per file, where GetLanguagesList gives all codes of the files: a file listing
    // en and en_us adds two entries there and one here.
    [[nodiscard]] std::vector<std::string> GetLanguagesListUnique() const override {
        return _provider->GetLanguagesListUnique();
    }
    [[nodiscard]] std::vector<LocalizationLanguage> GetLanguages() const override { return _provider->GetLanguages(); }
    [[nodiscard]] std::vector<LocalizationLanguage> GetLanguagesUnique() const override {
        return _provider->GetLanguagesUnique();
    }
    [[nodiscard]] std::vector<std::string> GetAllFileCodes() const { return _provider->GetAllFileCodes(); }
    [[nodiscard]] std::string GetActual() const override { return _provider->GetActualCode(); }
    // The name of the loaded asset, which need not look like a language code: a file for en can
    // have the file code english.
    [[nodiscard]] std::string GetActualFileCode() const { return _provider->GetActualFileCode(); }
    [[nodiscard]] std::string GetDefault() const override { return _provider->GetDefaultCode(); }
    // Compares the exact spelling of the files' codes, so pt-BR is unknown here although
    // SetLanguage accepts it for a ptbr file.
    [[nodiscard]] bool IsExist(const std::string& language) const override { return _provider->IsExist(language); }
    [[nodiscard]] bool IsArabic() const override { return _provider->IsArabic(); }
    [[nodiscard]] bool UseHindu() const override { return _provider->UseHindu(); }
    [[nodiscard]] bool UseHijriCalendar() const override { return _provider->UseHijriCalendar(); }
    // An empty code or the code already loaded changes nothing and raises nothing.
    void SetLanguage(const std::string& languageCode) override;

protected:
    static void RegisterInstance(LocalizationControllerBase* controller);

private:
    // Tells the text engine the digit shapes of the loaded language: the Arabic-Indic digits in a
    // right-to-left language whose file set uses Hindu digits, else the Latin ones. Only the
    // registered controller (or one while none is registered) speaks for the screens.
    void ApplyLanguageDigits() const;

    std::shared_ptr<ILocalizationFileProvider> _provider;
    std::unique_ptr<CultureNumberFormatter> _numberFormatter;
    std::unique_ptr<AdditionalProvidersManager> _providersManager;
    bool _isInitialized = false;
    Core::Event<> _onLanguageChange;
    Core::Event<> _textComponentsUpdate;
};

class LocalizationController final : public LocalizationControllerBase {
    QF_TYPE(LocalizationController, LocalizationControllerBase);
    explicit LocalizationController(std::shared_ptr<ILocalizationFileProvider> provider)
        : LocalizationControllerBase(std::move(provider)) {}
    // Registers itself as the instance, then starts.
    void Initialize() override;
    static LocalizationController* Instance();
};

}  // namespace Quillfern::Localization

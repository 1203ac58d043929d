/*
 * Decides which localization and font controllers serve the rate prompt's windows, the app's pair
 * or the module's own. The app's pair is current from construction; a loaded text bundle leads to
 * OnLoaded, which builds the module pair and selects its language. From then on
 * SelectLocalizationController weighs the module's state whenever it is called. The current
 * controller, the current fonts and the listener's controller are switched together, so texts,
 * fonts and mirroring come from the same side.
 */
#include "sdk/ui/rateus/rate_us_localization_facade.h"

#include <algorithm>

#include "sdk/native/rateus/rate_us_data.h"
#include "sdk/services/localization/fonts/rich_text_fonts_controller.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/rateus/rate_us_fonts_controller.h"
#include "sdk/ui/rateus/rate_us_localization_config.h"
#include "sdk/ui/rateus/rate_us_localization_controller.h"
#include "sdk/ui/rateus/rate_us_resources_manager.h"

namespace Quillfern::RateUs {
namespace {

// Lower case, split at space, hyphen and underscore: the pieces.
std::vector<std::string> CodePieces(const std::string& code) {
    // Starting with one empty piece means pieces[0] exists even for an empty code. "en-US" gives
    // "en" and "us".
    std::vector<std::string> pieces(1);
    for (const char c : Localization::ToLower(code)) {
        if (c == ' ' || c == '-' || c == '_') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

}  // namespace

std::string RateUsLocalizationListener::GetLanguageCode() const {
    return _controller ? _controller->GetActual() : std::string();
}

std::string RateUsLocalizationListener::GetDefaultLanguageCode() const {
    return _controller ? _controller->GetDefault() : std::string();
}

bool RateUsLocalizationListener::IsArabic() const {
    return _controller && _controller->IsArabic();
}

RateUsLocalizationFacade::RateUsLocalizationFacade(Setup setup)
    : _setup(std::move(setup)), _resources(std::make_shared<RateUsResourcesManager>(_setup.Content)) {
    UseAppPair();
}

RateUsLocalizationFacade::~RateUsLocalizationFacade() {
    *_alive = false;
}

Localization::ILocalizationController* RateUsLocalizationFacade::App() const {
    return _setup.AppLocalization ? _setup.AppLocalization() : Localization::LocalizationControllerBase::Instance();
}

Localization::RichTextFontsControllerBase* RateUsLocalizationFacade::AppFonts() const {
    return _setup.AppFontsController ? _setup.AppFontsController()
                                     : Localization::RichTextFontsControllerBase::Instance();
}

void RateUsLocalizationFacade::UseAppPair() {
    _current = App();
    _currentFonts = AppFonts();
    _listener.SetLocalizationController(_current);
}

// Ownership is told by comparing addresses, and the null test keeps a missing app font controller
// from matching module fonts that do not exist yet.
Localization::RichTextFontsControllerBase* RateUsLocalizationFacade::CurrentOwnFontsController() const {
    return _currentFonts != nullptr && _currentFonts == _moduleFonts.get() ? _currentFonts : nullptr;
}

void RateUsLocalizationFacade::UseModulePair() {
    _current = _moduleController.get();
    _currentFonts = _moduleFonts.get();
    _listener.SetLocalizationController(_current);
}

void RateUsLocalizationFacade::Initialize(RateUsLogicController* logic, const RateUsConfig* defaultConfig) {
    _logic = logic;
    _defaultConfig = defaultConfig;
    // One load for the app's run; a failed one is not retried.
    if (_loadStarted || !_setup.Content) return;
    _loadStarted = true;
    // The facade is the flag's only owner, so lock fails once the facade is destroyed and a late
    // callback does not touch it through this.
    std::weak_ptr<bool> alive = _alive;
    _resources->LoadTextLocalization(
        _LocalizatonVexaLink,
        [this, alive](std::shared_ptr<RateUsLocalizationConfig> config) {
            if (alive.lock()) OnLoaded(config);
        },
        [this, alive] {
            if (alive.lock()) UseAppPair();
        });
}

void RateUsLocalizationFacade::OnLoaded(const std::shared_ptr<RateUsLocalizationConfig>& config) {
    auto files = std::make_shared<RateUsLocalizationTextFiles>(*config);
    auto provider =
        std::make_shared<RateUsLocalizationTextFileProvider>(_setup.LanguageDetector, files, _setup.CultureInfo);
    provider->Initialize();
    _moduleController = std::make_shared<RateUsLocalizationController>(provider);
    _moduleController->Initialize();
    // The fonts controller keeps a raw pointer to the module controller and reads its language in
    // Initialize, so that controller must be built and initialized first.
    _moduleFonts =
        std::make_unique<RateUsFontsController>(_moduleController.get(), _setup.FontsSettings, _setup.Content);
    _moduleFonts->Initialize();
    // Must be set before SelectModuleLanguage, which returns at once while it is false.
    _isModuleLocalizationInitialized = true;
    UseModulePair();
    SelectModuleLanguage();
}

std::vector<std::string> RateUsLocalizationFacade::DeviceCodes() const {
    auto codes = _setup.LanguageDetector ? _setup.LanguageDetector->GetLocalizationCodes() : std::vector<std::string>{};
    const bool any = std::any_of(codes.begin(), codes.end(), [](const std::string& code) { return !code.empty(); });
    return any ? codes : std::vector<std::string>{};
}

bool RateUsLocalizationFacade::HasTexts(const std::string& code) {
    if (code.empty() || !_moduleController) return false;
    if (!_moduleCodes) _moduleCodes = _moduleController->Provider().GetLanguagesList();
    const auto pieces = CodePieces(code);
    // "zh-Hans-CN" becomes "zhhans", with the third piece dropped; if that is not listed, "zh"
    // alone is tried.
    const std::string normalized = pieces.size() >= 2 ? pieces[0] + pieces[1] : pieces[0];
    const auto& codes = *_moduleCodes;
    return std::find(codes.begin(), codes.end(), normalized) != codes.end() ||
           std::find(codes.begin(), codes.end(), pieces[0]) != codes.end();
}

void RateUsLocalizationFacade::SelectModuleLanguage() {
    if (!_isModuleLocalizationInitialized) return;
    // Assumed true, and cleared at the end only when neither the saved code nor a device code has
    // texts. With "fr" saved, device codes "pl" and "en-GB", and texts listing just "en", fr and
    // pl fail; "engb" is not listed but "en" is, so SetLanguage receives "en-GB" as it stands.
    _moduleHasLanguage = true;
    const std::string preferred = _setup.Record ? _setup.Record->Data().PreferredLanguageCode : std::string();
    if (HasTexts(preferred)) {
        _moduleController->SetLanguage(preferred);
        return;
    }
    for (const auto& code : DeviceCodes()) {
        if (!HasTexts(code)) continue;
        _moduleController->SetLanguage(code);
        return;
    }
    // The provider's own choice stays.
    _moduleHasLanguage = false;
}

void RateUsLocalizationFacade::SetPreferredLanguage(const std::string& code) {
    if (_setup.Record) {
        // The record is updated first because SelectModuleLanguage reads the code back from it. An
        // empty code has no texts, so the choice falls through to the device codes.
        _setup.Record->Data().PreferredLanguageCode = code;
        _setup.Record->Write();
    }
    SelectModuleLanguage();
}

// The outcome can change between windows, as a font download finishes or another language is
// chosen. SetPreferredLanguage does not switch the pair itself, so its effect on the pair shows
// after this call.
void RateUsLocalizationFacade::SelectLocalizationController() {
    if (_isModuleLocalizationInitialized && _moduleHasLanguage && _moduleFonts && _moduleFonts->IsFontReady()) {
        UseModulePair();
    } else {
        UseAppPair();
    }
}

}  // namespace Quillfern::RateUs

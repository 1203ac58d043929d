/*
 * Connects the live-ops texts to the app's localization controller through static functions that
 * share one process-wide cache. Installing texts, or a language change while they are installed,
 * copies strings from the controller into the cache, and LanguageChanged is raised afterwards so
 * that listeners read the new values. The formatters take units and masks from the cache alone, so
 * they keep showing the last refresh even after a provider is removed. Initialize has to run once
 * a controller exists, or language changes are not followed.
 */
#include "sdk/liveops/resources/localization/live_ops_localization.h"

#include "sdk/liveops/resources/localization/indexed_format.h"
#include "sdk/services/localization/localization_file_provider.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"

namespace LiveOps::Localization {

namespace {

namespace L = Quillfern::Localization;

// An unset member has not been filled since Initialize; an empty string is a lookup that found no
// text.
struct CachedStrings {
    std::optional<std::string> TimeD, TimeH, TimeM, TimeS;
    std::optional<std::string> CounterMask, CounterK, CounterM;
    std::optional<std::string> MapStageMask;
};

CachedStrings& Cache() {
    static CachedStrings cache;
    return cache;
}

Quillfern::Core::Subscription& LanguageSubscription() {
    static Quillfern::Core::Subscription subscription;
    return subscription;
}

std::string Shaped(const std::string& value, bool hindu) {
    return L::ArabicShaper::Shape(value, false, hindu, false, false);
}

// Asked anew on each call, so a changed setting affects the next formatted digits without a
// refresh.
bool UseHindu() {
    const auto* controller = LiveOpsLocalization::Localization();
    return controller != nullptr && controller->UseHindu();
}

std::string ValueOr(const std::optional<std::string>& value) {
    return value.value_or(std::string());
}

void AddProvider(const char* name, const std::shared_ptr<L::ILocalizationFiles>& files) {
    auto* controller = LiveOpsLocalization::Localization();
    if (controller == nullptr) return;
    auto provider =
        std::make_shared<L::AdditionalLocalizationTextFileProvider>(LiveOpsLocalization::kGroup, name, files, 0);
    // The provider is prepared for the current language before the controller gets it, because the
    // callers look up its texts right afterwards.
    provider->Initialize(controller->GetActual());
    controller->TryAddAdditionalProvider(provider);
}

// Leaves the cache alone and raises nothing; a caller that needs listeners told must do that
// itself.
void RemoveProvider(const char* name) {
    auto* controller = LiveOpsLocalization::Localization();
    if (controller != nullptr && controller->HasProvider(LiveOpsLocalization::kGroup, name)) {
        controller->TryRemoveProvider(LiveOpsLocalization::kGroup, name);
    }
}

}  // namespace

L::LocalizationControllerBase* LiveOpsLocalization::Localization() {
    return L::LocalizationControllerBase::Instance();
}

bool LiveOpsLocalization::IsArabic() {
    const auto* controller = Localization();
    return controller != nullptr && controller->IsArabic();
}

Quillfern::Core::Event<>& LiveOpsLocalization::LanguageChanged() {
    static Quillfern::Core::Event<> event;
    return event;
}

void LiveOpsLocalization::Initialize() {
    // Cache and old subscription are dropped first, so nothing from an earlier controller remains
    // when there is none now.
    Cache() = {};
    LanguageSubscription() = {};
    if (auto* controller = Localization()) {
        LanguageSubscription() = controller->OnLanguageChange().Subscribe([] { UpdateTranslationsWithCheck(); });
    }
    UpdateTranslationsWithCheck();
}

// Without a live-ops provider the cached strings stay as they are, but listeners are still told,
// since they may show main texts that did change.
void LiveOpsLocalization::UpdateTranslationsWithCheck() {
    const auto* controller = Localization();
    if (controller != nullptr && controller->HasProvider(kGroup)) UpdateTranslationsEvent();
    LanguageChanged().Raise();
}

void LiveOpsLocalization::AddBannerLocalization(const std::shared_ptr<L::ILocalizationFiles>& files) {
    AddProvider(kBanner, files);
    UpdateTranslationsBanner();
    LanguageChanged().Raise();
}

void LiveOpsLocalization::AddEventLocalization(const std::shared_ptr<L::ILocalizationFiles>& files) {
    // Banner and event texts share one group, so the banner goes first and its title cannot answer
    // for the event's. The removal is silent, which leaves a single LanguageChanged for the whole
    // swap.
    RemoveBannerLocalizationIfExists();
    AddProvider(kFull, files);
    UpdateTranslationsEvent();
    LanguageChanged().Raise();
}

void LiveOpsLocalization::RemoveBannerLocalizationIfExists() {
    RemoveProvider(kBanner);
}

void LiveOpsLocalization::RemoveEventLocalizationIfExists() {
    RemoveProvider(kFull);
}

// Reads the controller directly, so unlike the cached strings it reflects a removed provider at
// once.
std::string LiveOpsLocalization::GetTranslation(LiveOpsLKeys key) {
    const auto* controller = Localization();
    return controller == nullptr ? std::string() : controller->GetValueByKey(KeyName(key), kGroup, true);
}

std::string LiveOpsLocalization::GetTranslationWithFix(LiveOpsLKeys key) {
    const std::string value = GetTranslation(key);
    return IsArabic() ? FixArabic(value) : value;
}

std::string LiveOpsLocalization::GetEventTitle(bool withFix) {
    return withFix ? GetTranslationWithFix(LiveOpsLKeys::liveops_title) : GetTranslation(LiveOpsLKeys::liveops_title);
}

std::string LiveOpsLocalization::FixArabic(const std::string& value) {
    return Shaped(value, UseHindu());
}

// Refreshes the timer units only; counter strings and the stage mask keep their values. Units are
// shaped here, so FormatTimer must not shape them again.
void LiveOpsLocalization::UpdateTranslationsBanner() {
    const bool arabic = IsArabic();
    auto look = [arabic](LiveOpsLKeys key) { return arabic ? FixArabic(GetTranslation(key)) : GetTranslation(key); };
    auto& cache = Cache();
    cache.TimeD = look(LiveOpsLKeys::liveops_active_timer_d);
    cache.TimeH = look(LiveOpsLKeys::liveops_active_timer_h);
    cache.TimeM = look(LiveOpsLKeys::liveops_active_timer_m);
    cache.TimeS = look(LiveOpsLKeys::liveops_active_timer_s);
}

void LiveOpsLocalization::UpdateTranslationsEvent() {
    UpdateTranslationsBanner();
    const bool arabic = IsArabic();
    auto& cache = Cache();
    // Masks are stored unshaped even in Arabic, so their numbered places reach FormatIndexed as
    // written.
    cache.CounterMask = GetTranslation(LiveOpsLKeys::liveops_counter_mask);
    cache.CounterK = GetTranslation(LiveOpsLKeys::liveops_counter_k);
    cache.CounterM = GetTranslation(LiveOpsLKeys::liveops_counter_m);
    cache.MapStageMask = GetTranslation(LiveOpsLKeys::liveops_map_stage_mask);
    if (arabic) {
        cache.CounterK = FixArabic(*cache.CounterK);
        cache.CounterM = FixArabic(*cache.CounterM);
    }
}

// The cache is not refreshed here; that follows from the subscription made in Initialize.
void LiveOpsLocalization::SetCurrentLanguage(const std::string& langCode) {
    if (auto* controller = Localization()) controller->SetLanguage(langCode);
}

std::vector<std::string> LiveOpsLocalization::GetCurrentLanguageAsList() {
    const auto* controller = Localization();
    return controller == nullptr ? std::vector<std::string>{} : std::vector<std::string>{controller->GetActual()};
}

std::vector<std::string> LiveOpsLocalization::GetLanguageCodes() {
    const auto* controller = Localization();
    return controller == nullptr ? std::vector<std::string>{} : controller->GetLanguagesListUnique();
}

std::string LiveOpsLocalization::FormatTimer(std::chrono::milliseconds span) {
    using namespace std::chrono;
    // Tested on the span itself, because the cast to seconds truncates toward zero and would turn
    // -1 ms into a valid zero.
    if (span < milliseconds::zero()) return {};
    // A whole hour or day moves to the next pair: the smaller parts wrap at 60 and 24, so an exact hour would
    // otherwise read as 0 minutes.
    const auto& cache = Cache();
    const auto totalSeconds = duration_cast<seconds>(span).count();
    const long long days = totalSeconds / 86400;
    const long long hours = totalSeconds / 3600 % 24;
    const long long mins = totalSeconds / 60 % 60;
    const long long secs = totalSeconds % 60;
    long long larger = mins, smaller = secs;
    std::string largerUnit = ValueOr(cache.TimeM), smallerUnit = ValueOr(cache.TimeS);
    // Days do not wrap. For 77 h 59 min, days is 3 and hours is 77 % 24 = 5, giving "3d 05h" with
    // the minutes dropped.
    if (span >= std::chrono::minutes(1440)) {
        larger = days, smaller = hours, largerUnit = ValueOr(cache.TimeD), smallerUnit = ValueOr(cache.TimeH);
    } else if (span >= std::chrono::minutes(60)) {
        larger = hours, smaller = mins, largerUnit = ValueOr(cache.TimeH), smallerUnit = ValueOr(cache.TimeM);
    }
    const std::string largerText = std::to_string(larger);
    const std::string smallerText = FormatIndexed("{0:00}", {std::to_string(smaller)});
    auto* controller = Localization();
    const bool arabic = controller != nullptr && controller->Provider().IsArabic();
    if (!arabic) return largerText + largerUnit + " " + smallerText + smallerUnit;
    // Arabic puts the smaller part first and each unit before its number: 2 h 7 min becomes "m07
    // h2".
    if (!UseHindu()) return smallerUnit + smallerText + " " + largerUnit + largerText;
    return smallerUnit + Shaped(smallerText, true) + " " + largerUnit + Shaped(largerText, true);
}

// Truncates to one decimal digit and never rounds up: 1999 gives 1 and 999 / 100 = 9, so "1.9K",
// and 999999 stays "999.9K". Negative values match neither range and are left unshortened.
CounterValues LiveOpsLocalization::GetCounterValuesFormatted(int value) {
    const auto& cache = Cache();
    if (value >= 1000 && value < 1000000) return {value / 1000, value % 1000 / 100, true, ValueOr(cache.CounterK)};
    if (value >= 1000000) return {value / 1000000, value % 1000000 / 100000, true, ValueOr(cache.CounterM)};
    return {value, 0, false, {}};
}

std::string LiveOpsLocalization::FormatCounterWithFix(bool withPlus, int value) {
    const CounterValues values = GetCounterValuesFormatted(value);
    const std::string sign = withPlus ? "+" : "";
    // A zero fraction is left out, so 2000 gives "2K", and so does 2050, whose digit is 50 / 100 =
    // 0.
    const std::string number = values.Shortened && values.FractionDigit != 0
                                   ? FormatNumber(values.Number, values.FractionDigit)
                                   : std::to_string(values.Number);
    const std::string suffix = values.Shortened ? values.Suffix : std::string();
    // Before any event texts are installed there is no mask; the parts are then written in a row.
    const std::string mask = Cache().CounterMask.value_or("{0}{1}{2}");
    return FormatIndexed(mask, {sign, number, suffix});
}

// The separator is read from the provider on each call, so it follows the language even when the
// cache was not refreshed.
std::string LiveOpsLocalization::FormatNumber(int first, int second) {
    const auto* controller = Localization();
    const std::optional<std::string> separator =
        controller == nullptr ? std::nullopt
                              : controller->Provider().GetSeparator(L::SeparatorType::NumberDecimalSeparator);
    return std::to_string(first) + separator.value_or(".") + std::to_string(second);
}

std::string LiveOpsLocalization::FormatMapStageLocker(int next, int from) {
    const std::string mask = ValueOr(Cache().MapStageMask);
    // An unset mask and an empty one both fall back to the slash form.
    return FormatIndexed(mask.empty() ? "{0}/{1}" : mask, {std::to_string(next), std::to_string(from)});
}

}  // namespace LiveOps::Localization

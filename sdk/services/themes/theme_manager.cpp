/*
 * Keeps the chosen theme index, saves it, and answers colour, sprite and state lookups for it.
 * Init loads the saved record and makes the manager the current instance, which the static
 * functions then work through. Those lookups ask the catalogue first and the registered providers
 * after it. The provider list and the change event are shared by all managers and do not depend on
 * one existing, so code can register or subscribe before Init. There is no locking around this
 * shared state.
 */
#include "sdk/services/themes/theme_manager.h"

#include <algorithm>

namespace Quillfern::Themes {
namespace {
// Not owned. Init sets it and the destructor clears it, so it does not outlive the manager it
// points to.
ThemeManager* gInstance = nullptr;
}

void to_json(nlohmann::json& j, const ThemeManagerData& d) {
    j = nlohmann::json{{"ThemeName", d.ThemeName ? nlohmann::json(*d.ThemeName) : nlohmann::json(nullptr)},
                       {"CurrentTheme", d.CurrentTheme},
                       {"IsLocked", d.IsLocked}};
}

// Starts from a fresh record, so an absent field gets its default and nothing of the old value
// stays. A null or non-string name is read as no name, which matches the null that to_json writes.
void from_json(const nlohmann::json& j, ThemeManagerData& d) {
    d = ThemeManagerData{};
    if (auto it = j.find("ThemeName"); it != j.end() && it->is_string()) d.ThemeName = it->get<std::string>();
    d.CurrentTheme = j.value("CurrentTheme", 0);
    d.IsLocked = j.value("IsLocked", false);
}

ThemeManager::~ThemeManager() {
    // A later Init on another manager may have taken over, and destroying the older one must not
    // disconnect the newer.
    if (gInstance == this) gInstance = nullptr;
}

std::vector<std::shared_ptr<IThemeProvider>>& ThemeManager::Providers() {
    // A function-local static is built on first use, so registration works even during the
    // start-up of other globals.
    static std::vector<std::shared_ptr<IThemeProvider>> providers;
    return providers;
}

Core::Event<>& ThemeManager::OnThemeChanged() {
    static Core::Event<> event;
    return event;
}

void ThemeManager::Init(std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                        std::shared_ptr<ThemesCatalog> catalog) {
    _dataProvider = std::move(dataProvider);
    // LoadData reads through the provider, so the provider has to be stored first. Loading neither
    // raises the change event nor tells the theme providers; callers read the restored index with
    // Theme().
    _data = LoadData();
    _catalog = std::move(catalog);
    gInstance = this;
}

ThemeManagerData ThemeManager::LoadData() {
    if (!_dataProvider) return {};
    return _dataProvider->GetValue(DATA_KEY, ThemeManagerData{});
}

void ThemeManager::Save() {
    if (_dataProvider) _dataProvider->SetValue(DATA_KEY, _data);
}

void ThemeManager::InvokeThemeChange() {
    OnThemeChanged().Raise();
}

// An index outside the catalogue is accepted: it is saved and the event is raised, but the
// providers are not told. The order is save, providers, event, so event subscribers find the
// record written and the providers already switched.
void ThemeManager::SetTheme(int value) {
    // Setting the current index again does nothing, so a fresh install that sets 0 writes no
    // record.
    if (value == _data.CurrentTheme) return;
    _data.CurrentTheme = value;
    Save();
    if (_catalog && value >= 0 && value < static_cast<int>(_catalog->Themes.size())) {
        const auto& theme = _catalog->Themes[static_cast<size_t>(value)];
        // An empty entry hands the default theme's name, the theme its lookups use.
        std::string name;
        if (theme) {
            name = theme->ThemeName;
        } else if (_catalog->DefaultThemeIndex >= 0 &&
                   _catalog->DefaultThemeIndex < static_cast<int>(_catalog->Themes.size()) &&
                   _catalog->Themes[static_cast<size_t>(_catalog->DefaultThemeIndex)]) {
            name = _catalog->Themes[static_cast<size_t>(_catalog->DefaultThemeIndex)]->ThemeName;
        }
        // Iterates over a copy, because a provider may register or unregister during ThemeChanged
        // and that would invalidate iterators into the shared list. The copied pointers also keep
        // each provider alive until the loop ends.
        const auto providers = Providers();
        for (const auto& provider : providers) provider->ThemeChanged(name);
    }
    InvokeThemeChange();
}

bool ThemeManager::GetColor(const std::string& key, Color& color) const {
    // The output is reset before the catalogue is asked, so without a catalogue the caller gets
    // the default and not its old value.
    color = TransparentBlack;
    return _catalog && _catalog->GetColor(_data.CurrentTheme, key, color);
}
bool ThemeManager::GetSprite(const std::string& key, SpritePtr& sprite) const {
    sprite = nullptr;
    return _catalog && _catalog->GetSprite(_data.CurrentTheme, key, sprite);
}
bool ThemeManager::GetSpriteExtended(const std::string& key, SpritePtr& sprite, float& ppu) const {
    sprite = nullptr;
    ppu = 1;
    return _catalog && _catalog->GetSpriteExtended(_data.CurrentTheme, key, sprite, ppu);
}
bool ThemeManager::GetState(const std::string& key, bool& state) const {
    state = false;
    return _catalog && _catalog->GetState(_data.CurrentTheme, key, state);
}

int ThemeManager::ThemeStatic() {
    return gInstance ? gInstance->Theme() : -1;
}
void ThemeManager::SetThemeStatic(int value) {
    if (gInstance) gInstance->SetTheme(value);
}

// Takes the name from the catalogue, not from the saved record. An empty entry gives no name here,
// although SetTheme hands providers the default theme's name for it.
std::optional<std::string> ThemeManager::ThemeName() {
    if (!gInstance || !gInstance->_catalog) return std::nullopt;
    const int index = gInstance->Theme();
    const auto& themes = gInstance->_catalog->Themes;
    if (index < 0 || index >= static_cast<int>(themes.size()) || !themes[static_cast<size_t>(index)])
        return std::nullopt;
    return themes[static_cast<size_t>(index)]->ThemeName;
}

// Tells two cases apart: -1 without a manager, 0 with a manager that has no catalogue.
int ThemeManager::ThemeCount() {
    if (!gInstance) return -1;
    return gInstance->_catalog ? static_cast<int>(gInstance->_catalog->Themes.size()) : 0;
}

namespace {
// Catalogue first, then the providers in registration order.
template <typename Lookup, typename ProviderLookup>
bool Facade(Lookup&& catalog, ProviderLookup&& provider,
            const std::vector<std::shared_ptr<IThemeProvider>>& providers) {
    if (catalog()) return true;
    // Copied for the same reason as in SetTheme: a lookup may change the registrations. The copy
    // is made only after the catalogue has missed.
    const auto snapshot = providers;
    for (const auto& p : snapshot) {
        if (provider(*p)) return true;
    }
    return false;
}
}  // namespace

bool ThemeManager::GetColorStatic(const std::string& key, Color& color) {
    color = TransparentBlack;
    // Without a manager the lookup ends here, so registered providers are not asked either.
    if (!gInstance) return false;
    return Facade([&] { return gInstance->GetColor(key, color); },
                  [&](IThemeProvider& p) { return p.GetColor(key, color); }, Providers());
}

bool ThemeManager::GetColorStatic(const char* key, Color& color) {
    // Building a std::string from a null pointer is undefined, so null is answered as a miss
    // before the conversion.
    if (!key) {
        color = TransparentBlack;
        return false;
    }
    return GetColorStatic(std::string(key), color);
}

bool ThemeManager::GetSpriteStatic(const std::string& key, SpritePtr& sprite) {
    sprite = nullptr;
    if (!gInstance) return false;
    return Facade([&] { return gInstance->GetSprite(key, sprite); },
                  [&](IThemeProvider& p) { return p.GetSprite(key, sprite); }, Providers());
}

bool ThemeManager::GetSpriteStatic(const char* key, SpritePtr& sprite) {
    if (!key) {
        sprite = nullptr;
        return false;
    }
    return GetSpriteStatic(std::string(key), sprite);
}

bool ThemeManager::GetSpriteExtendedStatic(const std::string& key, SpritePtr& sprite, float& ppu) {
    sprite = nullptr;
    ppu = 1;
    if (!gInstance) return false;
    return Facade([&] { return gInstance->GetSpriteExtended(key, sprite, ppu); },
                  [&](IThemeProvider& p) { return p.GetSpriteExtended(key, sprite, ppu); }, Providers());
}

bool ThemeManager::GetStateStatic(const std::string& key, bool& state) {
    state = false;
    if (!gInstance) return false;
    return Facade([&] { return gInstance->GetState(key, state); },
                  [&](IThemeProvider& p) { return p.GetState(key, state); }, Providers());
}

void ThemeManager::RegisterThemeProvider(const std::shared_ptr<IThemeProvider>& provider) {
    auto& list = Providers();
    // Each provider is held once, by pointer identity, so a single unregister is enough to remove
    // it. Ignoring null lets the loops call through the list without a check.
    if (!provider || std::find(list.begin(), list.end(), provider) != list.end()) return;
    list.push_back(provider);
}

bool ThemeManager::UnregisterThemeProvider(const std::shared_ptr<IThemeProvider>& provider) {
    auto& list = Providers();
    // Null is not in the list, so unregistering it returns false like any unknown provider.
    auto it = std::find(list.begin(), list.end(), provider);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace Quillfern::Themes

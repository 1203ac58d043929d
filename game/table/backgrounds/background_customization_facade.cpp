/*
 * Switches the table background through asynchronous loads and keeps account of the store
 * references they take. Applying a style names its pictures, moves what was loaded before to the
 * held list and starts one load per picture. Each answer is shown as it comes and counted; the
 * last one releases the held pictures, makes the new ones held and raises the backdrop colour. A
 * generation number, raised by each new style and by the loss of the table, marks late answers,
 * which give their reference back. An entry in the held or loaded list stands for one reference,
 * so releasing and removing must go together.
 */
#include "game/table/backgrounds/background_customization_facade.h"

#include <algorithm>

#include "engine/render/sprite.h"

namespace Harrowdeck::Scripts::GameView::Background::Implementations {

BackgroundStylesConfig BackgroundStylesConfig::Packaged() {
    BackgroundStylesConfig config;
    // Banner backdrops: the edge colour of each packaged background.
    const std::uint32_t wafers[9] = {0x0F3D24, 0x0E2748, 0x4A1010, 0x2A1745, 0x0A3B3B,
                                     0x1E2024, 0x4A2A12, 0x0A1230, 0x33091D};
    for (int n = 1; n <= 9; ++n) {
        BackgroundStyleModel model;
        model.Style = static_cast<BackgroundStyle>(n * 10);
        model.BackgroundName = "background_" + std::to_string(n);
        model.AdditionalElementsCount = n == 3 ? 2 : 0;
        model.LocalizationKey = "background_" + std::to_string(n);
        // For n = 3 this is 0x4A1010: red 0x4A = 74 gives 74 / 255, about 0.29, green and blue 16
        // / 255, about 0.06; the style value is 30 and the picture background_3.
        const std::uint32_t rgb = wafers[n - 1];
        model.BannerWaferColor = {static_cast<float>((rgb >> 16) & 0xFF) / 255,
                                  static_cast<float>((rgb >> 8) & 0xFF) / 255, static_cast<float>(rgb & 0xFF) / 255, 1};
        config.BackgroundStylesModels.push_back(model);
    }
    config.DefaultBackgroundStyle = config.BackgroundStylesModels.front();
    return config;
}

BackgroundCustomizationFacade::BackgroundCustomizationFacade(BackgroundStylesConfig config,
                                                             Engine::Assets::Resources& resources, std::string folder)
    : _backgroundStylesConfig(std::move(config)), _resourcesLoader(resources), _folder(std::move(folder)) {}

BackgroundCustomizationFacade::~BackgroundCustomizationFacade() = default;

Quillfern::Core::Subscription BackgroundCustomizationFacade::BackgroundAppliedAdd(
    std::function<void(Engine::Color)> handler) {
    // Called before the subscription because the next line moves the handler away.
    handler(_bannerWaferColor);
    return _backgroundApplied.Subscribe(std::move(handler));
}

void BackgroundCustomizationFacade::ApplyBackgroundStyle(BackgroundStyle style) {
    const BackgroundStyleModel* model = &_backgroundStylesConfig.DefaultBackgroundStyle;
    for (const auto& m : _backgroundStylesConfig.BackgroundStylesModels) {
        if (m.Style == style) {
            model = &m;
            break;
        }
    }
    const std::uint64_t generation = ++_generation;
    _loadedSpritesCount = 0;
    // The main picture is counted from the start and each extra one just before its load, so
    // answers to the extras alone cannot reach the total, even if a load answered at once: with
    // two extras the counts would go 1 of 2, 2 of 3, 3 of 3.
    _spritesCount = 1;
    _requested.clear();
    for (int i = 0; i < model->AdditionalElementsCount; ++i)
        _requested.push_back(_folder + AdditionalElements + model->BackgroundName + "/" + std::to_string(i + 1));
    const std::string main = _folder + model->BackgroundName;
    _requested.push_back(main);
    // What a style still arriving loaded goes with the pictures held before, once this one is in.
    _held.insert(_held.end(), _loaded.begin(), _loaded.end());
    _loaded.clear();
    // Needs _requested filled and _loaded already moved over, since it compares the held names
    // with the new ones.
    ReleaseHeldNotWanted();
    if (_gameBackground != nullptr) _gameBackground->RemoveAdditionalElements();
    auto alive = _lifetime.Handle();
    for (int i = 0; i < model->AdditionalElementsCount; ++i) {
        // A copy for the callback, as a later style clears _requested while this load may still be
        // on its way.
        const std::string path = _requested[static_cast<std::size_t>(i)];
        ++_spritesCount;
        _resourcesLoader.LoadAsync<Engine::Sprite>(
            path, [this, alive, generation, i, path](std::shared_ptr<Engine::Sprite> sprite, const std::string& error) {
                // The handle is tested first: once the facade is gone, Wanted would already touch
                // its members.
                if (alive.expired() || !Wanted(generation, path, sprite)) return;
                if (!error.empty()) _lastError = error;
                if (sprite) _loaded.push_back(path);
                if (_gameBackground != nullptr && sprite) {
                    _gameBackground->UpdateBackground();
                    _gameBackground->AddAdditionalElement(std::move(sprite), i + 1);
                }
                OnLoaded(generation);
            });
    }
    _bannerWaferColor = model->BannerWaferColor;
    _resourcesLoader.LoadAsync<Engine::Sprite>(
        main, [this, alive, generation, main](std::shared_ptr<Engine::Sprite> sprite, const std::string& error) {
            if (alive.expired() || !Wanted(generation, main, sprite)) return;
            if (!error.empty()) _lastError = error;
            if (sprite) _loaded.push_back(main);
            // A picture that did not load keeps the one shown before.
            if (_gameBackground != nullptr && sprite) _gameBackground->SetSprite(std::move(sprite));
            OnLoaded(generation);
        });
}

void BackgroundCustomizationFacade::OnGameSceneLoaded(::Harrowdeck::Klondike::GameView::GameBackground* background) {
    _gameBackground = background;
    if (background != nullptr) return;
    // A style all in place stays held for the next table (most deals show the same one); one still
    // arriving goes with what it replaces.
    const bool inPlace = _loadedSpritesCount == _spritesCount;
    ++_generation;
    if (inPlace) return;
    for (const auto& name : _held) _resourcesLoader.Release<Engine::Sprite>(name);
    for (const auto& name : _loaded) _resourcesLoader.Release<Engine::Sprite>(name);
    _held.clear();
    _loaded.clear();
}

Engine::FileStamp BackgroundCustomizationFacade::FilesOf(const std::string& name) const {
    const std::string base = _resourcesLoader.Folder() + "/" + name;
    return Engine::FileStamp::Of({base + ".png", base + ".sprite.json"});
}

void BackgroundCustomizationFacade::ReleaseHeldNotWanted() {
    std::vector<std::string> kept;
    for (const auto& name : _held) {
        const bool wanted = std::find(_requested.begin(), _requested.end(), name) != _requested.end();
        const auto read = _readFrom.find(name);
        // A picture whose files changed is released even though it is wanted; with its last
        // reference gone, the load that follows reads it anew.
        if (wanted && read != _readFrom.end() && read->second == FilesOf(name)) {
            kept.push_back(name);
        } else {
            _resourcesLoader.Release<Engine::Sprite>(name);
        }
    }
    _held = std::move(kept);
    // Forgotten by the store, or held as they were read.
    for (const auto& name : _requested)
        if (_resourcesLoader.RefCount(typeid(Engine::Sprite), name) == 0) _readFrom[name] = FilesOf(name);
}

bool BackgroundCustomizationFacade::Wanted(std::uint64_t generation, const std::string& path,
                                           const std::shared_ptr<Engine::Sprite>& sprite) {
    if (generation == _generation) return true;
    // Counted by the store when it arrived; nobody shows it.
    if (sprite) _resourcesLoader.Release<Engine::Sprite>(path);
    return false;
}

void BackgroundCustomizationFacade::OnLoaded(std::uint64_t generation) {
    if (generation != _generation) return;
    // Failed loads are counted as well; otherwise one missing picture would keep the colour from
    // being raised and the old pictures held.
    ++_loadedSpritesCount;
    if (_loadedSpritesCount != _spritesCount) return;
    // The new references are already taken, so a picture that both styles share goes from 2 to 1
    // and is not dropped in between.
    for (const auto& name : _held) _resourcesLoader.Release<Engine::Sprite>(name);
    _held = std::move(_loaded);
    _loaded.clear();
    _backgroundApplied.Raise(_bannerWaferColor);
}

}  // namespace Harrowdeck::Scripts::GameView::Background::Implementations

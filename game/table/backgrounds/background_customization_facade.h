#pragma once
// BackgroundCustomizationFacade: loads the pictures of the chosen background
// style, shows them on the game scene's background and tells the game screen
// the backdrop colour of the banner area once every picture is in place.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/platform/file_stamp.h"
#include "engine/render/color.h"
#include "game/table/backgrounds/game_background.h"
#include "game/table/styles/background_style.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"

namespace Harrowdeck::Scripts::GameView::Background::Implementations {

using Style::Enums::BackgroundStyle;

struct BackgroundStyleModel {
    BackgroundStyle Style = BackgroundStyle::Background1;
    // The main picture's name, also the folder of the extra pictures.
    std::string BackgroundName;
    int AdditionalElementsCount = 0;
    std::string LocalizationKey;
    Engine::Color BannerWaferColor{0, 0, 0, 0};
};

struct BackgroundStylesConfig {
    BackgroundStyleModel DefaultBackgroundStyle;
    std::vector<BackgroundStyleModel> BackgroundStylesModels;
    // The nine packaged backgrounds (art/backgrounds/background_<n>), the third
    // with two extra pictures.
    static BackgroundStylesConfig Packaged();
};

class IBackgroundCustomizationFacade {
public:
    virtual ~IBackgroundCustomizationFacade() = default;
    // Calls `handler` at once with the current backdrop colour, then after
    // every applied style.
    [[nodiscard]] virtual Quillfern::Core::Subscription BackgroundAppliedAdd(
        std::function<void(Engine::Color)> handler) = 0;
    virtual void ApplyBackgroundStyle(BackgroundStyle style) = 0;
    virtual void OnGameSceneLoaded(::Harrowdeck::Klondike::GameView::GameBackground* background) = 0;
};

class BackgroundCustomizationFacade final : public IBackgroundCustomizationFacade {
public:
    static constexpr const char* Backgrounds = "Backgrounds/";
    static constexpr const char* AdditionalElements = "AdditionalElements/";

    // `resources` holds the packaged pictures; `folder` is the folder the
    // pictures' names start with there ("Backgrounds/" unless the packaged
    // art keeps them elsewhere).
    BackgroundCustomizationFacade(BackgroundStylesConfig config, Engine::Assets::Resources& resources,
                                  std::string folder = Backgrounds);
    ~BackgroundCustomizationFacade() override;

    [[nodiscard]] Quillfern::Core::Subscription BackgroundAppliedAdd(
        std::function<void(Engine::Color)> handler) override;
    // Loads the style's main and extra pictures (a style missing from the
    // catalogue shows the default); a picture that does not load is left
    // out. Pictures held that the style does not show, or whose files changed
    // since they were read, are released first (a changed file is read
    // again); those it shows as they were are handed over undecoded. Once
    // every load has answered, the pictures of the style before are released
    // and the colour is raised.
    void ApplyBackgroundStyle(BackgroundStyle style) override;
    // Null: the table went; answers still on their way are dropped. The pictures of a style all in
    // place stay held for the next table (released when it applies another style); a style still
    // arriving lets every picture go.
    void OnGameSceneLoaded(::Harrowdeck::Klondike::GameView::GameBackground* background) override;

    [[nodiscard]] const std::vector<std::string>& Requested() const { return _requested; }
    [[nodiscard]] const std::string& LastError() const { return _lastError; }

private:
    // Whether an answer of `generation` still counts. One that comes late lets go of the
    // picture it loaded (`path`, null `sprite`: nothing loaded).
    bool Wanted(std::uint64_t generation, const std::string& path, const std::shared_ptr<Engine::Sprite>& sprite);
    void OnLoaded(std::uint64_t generation);
    [[nodiscard]] Engine::FileStamp FilesOf(const std::string& name) const;
    // Releases the held pictures that `_requested` does not name or whose files changed.
    void ReleaseHeldNotWanted();

    Quillfern::Core::Event<Engine::Color> _backgroundApplied;
    BackgroundStylesConfig _backgroundStylesConfig;
    Engine::Assets::Resources& _resourcesLoader;
    std::string _folder;
    std::uint8_t _loadedSpritesCount = 0;
    std::uint8_t _spritesCount = 0;
    Engine::Color _bannerWaferColor{0, 0, 0, 0};
    ::Harrowdeck::Klondike::GameView::GameBackground* _gameBackground = nullptr;
    std::vector<std::string> _requested;
    // The pictures the style being applied loaded so far, and those the styles before hold (one
    // store reference each).
    std::vector<std::string> _loaded;
    std::vector<std::string> _held;
    // The files each picture was read from, as they were then.
    std::map<std::string, Engine::FileStamp> _readFrom;
    std::string _lastError;
    // Answers of an earlier style that arrive late are dropped.
    std::uint64_t _generation = 0;
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Harrowdeck::Scripts::GameView::Background::Implementations

#include "game/app/scenes/kept_table_data.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Harrowdeck::App::KeptTableData {
namespace {

namespace fs = std::filesystem;

// The files something was read from, with their times and sizes then.
struct Stamp {
    std::vector<std::string> files;
    std::vector<fs::file_time_type> times;
    std::vector<std::uintmax_t> sizes;

    static Stamp Of(std::vector<std::string> files) {
        Stamp stamp;
        for (const auto& file : files) {
            std::error_code ec;
            stamp.times.push_back(fs::last_write_time(file, ec));
            stamp.sizes.push_back(fs::file_size(file, ec));
        }
        stamp.files = std::move(files);
        return stamp;
    }
    bool operator==(const Stamp&) const = default;
};

// One kept value of each kind per source: a changed file replaces it.
template <typename T>
struct Kept {
    Stamp stamp;
    std::shared_ptr<T> value;

    template <typename Read>
    std::shared_ptr<T> Get(std::vector<std::string> files, Read read) {
        Stamp now = Stamp::Of(std::move(files));
        if (value && now == stamp) return value;
        value.reset();
        auto made = read();
        if (made) {
            stamp = std::move(now);
            value = made;
        }
        return made;
    }
};

}  // namespace

std::shared_ptr<const Core::HarrowdeckGameSetupData> RuleData(const fs::path& file, std::string& error) {
    static Kept<const Core::HarrowdeckGameSetupData> kept;
    return kept.Get({file.string()}, [&]() -> std::shared_ptr<const Core::HarrowdeckGameSetupData> {
        auto setup = Core::HarrowdeckGameSetupData::Load(file.string());
        if (!setup.Ok()) {
            error = setup.ErrorMessage();
            return nullptr;
        }
        return std::make_shared<const Core::HarrowdeckGameSetupData>(std::move(setup.Value()));
    });
}

std::shared_ptr<Engine::SpriteAtlas> Atlas(const std::string& base, std::string& error) {
    static Kept<Engine::SpriteAtlas> kept;
    return kept.Get({base + ".png", base + ".json"},
                    [&] { return Engine::SpriteAtlas::Load(base + ".png", base + ".json", error); });
}

std::shared_ptr<GameView::EffectSprites> Effects(const std::string& artDir, std::string& error) {
    static Kept<GameView::EffectSprites> kept;
    const std::string base = artDir + "/effects/effects";
    return kept.Get({base + ".png", base + ".json"}, [&] { return GameView::EffectSprites::Load(artDir, error); });
}

}  // namespace Harrowdeck::App::KeptTableData

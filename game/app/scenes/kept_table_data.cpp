/*
 * Keeps one value per loader in a function-local static that lives until the program ends. Each
 * loader hands Kept::Get its file names and a reader, which runs only when nothing is kept or the
 * files' stamp has changed.
 */
#include "game/app/scenes/kept_table_data.h"

#include <utility>
#include <vector>

#include "engine/platform/file_stamp.h"

namespace Harrowdeck::App::KeptTableData {
namespace {

namespace fs = std::filesystem;
using Engine::FileStamp;

// One kept value of each kind per source: a changed file replaces it.
template <typename T>
struct Kept {
    FileStamp stamp;
    std::shared_ptr<T> value;

    // Asking for file A, then B, then A again reads three times, as B took A's place.
    template <typename Read>
    std::shared_ptr<T> Get(std::vector<std::string> files, Read read) {
        // Taken before the read, so a file that changes during it no longer matches the stored
        // stamp and is read again next time.
        FileStamp now = FileStamp::Of(std::move(files));
        if (value && now == stamp) return value;
        // Tables still holding the old value keep it alive. If the read then fails, the slot stays
        // empty and the next call tries again.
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

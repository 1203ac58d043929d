#include "game/table/views/kept_card_skin.h"

#include <string>
#include <utility>

#include "engine/platform/file_stamp.h"

namespace Harrowdeck::GameView {
namespace {

// What a loaded skin was made of: its styles and the files it read.
struct SkinSource {
    std::string artDir;
    int faceStyle = 0;
    int back = 0;
    Engine::FileStamp files;

    static SkinSource Of(const std::string& artDir, int faceStyle, int back) {
        const std::string dir = artDir + "/cards/";
        const std::string faces = dir + "faces_" + std::to_string(faceStyle);
        return {artDir, faceStyle, back,
                Engine::FileStamp::Of({faces + ".png", faces + ".json", dir + "backs.png", dir + "backs.json",
                                       dir + "skin.png", dir + "skin.json"})};
    }
    bool operator==(const SkinSource&) const = default;
};

struct KeptSkin {
    SkinSource source;
    std::shared_ptr<CardSkin> skin;
};

KeptSkin& Kept() {
    static KeptSkin kept;
    return kept;
}

}  // namespace

std::shared_ptr<CardSkin> LoadKeptCardSkin(const std::string& artDir, int faceStyle, int back, std::string& error) {
    KeptSkin& kept = Kept();
    SkinSource source = SkinSource::Of(artDir, faceStyle, back);
    if (kept.skin && kept.source == source) return kept.skin;
    // One table's art at a time: the kept pictures go before the new ones are decoded.
    kept.skin.reset();
    auto skin = CardSkin::Load(artDir, faceStyle, back, error);
    if (skin) kept = {std::move(source), skin};
    return skin;
}

}  // namespace Harrowdeck::GameView

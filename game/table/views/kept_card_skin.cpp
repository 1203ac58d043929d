#include "game/table/views/kept_card_skin.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

namespace Harrowdeck::GameView {
namespace {

// What a loaded skin was made of: its styles and the time and size of each of its files.
struct SkinSource {
    std::string artDir;
    int faceStyle = 0;
    int back = 0;
    std::array<std::filesystem::file_time_type, 6> times{};
    std::array<std::uintmax_t, 6> sizes{};

    static SkinSource Of(const std::string& artDir, int faceStyle, int back) {
        SkinSource source{artDir, faceStyle, back, {}, {}};
        const std::string dir = artDir + "/cards/";
        const std::string faces = "faces_" + std::to_string(faceStyle);
        const std::array<std::string, 6> files{faces + ".png", faces + ".json", "backs.png",
                                               "backs.json",   "skin.png",      "skin.json"};
        for (std::size_t i = 0; i < files.size(); ++i) {
            std::error_code ec;
            source.times[i] = std::filesystem::last_write_time(dir + files[i], ec);
            source.sizes[i] = std::filesystem::file_size(dir + files[i], ec);
        }
        return source;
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

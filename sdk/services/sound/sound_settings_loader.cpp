/*
 * Builds sound settings from JSON text and works out the playing length of WAV files from their
 * headers. Load reads a whole file and passes the text to Parse, which fills local lists through
 * Clips and creates the settings object last, so a caller gets a complete object or null. The clip
 * finder joins the two halves: WavFolder makes one that measures each named file with
 * WavLengthSeconds. No state is kept between calls, and missing is appended to without being
 * cleared, so names from several loads add up.
 */
#include "sdk/services/sound/sound_settings_loader.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/json_number.h"

namespace Quillfern::SoundEngine {
namespace {

// The member as T when present; a number that T cannot hold is refused as a damaged file.
template <typename T>
T Number(const nlohmann::json& object, const char* name, T fallback) {
    const auto found = object.find(name);
    if (found == object.end()) return fallback;
    Engine::JsonGetTo(*found, fallback);
    return fallback;
}

// Shared by sounds and playlists. A clip that cannot be found does not fail the load, but an entry
// without a "Clip" string throws, and Parse turns that into an error.
std::vector<AudioClipModel> Clips(const nlohmann::json& list, const SoundSettingsLoader::ClipFinder& findClip,
                                  std::vector<std::string>& missing) {
    std::vector<AudioClipModel> clips;
    for (const auto& c : list) {
        const auto name = c.at("Clip").get<std::string>();
        AudioClipModel model;
        // An empty finder is allowed and counts every clip as missing; calling an empty
        // std::function would throw std::bad_function_call, which Parse does not catch.
        model.AudioClip = findClip ? findClip(name) : nullptr;
        if (!model.AudioClip) {
            missing.push_back(name);
            continue;
        }
        model.MinPitch = Number(c, "MinPitch", 1.0f);
        model.MaxPitch = Number(c, "MaxPitch", 1.0f);
        model.VolumeFactor = Number(c, "VolumeFactor", 1.0f);
        clips.push_back(std::move(model));
    }
    return clips;
}

// Little-endian, whatever the host: bytes 44 AC 00 00 (hex) give 0xAC44, which is 44100. The top
// byte is widened to unsigned first because shifting a value of 128 or more by 24 would reach the
// sign bit of int.
std::uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

std::shared_ptr<SoundEngineSettingsScriptable> SoundSettingsLoader::Parse(const std::string& text,
                                                                          const ClipFinder& findClip,
                                                                          std::vector<std::string>& missing,
                                                                          std::string& error) {
    try {
        const auto json = nlohmann::json::parse(text);
        std::vector<SoundModel> sounds;
        // An absent list is the same as an empty one, so {} parses to settings without sounds or
        // playlists. A root that is not an object makes value() throw.
        for (const auto& s : json.value("Sounds", nlohmann::json::array())) {
            SoundModel model;
            model.Id = s.at("Id").get<std::string>();
            model.MaxCountSameTime = Number(s, "MaxCountSameTime", 0.0f);
            model.AudioClipModels = Clips(s.at("Clips"), findClip, missing);
            sounds.push_back(std::move(model));
        }
        std::vector<MusicPlaylist> playlists;
        for (const auto& p : json.value("Playlists", nlohmann::json::array())) {
            MusicPlaylist playlist;
            playlist.Id = p.at("Id").get<std::string>();
            playlist.ShuffleClips = p.value("ShuffleClips", false);
            playlist.SavePositionBetweenReloads = p.value("SavePositionBetweenReloads", false);
            playlist.AudioClipModels = Clips(p.at("Clips"), findClip, missing);
            playlists.push_back(std::move(playlist));
        }
        // Read into 64 bits so that a value such as 300 reaches the range check below instead of
        // being squeezed into a byte first.
        const auto priority = Number<std::int64_t>(json, "Priority", 127);
        if (priority < 0 || priority > 255) {
            error = "Priority outside 0..255";
            return nullptr;
        }
        error.clear();
        return std::make_shared<SoundEngineSettingsScriptable>(std::move(sounds), std::move(playlists),
                                                               static_cast<std::uint8_t>(priority));
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return nullptr;
    }
}

std::shared_ptr<SoundEngineSettingsScriptable> SoundSettingsLoader::Load(const std::filesystem::path& file,
                                                                         const ClipFinder& findClip,
                                                                         std::vector<std::string>& missing,
                                                                         std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "can't read " + file.string();
        return nullptr;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto settings = Parse(text, findClip, missing, error);
    // Parse knows nothing of the file, so its name is put in front here, as in
    // "sound_settings.json: Priority outside 0..255".
    if (!settings) error = file.filename().string() + ": " + error;
    return settings;
}

double SoundSettingsLoader::WavLengthSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        return -1;
    }
    std::uint32_t byteRate = 0;
    unsigned char chunk[8];
    // Walks the chunks in file order, each an 8-byte head of id and size. The format chunk has to
    // come before the data chunk, since the data size means nothing without the byte rate.
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const std::uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return -1;
            byteRate = U32(fmt + 8);
            // Skips what is left of the chunk after the 16 bytes read, plus the pad byte that
            // follows an odd size: 18 skips 2, and 17 skips 1 + 1.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The size in the chunk head is enough, so the samples are not read. 11025 bytes at
            // 44100 a second give 0.25.
            return byteRate == 0 ? -1 : static_cast<double>(size) / byteRate;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    return -1;
}

SoundSettingsLoader::ClipFinder SoundSettingsLoader::WavFolder(std::filesystem::path folder) {
    // The folder is moved into the closure, so the finder can outlive the caller's path. Each call
    // opens the file again; nothing is cached.
    return [folder = std::move(folder)](const std::string& name) -> AudioClipPtr {
        const double length = WavLengthSeconds(folder / (name + ".wav"));
        if (length < 0) return nullptr;
        return std::make_shared<AudioClip>(AudioClip{name, length, (folder / (name + ".wav")).string()});
    };
}

}  // namespace Quillfern::SoundEngine

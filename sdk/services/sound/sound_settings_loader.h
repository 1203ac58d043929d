#pragma once
// Reading a packaged sound settings asset from JSON:
//
//   {"Priority":127,
//    "Sounds":[{"Id":"card_move","MaxCountSameTime":3,
//               "Clips":[{"Clip":"card_move_1","MinPitch":0.95,"MaxPitch":1.05,"VolumeFactor":1}]}],
//    "Playlists":[{"Id":"menu","ShuffleClips":true,"Clips":[..]}]}
//
// Clips are named; `findClip` turns a name into a clip (null when the sound
// file is missing: that clip is left out and named in `missing`).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/services/sound/sound_models.h"

namespace Quillfern::SoundEngine {

struct SoundSettingsLoader {
    using ClipFinder = std::function<AudioClipPtr(const std::string&)>;
    // Null with `error` on a file that is not such a settings asset.
    static std::shared_ptr<SoundEngineSettingsScriptable> Parse(const std::string& json, const ClipFinder& findClip,
                                                                std::vector<std::string>& missing, std::string& error);
    static std::shared_ptr<SoundEngineSettingsScriptable> Load(const std::filesystem::path& file,
                                                               const ClipFinder& findClip,
                                                               std::vector<std::string>& missing, std::string& error);
    // <folder>/<name>.wav with its length from the RIFF header; null when missing or not a PCM WAV file.
    static ClipFinder WavFolder(std::filesystem::path folder);
    // The length in seconds of a RIFF/WAVE file's data; negative when it is not one.
    static double WavLengthSeconds(const std::filesystem::path& file);
};

}  // namespace Quillfern::SoundEngine

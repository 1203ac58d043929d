#include "engine/audio/sdl/sdl_mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace Engine {

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Create(int channels, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("cannot open the audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend());
    backend->_channels = Mix_AllocateChannels(channels);
    return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [key, cached] : _chunks) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    const int cents = static_cast<int>(std::lround(pitch * 100));
    const auto key = std::make_pair(clip.get(), cents);
    auto it = _chunks.find(key);
    if (it != _chunks.end()) {
        if (it->second.clip.lock() == clip) return it->second.chunk;
        Mix_FreeChunk(it->second.chunk);  // a new clip at an old address
        _chunks.erase(it);
    }
    const auto bytes = cents == 100 ? std::vector<std::uint8_t>(clip->Bytes().begin(), clip->Bytes().end())
                                    : clip->BytesAtPitch(static_cast<float>(cents) / 100);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (chunk) _chunks[key] = {clip, chunk};
    return chunk;
}

bool SdlMixerAudioBackend::Start(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                                 bool loop) {
    if (!clip || voice < 0 || voice >= _channels) return false;
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return false;
    Mix_Volume(voice, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    return Mix_PlayChannel(voice, chunk, loop ? -1 : 0) == voice;
}

void SdlMixerAudioBackend::Stop(int voice) {
    Mix_HaltChannel(voice);
}
void SdlMixerAudioBackend::SetPaused(int voice, bool paused) {
    if (paused)
        Mix_Pause(voice);
    else
        Mix_Resume(voice);
}
void SdlMixerAudioBackend::SetVolume(int voice, float volume) {
    Mix_Volume(voice, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}
bool SdlMixerAudioBackend::IsPlaying(int voice) const {
    return Mix_Playing(voice) != 0;
}

}  // namespace Engine

/*
 * Plays clips on SDL_mixer channels and closes the audio device after a stretch of silence. Start
 * converts a clip or takes the kept conversion, reopening the device first if it was resting.
 * Advance watches for silence and hands the slow close to a thread. The state member guards this:
 * it leaves Open before that thread starts, and the playback calls reach the mixer only while it
 * is Open. Start and the destructor join the thread before going on.
 */
#include "engine/audio/sdl/sdl_mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {
// How soon after a sound's expected end its channel is looked at again when it still plays.
constexpr double RecheckSeconds = 0.05;
}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Create(int channels, std::string& error,
                                                                   double restAfterSilence) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start audio: ") + SDL_GetError();
        return nullptr;
    }
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend(restAfterSilence));
    backend->_channels = std::max(1, channels);
    if (!backend->Open(error)) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // The join comes first because destroying a joinable std::thread ends the program, and because
    // it settles the state as Open or Closed for the checks below. Channels are then halted before
    // the chunks they play are freed.
    FinishClosing();
    if (_state == State::Open) Mix_HaltChannel(-1);
    FreeChunks();
    if (_state == State::Open) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudioBackend::Open(std::string& error) {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("cannot open the audio device: ") + Mix_GetError();
        return false;
    }
    Format format;
    // The device may have opened with other values than those asked for, and Length needs the real
    // ones.
    Mix_QuerySpec(&format.frequency, &format.format, &format.channels);
    // The kept sounds were converted to the device's format: a device opened
    // again in another one needs them converted again.
    if (!(format == _format)) FreeChunks();
    _format = format;
    // Closing the mixer drops its channels, so they are allocated on each opening. The count
    // granted becomes the limit that Start checks, and _voices is sized to match.
    _channels = Mix_AllocateChannels(_channels);
    _voices.assign(static_cast<std::size_t>(std::max(0, _channels)), Voice{});
    _state = State::Open;
    _silentSince = {};
    return true;
}

void SdlMixerAudioBackend::FinishClosing() {
    // Only the calling thread changes _state; the closing thread touches no member, so the join is
    // all the synchronisation needed.
    if (_closing.joinable()) _closing.join();
    if (_state == State::Closing) _state = State::Closed;
}

void SdlMixerAudioBackend::BeginRest() {
    // Set before the thread starts, so that no later call uses the mixer while it is being closed.
    _state = State::Closing;
    _closing = std::thread([] { Mix_CloseAudio(); });
}

void SdlMixerAudioBackend::FreeChunks() {
    for (auto& [key, cached] : _chunks) Mix_FreeChunk(cached.chunk);
    _chunks.clear();
}

// Measures the converted data, so pitch is already accounted for. In 16-bit stereo at 44100 Hz a
// frame is 4 bytes, and 176400 bytes last one second.
SdlMixerAudioBackend::Clock::duration SdlMixerAudioBackend::Length(const Mix_Chunk& chunk) const {
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(_format.format) / 8) * _format.channels;
    if (frameBytes <= 0 || _format.frequency <= 0) return {};
    const double seconds = static_cast<double>(chunk.alen) / frameBytes / _format.frequency;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

Mix_Chunk* SdlMixerAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    // Pitch is rounded to hundredths so that near-equal values share one conversion: 1.254 and
    // 1.25 both give 125.
    const int cents = static_cast<int>(std::lround(pitch * 100));
    const auto key = std::make_pair(clip.get(), cents);
    auto it = _chunks.find(key);
    if (it != _chunks.end()) {
        // The key holds a bare address, which can be reused after a clip dies. The weak pointer
        // tells whether this is still the same clip, without keeping it alive.
        if (it->second.clip.lock() == clip) return it->second.chunk;
        Mix_FreeChunk(it->second.chunk);  // a new clip at an old address
        _chunks.erase(it);
    }
    const auto bytes = cents == 100 ? std::vector<std::uint8_t>(clip->Bytes().begin(), clip->Bytes().end())
                                    : clip->BytesAtPitch(static_cast<float>(cents) / 100);
    // Loading converts the samples into a buffer of the mixer's own, so the local bytes may go
    // afterwards. The final 1 makes the call close the RWops.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (chunk) _chunks[key] = {clip, chunk};
    return chunk;
}

bool SdlMixerAudioBackend::Start(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                                 bool loop) {
    if (!clip || voice < 0 || voice >= _channels) return false;
    // A close still running must end before the device can be opened again, so this wait comes
    // before the Closed check.
    FinishClosing();
    std::string error;
    if (_state == State::Closed && !Open(error)) return false;
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return false;
    // Set before playing so the first mixed buffer already has the right level. The 0 to 1 range
    // maps to 0 to MIX_MAX_VOLUME, so 0.5 becomes 64.
    Mix_Volume(voice, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) != voice) return false;
    _voices[static_cast<std::size_t>(voice)] = {Clock::now() + Length(*chunk), loop, false};
    // Forgets earlier silence; otherwise a short sound that began and ended between two Advances
    // would not restart the rest delay.
    _silentSince = {};
    return true;
}

void SdlMixerAudioBackend::Stop(int voice) {
    if (_state == State::Open) Mix_HaltChannel(voice);
}

void SdlMixerAudioBackend::SetPaused(int voice, bool paused) {
    if (_state != State::Open || voice < 0 || voice >= _channels) return;
    Voice& v = _voices[static_cast<std::size_t>(voice)];
    v.paused = paused;
    if (paused) {
        Mix_Pause(voice);
        return;
    }
    Mix_Resume(voice);
    // Where the sound stood is not known here: it is looked at again after its whole length.
    if (const Mix_Chunk* chunk = Mix_GetChunk(voice)) v.endsAt = Clock::now() + Length(*chunk);
}

void SdlMixerAudioBackend::SetVolume(int voice, float volume) {
    if (_state == State::Open) Mix_Volume(voice, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

bool SdlMixerAudioBackend::IsPlaying(int voice) const {
    return _state == State::Open && Mix_Playing(voice) != 0;
}

bool SdlMixerAudioBackend::AnyBusy() const {
    // Mix_Playing counts paused channels too.
    return Mix_Playing(-1) != 0;
}

// The time passed in is ignored: silence is measured on the steady clock. The first quiet call
// only notes the moment. With a delay of 2 seconds, silence noted at 10.0 leads to a rest at the
// first call from 12.0 on.
void SdlMixerAudioBackend::Advance(double) {
    if (_state != State::Open) return;  // a rest begun is joined at the next Start
    if (AnyBusy()) {
        _silentSince = {};
        return;
    }
    const auto now = Clock::now();
    if (_silentSince == Clock::time_point{}) _silentSince = now;
    if (std::chrono::duration<double>(now - _silentSince).count() >= _restAfterSilence) BeginRest();
}

double SdlMixerAudioBackend::TimeUntilDue() const {
    constexpr double Never = std::numeric_limits<double>::infinity();
    if (_state != State::Open) return Never;
    const auto now = Clock::now();
    if (!AnyBusy()) {
        if (_silentSince == Clock::time_point{}) return RecheckSeconds;  // not yet seen silent by an Advance
        return std::max(0.0, _restAfterSilence - std::chrono::duration<double>(now - _silentSince).count());
    }
    auto last = Clock::time_point::min();
    for (int i = 0; i < _channels; ++i) {
        if (Mix_Playing(i) == 0) continue;
        const Voice& v = _voices[static_cast<std::size_t>(i)];
        // Neither has a foreseeable end, so one such voice is enough to rule out a rest.
        if (v.loop || v.paused) return Never;
        last = std::max(last, v.endsAt);
    }
    // The device can rest only after the last sound, so ends in 1.2 and 3.0 seconds give 3.0. A
    // sound past its expected end gives a negative difference, and the minimum turns that into a
    // short recheck.
    return std::max(RecheckSeconds, std::chrono::duration<double>(last - now).count());
}

}  // namespace Engine

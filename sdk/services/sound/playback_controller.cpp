/*
 * Keeps the sound engine's state in one lazily built object: the first call that needs it creates
 * the mixer, the music and sound controllers on that mixer, and their subscriptions to the mute
 * events. Settings sources are merged into two tables by id, and play calls go through those
 * tables to the mixer or the music controller. Mute reasons are kept as sets, and only a change
 * between empty and non-empty raises an event, which reaches the controllers. The audio backend
 * and the two events live outside that object and so outlast a shutdown.
 */
#include "sdk/services/sound/playback_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace Quillfern::SoundEngine {
namespace {

struct State {
    std::set<std::string> SoundMuteReasons, MusicMuteReasons;
    std::vector<std::shared_ptr<ISoundEngineSettings>> Settings;
    std::map<std::string, SoundModel> SoundModels;
    std::map<std::string, MusicPlaylist> Playlists;
    std::shared_ptr<Engine::GameObject> MixerObject;
    std::shared_ptr<BaseMixerController> Mixer;
    std::unique_ptr<BaseSoundController> Sound;
    std::unique_ptr<BaseMusicController> Music;
    Core::Subscription SoundToken, MusicToken;
};

// Kept apart from State so that a backend set before first use, or between a shutdown and the next
// use, is there when the mixer is built.
std::shared_ptr<IAudioBackend>& Backend() {
    static std::shared_ptr<IAudioBackend> backend;
    return backend;
}

std::unique_ptr<State>& Holder() {
    static std::unique_ptr<State> state;
    return state;
}

State& Get() {
    auto& state = Holder();
    if (!state) {
        state = std::make_unique<State>();
        state->MixerObject = Engine::GameObject::Create("MixerController");
        Engine::DontDestroyOnLoad(*state->MixerObject);
        if (!Backend()) Backend() = std::make_shared<SilentAudioBackend>();
        state->Mixer = state->MixerObject->AddComponent<BaseMixerController>(Backend());
        state->Music = std::make_unique<BaseMusicController>(state->Mixer, false);
        state->Sound = std::make_unique<BaseSoundController>(state->Mixer, false);
        // The controllers hear the mute changes before any other listener.
        state->SoundToken = PlaybackController::OnSoundMuteChanged().Subscribe([](bool mute) {
            // Looks the state up through Holder, not Get, so a mute event cannot build a new sound
            // engine when none exists.
            if (auto& s = Holder()) s->Sound->UpdateMute(mute);
        });
        state->MusicToken = PlaybackController::OnMusicMuteChanged().Subscribe([](bool mute) {
            if (auto& s = Holder()) s->Music->UpdateMute(mute);
        });
    }
    return *state;
}

void Rebuild(State& state) {
    // With ascending priority, later sources overwrite earlier ones in the tables: if priorities 1
    // and 10 both define click, the model from 10 stays, whole and not merged. The sort is stable,
    // so between equal priorities the source added last wins.
    std::stable_sort(state.Settings.begin(), state.Settings.end(),
                     [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
    state.SoundModels.clear();
    state.Playlists.clear();
    for (const auto& source : state.Settings) {
        for (const auto& model : source->SoundsModels()) state.SoundModels[model.Id] = model;
        for (const auto& playlist : source->Playlists()) state.Playlists[playlist.Id] = playlist;
    }
}

// Reasons form a set, not a count: one added twice needs a single removal. The set changes before
// the event is raised, so a listener that asks for the mute state already gets the new value.
void AddReason(std::set<std::string>& reasons, const std::string& reason, Core::Event<bool>& changed) {
    if (!reasons.insert(reason).second) return;
    if (reasons.size() == 1) changed.Raise(true);
}

void RemoveReason(std::set<std::string>& reasons, const std::string& reason, Core::Event<bool>& changed) {
    if (reasons.erase(reason) == 0) return;
    if (reasons.empty()) changed.Raise(false);
}

}  // namespace

void PlaybackController::SetAudioBackend(std::shared_ptr<IAudioBackend> backend) {
    Backend() = std::move(backend);
}

void PlaybackController::Shutdown() {
    auto& state = Holder();
    if (!state) return;
    // The events outlast the state, so the controllers' subscriptions end first. The mixer object
    // is then destroyed at once, unless that has already happened, and the remaining members go
    // with the state.
    state->SoundToken.Reset();
    state->MusicToken.Reset();
    if (state->MixerObject && !state->MixerObject->IsDestroyed()) Engine::DestroyImmediate(*state->MixerObject);
    state.reset();
}

Core::Event<bool>& PlaybackController::OnSoundMuteChanged() {
    static Core::Event<bool> event;
    return event;
}
Core::Event<bool>& PlaybackController::OnMusicMuteChanged() {
    static Core::Event<bool> event;
    return event;
}

bool PlaybackController::SoundMute() {
    return !Get().SoundMuteReasons.empty();
}
bool PlaybackController::MusicMute() {
    return !Get().MusicMuteReasons.empty();
}

void PlaybackController::AddSettings(const std::shared_ptr<ISoundEngineSettings>& settings) {
    auto& state = Get();
    // Sources are compared by pointer, so the same object counts once, however often it is added,
    // and one removal takes it out.
    if (!settings || std::find(state.Settings.begin(), state.Settings.end(), settings) != state.Settings.end()) return;
    state.Settings.push_back(settings);
    Rebuild(state);
}

void PlaybackController::RemoveSettings(const std::shared_ptr<ISoundEngineSettings>& settings) {
    auto& state = Get();
    auto it = std::find(state.Settings.begin(), state.Settings.end(), settings);
    if (it == state.Settings.end()) return;
    state.Settings.erase(it);
    Rebuild(state);
}

void PlaybackController::AddSoundMuteReason(const std::string& reason) {
    AddReason(Get().SoundMuteReasons, reason, OnSoundMuteChanged());
}
void PlaybackController::RemoveSoundMuteReason(const std::string& reason) {
    RemoveReason(Get().SoundMuteReasons, reason, OnSoundMuteChanged());
}
void PlaybackController::AddMusicMuteReason(const std::string& reason) {
    AddReason(Get().MusicMuteReasons, reason, OnMusicMuteChanged());
}
void PlaybackController::RemoveMusicMuteReason(const std::string& reason) {
    RemoveReason(Get().MusicMuteReasons, reason, OnMusicMuteChanged());
}

// The pointer leads into the table, so it holds only until the tables are rebuilt by a change of
// settings or dropped by Shutdown.
const SoundModel* PlaybackController::FindSound(const std::string& id) {
    auto& models = Get().SoundModels;
    auto it = models.find(id);
    return it == models.end() ? nullptr : &it->second;
}

void PlaybackController::PlaySound(const std::string& id, float firstPlayDelaySeconds, std::uint32_t repeatTime,
                                   std::function<void()> onPlaySoundFinished) {
    auto& state = Get();
    const SoundModel* model = FindSound(id);
    // A sound that does not play (no such sound, a model without clips, too
    // many of it playing already) is over at once: whoever waits for its end
    // goes on instead of waiting forever.
    const auto nothingPlays = [&onPlaySoundFinished] {
        if (onPlaySoundFinished) onPlaySoundFinished();
    };
    // The callback runs before PlaySound returns here, so callers must be ready for it during the
    // call.
    if (!model || model->AudioClipModels.empty()) return nothingPlays();
    const int playing = state.Mixer->GetPlayingSounds(id);
    // Zero means no limit. With a limit of 2, a call passes while 0 or 1 copies sound and is
    // refused at 2.
    if (model->MaxCountSameTime != 0 && !(model->MaxCountSameTime > static_cast<float>(playing))) return nothingPlays();
    const auto pick = Engine::Random::Shared().NextInt(static_cast<std::int32_t>(model->AudioClipModels.size()));
    // Mute does not prevent the start: the sound is handed to the mixer with the mute flag, so its
    // finish callback is passed on as for an audible one.
    state.Mixer->Play(id, model->AudioClipModels[static_cast<std::size_t>(pick)], state.Sound->Mute(),
                      AudioCategory::Sound, firstPlayDelaySeconds, repeatTime, std::move(onPlaySoundFinished), 0);
}

void PlaybackController::StopLastSound(const std::string& id) {
    Get().Mixer->StopLast(id);
}
void PlaybackController::StopAllSounds(const std::string& id) {
    Get().Mixer->StopAll(id);
}
void PlaybackController::StopAllSounds() {
    // Goes by category, so music is left playing.
    Get().Mixer->StopAll(AudioCategory::Sound);
}
int PlaybackController::GetPlayingSounds(const std::string& id) {
    return Get().Mixer->GetPlayingSounds(id);
}

void PlaybackController::PlayPlaylist(const std::string& id) {
    auto& state = Get();
    auto it = state.Playlists.find(id);
    // An unknown id leaves the current music as it is.
    if (it == state.Playlists.end()) return;
    state.Music->PlayPlaylist(it->second);
}

void PlaybackController::StopCurrentMusicPlaylist() {
    Get().Music->StopCurrentMusicPlaylist();
}

BaseMixerController& PlaybackController::Mixer() {
    return *Get().Mixer;
}
BaseMusicController& PlaybackController::Music() {
    return *Get().Music;
}

}  // namespace Quillfern::SoundEngine

/*
 * Runs a playlist as a routine on the mixer that starts one clip after another, and switches
 * playlists at once, by crossfade, or by a fade-out followed by a fade-in. The playback classes
 * choose the next clip. A flag marks a running fade-out, a stored callback holds the request
 * waiting for it, and _fadeEpoch tells an outdated fade from the current one.
 */
#include "sdk/services/sound/music_controller.h"

namespace Quillfern::SoundEngine {

const AudioClipModel& DefaultPlaylistPlayback::Next() {
    const auto& clip = _clips[_currentIndex];
    // Wraps to the start: three clips give 0, 1, 2, 0. The list must not be empty; StartPlaylist
    // turns empty playlists away.
    _currentIndex = (_currentIndex + 1) % _clips.size();
    return clip;
}

ShufflePlaylistPlayback::ShufflePlaylistPlayback(std::vector<AudioClipModel> clips) : _models(std::move(clips)) {
    Refill();
}

void ShufflePlaylistPlayback::Refill() {
    // The copy is shuffled from its current order on every pass.
    IListExtensions::Shuffle(_models);
    for (std::size_t i = 0; i < _models.size(); ++i) _currentQueue.push(i);
}

const AudioClipModel& ShufflePlaylistPlayback::Next() {
    // Each pass gives every clip once, though the last clip of one pass may also open the next.
    // The refill reorders _models in place, so a reference from an earlier call may then show
    // another clip.
    if (_currentQueue.empty()) Refill();
    const auto index = _currentQueue.front();
    _currentQueue.pop();
    return _models[index];
}

namespace {

Engine::Routine PlayClips(std::shared_ptr<BaseMixerController> mixer, std::shared_ptr<MusicPlaylist> playlist,
                          float fadeIn, std::function<bool()> muted) {
    std::unique_ptr<IPlaylistPlayback> playback;
    if (playlist->ShuffleClips) {
        playback = std::make_unique<ShufflePlaylistPlayback>(playlist->AudioClipModels);
    } else {
        playback = std::make_unique<DefaultPlaylistPlayback>(playlist->AudioClipModels);
    }
    // Shared with the callback, because the mixer's watch of a clip that is fading out can outlive
    // this routine.
    auto done = std::make_shared<bool>(false);
    while (true) {
        *done = false;
        // Repeat time 1 makes the mixer report the clip's end, which 0 would not. Mute is read
        // anew for each clip.
        mixer->Play(
            playlist->Id, playback->Next(), muted(), AudioCategory::Music, 0, 1, [done] { *done = true; }, fadeIn);
        while (!*done) co_await Engine::Wait::NextFrame();
    }
}

}  // namespace

void BaseMusicController::PlayPlaylist(const MusicPlaylist& musicPlaylist) {
    PlayPlaylist(musicPlaylist, _defaultSwitchPlaylistsTransitionType, 0, 0);
}

void BaseMusicController::StartPlaylist(const MusicPlaylist& playlist, float fadeIn) {
    // A playlist without clips could give no clip: it plays nothing.
    if (playlist.AudioClipModels.empty()) return;
    _currentMusicPlaylist = std::make_shared<MusicPlaylist>(playlist);
    const bool* mute = &_mute;
    _currentMusicPlaylistRoutine = _baseMixerController->StartRoutine(
        PlayClips(_baseMixerController, _currentMusicPlaylist, fadeIn, _lifetime.Guard([mute] { return *mute; })));
}

void BaseMusicController::StopCurrentMusicPlaylist() {
    if (!_currentMusicPlaylist) return;
    _baseMixerController->StopAll(_currentMusicPlaylist->Id);
    // Releasing a source does not run its finish callback, so the routine would go on waiting for
    // the clip's end.
    _currentMusicPlaylistRoutine.Stop();
    _currentMusicPlaylist.reset();
    _currentMusicPlaylistRoutine = {};
}

void BaseMusicController::FadeOutCurrent(float seconds, std::function<void()> after) {
    if (!_currentMusicPlaylist) {
        if (after) after();
        return;
    }
    // The old playlist plays no further clip: its routine ends now.
    _currentMusicPlaylistRoutine.Stop();
    _currentMusicPlaylistRoutine = {};
    const auto id = _currentMusicPlaylist->Id;
    _currentMusicPlaylist.reset();
    // With nothing sounding no fade would call back, so the action runs here.
    if (_baseMixerController->GetPlayingSounds(id) == 0) {
        if (after) after();
        return;
    }
    // Set before StopAll, because a fade of 0 seconds calls back within that call and clears the
    // flag; set afterwards, it would stay true.
    _fadingOutCurrentMusic = true;
    const int epoch = ++_fadeEpoch;
    auto ran = std::make_shared<bool>(false);
    // The action runs once, when the first faded source ends.
    _baseMixerController->StopAll(id, seconds, _lifetime.Guard([this, epoch, ran, after] {
        if (*ran) return;
        *ran = true;
        if (_fadeEpoch != epoch) return;
        _fadingOutCurrentMusic = false;
        if (after) after();
    }));
}

void BaseMusicController::PlayPlaylist(const MusicPlaylist& musicPlaylist, SwitchPlaylistsTransitionType type,
                                       float fadeInDurationSeconds, float fadeOutDurationSeconds) {
    switch (type) {
        case SwitchPlaylistsTransitionType::Instant:
            _currentMusicFadedOutCallback = nullptr;
            _fadingOutCurrentMusic = false;
            ++_fadeEpoch;
            StopCurrentMusicPlaylist();
            StartPlaylist(musicPlaylist, 0);
            break;
        case SwitchPlaylistsTransitionType::Crossfade:
            if (_fadingOutCurrentMusic) {
                _currentMusicFadedOutCallback = nullptr;
            } else {
                FadeOutCurrent(fadeOutDurationSeconds, nullptr);
            }
            StartPlaylist(musicPlaylist, fadeInDurationSeconds);
            break;
        case SwitchPlaylistsTransitionType::FadeInFadeOut: {
            auto playlist = std::make_shared<MusicPlaylist>(musicPlaylist);
            // The latest request made before the fade-out ends is the one that starts.
            _currentMusicFadedOutCallback = [this, playlist, fadeInDurationSeconds] {
                StartPlaylist(*playlist, fadeInDurationSeconds);
            };
            // The request is stored first because FadeOutCurrent may run its action at once, as it
            // does with no current playlist. If B and then C are asked for while A fades, C
            // replaces B.
            if (!_fadingOutCurrentMusic) {
                FadeOutCurrent(fadeOutDurationSeconds, [this] {
                    auto action = std::move(_currentMusicFadedOutCallback);
                    _currentMusicFadedOutCallback = nullptr;
                    // Null when a Crossfade dropped the request during the fade.
                    if (action) action();
                });
            }
            break;
        }
    }
}

void BaseMusicController::UpdateMute(bool mute) {
    // The member serves clips still to come, the mixer call those already started.
    _mute = mute;
    _baseMixerController->SetMute(_AudioCategory, mute);
}

}  // namespace Quillfern::SoundEngine

#pragma once
// Music playlists on the shared mixer: in order or shuffled, clip after clip
// without end, switched instantly, by crossfade or by fade-out then fade-in.

#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "sdk/core/lifetime.h"
#include "sdk/services/sound/mixer_controller.h"

namespace Quillfern::SoundEngine {

enum class SwitchPlaylistsTransitionType : int { Instant = 0, Crossfade = 1, FadeInFadeOut = 2 };

struct IListExtensions {
    // For i from count - 1 down to 1, swap i with a j drawn from 0 .. i - 1: every
    // element leaves its place (one cycle through all positions).
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        if (list.size() < 2) return;
        for (std::size_t i = list.size() - 1; i >= 1; --i) {
            const auto j = static_cast<std::size_t>(Engine::Random::Shared().NextInt(static_cast<std::int32_t>(i)));
            std::swap(list[i], list[j]);
        }
    }
};

class IPlaylistPlayback {
public:
    virtual ~IPlaylistPlayback() = default;
    virtual const AudioClipModel& Next() = 0;
};

class DefaultPlaylistPlayback : public IPlaylistPlayback {
public:
    explicit DefaultPlaylistPlayback(std::vector<AudioClipModel> clips) : _clips(std::move(clips)) {}
    const AudioClipModel& Next() override;

private:
    std::vector<AudioClipModel> _clips;
    std::size_t _currentIndex = 0;
};

class ShufflePlaylistPlayback : public IPlaylistPlayback {
public:
    explicit ShufflePlaylistPlayback(std::vector<AudioClipModel> clips);
    const AudioClipModel& Next() override;

private:
    void Refill();
    std::vector<AudioClipModel> _models;
    std::queue<std::size_t> _currentQueue;
};

class BaseMusicController {
public:
    BaseMusicController(std::shared_ptr<BaseMixerController> mixer, bool mute)
        : _baseMixerController(std::move(mixer)), _mute(mute) {}

    void PlayPlaylist(const MusicPlaylist& musicPlaylist);
    void PlayPlaylist(const MusicPlaylist& musicPlaylist, SwitchPlaylistsTransitionType type,
                      float fadeInDurationSeconds, float fadeOutDurationSeconds);
    void StopCurrentMusicPlaylist();
    void UpdateMute(bool mute);
    [[nodiscard]] const MusicPlaylist* CurrentPlaylist() const { return _currentMusicPlaylist.get(); }
    [[nodiscard]] bool FadingOut() const { return _fadingOutCurrentMusic; }

private:
    void StartPlaylist(const MusicPlaylist& playlist, float fadeIn);
    void FadeOutCurrent(float seconds, std::function<void()> after);

    std::shared_ptr<BaseMixerController> _baseMixerController;
    static constexpr AudioCategory _AudioCategory = AudioCategory::Music;
    SwitchPlaylistsTransitionType _defaultSwitchPlaylistsTransitionType = SwitchPlaylistsTransitionType::Instant;
    std::shared_ptr<MusicPlaylist> _currentMusicPlaylist;
    Engine::RoutineHandle _currentMusicPlaylistRoutine;
    std::function<void()> _currentMusicFadedOutCallback;
    bool _fadingOutCurrentMusic = false;
    bool _mute = false;
    // Tells a running fade-out that a later switch already took over.
    int _fadeEpoch = 0;
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::SoundEngine

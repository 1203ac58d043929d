#pragma once
// AudioManager: the game's sound facade, with the sound switch kept in the
// player's settings record; KlondikeSerialSoundAdapter: the rising series of
// cues for quick successive moves to the foundations.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/save/player_profile_wrappers.h"

namespace Harrowdeck::Core::Data {

enum class SoundType : std::int32_t {
    ButtonClick = 0,
    AutoSolveReached = 1,
    Fail = 2,
    Firework = 3,
    Flip = 4,
    Hint = 5,
    Undo = 6,
    HighscoreBeatenGameScreen = 7,
    WinScreenHighscore = 8,
    WinScreenNoHighscore = 9,
    HighscoreNoMoreMoves = 10,
    Cards = 11,
    NewDeal = 12,
    OutOfMoves = 13,
    Win = 14,
    SpiderStart = 15,
    SpiderDealFromWaste = 16,
    SpiderMoveToFoundation = 17,
    SpiderWin = 18,
    Foundation1 = 19,
    Foundation2 = 20,
    Foundation3 = 21,
    Foundation4 = 22,
    Foundation5 = 23,
    Foundation6 = 24,
    Foundation7 = 25,
    Foundation8 = 26,
    Foundation9 = 27,
    Foundation10 = 28,
    Foundation11 = 29,
    Foundation12 = 30,
    Foundation13 = 31,
    Foundation14 = 32,
    Foundation15 = 33,
    Foundation16 = 34,
    LiveOpsButtonClick = 35,
    LiveOpsWinSound = 36,
    LiveOpsTrophySound = 37,
    ShopCollect = 38,
    ShopReveal = 39,
};
// How many sound types there are: their values run from 0 (ButtonClick) up to one below this.
inline constexpr std::size_t SoundTypeCount = 40;

// The value's name ("Foundation12"), by which the playback finds the sound.
[[nodiscard]] std::string_view SoundTypeName(SoundType type);

// The sound playback the facade drives (the SDK's PlaybackController).
class ISoundPlayback {
public:
    virtual ~ISoundPlayback() = default;
    virtual void PlaySound(const std::string& id, float firstPlayDelaySeconds, int repeatTime,
                           std::function<void()> onPlaySoundFinished) = 0;
    virtual void StopLastSound(const std::string& id) = 0;
    virtual void AddSoundMuteReason(const std::string& reason) = 0;
    virtual void RemoveSoundMuteReason(const std::string& reason) = 0;
};

class AudioManager {
public:
    static constexpr const char* SoundMuteReason = "settings_sound_off";

    // Applies the stored sound switch (which also saves the settings record).
    AudioManager(PlayerSettingsWrapper& settings, ISoundPlayback& playback);

    [[nodiscard]] bool IsSoundsEnabled() const { return _settings.Sound(); }
    // Stores the switch, mutes or unmutes, and saves the settings record.
    void SetIsSoundsEnabled(bool value);

    void PlaySound(SoundType soundType);
    void PlaySound(SoundType soundType, std::function<void()> onComplete);
    void PlaySoundWithDelay(SoundType soundType, float delay, std::function<void()> onComplete);
    void StopSound(SoundType soundType);
    // A live-ops clip by its name: "ButtonClick", "WinSound", "TrophySound";
    // any other name plays ButtonClick.
    void PLayLiveOpsSound(std::string_view audioClipName);

private:
    PlayerSettingsWrapper& _settings;
    ISoundPlayback& _playback;
};

class KlondikeSerialSoundAdapter {
public:
    static constexpr float _MaxSoundInterval = 2.0f;
    static constexpr int _RollBackIndexOnOverflow = 5;
    static constexpr int _soundsCount = 16;

    // `timeSinceSceneLoad` gives the seconds since the current scene loaded.
    KlondikeSerialSoundAdapter(AudioManager& audioManager, std::function<float()> timeSinceSceneLoad)
        : _audioManager(audioManager), _now(std::move(timeSinceSceneLoad)) {}

    // Steps the series (or restarts it after a pause of 2 s or more) and plays its cue.
    void Play();
    void Reset() {
        _lastSoundTime = 0.0f;
        _currentSoundNumber = 0;
    }
    [[nodiscard]] int CurrentSoundNumber() const { return _currentSoundNumber; }

private:
    AudioManager& _audioManager;
    std::function<float()> _now;
    float _lastSoundTime = 0.0f;
    int _currentSoundNumber = 0;
};

// The tablet decision of the game: never on a Pixel Fold, otherwise the
// SDK's answer.
struct IsPixelFoldProvider {
    IsPixelFoldProvider(std::string_view deviceModel, float screenWidth, float screenHeight);
    bool IsPixelFold;
    float StartScreenAspect;
};

class HarrowdeckDeviceTypeProvider {
public:
    HarrowdeckDeviceTypeProvider(const IsPixelFoldProvider& fold, std::function<bool()> sdkIsTablet)
        : _isPixelFold(fold.IsPixelFold), _defaultIsTablet(std::move(sdkIsTablet)) {}
    [[nodiscard]] bool IsTablet() const { return !_isPixelFold && _defaultIsTablet(); }

private:
    bool _isPixelFold;
    std::function<bool()> _defaultIsTablet;
};

struct LocalizationExtension {
    // The language code contains "ko", "jo", "ja" or "zh" ("zhhans" counts).
    static bool IsCurrentLanguageAsian(std::string_view languageCode);
};

}  // namespace Harrowdeck::Core::Data

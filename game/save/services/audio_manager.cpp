/*
 * Turns sound types into the string ids the playback knows, and keeps the stored sound switch and
 * the playback's mute state in step. KlondikeSerialSoundAdapter picks a foundation cue from the
 * time since the previous one and plays it through AudioManager, so its cues go through the same
 * name table. The device and language checks at the end are independent of the sound code and work
 * by searching for substrings.
 */
#include "game/save/services/audio_manager.h"

#include <algorithm>
#include <cctype>

namespace Harrowdeck::Core::Data {

std::string_view SoundTypeName(SoundType type) {
    // Indexed by the enum's value, so the order must match SoundType exactly. A missing name would
    // leave the last element empty and trip the assertion below, but two swapped names would go
    // unnoticed.
    static constexpr std::array<std::string_view, SoundTypeCount> Names = {"ButtonClick",
                                                                           "AutoSolveReached",
                                                                           "Fail",
                                                                           "Firework",
                                                                           "Flip",
                                                                           "Hint",
                                                                           "Undo",
                                                                           "HighscoreBeatenGameScreen",
                                                                           "WinScreenHighscore",
                                                                           "WinScreenNoHighscore",
                                                                           "HighscoreNoMoreMoves",
                                                                           "Cards",
                                                                           "NewDeal",
                                                                           "OutOfMoves",
                                                                           "Win",
                                                                           "SpiderStart",
                                                                           "SpiderDealFromWaste",
                                                                           "SpiderMoveToFoundation",
                                                                           "SpiderWin",
                                                                           "Foundation1",
                                                                           "Foundation2",
                                                                           "Foundation3",
                                                                           "Foundation4",
                                                                           "Foundation5",
                                                                           "Foundation6",
                                                                           "Foundation7",
                                                                           "Foundation8",
                                                                           "Foundation9",
                                                                           "Foundation10",
                                                                           "Foundation11",
                                                                           "Foundation12",
                                                                           "Foundation13",
                                                                           "Foundation14",
                                                                           "Foundation15",
                                                                           "Foundation16",
                                                                           "LiveOpsButtonClick",
                                                                           "LiveOpsWinSound",
                                                                           "LiveOpsTrophySound",
                                                                           "ShopCollect",
                                                                           "ShopReveal"};
    static_assert(!Names.back().empty(), "a name for every sound type");
    // A negative value becomes a huge unsigned index, so the one comparison below covers both ends
    // of the range.
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : std::string_view("ButtonClick");
}

// Both references are kept, so the settings and the playback must outlive the manager. Passing the
// stored value through the setter brings the playback in line at once.
AudioManager::AudioManager(PlayerSettingsWrapper& settings, ISoundPlayback& playback)
    : _settings(settings), _playback(playback) {
    SetIsSoundsEnabled(_settings.Sound());
}

// There is no check for an unchanged value: each call reaches the playback and saves again.
void AudioManager::SetIsSoundsEnabled(bool value) {
    _settings.SetSound(value);
    if (value) {
        // Must name the same reason as the muting branch. With sound on at construction, this runs
        // without a preceding mute from this object.
        _playback.RemoveSoundMuteReason(SoundMuteReason);
    } else {
        _playback.AddSoundMuteReason(SoundMuteReason);
    }
    // Comes after SetSound so that the saved record holds the new value.
    _settings.Save();
}

void AudioManager::PlaySound(SoundType soundType) {
    // No delay, one play and an empty callback.
    _playback.PlaySound(std::string(SoundTypeName(soundType)), 0.0f, 1, nullptr);
}

void AudioManager::PlaySound(SoundType soundType, std::function<void()> onComplete) {
    PlaySoundWithDelay(soundType, 0.0f, std::move(onComplete));
}

// The callback is only handed on; nothing here calls it.
void AudioManager::PlaySoundWithDelay(SoundType soundType, float delay, std::function<void()> onComplete) {
    _playback.PlaySound(std::string(SoundTypeName(soundType)), delay, 1, std::move(onComplete));
}

void AudioManager::StopSound(SoundType soundType) {
    _playback.StopLastSound(std::string(SoundTypeName(soundType)));
}

// The clip "ButtonClick" gives LiveOpsButtonClick, while an unknown name keeps the plain
// ButtonClick set at the start. Names are compared with case, and at most one of the tests can
// match.
void AudioManager::PLayLiveOpsSound(std::string_view audioClipName) {
    SoundType type = SoundType::ButtonClick;
    if (audioClipName == "ButtonClick") type = SoundType::LiveOpsButtonClick;
    if (audioClipName == "WinSound") type = SoundType::LiveOpsWinSound;
    if (audioClipName == "TrophySound") type = SoundType::LiveOpsTrophySound;
    PlaySound(type);
}

void KlondikeSerialSoundAdapter::Play() {
    const float now = _now();
    // A gap of exactly 2 s already restarts the series.
    if (now - _lastSoundTime < _MaxSoundInterval) {
        const int next = _currentSoundNumber + 1;
        // Past the last cue the index drops back by 5: after 15, next is 16 and becomes 11. A long
        // quick run therefore repeats indexes 11 to 15 instead of starting from the lowest cue.
        // The max keeps the index from going negative should the rollback ever exceed the count.
        _currentSoundNumber = next >= _soundsCount ? std::max(0, next - _RollBackIndexOnOverflow) : next;
    } else {
        _currentSoundNumber = 0;
    }
    // Set on both branches, so the gap is measured from the previous cue, not from the start of
    // the series.
    _lastSoundTime = now;
    // Relies on Foundation1 to Foundation16 having consecutive values, as many as _soundsCount:
    // index 11 gives 19 + 11 = 30, Foundation12.
    _audioManager.PlaySound(static_cast<SoundType>(static_cast<int>(SoundType::Foundation1) + _currentSoundNumber));
}

// A zero height gives an aspect of 0 instead of a division by zero. The flag starts as false and
// gets its real value in the body, once the lower-case copy exists.
IsPixelFoldProvider::IsPixelFoldProvider(std::string_view deviceModel, float screenWidth, float screenHeight)
    : IsPixelFold(false), StartScreenAspect(screenHeight != 0.0f ? screenWidth / screenHeight : 0.0f) {
    std::string lower(deviceModel);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Both words must occur, in any order and position: "Google Pixel Fold" matches, "Pixel 7"
    // does not.
    IsPixelFold = lower.find("pixel") != std::string::npos && lower.find("fold") != std::string::npos;
}

bool LocalizationExtension::IsCurrentLanguageAsian(std::string_view languageCode) {
    for (const char* code : {"ko", "jo", "ja", "zh"}) {
        // Matches anywhere in the code and with case; an empty code matches nothing.
        if (languageCode.find(code) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace Harrowdeck::Core::Data

/*
 * Splits table sounds between two players. PlaySound asks CueOf for a fixed cue: when there is
 * one, the audio manager plays it, and when there is none, the serial adapter plays its next step.
 */
#include "game/app/scenes/table_sounds.h"

#include <utility>

namespace Harrowdeck::App {

using Core::Data::SoundType;

TableSounds::TableSounds(std::shared_ptr<Core::Data::AudioManager> audio,
                         std::shared_ptr<Core::Data::KlondikeSerialSoundAdapter> serial)
    : _audio(std::move(audio)), _serial(std::move(serial)) {}

// Spelled out case by case rather than cast, so the two enums need not share order or numeric
// values.
std::optional<SoundType> TableSounds::CueOf(GameView::SoundType sound) {
    switch (sound) {
        case GameView::SoundType::Cards:
            return SoundType::Cards;
        case GameView::SoundType::Flip:
            return SoundType::Flip;
        case GameView::SoundType::SpiderDealFromWaste:
            return SoundType::SpiderDealFromWaste;
        case GameView::SoundType::SpiderMoveToFoundation:
            return SoundType::SpiderMoveToFoundation;
        case GameView::SoundType::NewDeal:
            return SoundType::NewDeal;
        case GameView::SoundType::Undo:
            return SoundType::Undo;
        case GameView::SoundType::Fail:
            return SoundType::Fail;
        case GameView::SoundType::Win:
            return SoundType::Win;
        case GameView::SoundType::MoveToFoundation:
            return std::nullopt;
    }
    // Reached only by a value that matches no case; PlaySound then treats it like a foundation
    // move.
    return std::nullopt;
}

void TableSounds::PlaySound(GameView::SoundType sound, float delay) {
    const auto cue = CueOf(sound);
    if (!cue) {
        _serial->Play();
        return;
    }
    if (delay > 0) {
        _audio->PlaySoundWithDelay(*cue, delay, nullptr);
    } else {
        _audio->PlaySound(*cue);
    }
}

}  // namespace Harrowdeck::App

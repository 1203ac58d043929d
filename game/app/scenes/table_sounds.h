#pragma once
// TableSounds: the card table's sounds through the app's sound facade. Each
// table sound plays the facade's cue of the same name; a move to a foundation
// plays the next cue of the rising foundation series.

#include <memory>
#include <optional>

#include "game/save/services/audio_manager.h"
#include "game/table/controller/table_services.h"

namespace Harrowdeck::App {

class TableSounds final : public GameView::ITableSounds {
public:
    // Both are the app's (bound by the root); neither may be null.
    TableSounds(std::shared_ptr<Core::Data::AudioManager> audio,
                std::shared_ptr<Core::Data::KlondikeSerialSoundAdapter> serial);

    // After `delay` seconds when it is above 0, else at once.
    void PlaySound(GameView::SoundType sound, float delay) override;

    // The facade's cue of a table sound; none for the foundation series, which has a cue per step.
    [[nodiscard]] static std::optional<Core::Data::SoundType> CueOf(GameView::SoundType sound);

private:
    std::shared_ptr<Core::Data::AudioManager> _audio;
    std::shared_ptr<Core::Data::KlondikeSerialSoundAdapter> _serial;
};

}  // namespace Harrowdeck::App

#pragma once
// Per tutorial step, the ids of the columns unlocked as move sources and as
// move targets (index = step number).

#include <cstdint>
#include <string>
#include <vector>

namespace Harrowdeck::Session {

struct TutorialStepColumnsIdsModel {
    std::vector<std::int32_t> ColumnsIds;
};

struct TutorialStepsModel {
    std::vector<TutorialStepColumnsIdsModel> TutorialSteps;
};

struct TutorialConfigModel {
    TutorialStepsModel UnlockedSourceColumns;
    TutorialStepsModel UnlockedTargetColumns;

    // The first step among 0..lastStep without an entry in either list, or
    // -1 when every step has both entries. A step without an entry keeps
    // every column locked, so the script could not go on.
    [[nodiscard]] std::int32_t FirstMissingStep(std::int32_t lastStep) const {
        for (std::int32_t step = 0; step <= lastStep; ++step) {
            const auto s = static_cast<std::size_t>(step);
            if (s >= UnlockedSourceColumns.TutorialSteps.size() || s >= UnlockedTargetColumns.TutorialSteps.size()) {
                return step;
            }
        }
        return -1;
    }

    // Reports a config that would soft-lock the script (a step 0..21 without
    // entries) once, through `report` (object, message); true when sound.
    template <typename Report>
    bool Validate(Report&& report) const {
        const std::int32_t missing = FirstMissingStep(21);
        if (missing < 0) return true;
        report("tutorial_config", "no unlocked columns for step " + std::to_string(missing));
        return false;
    }

    // The config that fits the Klondike tutorial deal on the table of four
    // foundations (ids 0-3), seven tableaux (ids 4-10) and one stock (id 11).
    [[nodiscard]] static TutorialConfigModel KlondikeDefault();
};

}  // namespace Harrowdeck::Session

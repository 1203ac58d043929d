#include "game/session/tutorial/tutorial_config_model.h"

namespace Harrowdeck::Session {

TutorialConfigModel TutorialConfigModel::KlondikeDefault() {
    // Column ids of the Klondike table: foundations 0-3, tableaux 4-10 (the
    // step table names tableaux by index, id = 4 + index), stock 11.
    const std::vector<std::int32_t> foundations{0, 1, 2, 3};
    const std::vector<std::int32_t> firstTwoTableaux{4, 5};
    const std::vector<std::int32_t> emptiedTableaux{4, 5, 6, 7};
    const std::vector<std::int32_t> stock{11};
    struct Step {
        std::vector<std::int32_t> sources;
        std::vector<std::int32_t> targets;
    };
    const Step steps[] = {
        {{5}, foundations},        // 0: ace of hearts home
        {{7}, foundations},        // 1
        {{9}, foundations},        // 2
        {{10}, foundations},       // 3: ace of clubs home
        {{8}, foundations},        // 4
        {{6}, foundations},        // 5
        {{7}, {6}},                // 6: building down on the nine of hearts
        {{8}, {6}},                // 7
        {{9}, {6}},                // 8
        {{10}, {6}},               // 9
        {{10}, firstTwoTableaux},  // 10: a king to an empty tableau
        {{9}, firstTwoTableaux},   // 11
        {{8}, firstTwoTableaux},   // 12
        {{7}, firstTwoTableaux},   // 13
        {{6}, firstTwoTableaux},   // 14: a whole run moves
        {stock, stock},            // 15: tap the stock
        {stock, emptiedTableaux},  // 16
        {{10}, emptiedTableaux},   // 17
        {stock, stock},            // 18
        {stock, emptiedTableaux},  // 19
        {{9}, emptiedTableaux},    // 20
        {{10}, emptiedTableaux},   // 21
    };
    TutorialConfigModel model;
    for (const auto& step : steps) {
        model.UnlockedSourceColumns.TutorialSteps.push_back({step.sources});
        model.UnlockedTargetColumns.TutorialSteps.push_back({step.targets});
    }
    return model;
}

}  // namespace Harrowdeck::Session

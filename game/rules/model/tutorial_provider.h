#pragma once
// Which tutorials the player has completed, kept as one record under
// "tutorial_data_key".

#include <functional>
#include <optional>

#include "game/rules/model/value_store.h"

namespace Harrowdeck::Core::Tutorial {

struct TutorialData {
    bool IsTutorialCompleted = false;
    bool IsVariables2TutorialCompleted = false;
    bool IsBoostersTutorialCompleted = false;
    bool IsJokerTutorialCompleted = false;
    bool IsAcesTutorialCompleted = false;
    bool IsFaceUpTutorialCompleted = false;
    bool IsLastVersionTutorial = false;
    bool operator==(const TutorialData&) const = default;
};

class ITutorialStore {
public:
    virtual ~ITutorialStore() = default;
    [[nodiscard]] virtual std::optional<TutorialData> Load() const = 0;
    virtual void Save(const TutorialData& data) = 0;
};

class TutorialProvider {
public:
    static constexpr const char* Key = "tutorial_data_key";

    // Loads the record (a new one when none is stored).
    void Init(ITutorialStore& store);
    [[nodiscard]] const TutorialData& Data() const { return _data; }
    [[nodiscard]] bool IsTutorialCompleted() const { return _data.IsTutorialCompleted; }
    [[nodiscard]] bool IsVariables2TutorialCompleted() const { return _data.IsVariables2TutorialCompleted; }
    [[nodiscard]] bool IsJokerTutorialCompleted() const { return _data.IsJokerTutorialCompleted; }
    [[nodiscard]] bool IsAcesTutorialCompleted() const { return _data.IsAcesTutorialCompleted; }
    [[nodiscard]] bool IsFaceUpTutorialCompleted() const { return _data.IsFaceUpTutorialCompleted; }
    [[nodiscard]] bool IsLastVersionTutorial() const { return _data.IsLastVersionTutorial; }
    // Memory only; stored by the next save of the record.
    void SetIsLastVersionTutorial(bool value) { _data.IsLastVersionTutorial = value; }

    // Once: sets the flag, saves, and tells the live-ops and event modules.
    void FinishTutorial();
    void FinishVariables2Tutorial();
    void SaveTutorialData();
    // Copies the six legacy bool keys into the record and saves it.
    void MigrateToSerializer(const IValueStore& legacy);

    std::function<void()> OnLiveOpsTutorialComplete;
    std::function<void()> OnEventsTutorialComplete;

private:
    ITutorialStore* _store = nullptr;
    TutorialData _data;
};

}  // namespace Harrowdeck::Core::Tutorial

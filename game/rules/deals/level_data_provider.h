#pragma once
// Deal sources: which level a game plays and the ordered cards of that level.
// Every source returns the decoded record reversed, so the last byte or code
// of a record is the first card of the list.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/rules/deals/card_data_model.h"
#include "game/rules/model/rules_services.h"

namespace Harrowdeck::Core::GameDataProvider {

class ILevelDataProvider {
public:
    virtual ~ILevelDataProvider() = default;
    [[nodiscard]] virtual int LevelNumber() const = 0;
    virtual std::vector<CardDataModel> GetCards() = 0;
    virtual void SelectRandomLevel() = 0;
    virtual void SetLevelNumber(int level) = 0;
    virtual void Dispose() {}
};

// Where deals are stored: one record of deal bytes per level id.
class ILevelDB {
public:
    virtual ~ILevelDB() = default;
    virtual std::vector<std::uint8_t> GetLevel(int id) = 0;
};

class LevelDataProviderBase : public ILevelDataProvider {
public:
    static constexpr int MaxRandomLevel = 27334;

    explicit LevelDataProviderBase(IRandomSource* random = nullptr) : _random(random) {}

    [[nodiscard]] int LevelNumber() const override { return _levelNumber; }
    virtual void SetStoredLevelNumber(int level) { _levelNumber = level; }
    // Throws std::logic_error: the base defines no cards.
    std::vector<CardDataModel> GetCards() override;
    // A uniform level from 1 to 27334.
    void SelectRandomLevel() override;
    // Stores the number and tells the level-id listener (the daily challenge's app state).
    void SetLevelNumber(int level) final;

    // Called with every number given to SetLevelNumber.
    std::function<void(int)> OnLevelIdSet;

    static std::vector<CardDataModel> Reversed(std::vector<CardDataModel> cards);

protected:
    IRandomSource& Random() const;

    int _levelNumber = 0;
    IRandomSource* _random;
};

// Cards of the store record of LevelNumber.
class RandomLevelsDataProvider : public LevelDataProviderBase {
public:
    RandomLevelsDataProvider(ILevelDB& store, IRandomSource* random = nullptr)
        : LevelDataProviderBase(random), _store(store) {}
    std::vector<CardDataModel> GetCards() override;

protected:
    ILevelDB& _store;
};

// Random levels whose number a debug setting may override.
struct DebugLevelData {
    bool Enabled = false;
    int SelectedLevel = 0;
};

class DebugRandomLevelDataProvider final : public RandomLevelsDataProvider {
public:
    DebugRandomLevelDataProvider(ILevelDB& store, const DebugLevelData& debug, IRandomSource* random = nullptr)
        : RandomLevelsDataProvider(store, random), _debug(debug) {}
    [[nodiscard]] int LevelNumber() const override { return _debug.Enabled ? _debug.SelectedLevel : _levelNumber; }

private:
    const DebugLevelData& _debug;
};

// Levels whose number the caller sets (live-ops and event levels).
class LiveOpsLevelDataProvider final : public RandomLevelsDataProvider {
public:
    using RandomLevelsDataProvider::RandomLevelsDataProvider;
};

// A fixed text deal.
class TextLevelDataProvider : public LevelDataProviderBase {
public:
    explicit TextLevelDataProvider(std::string text) : _text(std::move(text)) {}
    std::vector<CardDataModel> GetCards() override;

private:
    std::string _text;
};

class TutorialLevelDataProvider final : public TextLevelDataProvider {
public:
    static const char* const Text;
    TutorialLevelDataProvider() : TextLevelDataProvider(Text) {}
};

class SpiderTutorialLevelDataProvider final : public TextLevelDataProvider {
public:
    static const char* const Text;
    SpiderTutorialLevelDataProvider() : TextLevelDataProvider(Text) {}
};

class SpiderTestLevelsDataProvider final : public LevelDataProviderBase {
public:
    static const char* const Text1;
    static const char* const Text2;
    static const char* const Text4;
    explicit SpiderTestLevelsDataProvider(SuitsMode mode) : _mode(mode) {}
    std::vector<CardDataModel> GetCards() override;

private:
    SuitsMode _mode;
};

}  // namespace Harrowdeck::Core::GameDataProvider

namespace Harrowdeck::Core {
using GameDataProvider::ILevelDataProvider;
using GameDataProvider::ILevelDB;
}  // namespace Harrowdeck::Core

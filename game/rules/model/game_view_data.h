#pragma once
// Table layouts: where each pile lies, its drawing order and how the cards of
// a pile are offset by place and face.

#include <array>
#include <optional>
#include <vector>

#include "game/rules/model/card_enums.h"

namespace Harrowdeck::Core {

class ICardsColumn;

struct Vector3 {
    float x = 0, y = 0, z = 0;
    Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator*(float f) const { return {x * f, y * f, z * f}; }
    [[nodiscard]] bool IsZero() const { return x == 0 && y == 0 && z == 0; }
    bool operator==(const Vector3&) const = default;
};

struct Vector2 {
    float x = 0, y = 0;
    bool operator==(const Vector2&) const = default;
};

enum class CardPositionType : int { Equals = 0, RegularOffset = 1, PreviousOffset = 2 };

struct CardPositionRules {
    int StartPlace = 0;
    int EndPlace = 0;
    RuleValue CardOpened = RuleValue::None;  // 0 any; 1 face-up, 2 face-down
    Vector3 ParentPositionOffset;
    Vector3 MinParentPositionOffset;
    CardPositionType PositionType = CardPositionType::Equals;
    bool IsReverse = false;

    // The compact offset when asked for and not zero, else the normal one.
    [[nodiscard]] Vector3 GetOffset(bool compact) const {
        return compact && !MinParentPositionOffset.IsZero() ? MinParentPositionOffset : ParentPositionOffset;
    }
};

struct ColumnTypeCardPositions {
    Core::ColumnType ColumnType = Core::ColumnType::None;
    std::vector<CardPositionRules> CardRules;
};

class ColumnViewData {
public:
    ColumnViewData(Vector3 position, int sortingOrder, std::vector<CardPositionRules> rules);

    [[nodiscard]] Vector3 GetPosition() const { return _position; }
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    [[nodiscard]] const std::vector<CardPositionRules>& CardRules() const { return _cardRules; }
    [[nodiscard]] const std::optional<CardPositionRules>& OpenedRules() const { return _opened; }
    [[nodiscard]] const std::optional<CardPositionRules>& ClosedRules() const { return _closed; }

    // Throws std::out_of_range for a PreviousOffset rule.
    static Vector3 GetCardPosition(int place, const CardPositionRules& rule);
    [[nodiscard]] Vector3 GetCardPosition(const ICardsColumn& column, bool cardOpened, int place) const;
    [[nodiscard]] Vector3 GetNextCardPosition(const ICardsColumn& column, int index) const;

private:
    Vector3 _position;
    int _sortingOrder;
    std::vector<CardPositionRules> _cardRules;
    std::optional<CardPositionRules> _opened;
    std::optional<CardPositionRules> _closed;
};

// Device types of a layout variant (mask).
enum class LayoutDeviceType : int { Phone = 1, Phone5 = 2, PhoneX = 4, Tablet = 8, All = 15 };

struct GameViewData {
    Vector3 CameraPosition;
    float CameraOrthographicSize = 0;
    int DeviceType = 15;
    RuleValue IsLandscape = RuleValue::Both;
    std::vector<Vector3> ColumnPositions;
    std::vector<int> SortingOrders;
    Vector3 CardsWinAnimTarget;
    std::vector<ColumnTypeCardPositions> ColumnTypeRules;

    // Null when the pile id is beyond ColumnPositions.
    [[nodiscard]] std::optional<ColumnViewData> GetColumnViewData(const ICardsColumn& column) const;
};

// The upper corners above the laid-out table.
class BorderCardsPositionProvider {
public:
    explicit BorderCardsPositionProvider(const GameViewData& view) : _view(view) {}
    [[nodiscard]] std::array<Vector2, 2> GetBorderCardsPositions() const;
    // The x and y of pile 7, or (0, 0) when the layout has no such pile.
    [[nodiscard]] Vector2 GetTableauPosition() const;

private:
    const GameViewData& _view;
};

}  // namespace Harrowdeck::Core

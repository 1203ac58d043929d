#pragma once
// Identity of an event card and its feature item, the card records that
// travel from a feature to a host, and the choice between a progress card
// and a promo card.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Quillfern::Ui::Widgets {

struct QuillWidgetId {
    std::uint32_t SystemId = 0, SubsystemId = 0, ItemId = 0;
    friend bool operator==(const QuillWidgetId&, const QuillWidgetId&) = default;
};

enum class WidgetAnimationType : std::uint8_t { Isolated = 0, Shared = 1 };
enum class WidgetProviderMode { ForcePromo = 0, ForceProgress = 1, CheckGameMode = 2, CheckEventProgress = 3 };

struct QuillAbstractWidgetControllerData;

struct QuillWidgetAnalyticsData {
    int GameMode = 0;
    int WidgetPosition = 0;
    std::function<void(const QuillAbstractWidgetControllerData&)> WidgetShow;
};

// The base of every card's data.
struct QuillAbstractWidgetControllerData {
    virtual ~QuillAbstractWidgetControllerData() = default;
    QuillWidgetId Id;
    std::shared_ptr<QuillWidgetAnalyticsData> AnalyticsData;
};

struct QuillWidgetSetup {
    int SetupMode = 0;
    std::optional<std::vector<int>> GameModeForProgressWidget;
    std::optional<std::vector<int>> GameModeForPromoWidget;
    WidgetProviderMode Mode = WidgetProviderMode::ForcePromo;
    bool EnableRewardedForWalletWidget = false;
};

struct WidgetSelectionHelper {
    enum class WidgetType { None = 0, Progress = 1, Promo = 2 };
    // The card a feature shows for a game mode (none without a setup).
    [[nodiscard]] static WidgetType GetWidgetType(const QuillWidgetSetup* setup, int gameMode, bool eventHasProgress);
};

using WidgetTerminationRequestDelegate = std::function<void(const QuillWidgetId&)>;

struct QuillWidgetDataPair {
    std::shared_ptr<Engine::GameObject> WidgetTemplate;  // holds an AbstractWidgetController
    std::shared_ptr<QuillAbstractWidgetControllerData> Data;
};

}  // namespace Quillfern::Ui::Widgets

template <>
struct std::hash<Quillfern::Ui::Widgets::QuillWidgetId> {
    std::size_t operator()(const Quillfern::Ui::Widgets::QuillWidgetId& id) const noexcept {
        std::size_t h = id.SystemId;
        h = h * 31 + id.SubsystemId;
        return h * 31 + id.ItemId;
    }
};

#pragma once
// The optional features an event type registers with AddFeature (from its
// OnInitialize) and the framework finds with GetFeature. Every operation has
// a default, so a type implements only what it offers.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/core/event/event_records.h"
#include "sdk/events/core/event/event_ui_types.h"
#include "sdk/ui/widgets/quill_wallet_data.h"
#include "sdk/ui/widgets/widget_types.h"

namespace Quillfern::Events::Core {

// The common base of the feature interfaces, so that one map holds them.
class IEventTypeFeature {
public:
    virtual ~IEventTypeFeature() = default;
};

// Results of ordinary games, for types whose progress counts any game.
class IEventTypeFeatureAnyLevels : public IEventTypeFeature {
public:
    virtual void AnyLevelStarted(const std::string& /*id*/, int /*mode*/, int /*difficulty*/) {}
    virtual void AnyLevelCompleted(const std::string& /*id*/, int /*mode*/, int /*difficulty*/) {}
    virtual void AnyLevelLose(const std::string& /*id*/, int /*mode*/, int /*difficulty*/) {}
    virtual void AnyLevelCompleted(const std::string& id, int mode, int difficulty,
                                   const std::any& /*additionalData*/) {
        AnyLevelCompleted(id, mode, difficulty);
    }
    virtual void AnyLevelLose(const std::string& id, int mode, int difficulty, const std::any& /*additionalData*/) {
        AnyLevelLose(id, mode, difficulty);
    }
};

class IEventTypeFeatureDeeplink : public IEventTypeFeature {
public:
    virtual bool TryOpenByDeeplink(const EventDeeplink& /*deeplink*/) { return false; }
};

class IEventTypeFeatureNotifications : public IEventTypeFeature {
public:
    virtual std::optional<std::vector<EventNotificationData>> GetNotifications() { return std::nullopt; }
    virtual bool TryOpenFromNotification(const EventNotificationIntent& /*intent*/) { return false; }
};

class IEventTypeFeatureWinScreenWidgets : public IEventTypeFeature {
public:
    // One widget of an event on the win screen: its template and the data
    // handed to it. EventTypeId is filled in by the public API.
    struct WinScreenWidgetPair {
        std::uint32_t EventTypeId = 0;
        std::shared_ptr<EventWinScreenWidgetBase> WidgetTemplate;
        std::any Data;

        WinScreenWidgetPair(std::shared_ptr<EventWinScreenWidgetBase> widgetTemplate, std::any data)
            : WidgetTemplate(std::move(widgetTemplate)), Data(std::move(data)) {}
        [[nodiscard]] bool IsWallet() const { return WidgetTemplate != nullptr && WidgetTemplate->IsWallet(); }
    };

    virtual void SetupWidgetLogic(const std::vector<Ui::Widgets::QuillWidgetSetup>& /*setup*/) {}
    virtual std::optional<std::vector<Ui::Widgets::QuillWidgetDataPair>> GetWidgetsList(int /*gameMode*/) {
        return std::nullopt;
    }
    virtual std::optional<std::vector<Ui::Widgets::QuillWalletDataPair>> GetWalletsList(int /*gameMode*/) {
        return std::nullopt;
    }
    virtual std::vector<WinScreenWidgetPair> GetWidgets(int gameMode) = 0;
};

class IEventTypeFeaturePreWinScreenAnimation : public IEventTypeFeature {
public:
    // Plays the type's animation before the win screen opens; true when one
    // plays (`onDone` runs at its end).
    virtual bool TryShowPreWinScreenAnimation(std::function<void()> onDone) = 0;
};

}  // namespace Quillfern::Events::Core

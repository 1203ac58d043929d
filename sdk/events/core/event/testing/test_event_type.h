/*
 * Stands in for a real event type and records framework calls in public fields, so a test can
 * compare what arrived and in what order. A single object plays the controller and all four
 * providers. A test sets the answer fields first, lets the framework run, then reads the results.
 * Initialization, session changes, opened screens and level results share one text log, while
 * event lists go to a separate record. The notice objects are members that keep their listeners
 * for the object's whole life.
 */
#pragma once
// A small event type for tests of the framework: a plug-in that notes what
// the framework asks of it. Its providers keep the notices the framework
// subscribes to, so a test can see who listens.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/core/event/event_type_controller_base.h"

namespace Quillfern::Events::Core::Testing {

// The type's file access: remembers the directory it was bound to.
class DirectoryFilesProvider final : public IEventBinaryFilesProvider {
public:
    // Keeps a reference, not a copy, so the optional passed in must outlive the provider. It stays
    // empty until Initialize assigns the directory, which lets a test tell "never bound" from
    // "bound".
    explicit DirectoryFilesProvider(std::optional<std::string>& boundTo) : _boundTo(boundTo) {}
    void Initialize(const std::string& moduleDirectory) override { _boundTo = moduleDirectory; }

private:
    std::optional<std::string>& _boundTo;
};

class TestEventType : public EventTypeControllerBase,
                      public IEventTypeProviderBanner,
                      public IEventTypeProviderUi,
                      public IEventTypeProviderLevels,
                      public IEventTypeProviderEventsStates {
public:
    // The base class is constructed before BoundDirectory, so the provider receives a reference to
    // a member that does not exist yet. This works because the provider's constructor only binds
    // the reference; reading or assigning through it there would touch an unconstructed object.
    TestEventType(std::uint32_t id, std::string name)
        : EventTypeControllerBase(std::make_unique<DirectoryFilesProvider>(BoundDirectory)),
          _id(id),
          _name(std::move(name)) {}

    // What the type answers and does.
    bool Enabled = true;
    // Read after WhenInitialized has run, so the hook may still change it.
    bool NeedClearConfig = false;
    std::function<void(TestEventType&)> WhenInitialized;  // runs inside OnInitialize

    // What the framework did.
    std::optional<std::string> BoundDirectory;
    int OnInitializeCalls = 0;
    // Entries stand in arrival order. SetEvents adds nothing here, so its order relative to these
    // calls cannot be read from the log.
    std::vector<std::string> Calls;
    // One entry per SetEvents call: an empty record means no call was made, while an entry holding
    // nullopt means the type was told it has no events.
    std::vector<std::optional<std::vector<MasterConfigEvent>>> ReceivedEvents;

    std::string EventTypeName() const override { return _name; }
    std::uint32_t EventTypeId() const override { return _id; }
    std::string Version() const override { return "1.0.0"; }
    // Derived from the name, so types with different names get different directories: "quest"
    // gives "com.quillfern.events.quest".
    std::string ModuleDirectory() const override { return "com.quillfern.events." + _name; }

    IEventTypeProviderBanner& ProviderBanner() override { return *this; }
    IEventTypeProviderUi& ProviderUi() override { return *this; }
    IEventTypeProviderLevels& ProviderLevels() override { return *this; }
    IEventTypeProviderEventsStates& ProviderEventsStates() override { return *this; }

    void SetEvents(const std::optional<std::vector<MasterConfigEvent>>& events) override {
        ReceivedEvents.push_back(events);
    }
    std::vector<std::uint32_t> GetCachedEvents() const override { return {}; }
    void OnSessionStateChanged(Native::QuillSessionState state) override {
        // Logs the enum's numeric value, so reordering the session states changes the text that
        // tests compare.
        Calls.push_back("session " + std::to_string(static_cast<int>(state)));
    }

    // Banner provider.
    BannerShowRequestDelegate& BannerRequestShow() override { return _bannerShow; }
    BannerHideRequestDelegate& BannerRequestHide() override { return _bannerHide; }
    std::vector<BannerRequestMeta> GetVisibleBanners() override { return {}; }

    // UI provider: only the two-argument screen opener.
    std::string GetEventTitle(std::uint32_t) override { return _name; }
    std::shared_ptr<EventWinScreenData> GetWinScreenData(std::uint32_t) override { return nullptr; }
    std::shared_ptr<EventActionSheetData> GetActionSheetData(std::uint32_t) override { return nullptr; }
    bool TryShowPopup(std::function<void()>) override { return false; }
    using IEventTypeProviderUi::OpenEventScreen;
    // A three-argument call also ends here through the interface's default, so the log shows no
    // trace of the win-screen flag.
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) override {
        Calls.push_back("open " + std::to_string(eventId) + " " + placement);
        return true;
    }

    // Levels provider: only the short result forms.
    Quillfern::Core::Event<const EventPlayRequest&>& RequestLevelStart() override { return _requestLevelStart; }
    std::optional<std::vector<std::uint8_t>> GetBytesFromLevelPack(std::uint32_t, std::uint32_t) override {
        return std::nullopt;
    }
    void EventLevelStarted(const EventPlayRequest& request) override {
        Calls.push_back("started " + std::to_string(request.LevelNum));
    }
    using IEventTypeProviderLevels::EventLevelCompleted;
    using IEventTypeProviderLevels::EventLevelLose;
    // Logs how many boosters came, not which: 95 seconds with two boosters ends in "95 boosters
    // 2". The form with extra data reaches this one after dropping that data.
    void EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                             const Boosters& boosters) override {
        Calls.push_back("completed " + std::to_string(request.LevelNum) + " " + std::to_string(timeSec) + " boosters " +
                        std::to_string(boosters.size()));
    }
    // The longest form passes through two defaults to get here, losing first the boosters and then
    // the extra data.
    void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec) override {
        Calls.push_back("lose " + std::to_string(request.LevelNum) + " " + std::to_string(timeSec));
    }
    // Progress leaves no log entry, so tests cannot observe it through Calls.
    void EventLevelProgressChanged(const EventPlayRequest&, float) override {}

    // Event-states provider.
    EventInfoDelegate& EventLaunched() override { return _launched; }
    EventInfoDelegate& EventFinished() override { return _finished; }
    EventInfoDelegate& EventLevelsValidated() override { return _levelsValidated; }
    bool IsLevelsValidated(std::uint32_t) override { return false; }
    std::optional<std::vector<EventPlayInfo>> GetEventsInfos() override { return std::nullopt; }

    [[nodiscard]] bool HasLevelStartListener() const { return _requestLevelStart.HasSubscribers(); }

protected:
    bool CheckIsEnabled() override { return Enabled; }
    // Logs before running the hook, so whatever the hook causes to be logged follows "initialize".
    void OnInitialize(bool& needClearConfig) override {
        ++OnInitializeCalls;
        Calls.push_back("initialize");
        if (WhenInitialized) {
            WhenInitialized(*this);
        }
        needClearConfig = NeedClearConfig;
    }

private:
    std::uint32_t _id;
    std::string _name;
    BannerShowRequestDelegate _bannerShow;
    BannerHideRequestDelegate _bannerHide;
    Quillfern::Core::Event<const EventPlayRequest&> _requestLevelStart;
    EventInfoDelegate _launched, _finished, _levelsValidated;
};

}  // namespace Quillfern::Events::Core::Testing

#pragma once
// QuillAbController: the A/B groups of the native A/B module. Initialised by
// the first "QABTestUpdated" message (even an unreadable one); later messages
// only add or change groups. Messages are handled on the native thread, where
// GroupUpdated, ActualGroupsUpdated and Initialized are raised; the table is
// guarded, so queries may come from any thread.

#include <atomic>
#include <memory>
#include <mutex>

#include "sdk/core/q_initialize_base.h"
#include "sdk/native/bridge/data_updater.h"
#include "sdk/native/bridge/quill_dispatcher.h"
#include "sdk/native/config/i_quill_ab_controller.h"

namespace Quillfern::Native {

class QuillAbController : public Core::QInitializeBase, public IQuillAbController {
    QF_TYPE(QuillAbController, Core::QInitializeBase, IQuillAbController);
    static constexpr const char* Tag = "[ab]";

    // Binds itself in the wrapper context as IQuillAbController. Use Create.
    static std::shared_ptr<QuillAbController> Create();

    [[nodiscard]] bool IsInitialized() const override;
    Core::InitializedEvent& Initialized() override { return QInitializeBase::Initialized(); }
    void Initialize() override { QInitializeBase::Initialize(); }

    std::optional<std::string> GetGroup(const std::string& test) override;
    bool TryGetGroup(const std::string& test, std::string& group) override;
    using IQuillAbProvider::GetGroup;
    using IQuillAbProvider::TryGetGroup;
    std::vector<std::string> ActualGroups() override;
    std::map<std::string, std::string> TestsAndGroups() override;
    QuillAbGroupUpdatedEvent& GroupUpdated() override { return _groupUpdated; }
    QuillAbActualGroupsEvent& ActualGroupsUpdated() override { return _actualGroupsUpdated; }

    // The data callback of the feed (one "QABTestUpdated" text).
    void OnAbTestsUpdated(const std::string& json);

protected:
    QuillAbController() = default;
    void OnInitialize() override;

private:
    void RequireInitialized() const;

    mutable std::mutex _mutex;
    // The table in its order: (test, group), tests unique.
    std::vector<std::pair<std::string, std::string>> _groups;
    std::atomic<bool> _initializeClaimed{false};
    std::atomic<bool> _initialized{false};
    std::unique_ptr<DataUpdater> _updater;
    QuillAbGroupUpdatedEvent _groupUpdated;
    QuillAbActualGroupsEvent _actualGroupsUpdated;
};

}  // namespace Quillfern::Native

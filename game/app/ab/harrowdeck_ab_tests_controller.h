#pragma once
// The game's A/B groups, read once from the native SDK's A/B service when it
// is ready. A test the SDK lacks, or a group text that names no value, gives
// the test's `_out` value 0. The controller reports itself initialised only
// after every group was read; the composition root's second phase waits on
// that.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/session/ports/app_services.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/q_initialize_base.h"
#include "sdk/native/config/i_quill_ab_controller.h"

namespace Harrowdeck::App {

using ab_newloop = Session::NewLoopGroup;
enum class ab_winscreen_new : std::int32_t {
    ab_winscreen_new_out = 0,
    ab_winscreen_new_off = 1,
    ab_winscreen_new_off1 = 2,
    ab_winscreen_new_hint = 3,
    ab_winscreen_new_toresult = 4,
    ab_winscreen_new_off2 = 5,
};
enum class ab_winscreen_old : std::int32_t {
    ab_winscreen_old_out = 0,
    ab_winscreen_old_off1 = 1,
    ab_winscreen_old_off2 = 2,
    ab_winscreen_old_hint = 3,
    ab_winscreen_old_toresult = 4,
};
enum class ab_deals_new : std::int32_t { ab_deals_new_out = 0, ab_deals_new_off = 1, ab_deals_new_on = 2 };
enum class ab_deals_old : std::int32_t { ab_deals_old_out = 0, ab_deals_old_off = 1, ab_deals_old_on = 2 };

// Hands work to the main thread (the SDK reports readiness on its own thread).
using MainThreadPost = std::function<void(std::function<void()>)>;

class HarrowdeckAbTestsController : public Quillfern::Core::QInitializeBase, public Session::IAbTests {
    QF_TYPE(HarrowdeckAbTestsController, Quillfern::Core::QInitializeBase);

    // `sdk` is the native SDK's A/B service, whose groups are read once it is
    // initialised (none: nothing is read until QuillAbControllerOnInitialized
    // is called); `post` runs the reads on the main thread; empty: at once.
    explicit HarrowdeckAbTestsController(std::shared_ptr<Quillfern::Native::IQuillAbController> sdk = nullptr,
                                         MainThreadPost post = {})
        : _sdkService(std::move(sdk)), _post(std::move(post)) {}

    [[nodiscard]] Session::NewLoopGroup GetNewLoopGroup() const override { return NewLoopGroup(); }
    [[nodiscard]] virtual ab_newloop NewLoopGroup() const = 0;
    // Only a variant that stores its new-loop group keeps what is set.
    virtual void SetNewLoopGroup(ab_newloop /*group*/) {}
    [[nodiscard]] ab_winscreen_new WinscreenNewGroup() const { return _winscreenNew; }
    void SetWinscreenNewGroup(ab_winscreen_new group) { _winscreenNew = group; }
    [[nodiscard]] ab_winscreen_old WinscreenOldGroup() const { return _winscreenOld; }
    void SetWinscreenOldGroup(ab_winscreen_old group) { _winscreenOld = group; }
    [[nodiscard]] ab_deals_new DealsNewGroup() const { return _dealsNew; }
    void SetDealsNewGroup(ab_deals_new group) { _dealsNew = group; }
    [[nodiscard]] ab_deals_old DealsOldGroup() const { return _dealsOld; }
    void SetDealsOldGroup(ab_deals_old group) { _dealsOld = group; }

    // Raised once when all groups have been read, before Initialized.
    Quillfern::Core::Event<>& AllTestStarted() { return _allTestStarted; }

    // Runs when the SDK's A/B controller is initialised (on any thread).
    void QuillAbControllerOnInitialized(std::shared_ptr<Quillfern::Native::IQuillAbProvider> sdk);

protected:
    void OnInitialize() override;
    virtual void CreateDebugAccess() {}
    virtual void StartAbTests() = 0;

    // Queues a read of test T; `getGroupAction` gets its value (0 when the
    // test is missing or its group names no value).
    template <typename T>
    void StartAbTest(std::function<void(T)> getGroupAction) {
        _pending.push_back([this, action = std::move(getGroupAction)] {
            T value{};
            if (_sdk) value = _sdk->GetGroup<T>();
            const auto index = static_cast<std::size_t>(value);
            if (index >= Quillfern::Native::AbTestEnum<T>::Members.size()) value = T{};
            action(value);
        });
    }

    ab_winscreen_new _winscreenNew = ab_winscreen_new::ab_winscreen_new_out;
    ab_winscreen_old _winscreenOld = ab_winscreen_old::ab_winscreen_old_out;
    ab_deals_new _dealsNew = ab_deals_new::ab_deals_new_out;
    ab_deals_old _dealsOld = ab_deals_old::ab_deals_old_out;

private:
    void ReadGroups();

    std::shared_ptr<Quillfern::Native::IQuillAbController> _sdkService;
    MainThreadPost _post;
    std::shared_ptr<Quillfern::Native::IQuillAbProvider> _sdk;
    std::vector<std::function<void()>> _pending;
    Quillfern::Core::Event<> _allTestStarted;
    Quillfern::Core::Subscription _sdkReady;
    std::atomic<bool> _sdkDelivered = false;
    Quillfern::Core::Lifetime _lifetime;
};

// The variant the composition root makes: new loop and both win screens.
class AndroidHarrowdeckAbTestsController final : public HarrowdeckAbTestsController {
    QF_TYPE(AndroidHarrowdeckAbTestsController, HarrowdeckAbTestsController);
    using HarrowdeckAbTestsController::HarrowdeckAbTestsController;
    [[nodiscard]] ab_newloop NewLoopGroup() const override { return _newLoop; }
    void SetNewLoopGroup(ab_newloop group) override { _newLoop = group; }

protected:
    // The new loop, then the older and the newer win screen.
    void StartAbTests() override;

private:
    ab_newloop _newLoop = ab_newloop::ab_newloop_on;
};

// The Spider build: always in the new loop; reads the newer win screen and both deals tests.
class SpiderHarrowdeckAbTestsController final : public HarrowdeckAbTestsController {
    QF_TYPE(SpiderHarrowdeckAbTestsController, HarrowdeckAbTestsController);
    using HarrowdeckAbTestsController::HarrowdeckAbTestsController;
    [[nodiscard]] ab_newloop NewLoopGroup() const override { return ab_newloop::ab_newloop_on; }

protected:
    void StartAbTests() override;
};

// The iOS build reads no test; it reports no new-loop group of its own (out).
class IOSHarrowdeckAbTestsController final : public HarrowdeckAbTestsController {
    QF_TYPE(IOSHarrowdeckAbTestsController, HarrowdeckAbTestsController);
    using HarrowdeckAbTestsController::HarrowdeckAbTestsController;
    [[nodiscard]] ab_newloop NewLoopGroup() const override { return ab_newloop::ab_newloop_out; }

protected:
    void StartAbTests() override {}
};

}  // namespace Harrowdeck::App

namespace Quillfern::Native {
template <>
struct AbTestEnum<Harrowdeck::App::ab_newloop> {
    static constexpr std::string_view Name = "ab_newloop";
    static constexpr std::array<std::string_view, 3> Members = {"ab_newloop_out", "ab_newloop_on", "ab_newloop_off"};
};
template <>
struct AbTestEnum<Harrowdeck::App::ab_winscreen_new> {
    static constexpr std::string_view Name = "ab_winscreen_new";
    static constexpr std::array<std::string_view, 6> Members = {"ab_winscreen_new_out",      "ab_winscreen_new_off",
                                                                "ab_winscreen_new_off1",     "ab_winscreen_new_hint",
                                                                "ab_winscreen_new_toresult", "ab_winscreen_new_off2"};
};
template <>
struct AbTestEnum<Harrowdeck::App::ab_winscreen_old> {
    static constexpr std::string_view Name = "ab_winscreen_old";
    static constexpr std::array<std::string_view, 5> Members = {"ab_winscreen_old_out", "ab_winscreen_old_off1",
                                                                "ab_winscreen_old_off2", "ab_winscreen_old_hint",
                                                                "ab_winscreen_old_toresult"};
};
template <>
struct AbTestEnum<Harrowdeck::App::ab_deals_new> {
    static constexpr std::string_view Name = "ab_deals_new";
    static constexpr std::array<std::string_view, 3> Members = {"ab_deals_new_out", "ab_deals_new_off",
                                                                "ab_deals_new_on"};
};
template <>
struct AbTestEnum<Harrowdeck::App::ab_deals_old> {
    static constexpr std::string_view Name = "ab_deals_old";
    static constexpr std::array<std::string_view, 3> Members = {"ab_deals_old_out", "ab_deals_old_off",
                                                                "ab_deals_old_on"};
};
}  // namespace Quillfern::Native

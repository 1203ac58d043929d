/*
 * Runs a started routine as a stack of coroutine frames kept in a RoutineRecord. The await_suspend
 * methods note on the record what it waits for; the two phase methods find records whose wait is
 * over, and Step resumes the top frame, pushing nested routines and popping ended ones. From Start
 * on the record owns the frames, and a Routine destroys just the handle it still holds. _records
 * keeps the records alive, while _byHost and RoutineHandle refer to them weakly.
 */
#include "engine/core/routine.h"

#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/clock.h"
#include "engine/core/deadlines.h"
#include "engine/core/internal/routine_scheduler.h"
#include "engine/core/world.h"

namespace Engine {

using Internal::RoutineRecord;
using Internal::WaitKind;

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

// Moves the child's frame from this object to the record's stack. Nothing is resumed here: the
// Nested wait tells the Step loop now running the parent to run the child next.
void Routine::await_suspend(Handle parent) {
    RoutineRecord* record = parent.promise().record;
    Handle child = Release();
    child.promise().record = record;
    // Kept for await_resume, which runs after the child's frame is destroyed and so must look for
    // the error in the parent's promise.
    _awaiting = parent;
    record->stack.push_back(child);
    record->SetWait(WaitKind::Nested);
}

void Routine::await_resume() {
    if (_awaiting && _awaiting.promise().childError) {
        std::rethrow_exception(std::exchange(_awaiting.promise().childError, nullptr));
    }
}

void RoutineHandle::Stop() const {
    if (auto record = _record.lock()) Internal::RoutineScheduler::Stop(*record);
}

bool RoutineHandle::IsRunning() const {
    auto record = _record.lock();
    return record && !record->finished && !record->stopped;
}

void RoutineHandle::await_suspend(Routine::Handle waiter) const {
    RoutineRecord* record = waiter.promise().record;
    record->SetWait(WaitKind::Routine);
    // Held weakly, so waiting does not keep the other record alive; Due takes an expired one as
    // ended.
    record->other = _record;
}

namespace Wait {

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().record->SetWait(WaitKind::NextFrame);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    h.promise().record->SetWait(WaitKind::EndOfFrame);
}

void Seconds::await_suspend(Routine::Handle h) const {
    RoutineRecord& r = *h.promise().record;
    r.SetWait(WaitKind::ScaledTime);
    // An absolute time on the scaled clock. With zero or negative seconds it is already reached,
    // and the later-frame test in Due alone holds the routine back.
    r.dueUs = r.world->ScaledTimeUs() + SecondsToUs(seconds);
    Deadlines::NoteTimeWait(*r.world, true, r.dueUs);
}

void RealSeconds::await_suspend(Routine::Handle h) const {
    RoutineRecord& r = *h.promise().record;
    r.SetWait(WaitKind::RealTime);
    r.dueUs = r.world->UnscaledTimeUs() + SecondsToUs(seconds);
    Deadlines::NoteTimeWait(*r.world, false, r.dueUs);
}

void Frames::await_suspend(Routine::Handle h) const {
    RoutineRecord& r = *h.promise().record;
    r.SetWait(WaitKind::Frames);
    // Here dueUs holds a number of frames, not microseconds.
    r.dueUs = frames;
}

void Until::await_suspend(Routine::Handle h) {
    RoutineRecord& r = *h.promise().record;
    r.SetWait(WaitKind::Until);
    // await_ready has just found the predicate false, so Due does not ask it again within this
    // frame.
    r.until = std::move(predicate);
}

}  // namespace Wait

namespace Internal {

void RoutineRecord::SetWait(WaitKind kind) {
    wait = kind;
    // The stamp lets Due keep a wait from ending in the frame it began in.
    frame = world->FrameCount();
}

// The first step runs inside this call, and an exception from it reaches the caller instead of
// ReportError. The routine must be Valid(), since its promise is written without a test.
RoutineHandle RoutineScheduler::Start(Behaviour& host, Engine::Routine routine) {
    auto record = std::make_shared<RoutineRecord>();
    record->world = &_world;
    record->host = &host;
    // A host not owned by a shared_ptr gives an empty pointer here, and the next routine phase
    // then stops the routine.
    record->hostLife = host.weak_from_this();
    Engine::Routine::Handle handle = routine.Release();
    handle.promise().record = record.get();
    record->stack.push_back(handle);
    _records.push_back(record);
    _byHost[&host].push_back(record);
    if (auto error = Step(*record)) std::rethrow_exception(error);
    return RoutineHandle(record);
}

// Resumes frames until the routine waits for something other than a child, ends or is stopped. If
// A awaits B and B ends, B is popped and A goes on within the same call. The returned exception is
// one that left the outermost frame; a child's goes to its parent.
std::exception_ptr RoutineScheduler::Step(RoutineRecord& record) {
    record.running = true;
    std::exception_ptr error;
    while (!record.stack.empty()) {
        auto top = record.stack.back();
        record.wait = WaitKind::None;
        top.resume();
        // Stop merely sets the flag while running is true, because destroying a coroutine that is
        // executing is undefined; the frames are released below.
        if (record.stopped) break;
        if (top.done()) {
            std::exception_ptr thrown = top.promise().error;
            top.destroy();
            record.stack.pop_back();
            if (record.stack.empty()) {
                error = thrown;
                break;
            }
            // Null when the child ended normally, which also clears the error of an earlier child.
            record.stack.back().promise().childError = thrown;
            continue;  // the awaiting routine goes on at once
        }
        if (record.wait == WaitKind::Nested) continue;  // run the new child's first step
        break;
    }
    record.running = false;
    if (record.stopped) {
        Release(record);
    } else if (record.stack.empty()) {
        record.finished = true;
    }
    return error;
}

void RoutineScheduler::Stop(RoutineRecord& record) {
    if (record.finished || record.stopped) return;
    record.stopped = true;
    if (!record.running) Release(record);
}

void RoutineScheduler::Release(RoutineRecord& record) {
    record.finished = true;
    // Locals of the frames may stop other routines while being destroyed;
    // take the frames out first so re-entry sees an empty stack.
    auto frames = std::move(record.stack);
    record.stack.clear();
    record.until = nullptr;
    // Innermost first, since a nested routine may refer to locals of the routine that awaits it.
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) it->destroy();
}

void RoutineScheduler::StopAll(const Behaviour& host) {
    const auto it = _byHost.find(&host);
    if (it == _byHost.end()) return;
    // Stopping may start or stop other routines; work on the list taken out.
    const auto records = std::move(it->second);
    // Erased before the loop, so a routine started on this host meanwhile goes into a new list and
    // is not stopped here.
    _byHost.erase(it);
    for (const auto& weak : records) {
        if (auto record = weak.lock()) Stop(*record);
    }
}

void RoutineScheduler::StopEverything() {
    const auto snapshot = _records;
    for (const auto& record : snapshot) Stop(*record);
    _records.clear();
    _byHost.clear();
}

bool RoutineScheduler::Due(const RoutineRecord& record) const {
    const bool laterFrame = record.frame != _world.FrameCount();
    switch (record.wait) {
        case WaitKind::NextFrame:
            return laterFrame;
        case WaitKind::Frames:
            // Wrapping difference of int32 frame counts.
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(_world.FrameCount()) -
                                             static_cast<std::uint32_t>(record.frame)) >= record.dueUs;
        case WaitKind::ScaledTime:
            return laterFrame && _world.ScaledTimeUs() >= record.dueUs;
        case WaitKind::RealTime:
            return laterFrame && _world.UnscaledTimeUs() >= record.dueUs;
        case WaitKind::Until:
            return laterFrame && (!record.until || record.until());
        case WaitKind::Routine: {
            auto other = record.other.lock();
            // Without a later-frame test the waiter can go on in the very phase in which the other
            // ended, if it comes after it in _records.
            return !other || other->finished || other->stopped;
        }
        default:
            // An EndOfFrame wait lands here and is left to RunEndOfFramePhase.
            return false;
    }
}

void RoutineScheduler::RunRoutinePhase() {
    // The copy keeps the loop valid when a step starts routines; those already had their first
    // step in Start and are looked at from the next phase on.
    const auto snapshot = _records;
    for (const auto& record : snapshot) {
        if (record->finished || record->stopped) continue;
        // Holding the shared pointer keeps the host alive while its routine's step runs.
        auto host = record->hostLife.lock();
        if (!host || host->IsDestroyed()) {
            Stop(*record);
            continue;
        }
        std::exception_ptr error;
        try {
            // Due is inside the try because it calls the Until predicate; exceptions from
            // coroutine bodies come back as Step's return value.
            if (!Due(*record)) continue;
            error = Step(*record);
        } catch (...) {  // a throwing condition ends its routine
            error = std::current_exception();
            Stop(*record);
        }
        if (error) _world.ReportError(error, "routine step");
    }
    Compact();
}

void RoutineScheduler::RunEndOfFramePhase() {
    std::vector<std::shared_ptr<RoutineRecord>> due;
    for (const auto& record : _records) {
        if (!record->finished && !record->stopped && record->wait == WaitKind::EndOfFrame) due.push_back(record);
    }
    for (const auto& record : due) {
        // Tested again because a step run earlier in this loop may have stopped this routine.
        if (record->finished || record->stopped || record->wait != WaitKind::EndOfFrame) continue;
        auto host = record->hostLife.lock();
        if (!host || host->IsDestroyed()) {
            Stop(*record);
            continue;
        }
        if (auto error = Step(*record)) _world.ReportError(error, "routine step");
    }
    Compact();
}

void RoutineScheduler::Compact() {
    const auto removed = std::erase_if(_records, [](const auto& r) { return r->finished || r->stopped; });
    if (removed == 0) return;
    // One walk over the hosts' lists, as long as the walk over the records.
    for (auto it = _byHost.begin(); it != _byHost.end();) {
        std::erase_if(it->second, [](const auto& weak) {
            const auto record = weak.lock();
            return !record || record->finished || record->stopped;
        });
        // Lists left empty are dropped, so that keys of hosts without routines do not pile up.
        it = it->second.empty() ? _byHost.erase(it) : std::next(it);
    }
}

std::size_t RoutineScheduler::RunningCount() const {
    std::size_t n = 0;
    // Ended records stay listed until Compact, so they are left out here.
    for (const auto& r : _records) n += (!r->finished && !r->stopped) ? 1 : 0;
    return n;
}

}  // namespace Internal
}  // namespace Engine

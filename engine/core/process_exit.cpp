/*
 * Ends the process in a fixed order: the pool stops first, so that what its jobs print is still
 * flushed, and std::_Exit comes last because it may leave open streams unflushed.
 */
#include "engine/core/process_exit.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/thread_pool.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define HD_LEAK_CHECK 1
#endif
#endif
#if !defined(HD_LEAK_CHECK) && (defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_LEAK__))
#define HD_LEAK_CHECK 1
#endif
#ifdef HD_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine {

void EndProcess(int code) {
    ThreadPool::StopShared();
    std::fflush(nullptr);
#ifdef HD_LEAK_CHECK
    // std::_Exit skips the check the sanitizer runs at exit.
    __lsan_do_leak_check();
#endif
    std::_Exit(code);
}

}  // namespace Engine

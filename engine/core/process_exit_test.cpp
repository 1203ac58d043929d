#include "engine/core/process_exit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/thread_pool.h"

namespace Engine {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The child queues slow jobs on the shared pool and leaves a line in a stdio buffer, then ends at
// once: both reach the file the parent reads after the child is gone.
TEST(EndProcessDeathTest, RunsTheSharedPoolsQueuedJobsAndFlushesStdioBeforeTheProcessEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child (this binary run again) writes where the parent reads.
    const char* given = std::getenv("HD_END_PROCESS_TEST_DIR");
    const std::filesystem::path dir =
        given ? given : std::filesystem::temp_directory_path() / ("hd-end-process-" + std::to_string(::getpid()));
    ::setenv("HD_END_PROCESS_TEST_DIR", dir.c_str(), 1);
    std::filesystem::create_directories(dir);
    const auto jobs = dir / "jobs.txt";
    const auto buffered = dir / "buffered.txt";
    EXPECT_EXIT(
        {
            for (int i = 0; i < 4; ++i) {
                ThreadPool::Shared().Enqueue([jobs, i] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    std::ofstream(jobs, std::ios::app) << "job " << i << "\n";
                });
            }
            std::FILE* out = std::fopen(buffered.c_str(), "w");
            std::fputs("left in the buffer\n", out);
            EndProcess(3);
        },
        ::testing::ExitedWithCode(3), "");
    // One worker or several: every job ran, each line whole.
    const std::string lines = ReadAll(jobs);
    for (int i = 0; i < 4; ++i) EXPECT_NE(lines.find("job " + std::to_string(i) + "\n"), std::string::npos) << lines;
    EXPECT_EQ(ReadAll(buffered), "left in the buffer\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Engine

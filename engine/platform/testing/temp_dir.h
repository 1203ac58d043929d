#pragma once
// TempDir: a fresh folder for one test, named after the process and the
// running test, removed with everything in it at the end of the test.

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace Engine::Testing {

class TempDir {
public:
    explicit TempDir(const std::string& prefix) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        _path = std::filesystem::temp_directory_path() /
                (prefix + "_" + std::to_string(::getpid()) + "_" + (test ? test->name() : "none"));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    [[nodiscard]] std::string Str() const { return _path.string(); }
    // A path inside the folder.
    [[nodiscard]] std::string operator/(const std::string& relative) const { return (_path / relative).string(); }

private:
    std::filesystem::path _path;
};

}  // namespace Engine::Testing

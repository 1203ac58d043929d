// Gives every test process a data home of its own.
//
// Modules that keep their files in the platform's data folder (the default
// of the app paths is $XDG_DATA_HOME/harrowdeck, else ~/.local/share) would
// otherwise write into the developer's home folder and carry state from one
// test run into the next. Each test runs in its own process, so pointing
// XDG_DATA_HOME at a fresh temporary folder before main keeps every test
// apart; the folder is removed when the process ends. A data home set from
// outside (XDG_DATA_HOME already given) is left as it is.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class IsolatedDataHome {
public:
    IsolatedDataHome() {
        if (const char* given = std::getenv("XDG_DATA_HOME"); given != nullptr && *given != '\0') return;
        std::error_code error;
        const auto base = std::filesystem::temp_directory_path(error);
        if (error) return;
        std::string pattern = (base / "hd_test_home_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        _folder = pattern;
        ::setenv("XDG_DATA_HOME", _folder.c_str(), 1);
    }
    ~IsolatedDataHome() {
        if (_folder.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    IsolatedDataHome(const IsolatedDataHome&) = delete;
    IsolatedDataHome& operator=(const IsolatedDataHome&) = delete;

private:
    std::string _folder;
};

const IsolatedDataHome isolatedDataHome;

}  // namespace

// Runs the built game headless against data folders set up to break it (a
// second copy on a folder in use, FIFOs and links planted in place of its
// files) and against services whose downloads never end. Each run must end on
// its own (no hang), keep what lies outside the folder as it was and keep the
// folder within what the services announced.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "devserver/lib/dev_server.h"
#include "devserver/lib/event_service.h"
#include "devserver/lib/tournaments_service.h"
#include "devserver/lib/vexa_service.h"
#include "engine/platform/data_folder_lock.h"

extern char** environ;

namespace App {
namespace {

namespace fs = std::filesystem;

// A started copy of the game; its standard error goes to a file.
class GameProcess {
public:
    GameProcess(const std::vector<std::string>& arguments, const fs::path& errors) : _errors(errors) {
        std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
        for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
        std::vector<char*> envp, argv;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> args = {HD_APP_EXECUTABLE};
        args.insert(args.end(), arguments.begin(), arguments.end());
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~GameProcess() {
        if (_pid > 0 && !_done) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }

    // The exit status, or -1 when it had not ended by the deadline (it is killed then).
    // `whileRunning` is called every 50 ms until then.
    int Wait(std::chrono::seconds limit, const std::function<void()>& whileRunning = {}) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (_pid > 0 && !_done) {
            int status = 0;
            if (::waitpid(_pid, &status, WNOHANG) == _pid) {
                _done = true;
                _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(_pid, SIGKILL);
                ::waitpid(_pid, nullptr, 0);
                _done = true;
                break;
            }
            if (whileRunning) whileRunning();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return _status;
    }
    void Stop() {
        if (_pid > 0 && !_done) ::kill(_pid, SIGTERM);
    }
    [[nodiscard]] bool Running() const { return _pid > 0 && !_done; }
    [[nodiscard]] std::string Errors() const {
        std::ifstream in(_errors);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    fs::path _errors;
    pid_t _pid = -1;
    bool _done = false;
    int _status = -1;
};

class AppDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        _root = fs::temp_directory_path() / ("app_data_folder_test_" + std::to_string(::getpid()));
        fs::remove_all(_root);
        fs::create_directories(_root);
        _data = _root / "data";
    }
    void TearDown() override { fs::remove_all(_root); }
    std::vector<std::string> Args(int frames, const std::string& services = "http://127.0.0.1:9") const {
        return {"--frames", std::to_string(frames), "--services", services, "--data-dir", _data.string()};
    }
    fs::path _root, _data;
};

// A start is long under the sanitizers; a hang is what runs past this.
constexpr std::chrono::seconds StartLimit{240};

// While one copy plays on a folder, a second one is refused with a message and changes
// nothing there; once the first has quit, a new copy starts.
TEST_F(AppDataFolderTest, ASecondCopyOnAFolderInUseIsRefused) {
    GameProcess first(Args(10'000'000), _root / "first.txt");
    const auto deadline = std::chrono::steady_clock::now() + StartLimit;
    while (!Engine::DataFolderLock::IsHeldElsewhere(_data.string()) && first.Running() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(Engine::DataFolderLock::IsHeldElsewhere(_data.string())) << first.Errors();

    GameProcess second(Args(5), _root / "second.txt");
    EXPECT_EQ(second.Wait(StartLimit), 1);
    EXPECT_NE(second.Errors().find("harrowdeck: the data folder " + _data.string() +
                                   " is in use by another copy of the game"),
              std::string::npos)
        << second.Errors();
    EXPECT_TRUE(first.Running()) << "the first copy plays on";

    first.Stop();
    EXPECT_EQ(first.Wait(StartLimit), 0) << first.Errors();
    GameProcess third(Args(5), _root / "third.txt");
    EXPECT_EQ(third.Wait(StartLimit), 0) << third.Errors();
}

// Every file a first start leaves in the data folder, replaced by a FIFO with no writer (whose
// open would wait for ever), by a link to a file outside the folder, or by a link to a name
// outside where nothing is: the next start ends on its own, and what lies outside is neither
// read into the game nor written, nor made.
TEST_F(AppDataFolderTest, FIFOsAndLinksInPlaceOfDataFilesNeitherHangTheStartNorReachOutside) {
    {
        GameProcess fresh(Args(60), _root / "fresh.txt");
        ASSERT_EQ(fresh.Wait(StartLimit), 0) << fresh.Errors();
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(_data)) {
        if (entry.is_regular_file() && entry.path().filename() != Engine::DataFolderLock::FileName)
            files.push_back(entry.path());
    }
    ASSERT_FALSE(files.empty());
    const auto outside = _root / "outside.txt";
    const auto absent = _root / "absent.txt";
    for (const std::string kind : {"fifo", "link", "dangling-link"}) {
        SCOPED_TRACE(kind);
        for (const auto& file : files) {
            fs::remove(file);
            if (kind == "fifo") {
                ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0) << file;
            } else {
                fs::create_symlink(kind == "link" ? outside : absent, file);
            }
        }
        std::ofstream(outside) << "outside";
        GameProcess run(Args(60), _root / (kind + ".txt"));
        EXPECT_EQ(run.Wait(StartLimit), 0) << "-1: the start hung\n" << run.Errors();
        std::ifstream in(outside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "outside");
        EXPECT_FALSE(fs::exists(absent)) << "a file was made through a dangling link";
        for (const auto& entry : fs::recursive_directory_iterator(_data)) {
            if (fs::is_symlink(entry.symlink_status()) || entry.is_fifo()) fs::remove(entry.path());
        }
    }
    // The stand-in's settings named on the command line.
    const auto fifo = _root / "native.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto args = Args(5);
    args.insert(args.end(), {"--native-config", fifo.string()});
    GameProcess named(args, _root / "named.txt");
    EXPECT_EQ(named.Wait(StartLimit), 1) << "-1: the start hung\n" << named.Errors();
    EXPECT_NE(named.Errors().find("not a regular file"), std::string::npos) << named.Errors();
}

// Every file a first start leaves in the data folder damaged (but the stand-in's own
// recordings): the next start reports the damage, and what leaves the device names the data
// folder by its mask, never by its path (which holds the user's name on a real device).
TEST_F(AppDataFolderTest, ReportsOfDamagedDataFilesNameTheDataFolderByItsMask) {
    {
        GameProcess fresh(Args(60), _root / "fresh.txt");
        ASSERT_EQ(fresh.Wait(StartLimit), 0) << fresh.Errors();
    }
    const auto recorded = [this](const char* name) {
        std::ifstream in(_data / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::vector<fs::path> recordings = {_data / "native_analytics.jsonl", _data / "native_metrics.jsonl",
                                              _data / "native_crashes.jsonl"};
    for (const auto& entry : fs::recursive_directory_iterator(_data)) {
        if (!entry.is_regular_file() || entry.path().filename() == Engine::DataFolderLock::FileName ||
            std::find(recordings.begin(), recordings.end(), entry.path()) != recordings.end()) {
            continue;
        }
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << "damaged";
    }
    for (const auto& recording : recordings) fs::remove(recording);

    GameProcess damaged(Args(60), _root / "damaged.txt");
    ASSERT_EQ(damaged.Wait(StartLimit), 0) << damaged.Errors();
    const std::string reports = recorded("native_analytics.jsonl") + recorded("native_crashes.jsonl");
    EXPECT_NE(reports.find("_persistentDataPath/"), std::string::npos) << "no report named a damaged file";
    EXPECT_EQ(reports.find(_data.string()), std::string::npos) << reports;
}

// The services' configurations announce their packages (a few kilobytes each), and every
// download then sends a body that never ends: the game stops each one at its bound, so the
// data folder never holds more than the packages could, and the run ends on time.
TEST_F(AppDataFolderTest, EndlessDownloadBodiesAreStoppedAtTheirBound) {
    const std::string fixtures = std::string(HD_SOURCE_TREE) + "/devserver/fixtures";
    Harrowdeck::DevServer::Server server;
    Harrowdeck::DevServer::VexaService vexa(server);
    Harrowdeck::DevServer::EventService events(server);
    Harrowdeck::DevServer::TournamentsService tournaments(server);
    std::string error;
    ASSERT_GT(server.LoadFixtures(fixtures + "/cdn"), 0);
    ASSERT_GE(vexa.LoadFixtures(fixtures + "/tournaments/content.json", error), 0) << error;
    ASSERT_GT(events.LoadFixtures(fixtures + "/events", error), 0) << error;
    ASSERT_GE(tournaments.LoadFixtures(fixtures + "/tournaments", error), 0) << error;
    // The event packages and the content service's files.
    for (const char* path : {"/events/cdn1/*", "/events/cdn2/*", "/cdn1/*", "/cdn2/*"}) {
        server.SetFault(path, Harrowdeck::DevServer::Fault::EndlessBody());
    }
    ASSERT_TRUE(server.Start());

    // A staged download is deleted when its transfer ends: its size is watched while the game runs.
    std::uintmax_t largestStaged = 0;
    const auto watch = [&] {
        std::error_code ec;
        for (fs::recursive_directory_iterator it(_data, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().extension() != ".part") continue;
            std::error_code sizeError;
            const auto size = fs::file_size(it->path(), sizeError);
            if (!sizeError) largestStaged = std::max(largestStaged, size);
        }
    };
    GameProcess run(Args(600, server.BaseUrl()), _root / "endless.txt");
    EXPECT_EQ(run.Wait(StartLimit, watch), 0) << "-1: the run did not end\n" << run.Errors();
    int packageRequests = 0;
    for (const auto& request : server.Requests()) {
        if (request.Path.find("/cdn") != std::string::npos) ++packageRequests;
    }
    EXPECT_GT(packageRequests, 0) << "no download was tried";
    // The largest package the services announce is a few hundred kilobytes.
    EXPECT_LT(largestStaged, std::uintmax_t{1} << 20);
    for (const auto& entry : fs::recursive_directory_iterator(_data)) {
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    }
}

}  // namespace
}  // namespace App

#include "nativesdk/event_recorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace NativeSdk {

EventRecorder::EventRecorder(std::filesystem::path folder) : _folder(std::move(folder)) {}

void EventRecorder::RecordCall(std::string className, std::string method, const Engine::Android::JavaArgs& args) {
    NativeCall call{std::move(className), std::move(method), {}};
    call.Args.reserve(args.size());
    for (const auto& arg : args) call.Args.push_back(Engine::Android::ToDebugString(arg));
    std::lock_guard lock(_mutex);
    _calls.push_back(std::move(call));
}

std::vector<NativeCall> EventRecorder::Calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

std::vector<NativeCall> EventRecorder::CallsTo(const std::string& className, const std::string& method) const {
    std::lock_guard lock(_mutex);
    std::vector<NativeCall> out;
    for (const auto& call : _calls) {
        if (call.ClassName == className && call.Method == method) out.push_back(call);
    }
    return out;
}

void EventRecorder::ClearCalls() {
    std::lock_guard lock(_mutex);
    _calls.clear();
}

void EventRecorder::WriteLine(const char* file, const nlohmann::json& line) {
    std::lock_guard lock(_mutex);
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    // Appended in place, never through a link: one planted in the file's
    // place would send the records outside the data folder. Such a line is
    // dropped.
    const auto path = _folder / file;
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // Invalid UTF-8 from the game must not stop the record being written.
        const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
}

std::vector<nlohmann::json> EventRecorder::ReadLines(const char* file) const {
    std::lock_guard lock(_mutex);
    std::vector<nlohmann::json> lines;
    std::ifstream in(_folder / file, std::ios::binary);
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty()) continue;
        lines.push_back(nlohmann::json::parse(text, nullptr, false));
    }
    return lines;
}

}  // namespace NativeSdk

/*
 * Gathers application-wide helpers: data folders, version comparison, web links, checksums,
 * deliberate test failures and the splitting of path-and-guid values. The save and resource
 * folders are built on first request and kept in one shared Cache, whose mutex also guards the
 * replaceable URL opener. ResetCachedDirectories empties the folder slots, so the next request
 * builds them from the persistent path of that moment.
 */
#include "sdk/core/app/application_utils.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/android/android_java_class.h"
#include "engine/core/application.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/app_paths.h"
#include "sdk/core/q_debug.h"

namespace Quillfern::Core {
namespace {

struct Cache {
    // Guards the other fields; take it before reading or writing any of them.
    std::mutex Mutex;
    std::optional<std::string> Save, OpsSave, GameResources, OpsResources;
    Engine::Application::UrlOpener UrlOpener;
};

Cache& TheCache() {
    // A local static is built on the first call, and C++ makes that safe across threads, so the
    // cache is usable even from other static initializers.
    static Cache cache;
    return cache;
}

// `make` runs with the lock held, and std::mutex is not recursive, so it must not call Cached or
// another function that takes this mutex. The reference points into the slot and stays valid until
// ResetCachedDirectories; copy the string to keep it longer.
const std::string& Cached(std::optional<std::string>& slot, const std::function<std::string()>& make) {
    std::lock_guard lock(TheCache().Mutex);
    if (!slot) slot = make();
    return *slot;
}

std::string Join(const std::string& a, const std::string& b) {
    // The path operator lets an absolute `b` replace `a` entirely, so `b` has to be relative.
    return (std::filesystem::path(a) / b).string();
}

// Empty parts are kept: "1..2" gives "1", "" and "2", and an empty text gives one empty part. The
// views point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// A 32-bit integer as the platform parses it: optional blanks and sign,
// digits, optional blanks; nothing else.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::int64_t value = 0;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i++] - '0');
        // Checked at each digit, so a long run of digits cannot overflow the 64-bit value. The
        // bound is one above the largest int because -2147483648 is valid; the positive 2147483648
        // is refused after the sign is applied.
        if (value > 2147483648LL) return std::nullopt;
        ++digits;
    }
    while (i < text.size() && text[i] == ' ') ++i;
    // Refuses text without digits, such as "" or "-", and text with anything left over, such as
    // "1a" or "1 2".
    if (digits == 0 || i != text.size()) return std::nullopt;
    if (negative) value = -value;
    if (value > 2147483647LL || value < -2147483648LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::string ApplicationUtils::PersistentDirectory() {
    return Engine::AppPaths::PersistentDataPath();
}

std::string ApplicationUtils::AssetsDirectory() {
    // Inside the persistent folder, not beside it: on a desktop the folder beside it is shared
    // with whatever else lives in the parent (two data folders of one parent would share one
    // download cache), and the app writes nowhere but its data folder.
    return Join(std::filesystem::absolute(PersistentDirectory()).lexically_normal().string(), QuillfernData);
}

const std::string& ApplicationUtils::SaveDirectory() {
    return Cached(TheCache().Save, [] { return Join(PersistentDirectory(), "save"); });
}

const std::string& ApplicationUtils::OpsSaveDirectory() {
    return Cached(TheCache().OpsSave, [] { return Join(PersistentDirectory(), "save/ops"); });
}

const std::string& ApplicationUtils::GameResources() {
    return Cached(TheCache().GameResources, [] { return Join(AssetsDirectory(), "resources/game"); });
}

const std::string& ApplicationUtils::OpsResources() {
    return Cached(TheCache().OpsResources, [] { return Join(AssetsDirectory(), "resources/ops"); });
}

// Strings handed out earlier by reference are destroyed here, so callers must fetch the folders
// again.
void ApplicationUtils::ResetCachedDirectories() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.Mutex);
    cache.Save.reset();
    cache.OpsSave.reset();
    cache.GameResources.reset();
    cache.OpsResources.reset();
}

bool ApplicationUtils::IsInternetConnection() {
    // True means that some network is reachable, not that a particular server answers.
    return Engine::NetworkReachability::Current() != Engine::Reachability::NotReachable;
}

// The sign is the reverse of the usual comparison: 1 means `second` is the newer one, -1 that
// `first` is. "1.2" against "1.10" gives 1, since parts compare as numbers. An empty version
// counts as older than one that is not empty.
int ApplicationUtils::CompareVersions(std::string_view first, std::string_view second) {
    if (first.empty() && second.empty()) return 0;
    if (first.empty()) return 1;
    if (second.empty()) return -1;
    const std::vector<std::string_view> a = Split(first);
    const std::vector<std::string_view> b = Split(second);
    const std::size_t count = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < count; ++i) {
        // The shorter version is filled up with zeros, so "1.2" and "1.2.0" are equal.
        const std::optional<std::int32_t> x = ParseInt(i < a.size() ? a[i] : std::string_view("0"));
        const std::optional<std::int32_t> y = ParseInt(i < b.size() ? b[i] : std::string_view("0"));
        // A part that is not a number ranks below one that is. If both are unreadable the result
        // is 0 at once, and later parts are not compared.
        if (!x) return y ? 1 : 0;
        if (!y) return -1;
        if (*y > *x) return 1;
        if (*x > *y) return -1;
    }
    return 0;
}

bool ApplicationUtils::CreateDirectory(const std::string& directory, std::string& error) {
    error.clear();
    try {
        std::error_code code;
        if (std::filesystem::is_directory(directory, code)) return true;
        // create_directories also returns false when the folder already exists, for instance
        // because another thread has just made it, so it counts as a failure only together with an
        // error code.
        if (!std::filesystem::create_directories(directory, code) && code) {
            error = code.message();
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

void ApplicationUtils::SetUrlOpener(Engine::Application::UrlOpener opener) {
    std::lock_guard lock(TheCache().Mutex);
    TheCache().UrlOpener = std::move(opener);
}

bool ApplicationUtils::IsWebLink(std::string_view link) {
    const auto separator = link.find("://");
    if (separator == std::string_view::npos || separator + 3 >= link.size()) return false;
    std::string scheme(link.substr(0, separator));
    // tolower is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return false;
    // Refuses control characters anywhere in the link; bytes from 0x80 up pass, so UTF-8 text is
    // accepted.
    return std::none_of(link.begin(), link.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// The app link is ignored. A refused web link is logged and reported through `notOpened`, if one
// was given.
void ApplicationUtils::OpenURL(const std::string& /*appLink*/, const std::string& webLink,
                               Engine::Application::UrlNotOpened notOpened) {
    if (!IsWebLink(webLink)) {
        QDebug::LogWarning("ApplicationUtils.OpenURL: not a web link, not opened: " + webLink);
        if (notOpened) notOpened("not a web link");
        return;
    }
    Engine::Application::UrlOpener opener;
    {
        // Copied under the lock and called outside it, so an opener may itself call SetUrlOpener
        // or ask for a folder without a deadlock.
        std::lock_guard lock(TheCache().Mutex);
        opener = TheCache().UrlOpener;
    }
    if (opener)
        opener(webLink, std::move(notOpened));
    else
        Engine::Application::OpenURL(webLink, std::move(notOpened));
}

void ApplicationUtils::GoToBackground() {
    Engine::Android::AndroidJavaObject activity = Engine::Android::CurrentActivity();
    // The `true` lets the call work from any activity of the task, not just its root.
    activity.Call<bool>("moveTaskToBack", true);
}

void ApplicationUtils::Quit() {
    Engine::Application::Quit();
}

// The sum of the bytes modulo 256: 200 and 100 give 300, which becomes 44. The order of the bytes
// does not affect it.
int ApplicationUtils::CalculateChecksum(std::span<const std::uint8_t> bytes) {
    unsigned sum = 0;
    for (std::uint8_t b : bytes) sum = (sum + b) & 0xFFu;
    return static_cast<int>(sum);
}

// Differs from the byte overload once the text leaves ASCII. U+00E9 is stored as C3 A9, whose
// bytes sum to 108, while its code point gives 233 here.
int ApplicationUtils::CalculateChecksum(std::string_view utf8Text) {
    // Decode UTF-8 to code points; the bytes of each little-endian UTF-32
    // unit are its four octets.
    unsigned sum = 0;
    std::size_t i = 0;
    while (i < utf8Text.size()) {
        const auto lead = static_cast<unsigned char>(utf8Text[i]);
        // The fallback for a byte that starts no sequence or whose sequence is cut off by the end
        // of the text: it counts as U+FFFD and the loop moves on by one byte.
        std::uint32_t cp = 0xFFFD;
        std::size_t length = 1;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead >> 5) == 0x6 && i + 1 < utf8Text.size()) {
            cp = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8Text[i + 1]) & 0x3Fu);
            length = 2;
        } else if ((lead >> 4) == 0xE && i + 2 < utf8Text.size()) {
            cp = ((lead & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8Text[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(utf8Text[i + 2]) & 0x3Fu);
            length = 3;
        } else if ((lead >> 3) == 0x1E && i + 3 < utf8Text.size()) {
            cp = ((lead & 0x07u) << 18) | ((static_cast<unsigned char>(utf8Text[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<unsigned char>(utf8Text[i + 2]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(utf8Text[i + 3]) & 0x3Fu);
            length = 4;
        }
        i += length;
        sum += (cp & 0xFFu) + ((cp >> 8) & 0xFFu) + ((cp >> 16) & 0xFFu) + ((cp >> 24) & 0xFFu);
        sum &= 0xFFu;
    }
    return static_cast<int>(sum);
}

void ApplicationUtils::TestNonfatal() {
    throw std::runtime_error("TestNonfatal");
}

void ApplicationUtils::TestAnr() {
    // Android reports an app as not responding when its main thread leaves input unanswered for
    // about 5 s, so this has to be called on that thread to have an effect.
    std::this_thread::sleep_for(std::chrono::milliseconds(7000));
}

void ApplicationUtils::TestCrash() {
    auto exception = Engine::Android::AndroidJavaObject::New(
        "java.lang.Exception", Engine::Android::MakeArgs(std::string("This is a test crash, ignore.")));
    // This holds the main Looper; the main thread itself comes from its getThread below.
    Engine::Android::AndroidJavaObject thread(Engine::Android::AndroidJavaClass("android.os.Looper")
                                                  .CallStatic<Engine::Android::JavaObjectPtr>("getMainLooper"));
    Engine::Android::AndroidJavaObject mainThread(thread.Call<Engine::Android::JavaObjectPtr>("getThread"));
    Engine::Android::AndroidJavaObject handler(
        mainThread.Call<Engine::Android::JavaObjectPtr>("getUncaughtExceptionHandler"));
    // The exception is handed straight to the main thread's uncaught-exception handler instead of
    // being thrown, so it takes the crash path whichever thread calls this.
    handler.Call("uncaughtException", mainThread.Raw(), exception.Raw());
}

bool StreamingAssetPathAttribute::TryGetPath(std::string_view value, std::string& path) {
    const std::size_t comma = value.find(PathDelimiter);
    // The path ends at the first delimiter and must not be empty; otherwise `path` is cleared and
    // the result is false.
    if (comma == std::string_view::npos || comma < 1) {
        path.clear();
        return false;
    }
    path = std::string(value.substr(0, comma));
    return true;
}

std::string StreamingAssetPathAttribute::GetPath(std::string_view value) {
    std::string path;
    // The result can be ignored because a failure leaves `path` empty.
    TryGetPath(value, path);
    return path;
}

bool StreamingAssetPathAttribute::TryGetGuid(std::string_view value, std::string& guid) {
    const std::size_t comma = value.find(PathDelimiter);
    // Needs at least one character after the first delimiter; later delimiters stay part of the
    // guid. A value that begins with the delimiter can therefore yield a guid but no path.
    if (comma == std::string_view::npos || comma + 1 >= value.size()) {
        guid.clear();
        return false;
    }
    guid = std::string(value.substr(comma + 1));
    return true;
}

// TryGetPath and TryGetGuid undo this as long as both parts are non-empty and the path does not
// contain the delimiter, which is not checked here.
std::string StreamingAssetPathAttribute::ValueFromPathAndGuid(std::string_view path, std::string_view guid) {
    std::string value(path);
    value.push_back(PathDelimiter);
    value.append(guid);
    return value;
}

}  // namespace Quillfern::Core

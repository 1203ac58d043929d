#pragma once
// ApplicationUtils: where the application keeps its files, and a few
// process-level operations (connectivity, version comparison, directory
// creation, links, background, test failures).

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/application.h"

namespace Quillfern::Core {

// How modules learn the free storage space (implemented elsewhere).
class IStorageInfoProvider {
public:
    virtual ~IStorageInfoProvider() = default;
    [[nodiscard]] virtual std::uint64_t GetAvailableSpace() const = 0;
};

class ApplicationUtils {
public:
    static constexpr const char* QuillfernData = "QuillfernData";

    // The platform's persistent, application-private data folder.
    [[nodiscard]] static std::string PersistentDirectory();
    // PersistentDirectory (full path) joined with "QuillfernData": the
    // downloaded content lives inside the data folder, never beside it.
    [[nodiscard]] static std::string AssetsDirectory();
    // Cached on first use: Persistent/"save", Persistent/"save/ops",
    // Assets/"resources/game", Assets/"resources/ops".
    [[nodiscard]] static const std::string& SaveDirectory();
    [[nodiscard]] static const std::string& OpsSaveDirectory();
    [[nodiscard]] static const std::string& GameResources();
    [[nodiscard]] static const std::string& OpsResources();

    // True unless the network is reported as not reachable.
    [[nodiscard]] static bool IsInternetConnection();

    // 1 when `second` is the higher version, -1 when `first` is, 0 when
    // equal; empty and unparsable parts rank lowest.
    [[nodiscard]] static int CompareVersions(std::string_view first, std::string_view second);

    // Creates the directory when missing; false with the reason in `error`.
    static bool CreateDirectory(const std::string& directory, std::string& error);

    // Opens the web link through the installed opener (the app link is not
    // used on this platform). Links may come from server data, so only
    // http:// and https:// links with a host part and no control characters
    // are opened (IsWebLink); others are logged and dropped. Without an
    // opener of its own the link goes to the engine's (Engine::Application).
    // `notOpened` (may be empty) is told on the main thread, with why, when
    // the link was dropped or no browser answered.
    static void OpenURL(const std::string& appLink, const std::string& webLink,
                        Engine::Application::UrlNotOpened notOpened = {});
    [[nodiscard]] static bool IsWebLink(std::string_view link);
    [[nodiscard]] static bool IsCanOpenAppUrl(const std::string& /*appUrl*/) { return true; }
    [[nodiscard]] static bool IsBuildOrSimulator() { return true; }
    // Where links go instead of the engine's opener (tests); empty: the engine's.
    static void SetUrlOpener(Engine::Application::UrlOpener opener);

    // Asks the current Android activity to move its task to the back.
    static void GoToBackground();
    // Ends the application after the current frame.
    static void Quit();

    // The sum of the bytes modulo 256.
    [[nodiscard]] static int CalculateChecksum(std::span<const std::uint8_t> bytes);
    // The same over the text's UTF-32 little-endian encoding.
    [[nodiscard]] static int CalculateChecksum(std::string_view utf8Text);

    // Failures for checking crash reporting.
    [[noreturn]] static void TestNonfatal();
    static void TestAnr();
    static void TestCrash();

    // Forgets the cached directories (after the data folder changed).
    static void ResetCachedDirectories();
};

// Path fields of authored data: "<path>,<asset id>".
class StreamingAssetPathAttribute {
public:
    static constexpr char PathDelimiter = ',';
    static bool TryGetPath(std::string_view value, std::string& path);
    // The path, or "" when there is none.
    static std::string GetPath(std::string_view value);
    static bool TryGetGuid(std::string_view value, std::string& guid);
    static std::string ValueFromPathAndGuid(std::string_view path, std::string_view guid);
};

}  // namespace Quillfern::Core

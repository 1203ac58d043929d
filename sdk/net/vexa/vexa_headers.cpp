/*
 * Builds the header sets for the service's two kinds of request from whatever provider is passed
 * in, and reads the device memory for the default provider. CreateForCoord sends a fixed set of
 * four headers, while CreateForResource adds the device and user values and leaves out those that
 * are empty or zero.
 */
#include "sdk/net/vexa/vexa_headers.h"

#include <sys/sysinfo.h>

namespace Quillfern::VEXA {

DefaultRequestsHeadersProvider::DefaultRequestsHeadersProvider(const Network::IQNetworkAppController& app,
                                                               std::function<std::string()> languageCode,
                                                               std::string screenResolution)
    : _app(app), _languageCode(std::move(languageCode)), _screenResolution(std::move(screenResolution)) {}

int DefaultRequestsHeadersProvider::RAM() const {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) {
        return 0;
    }
    // The total counts units of mem_unit bytes and is widened before the multiplication, which
    // could overflow a 32-bit long. With 524288 units of 4096 bytes the result is 2048 MiB.
    return static_cast<int>(static_cast<unsigned long long>(info.totalram) * info.mem_unit / (1024ull * 1024ull));
}

Network::QNetworkHeadersMap Headers::CreateForCoord(const IRequestsHeadersProvider& provider) {
    return {
        {RequestHeaderKeepAlive, RequestHeaderKeepAliveValue},
        {RequestHeaderConnection, RequestHeaderConnectionValue},
        {RequestHeaderUserAgent, provider.QAID() + "/" + provider.AppVersion()},
        {ContentTypeKey, ContentTypeValue},
    };
}

Network::QNetworkHeadersMap Headers::CreateForResource(const IRequestsHeadersProvider& provider) {
    Network::QNetworkHeadersMap headers{
        {RequestHeaderKeepAlive, RequestHeaderKeepAliveValue},
        {RequestHeaderConnection, RequestHeaderConnectionValue},
    };
    // A failed memory reading arrives here as 0 and leaves the header out.
    if (provider.RAM() > 0) {
        headers.emplace_back(RequestHeaderRam, std::to_string(provider.RAM()));
    }
    auto add = [&headers](const char* key, const std::string& value) {
        if (!value.empty()) {
            headers.emplace_back(key, value);
        }
    };
    add(RequestHeaderQaid, provider.QAID());
    add(RequestHeaderQuid, provider.QUID());
    add(RequestHeaderPlatform, provider.Platform());
    add(RequestHeaderAppVersion, provider.AppVersion());
    add(RequestHeaderScreenResolution, provider.ScreenResolution());
    add(RequestHeaderLocale, provider.Locale());
    add(RequestHeaderStatus, provider.Status());
    // Bypasses add, so it is sent even when both parts are empty, as a bare "/".
    headers.emplace_back(RequestHeaderUserAgent, provider.QAID() + "/" + provider.AppVersion());
    headers.emplace_back(ContentTypeKey, ContentTypeValue);
    return headers;
}

}  // namespace Quillfern::VEXA

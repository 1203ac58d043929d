/*
 * Declares where header values come from and how they become header maps. Headers sees only the
 * IRequestsHeadersProvider interface, so another source can replace the default one without
 * touching the map building. The provider's getters are called anew for each map, so a changed id
 * or language shows up in the next request.
 */
#pragma once
// Header values and the header sets of the content service's requests.

#include <functional>
#include <string>

#include "sdk/net/queue/qnetwork_dependencies.h"
#include "sdk/net/queue/qnetwork_request_model.h"

namespace Quillfern::VEXA {

// An implementation reports a missing text as an empty string and an unknown memory size as 0,
// because CreateForResource takes these as the sign to omit the header.
class IRequestsHeadersProvider {
public:
    virtual ~IRequestsHeadersProvider() = default;
    [[nodiscard]] virtual std::string QAID() const = 0;
    [[nodiscard]] virtual std::string QUID() const = 0;
    [[nodiscard]] virtual int RAM() const = 0;
    [[nodiscard]] virtual std::string Platform() const = 0;
    [[nodiscard]] virtual std::string AppVersion() const = 0;
    [[nodiscard]] virtual std::string ScreenResolution() const = 0;
    [[nodiscard]] virtual std::string Locale() const = 0;
    [[nodiscard]] virtual std::string Status() const = 0;
};

enum class StatusEnum { unpublished = 0, published = 1, draft = 2, testing = 3 };

// Values from the app controller, the current language code, the device's
// memory and the screen size.
class DefaultRequestsHeadersProvider final : public IRequestsHeadersProvider {
public:
    DefaultRequestsHeadersProvider(const Network::IQNetworkAppController& app,
                                   std::function<std::string()> languageCode, std::string screenResolution);

    // An absent id becomes an empty string: the resource set then has no id header, and the user
    // agent starts with "/".
    std::string QAID() const override { return _app.Qaid().value_or(""); }
    std::string QUID() const override { return _app.Quid().value_or(""); }
    int RAM() const override;
    std::string Platform() const override { return "android"; }
    std::string AppVersion() const override { return _app.AppVersion(); }
    std::string ScreenResolution() const override { return _screenResolution; }
    // Asks the callback on each call rather than storing the language; an unset callback gives an
    // empty string, since calling it would throw.
    std::string Locale() const override { return _languageCode ? _languageCode() : std::string(); }
    std::string Status() const override { return "published"; }

private:
    // Held by reference, so the controller must outlive this provider.
    const Network::IQNetworkAppController& _app;
    std::function<std::string()> _languageCode;
    std::string _screenResolution;
};

struct Headers {
    static constexpr const char* RequestHeaderConnection = "connection";
    // Here "keep-alive" is a header name carrying the time-out and request limit; further down the
    // same text is the value of the "connection" header.
    static constexpr const char* RequestHeaderKeepAlive = "keep-alive";
    static constexpr const char* RequestHeaderUserAgent = "user-agent";
    static constexpr const char* ContentTypeKey = "Content-Type";
    static constexpr const char* RequestHeaderQaid = "x-quill-qaid";
    static constexpr const char* RequestHeaderQuid = "x-quill-quid";
    static constexpr const char* RequestHeaderRam = "x-quill-ram";
    static constexpr const char* RequestHeaderPlatform = "x-quill-platform";
    static constexpr const char* RequestHeaderAppVersion = "x-quill-app-version";
    static constexpr const char* RequestHeaderScreenResolution = "x-quill-screen-resolution";
    static constexpr const char* RequestHeaderLocale = "x-quill-locale";
    static constexpr const char* RequestHeaderStatus = "x-quill-status";
    static constexpr const char* RequestHeaderConnectionValue = "keep-alive";
    static constexpr const char* RequestHeaderKeepAliveValue = "timeout=600, max=1000";
    static constexpr const char* ContentTypeValue = "application/octet-stream";

    // The map always has the same four entries, even if the provider's texts are empty.
    static Network::QNetworkHeadersMap CreateForCoord(const IRequestsHeadersProvider& provider);
    static Network::QNetworkHeadersMap CreateForResource(const IRequestsHeadersProvider& provider);
};

}  // namespace Quillfern::VEXA

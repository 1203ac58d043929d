#pragma once
// CdnController: the list of CDN bases the package downloads use, asked of
// the event service once and kept for the run of the app as soon as one
// usable list arrived. A failed list is asked again only when someone calls
// RequestCdn or a play session starts.
//
//   cdn.Initialize(network);
//   auto sub = cdn.CdnReceived().Subscribe([&] { use(*cdn.GetApi()); });
//   cdn.RequestCdn();
//
// Failures are reported ("lo_download_error" for the network and the
// service, "game_handled_exception" for an answer that does not decode or
// names no base) and raise CdnFailed. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/events/core/master_config/cdn_response.h"
#include "sdk/events/core/network/sub_controller_network.h"

namespace Quillfern::Events::Core {

class CdnController {
public:
    // The network sub-controller must outlive this object.
    void Initialize(SubControllerNetwork& network);
    // Nothing while a usable list is held or a request is in flight.
    void RequestCdn();
    // A play session started: asks again unless a usable list is held or a
    // request is in flight.
    void OnSessionChanged();

    // The bases in the service's order; null until a usable list is held.
    [[nodiscard]] const std::vector<std::string>* GetApi() const;

    [[nodiscard]] bool IsCdnRequested() const { return _isCdnRequested; }
    [[nodiscard]] bool IsCdnReceived() const { return _isCdnReceived; }
    [[nodiscard]] bool IsCdnCorrect() const { return _isCdnCorrect; }
    [[nodiscard]] Quillfern::Core::Event<>& CdnReceived() { return _cdnReceived; }
    [[nodiscard]] Quillfern::Core::Event<>& CdnFailed() { return _cdnFailed; }

private:
    [[nodiscard]] bool IsInFlight() const { return _isCdnRequested && !_isCdnReceived; }
    void Send();
    void OnCdnReceived(bool success, const std::vector<std::uint8_t>& bytes, const OptionalText& reason,
                       const OptionalText& message, const std::string& url);
    void Fail();

    SubControllerNetwork* _network = nullptr;
    bool _isCdnRequested = false;
    bool _isCdnReceived = false;
    bool _isCdnCorrect = false;
    std::optional<CdnContent> _content;
    Quillfern::Core::Event<> _cdnReceived;
    Quillfern::Core::Event<> _cdnFailed;
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Quillfern::Events::Core

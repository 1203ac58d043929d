#pragma once
// Test fixture: the packages service with the real downloader, the native
// utilities and session notices of the stand-in SDK, and one event's
// package files on the event service's CDN folders.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/events/core/config/testing/event_service_fixture.h"
#include "sdk/events/core/downloads/packages_downloader.h"
#include "sdk/events/core/packages/packages_caching_controller.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/native/utils/quill_utils.h"

namespace Quillfern::Events::Core::Testing {

class PackagesDownloadFixture : public EventServiceFixture {
public:
    void SetFreeBytes(std::int64_t bytes) {
        Sdk->UpdateSettings([bytes](auto& s) { s.FreeDiskBytes = bytes; });
    }

protected:
    using ServicePackage = Harrowdeck::DevServer::EventServicePackage;

    void TearDown() override {
        Packages.reset();
        Utils.reset();
        EventServiceFixture::TearDown();
    }

    // Event 5 of type 106 with these package files on the CDN folders.
    void Serve(std::vector<ServicePackage> packages) {
        Utils = Native::QuillUtils::Create();
        Utils->Initialize();
        Harrowdeck::DevServer::EventServiceEvent event;
        event.EventType = 106;
        event.EventId = 5;
        event.Packages = std::move(packages);
        Events.SetEvents({event});
    }
    // The configuration record of a served package.
    static MasterConfigEventPackage Config(const ServicePackage& p) {
        return {p.PackageType,   p.PackageId,
                p.UpdatedAtUnix, static_cast<std::uint32_t>(p.Bytes.size()),
                p.Url,           Harrowdeck::DevServer::EventService::Crc32(p.Bytes)};
    }
    // Makes the packages service; its downloader asks for the CDN list at once.
    void Start() {
        auto downloader = std::make_unique<PackagesDownloader>(Network);
        Downloader = downloader.get();
        Packages.reset();
        Packages = std::make_unique<SubControllers::SubControllerPackages>(
            std::make_shared<EventsCorePackagesReporter>(), std::move(downloader));
        Packages->Initialize(*App, *Utils);
        Caching = &Packages->Caching();
    }
    void StartWithCdnList() {
        Start();
        ASSERT_TRUE(PumpUntil([&] { return Downloader->Cdn().IsCdnReceived(); }));
    }

    std::shared_ptr<Native::QuillUtils> Utils;
    std::unique_ptr<SubControllers::SubControllerPackages> Packages;
    PackagesCachingController* Caching = nullptr;
    PackagesDownloader* Downloader = nullptr;
};

}  // namespace Quillfern::Events::Core::Testing

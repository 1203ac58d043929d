#include "sdk/events/core/common/packages/common_event_packages_controller.h"

#include <gtest/gtest.h>

#include "nativesdk/native_sdk.h"
#include "sdk/events/core/common/packages/testing/event_packages_fixture.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/utils/quill_utils.h"

namespace Quillfern::Events::Core {
namespace {

using Type = EventPackageType;

// An event type's validator with a fixed verdict; counts its runs.
class Verdict final : public ICommonEventPackageValidator, public ICommonEventCrossValidator {
public:
    explicit Verdict(bool valid) : _valid(valid) {}
    bool IsPackageValidated() const override { return runs > 0; }
    bool IsPackageValid() const override { return runs > 0 && _valid; }
    bool IsValidated() const override { return runs > 0; }
    bool IsValid() const override { return runs > 0 && _valid; }
    Quillfern::Core::Event<>& Fail() override { return _fail; }
    void Validate() override {
        ++runs;
        if (!_valid) _fail.Raise();
    }
    void ResetInvalidState() override { runs = 0; }
    int runs = 0;

private:
    bool _valid;
    Quillfern::Core::Event<> _fail;
};

class PackagesControllerTest : public Testing::EventPackagesFixture {
protected:
    // The controller over `packages` with the validators, listening to every notice.
    void Start(const std::vector<MasterConfigEventPackage>& packages, CommonEventPackagesController::Validators v = {},
               const CommonEventPackagesController::CrossValidators* cross = nullptr,
               Native::IQuillUtils* utilities = nullptr,
               const std::vector<MasterConfigEventPackage>* updates = nullptr) {
        Event = packages;
        Controller.Initialize(*Packages, Meta, &Event, updates, std::move(v), cross, utilities);
        subs.push_back(Controller.PackageDownloaded().Subscribe(
            [this](Type t) { Heard.push_back("downloaded " + std::to_string(static_cast<int>(t))); }));
        subs.push_back(Controller.DownloadFailReceived().Subscribe(
            [this](PackageCallbackReason r) { Heard.push_back("fail " + std::to_string(static_cast<int>(r))); }));
        subs.push_back(Controller.ValidationFailReceived().Subscribe([this] { Heard.emplace_back("invalid"); }));
        subs.push_back(
            Controller.CrossValidationFailReceived().Subscribe([this] { Heard.emplace_back("cross invalid"); }));
    }

    std::vector<MasterConfigEventPackage> Event;
    CommonEventPackagesController Controller;
    std::vector<std::string> Heard;
    std::vector<Quillfern::Core::Subscription> subs;
};

// Packages on the device complete inside StartDownload; validation waits until it is allowed, then the
// cross validator runs once every package it checks is valid.
TEST_F(PackagesControllerTest, PackagesOnTheDeviceCompleteAtOnceAndValidateOnceAllowed) {
    const auto resources = Package(Type::Resources, 3, 10), levels = Package(Type::Levels, 4, 10);
    OnDevice(resources);
    OnDevice(levels);
    auto r = std::make_shared<Verdict>(true), l = std::make_shared<Verdict>(true),
         cross = std::make_shared<Verdict>(true);
    const CommonEventPackagesController::CrossValidators crossList{{cross, {Type::Resources, Type::Levels}}};
    Start({resources, levels}, {{Type::Resources, r}, {Type::Levels, l}}, &crossList);
    EXPECT_FALSE(Controller.IsAllDownloadRequestFinished());

    Controller.StartDownload();
    EXPECT_EQ(Heard, (std::vector<std::string>{"downloaded 2", "downloaded 4"}));
    EXPECT_TRUE(Controller.IsAllDownloadRequestFinished());
    EXPECT_TRUE(Controller.IsAllDownloaded());
    EXPECT_EQ(r->runs + l->runs + cross->runs, 0) << "validation is not allowed yet";
    EXPECT_FALSE(Controller.IsAllValid());

    Controller.AllowValidations();
    EXPECT_EQ(r->runs, 1);
    EXPECT_EQ(l->runs, 1);
    EXPECT_EQ(cross->runs, 1);
    EXPECT_TRUE(Controller.IsAllValid());
    Controller.AllowValidations();  // nothing is validated twice
    EXPECT_EQ(r->runs + l->runs + cross->runs, 3);
    EXPECT_FALSE(Controller.ValidatorsHaveInvalid() || Controller.DownloadHasOtherError());
}

// Without a downloader a missing package fails as an "other" error; the flag stays after the package
// arrives and a restart completes it, which validates it at once now that validation is allowed.
TEST_F(PackagesControllerTest, AFailedDownloadKeepsItsFlagAfterARestartSucceeds) {
    const auto levels = Package(Type::Levels, 4, 10);
    auto validator = std::make_shared<Verdict>(true);
    Start({levels}, {{Type::Levels, validator}});
    Controller.AllowValidations();
    Controller.StartDownload();
    EXPECT_EQ(Heard, (std::vector<std::string>{"fail 4"}));
    EXPECT_TRUE(Controller.IsAllDownloadRequestFinished());
    EXPECT_FALSE(Controller.IsAllDownloaded());
    EXPECT_TRUE(Controller.DownloadHasOtherError());
    EXPECT_FALSE(Controller.DownloadHasOfflineError() || Controller.DownloadHasSpaceError());
    EXPECT_EQ(validator->runs, 0);

    OnDevice(levels);
    Heard.clear();
    Controller.RestartDownload();
    EXPECT_EQ(Heard, (std::vector<std::string>{"downloaded 4"}));
    EXPECT_TRUE(Controller.IsAllDownloaded());
    EXPECT_TRUE(Controller.DownloadHasOtherError()) << "error flags are never cleared";
    EXPECT_EQ(validator->runs, 1);
    EXPECT_TRUE(Controller.IsAllValid());
}

// A failing validator sets its flag and holds back the cross validator; the broken package is removed and,
// deferred to the next session, counts as a finished request that did not download.
TEST_F(PackagesControllerTest, AnInvalidPackageBlocksItsCombinationAndCanBeFetchedAgain) {
    const auto resources = Package(Type::Resources, 3, 10), levels = Package(Type::Levels, 4, 10);
    OnDevice(resources);
    OnDevice(levels);
    auto r = std::make_shared<Verdict>(true), l = std::make_shared<Verdict>(false),
         cross = std::make_shared<Verdict>(true);
    const CommonEventPackagesController::CrossValidators crossList{{cross, {Type::Resources, Type::Levels}}};
    Start({resources, levels}, {{Type::Resources, r}, {Type::Levels, l}}, &crossList);
    Controller.StartDownload();
    Heard.clear();
    Controller.AllowValidations();
    EXPECT_EQ(Heard, (std::vector<std::string>{"invalid"}));
    EXPECT_TRUE(Controller.ValidatorsHaveInvalid());
    EXPECT_FALSE(Controller.CrossValidatorsHaveInvalid());
    EXPECT_EQ(cross->runs, 0);
    EXPECT_FALSE(Controller.IsAllValid());

    auto* file = Controller.GetPackageFileController(Type::Levels);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Controller.GetPackageFileController(Type::Banner), nullptr);
    file->ReDownloadBrokenPackage(true);
    EXPECT_FALSE(Downloaded(levels));
    EXPECT_FALSE(file->IsDownloaded());
    EXPECT_TRUE(file->IsDownloadRequestFinished());
    EXPECT_TRUE(Downloaded(resources));
}

// Valid packages whose combination fails: the combination's flag and notice, and the event is not valid.
// A cross validator with no package types runs at the first pass.
TEST_F(PackagesControllerTest, AFailingCombinationSetsItsOwnFlag) {
    const auto levels = Package(Type::Levels, 4, 10);
    OnDevice(levels);
    auto l = std::make_shared<Verdict>(true), cross = std::make_shared<Verdict>(false),
         free = std::make_shared<Verdict>(true);
    const CommonEventPackagesController::CrossValidators crossList{{cross, {Type::Levels}}, {free, {}}};
    Start({levels}, {{Type::Levels, l}}, &crossList);
    Controller.AllowValidations();
    EXPECT_TRUE(Heard.empty()) << "nothing downloaded yet";
    Controller.StartDownload();
    EXPECT_EQ(Heard, (std::vector<std::string>{"downloaded 4", "cross invalid"}));
    EXPECT_TRUE(Controller.CrossValidatorsHaveInvalid());
    EXPECT_FALSE(Controller.ValidatorsHaveInvalid());
    EXPECT_EQ(free->runs, 1);
    EXPECT_FALSE(Controller.IsAllValid());
    EXPECT_EQ(Controller.GetCrossValidators().size(), 2u);
}

// Free space must cover the main packages not yet on the device, summed as unsigned 32-bit sizes.
TEST_F(PackagesControllerTest, SpaceToDownloadCountsOnlyMissingMainPackages) {
    const auto resources = Package(Type::Resources, 3, 10, 600), levels = Package(Type::Levels, 4, 10, 300);
    OnDevice(resources);
    struct Case {
        std::int64_t freeBytes;
        bool enough;
    };
    for (const Case c : {Case{299, false}, Case{300, true}, Case{1'000'000, true}}) {
        SCOPED_TRACE(c.freeBytes);
        NativeSdk::NativeSdkOptions options;
        options.DataFolder = Folder / ("native_" + std::to_string(c.freeBytes));
        NativeSdk::NativeSettings settings;
        settings.FreeDiskBytes = c.freeBytes;
        options.Settings = settings;
        auto sdk = NativeSdk::NativeSdk::Install(options);
        ASSERT_TRUE(sdk.Ok()) << sdk.ErrorMessage();
        Native::WrapperContext::Reset();
        auto utilities = Native::QuillUtils::Create();
        utilities->Initialize();
        CommonEventPackagesController controller;
        std::vector<MasterConfigEventPackage> event{resources, levels};
        controller.Initialize(*Packages, Meta, &event, nullptr, {}, nullptr, utilities.get());
        controller.StartDownload();  // resources completes, levels fails
        EXPECT_EQ(controller.IsHaveSpaceToDownload(), c.enough);
        sdk.Value()->WaitIdle();
    }
    Native::WrapperContext::Reset();
    CommonEventPackagesController withoutUtilities;
    std::vector<MasterConfigEventPackage> event{Package(Type::Levels, 4, 10, 0xFFFFFFFFu)};
    withoutUtilities.Initialize(*Packages, Meta, &event, nullptr, {}, nullptr, nullptr);
    EXPECT_TRUE(withoutUtilities.IsHaveSpaceToDownload());
}

// Pending updates: a new one is fetched as a cold update, the same one again changes nothing, and an
// empty list drops it from the update area.
TEST_F(PackagesControllerTest, NewUpdatesReplaceAndDropThePendingUpdates) {
    const auto levels = Package(Type::Levels, 4, 10), newer = Package(Type::Levels, 4, 11);
    OnDevice(levels);
    Start({levels});
    Controller.StartDownload();
    const std::vector<MasterConfigEventPackage> updates{Package(Type::Banner, 1, 11), newer};
    WaitingUpdate(newer);  // as the cold update leaves it
    Controller.SetNewUpdates(&updates);
    auto* file = Controller.GetPackageFileController(Type::Levels);
    ASSERT_NE(file->PendingUpdate(), nullptr);
    EXPECT_EQ(*file->PendingUpdate(), newer);
    Controller.SetNewUpdates(&updates);
    EXPECT_TRUE(UpdateFileExists(newer)) << "the same update is kept";

    const std::vector<MasterConfigEventPackage> none;
    Controller.SetNewUpdates(&none);
    EXPECT_EQ(file->PendingUpdate(), nullptr);
    EXPECT_FALSE(UpdateFileExists(newer));
    EXPECT_TRUE(Downloaded(levels));
}

}  // namespace
}  // namespace Quillfern::Events::Core

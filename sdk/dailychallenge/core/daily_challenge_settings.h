#pragma once
// The daily challenge's settings asset, with its constructor defaults. The
// shipped values (app id, service addresses, time-outs, click sound) are set
// by the host when it builds the asset.

#include <cstdint>
#include <string>

namespace Quillfern::DailyChallenge {

class DailyChallengeSettings {
public:
    static constexpr const char* _DevSubfolder = "dev";
    static constexpr const char* _ProdSubfolder = "release";

    [[nodiscard]] int32_t AppId() const { return _appIdAndroid; }
    void SetAppId(int32_t value) { _appIdAndroid = value; }
    // The calendar starts at InstallDateYear/InstallDateMonth instead of the
    // install month minus MonthBeforeInstallDate.
    [[nodiscard]] bool UseStaticData() const { return _useStaticData; }
    [[nodiscard]] int MonthBeforeInstallDate() const { return _monthBeforeInstallDate; }
    [[nodiscard]] int InstallDateYear() const { return _installDateYear; }
    [[nodiscard]] int InstallDateMonth() const { return _installDateMonth; }
    [[nodiscard]] int RequestTimeoutConfigs() const { return _requestTimeoutConfigs; }
    [[nodiscard]] int RequestServerTimeTimeout() const { return _requestServerTimeTimeout; }
    [[nodiscard]] int RequestTimeoutContent() const { return _requestTimeoutContent; }
    [[nodiscard]] const std::string& Url() const { return _apiReleaseUrl; }
    [[nodiscard]] bool UseCustomImagesForDays() const { return _useCustomImagesForDays; }
    void SetUseCustomImagesForDays(bool value) { _useCustomImagesForDays = value; }
    // Play only packaged content: nothing is downloaded.
    [[nodiscard]] bool UseCustomQfr() const { return _useCustomQfr; }
    void SetUseCustomQfr(bool value) { _useCustomQfr = value; }

    // The asset's fields, for the host that fills the asset.
    int32_t _appIdAndroid = 0;
    bool _useStaticData = false;
    int _monthBeforeInstallDate = 3;
    int _installDateYear = 2021;
    int _installDateMonth = 1;
    int _requestTimeoutConfigs = 0;
    int _requestServerTimeTimeout = 5;
    int _requestTimeoutContent = 0;
    std::string _apiDevUrl;
    std::string _apiReleaseUrl;
    bool _useCustomImagesForDays = false;
    bool _useCustomQfr = false;
    std::string ClickSoundId;
};

}  // namespace Quillfern::DailyChallenge

#pragma once
// Analytics that drops every event, so that the reports the fuzzed code
// sends cost nothing and need no native module.

#include <memory>

#include "sdk/native/analytics/i_analytics.h"
#include "sdk/native/analytics/quill_fern_analytics.h"

namespace FuzzRecords {

class DroppingAnalytics : public Quillfern::Native::IAnalytics {
public:
    void SetCommonParam(const std::string&, const std::string&) override {}
    void RemoveCommonParam(const std::string&) override {}
    void SendEvent(const std::string&, const std::string&, bool) override {}
    void BeginEvent(Quillfern::Native::QuillFernAnalytics&, const std::string&) override {}
    void CompleteBuilder(Quillfern::Native::QuillFernAnalytics&) override {}
    void SendEvent(const std::string&, const Quillfern::Native::AnalyticsDictionary*) override {}
    void LogToFirebase(const std::string&) override {}
    void SetFirebaseCustomValue(const std::string&, const std::string&) override {}
};

inline void InstallDroppingAnalytics() {
    static const bool installed = [] {
        Quillfern::Native::QuillFernAnalytics::SetImplementation(std::make_shared<DroppingAnalytics>());
        return true;
    }();
    (void)installed;
}

}  // namespace FuzzRecords

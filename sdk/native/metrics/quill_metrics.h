/*
 * Splits metrics into a typed front and a platform side that takes only text. The front's
 * templates turn numbers, booleans and strings into plain text, so the virtual methods below them
 * need no type parameter. QuillMetrics owns the platform object and reaches it through Platform().
 * The update calls follow a similar split, with a static front over an interface.
 */
#pragma once
// QuillMetrics: named counters in the native metrics module (module
// MetricsPlugin, log tag "[ads]"). Initialize makes the platform side and
// raises Initialized; the operations must not be used before it.
// InAppUpdate: whether a downloaded update is ready, and its installation.

#include <memory>
#include <string>
#include <vector>

#include "sdk/core/i_q_initialize.h"
#include "sdk/native/metrics/metric.h"

namespace Quillfern::Native {

// Values arrive here already converted: RegisterMetrics takes a finished JSON array, the others
// plain text.
class IQuillMetricsImplementation {
public:
    virtual ~IQuillMetricsImplementation() = default;
    virtual void RegisterMetrics(const std::string& json) = 0;
    virtual void UnregisterMetric(const std::string& key) = 0;
    virtual void IncrementMetric(const std::string& key, const std::string& increment) = 0;
    virtual void SetMetric(const std::string& key, const std::string& value) = 0;
    virtual void ResetMetrics() = 0;
};

class QuillMetricsAndroid final : public IQuillMetricsImplementation {
public:
    void RegisterMetrics(const std::string& json) override;
    void UnregisterMetric(const std::string& key) override;
    void IncrementMetric(const std::string& key, const std::string& increment) override;
    void SetMetric(const std::string& key, const std::string& value) override;
    void ResetMetrics() override;
};

// IncrementMetric and SetMetric are templates and so cannot be virtual; a derived class changes
// their effect through Platform().
class IQuillMetrics {
    QF_TYPE(IQuillMetrics);
    virtual ~IQuillMetrics() = default;
    virtual void RegisterMetrics(const std::vector<Metric>& metrics) = 0;
    virtual void UnregisterMetric(const std::string& key) = 0;
    virtual void ResetMetrics() = 0;
    virtual IQuillMetricsImplementation& Platform() = 0;

    // Adds the increment (sent as its plain decimal text).
    template <typename T>
    void IncrementMetric(const std::string& key, const T& increment) {
        // An increment of -2 is sent as "-2" and true as "1". No value type goes along, unlike in
        // RegisterMetrics, where each record names its own.
        Platform().IncrementMetric(key, Metric::PlainText(increment));
    }
    template <typename T>
    void SetMetric(const std::string& key, const T& value) {
        // Uses the same conversion as the increment, so 5 is sent as "5".
        Platform().SetMetric(key, Metric::PlainText(value));
    }
};

// Not ready until Initialize has run: until then the operations throw from Platform(), while
// Initialized() can already be subscribed to.
class QuillMetrics : public IQuillMetrics, public Core::IQInitialize {
    QF_TYPE(QuillMetrics, IQuillMetrics, Core::IQInitialize);
    static constexpr const char* Tag = "[metrics]";

    void RegisterMetrics(const std::vector<Metric>& metrics) override;
    void UnregisterMetric(const std::string& key) override { Platform().UnregisterMetric(key); }
    void ResetMetrics() override { Platform().ResetMetrics(); }
    IQuillMetricsImplementation& Platform() override;

    // Derived from the pointer that Platform() checks, so the two cannot disagree.
    [[nodiscard]] bool IsInitialized() const override { return _implementation != nullptr; }
    Core::InitializedEvent& Initialized() override { return _initialized; }
    // No guard: a second call makes a new platform side and raises again.
    void Initialize() override;

protected:
    // Called on each Initialize; a derived class can override it to supply another platform side.
    // It must not return null, or Platform() would keep throwing although the event had been
    // raised.
    virtual std::unique_ptr<IQuillMetricsImplementation> CreateImplementation() {
        return std::make_unique<QuillMetricsAndroid>();
    }

private:
    std::unique_ptr<IQuillMetricsImplementation> _implementation;
    Core::InitializedEvent _initialized;
};

class IInAppUpdate {
public:
    virtual ~IInAppUpdate() = default;
    virtual bool IsUpdateReadyToInstall(const std::string& tag) = 0;
    virtual bool TryToInstallUpdate(const std::string& tag) = 0;
};

class InAppUpdateAndroid final : public IInAppUpdate {
public:
    bool IsUpdateReadyToInstall(const std::string& tag) override;
    bool TryToInstallUpdate(const std::string& tag) override;
};

// Answers no to both questions without touching the native side.
class InAppUpdateMock final : public IInAppUpdate {
public:
    bool IsUpdateReadyToInstall(const std::string&) override { return false; }
    bool TryToInstallUpdate(const std::string&) override { return false; }
};

// Static front without state of its own; when the caller gives no tag, the one below is passed on
// to the native module.
class InAppUpdate {
public:
    static constexpr const char* Tag = "[InAppUpdate]";
    static bool IsUpdateReadyToInstall(const std::string& tag = Tag);
    static bool TryToInstallUpdate(const std::string& tag = Tag);
};

}  // namespace Quillfern::Native

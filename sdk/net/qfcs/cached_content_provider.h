#pragma once
// The registry of cached relative paths, kept in "qfcs_content.data" in the
// cache folder and rewritten after every change. Safe to use from the main
// thread and the pool threads at once: the set and its file change under
// one lock.

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "sdk/persistence/serializer/generated_container.h"

namespace Quillfern::QFCS {

struct QFCSCachedContentData {
    Serializer::Array<std::string> CachedData;
};
QUILL_CONTAINER(QFCSCachedContentData, 1, 1, Generation::LenientV1, QUILL_FIELD(1, CachedData));

// Reports a handled failure: reason, object, message.
using ReportFailure = std::function<void(const std::string&, const std::string&, const std::string&)>;

class ICachedContentProvider {
public:
    virtual ~ICachedContentProvider() = default;
    [[nodiscard]] virtual bool HasContent(const std::string& name) const = 0;
    virtual void AddContent(const std::string& name) = 0;
    virtual void RemoveContent(const std::string& name) = 0;
    [[nodiscard]] virtual std::string GetContentPath(const std::string& name) const = 0;
};

class CachedContentProvider final : public ICachedContentProvider {
public:
    static constexpr const char* RegistryFileName = "qfcs_content.data";

    // Loads the registry at once; a missing or unreadable one starts empty.
    CachedContentProvider(std::string folder, ReportFailure report);

    bool HasContent(const std::string& name) const override;
    void AddContent(const std::string& name) override;
    void RemoveContent(const std::string& name) override;
    std::string GetContentPath(const std::string& name) const override { return _folder + "/" + name; }
    [[nodiscard]] std::vector<std::string> Contents() const;

private:
    void Save();  // holding _mutex

    std::string _folder;
    ReportFailure _report;
    mutable std::mutex _mutex;
    std::set<std::string> _cachedContent;
};

}  // namespace Quillfern::QFCS

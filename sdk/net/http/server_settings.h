#pragma once
// Server links: stored settings naming each module's back-end endpoint, and
// the static facade the modules look them up through.

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "sdk/core/result.h"

namespace Quillfern::Backend {

class BaseServerLink {
public:
    virtual ~BaseServerLink() = default;
    [[nodiscard]] virtual std::string ModuleName() const = 0;
    [[nodiscard]] virtual std::string GetLink() const = 0;
    [[nodiscard]] virtual int GetTimeout() const = 0;
    [[nodiscard]] virtual std::vector<int> GetRequestDelays() const = 0;
};

// A link whose values come from configuration.
class ConfiguredServerLink : public BaseServerLink {
public:
    ConfiguredServerLink(std::string moduleName, std::string link, int timeout, std::vector<int> delays)
        : _moduleName(std::move(moduleName)), _link(std::move(link)), _timeout(timeout), _delays(std::move(delays)) {}

    [[nodiscard]] std::string ModuleName() const override { return _moduleName; }
    [[nodiscard]] std::string GetLink() const override { return _link; }
    [[nodiscard]] int GetTimeout() const override { return _timeout; }
    [[nodiscard]] std::vector<int> GetRequestDelays() const override { return _delays; }

private:
    std::string _moduleName;
    std::string _link;
    int _timeout;
    std::vector<int> _delays;
};

class ServerSettingsScrObj {
public:
    ServerSettingsScrObj() = default;
    explicit ServerSettingsScrObj(std::vector<std::shared_ptr<BaseServerLink>> links) : _links(std::move(links)) {}

    // Reads {"links":[{"module":..,"link":..,"timeout":..,"delays":[..]}]}.
    [[nodiscard]] static Core::Result<ServerSettingsScrObj> FromJson(const std::string& text);

    // The first link whose ModuleName equals module exactly.
    [[nodiscard]] std::shared_ptr<BaseServerLink> GetLinkObject(const std::string& module) const;
    [[nodiscard]] std::optional<std::string> GetLink(const std::string& module) const;
    // -1 when there is no link.
    [[nodiscard]] int GetTimeout(const std::string& module) const;
    [[nodiscard]] std::optional<std::vector<int>> GetRequestDelays(const std::string& module) const;
    [[nodiscard]] const std::vector<std::shared_ptr<BaseServerLink>>& Links() const { return _links; }

private:
    std::vector<std::shared_ptr<BaseServerLink>> _links;
};

// The process-wide settings; lookups before Init find nothing.
class ServerSettings {
public:
    static void Init(std::shared_ptr<const ServerSettingsScrObj> settings);
    [[nodiscard]] static std::shared_ptr<BaseServerLink> GetLinkObject(const std::string& module);
    [[nodiscard]] static std::optional<std::string> GetLink(const std::string& module);
    [[nodiscard]] static int GetTimeout(const std::string& module);
    [[nodiscard]] static std::optional<std::vector<int>> GetRequestDelays(const std::string& module);

    // The link as the requested type; nullptr when absent. A link of another
    // type is a programming error and throws std::bad_cast.
    template <typename T>
    [[nodiscard]] static std::shared_ptr<T> GetLinkObject(const std::string& module) {
        auto link = GetLinkObject(module);
        if (link == nullptr) {
            return nullptr;
        }
        auto typed = std::dynamic_pointer_cast<T>(link);
        if (typed == nullptr) {
            throw std::bad_cast();
        }
        return typed;
    }

private:
    static std::shared_ptr<const ServerSettingsScrObj>& Instance();
};

}  // namespace Quillfern::Backend

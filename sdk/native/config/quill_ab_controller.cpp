/*
 * Keeps a table of A/B tests and their groups, fed by JSON messages, and answers lookups on it. A
 * message is parsed in full before the table is touched, then the differences are stored under the
 * mutex and announced with the mutex released. The first message handled also completes
 * initialisation, after which TryGetGroup and GetGroup stop throwing. ActualGroups and
 * TestsAndGroups need no initialisation and return copies.
 */
#include "sdk/native/config/quill_ab_controller.h"

#include <nlohmann/json.hpp>

#include "sdk/native/analytics/quill_fern_analytics.h"
#include "sdk/native/bridge/android_invoker.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/data_updaters.h"
#include "sdk/native/config/json_conversion.h"
#include "sdk/native/config/quill_initialization_exception.h"

namespace Quillfern::Native {

std::shared_ptr<QuillAbController> QuillAbController::Create() {
    std::shared_ptr<QuillAbController> controller(new QuillAbController());
    WrapperContext::Bind<IQuillAbController>(controller);
    return controller;
}

bool QuillAbController::IsInitialized() const {
    return _initialized;
}

void QuillAbController::OnInitialize() {
    _updater = AbDataUpdaterFactory::GetImplementation();
    _updater->Initialize([this](const std::string& data) { OnAbTestsUpdated(data); });
}

void QuillAbController::RequireInitialized() const {
    if (!_initialized) throw QuillInitializationException("Application needs to wait for event AllTestsStarted");
}

bool QuillAbController::TryGetGroup(const std::string& test, std::string& group) {
    RequireInitialized();
    std::lock_guard lock(_mutex);
    for (const auto& [name, value] : _groups) {
        if (name == test) {
            group = value;
            return true;
        }
    }
    group.clear();
    return false;
}

std::optional<std::string> QuillAbController::GetGroup(const std::string& test) {
    std::string group;
    if (!TryGetGroup(test, group)) return std::nullopt;
    return group;
}

std::vector<std::string> QuillAbController::ActualGroups() {
    std::lock_guard lock(_mutex);
    std::vector<std::string> groups;
    for (const auto& [test, group] : _groups) {
        if (!group.empty()) groups.push_back(group);
    }
    return groups;
}

std::map<std::string, std::string> QuillAbController::TestsAndGroups() {
    std::lock_guard lock(_mutex);
    // The map sorts by test name, whereas _groups keeps the order in which tests first arrived.
    return {_groups.begin(), _groups.end()};
}

void QuillAbController::OnAbTestsUpdated(const std::string& json) {
    std::vector<std::pair<std::string, std::string>> parsed;
    bool readable = true;
    try {
        const auto table = nlohmann::json::parse(json);
        if (!table.is_object()) throw std::invalid_argument("the A/B table is not a JSON object");
        for (auto it = table.begin(); it != table.end(); ++it) {
            // A nested value rejects the message as a whole: {"a":"x","b":[1]} stores neither
            // test. A null is let through and becomes an empty group.
            if (it->is_object() || it->is_array()) throw std::invalid_argument("group of " + it.key() + " is not text");
            parsed.emplace_back(it.key(), JsonConversion::Convert<std::string>(*it));
        }
    } catch (const std::exception&) {
        readable = false;
    }
    if (!readable) {
        QuillFernAnalytics::WrappersException(Tag, HandledExceptionReason::parse_error, "abTestsJson", json);
        // Once initialised, a bad message leaves the table as it is. Before that it goes on as an
        // empty one, so initialisation still completes; entries parsed before the failure are
        // dropped.
        if (_initialized) return;
        parsed.clear();
    }

    std::vector<std::pair<std::string, std::string>> changes;
    {
        std::lock_guard lock(_mutex);
        for (auto& entry : parsed) {
            const auto& test = entry.first;
            const auto& group = entry.second;
            auto it = std::find_if(_groups.begin(), _groups.end(), [&test](const auto& e) { return e.first == test; });
            if (it != _groups.end() && it->second == group) continue;
            if (it != _groups.end()) {
                it->second = group;
            } else {
                _groups.emplace_back(test, group);
            }
            changes.emplace_back(test, group);
        }
    }
    // The mutex is not recursive, so listeners that query the table need it released here. During
    // the first message _initialized is still false, so a GroupUpdated listener calling
    // TryGetGroup gets the exception.
    for (const auto& [test, group] : changes) _groupUpdated.Raise(test, group);

    // exchange returns the old value, so one call alone takes this branch. _initialized is set
    // before SetInitialized so that Initialized listeners can already query groups.
    // ActualGroupsUpdated is raised here even with no groups.
    if (!_initializeClaimed.exchange(true)) {
        _initialized = true;
        SetInitialized();
        _actualGroupsUpdated.Raise(ActualGroups());
    } else if (!changes.empty()) {
        _actualGroupsUpdated.Raise(ActualGroups());
    }
}

}  // namespace Quillfern::Native

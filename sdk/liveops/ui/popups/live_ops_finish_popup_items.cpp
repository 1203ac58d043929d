/*
 * Turns the pack's JSON into the two element setups and picks one of them by outcome and event
 * type. Value types are checked before they are read, so wrong ones end in a null result with a
 * message instead of a JSON exception.
 */
#include "sdk/liveops/ui/popups/live_ops_finish_popup_items.h"

#include <nlohmann/json.hpp>

namespace LiveOps {

const LiveOpsFinishElementSetup& LiveOpsFinishPopupItemsScriptable::GetTemplateAndOffset(
    EventFinishedPopUpSettings::EventFinishStatus status, LiveOpsEventType type) const {
    if (status == EventFinishedPopUpSettings::EventFinishStatus::All && type == LiveOpsEventType::postcard)
        return Medals;
    return EventIcon;
}

namespace {
// An absent key or field is no error and keeps its default. A failure may leave the setup half
// filled, which does no harm because FromBundleBytes then drops the whole object.
bool ReadSetup(const nlohmann::json& root, const char* key, LiveOpsFinishElementSetup& setup, std::string& error) {
    if (!root.contains(key)) return true;
    const auto& entry = root[key];
    if (!entry.is_object()) {
        error = std::string(key) + " is not an object";
        return false;
    }
    if (entry.contains("Template")) {
        if (!entry["Template"].is_string()) {
            error = std::string(key) + ".Template is not a string";
            return false;
        }
        setup.Template = entry["Template"].get<std::string>();
    }
    if (entry.contains("OffsetBefore")) {
        if (!entry["OffsetBefore"].is_number()) {
            error = std::string(key) + ".OffsetBefore is not a number";
            return false;
        }
        setup.OffsetBefore = entry["OffsetBefore"].get<float>();
    }
    return true;
}
}  // namespace

std::shared_ptr<LiveOpsFinishPopupItemsScriptable> LiveOpsFinishPopupItemsScriptable::FromBundleBytes(
    std::vector<std::uint8_t> bytes, std::string& error) {
    // The final false makes the parser return a discarded value for broken text instead of
    // throwing.
    const auto root = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "LiveOpsFinishPopupItemsScriptable is not a JSON object";
        return nullptr;
    }
    auto items = std::make_shared<LiveOpsFinishPopupItemsScriptable>();
    // Stops at the first failing entry, so the error names that one.
    if (!ReadSetup(root, "EventIcon", items->EventIcon, error) || !ReadSetup(root, "Medals", items->Medals, error))
        return nullptr;
    return items;
}

}  // namespace LiveOps

/*
 * Builds the three popup asset types from JSON bytes and answers lookups on them. Each
 * FromBundleBytes checks a field's type before reading it and stops at the first mismatch with a
 * null result and the reason in error, so a half-read asset never reaches the caller. The lookups
 * return references or pointers into the asset itself, which stay valid only while it lives and
 * its lists are unchanged.
 */
#include "sdk/liveops/core/event_parts/live_ops_popup_assets.h"

#include <nlohmann/json.hpp>

namespace LiveOps {

const LiveOpsFinishElementSetup& LiveOpsFinishPopupItemsScriptable::GetTemplateAndOffset(
    EventFinishedPopUpSettings::EventFinishStatus status, LiveOpsEventType type) const {
    if (status == EventFinishedPopUpSettings::EventFinishStatus::All && type == LiveOpsEventType::postcard)
        return Medals;
    return EventIcon;
}

namespace {
// Reads one optional finish element. A missing key, or a missing field inside it, counts as
// success and leaves the default: {"OffsetBefore": 24} gives an empty Template and offset 24. On
// failure setup may already hold a new Template, so the caller has to discard it.
bool ReadSetup(const nlohmann::json& root, const char* key, LiveOpsFinishElementSetup& setup, std::string& error) {
    // The contains check has to come first: operator[] on a const JSON object must not be given an
    // absent key.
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
    // The last argument turns exceptions off, so malformed or empty bytes come back as a discarded
    // value, which the next check turns into an error.
    const auto root = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "LiveOpsFinishPopupItemsScriptable is not a JSON object";
        return nullptr;
    }
    auto items = std::make_shared<LiveOpsFinishPopupItemsScriptable>();
    // The || stops at the first failure, so error keeps that element's reason. An empty object {}
    // passes and gives two default elements.
    if (!ReadSetup(root, "EventIcon", items->EventIcon, error) || !ReadSetup(root, "Medals", items->Medals, error))
        return nullptr;
    return items;
}

// Not const because the corrected index is written back: with two variants, a _variant of 5
// becomes 0 and stays 0 for later calls.
const std::vector<std::string>* LiveOpsTutorialPages::GetPages() {
    if (Variants.empty()) return nullptr;
    if (_variant < 0 || static_cast<std::size_t>(_variant) >= Variants.size()) _variant = 0;
    return &Variants[static_cast<std::size_t>(_variant)].Pages;
}

// Gives 0 both when there are no variants and when the chosen variant has an empty page list;
// GetPages tells the two apart, returning null only for the first.
int LiveOpsTutorialPages::GetPagesCount() {
    const auto* pages = GetPages();
    return pages ? static_cast<int>(pages->size()) : 0;
}

std::shared_ptr<LiveOpsTutorialPages> LiveOpsTutorialPages::FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                            std::string& error) {
    const auto root = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "LiveOpsTutorialPages is not a JSON object";
        return nullptr;
    }
    auto pages = std::make_shared<LiveOpsTutorialPages>();
    if (root.contains("_variant")) {
        if (!root["_variant"].is_number_integer()) {
            error = "_variant is not an integer";
            return nullptr;
        }
        pages->_variant = root["_variant"].get<std::int32_t>();
    }
    // Variants may be absent: the asset is still valid, with no pages. _variant is not compared
    // with the list here, as GetPages does that on use.
    if (!root.contains("Variants")) return pages;
    if (!root["Variants"].is_array()) {
        error = "Variants is not an array";
        return nullptr;
    }
    for (const auto& variant : root["Variants"]) {
        LiveOpsTutorialPagesVariant read;
        // Pages is required in each variant but may be an empty array. One bad variant or page
        // rejects the whole asset, since skipping it would shift the indexes that _variant refers
        // to.
        if (!variant.is_object() || !variant.contains("Pages") || !variant["Pages"].is_array()) {
            error = "a variant needs a Pages array";
            return nullptr;
        }
        for (const auto& page : variant["Pages"]) {
            if (!page.is_string()) {
                error = "a page is not a template name";
                return nullptr;
            }
            read.Pages.push_back(page.get<std::string>());
        }
        pages->Variants.push_back(std::move(read));
    }
    return pages;
}

// Scans in file order, so with RewardType 0, 100, 100 a lookup of Postcard (100) returns the
// second item's template and the third is never reached.
const std::string* LiveOpsRewardPopupPagesScriptable::GetTemplate(LiveOpsRewardType type) const {
    for (const auto& item : Items)
        if (item.RewardType == type) return &item.Template;
    return nullptr;
}

std::shared_ptr<LiveOpsRewardPopupPagesScriptable> LiveOpsRewardPopupPagesScriptable::FromBundleBytes(
    std::vector<std::uint8_t> bytes, std::string& error) {
    const auto root = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    // Items is mandatory, unlike the top-level keys of the other two assets. An empty array is
    // accepted, and GetTemplate then returns null for every type.
    if (root.is_discarded() || !root.is_object() || !root.contains("Items") || !root["Items"].is_array()) {
        error = "LiveOpsRewardPopupPagesScriptable needs an object with an Items array";
        return nullptr;
    }
    auto pages = std::make_shared<LiveOpsRewardPopupPagesScriptable>();
    for (const auto& item : root["Items"]) {
        if (!item.is_object() || !item.contains("RewardType") || !item["RewardType"].is_number_integer() ||
            !item.contains("Template") || !item["Template"].is_string()) {
            error = "an item needs an integer RewardType and a Template name";
            return nullptr;
        }
        // The number is cast without comparing it with the named reward types: 101 becomes Medal,
        // while an unnamed number is kept and matches only a lookup with that same number.
        pages->Items.push_back(
            {static_cast<LiveOpsRewardType>(item["RewardType"].get<int>()), item["Template"].get<std::string>()});
    }
    return pages;
}

}  // namespace LiveOps

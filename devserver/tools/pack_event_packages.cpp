// pack_event_packages: packs the stand-in server's live-event package files
// from their sources with the project's own writers. A pack list (JSON) names
// each output file and what goes in it:
//
//   {"Packages":[
//     {"Out":"106_1_banner.bin","Kind":"Bundle",
//      "Assets":[{"Name":"Banner","Type":"Template","File":"src/Banner.json"}]},
//     {"Out":"106_1_levels.qfr","Kind":"Qfr",
//      "Resources":[{"Name":"bramblerun_balance","Record":"BramblerunEventBalanceData","File":"src/Balance.json"}]}]}
//
// Paths are relative to the pack list's folder; a path starting "data/" is the
// repository's own packaged data (given with --repo). A bundle is an event
// asset bundle of the files in order (JSON files compact); a QFR package (uncompressed) holds each
// resource under its name's hash, the bytes of the file itself or, with
// "Record", the serialized record made from the file's JSON:
//
//   BramblerunEventBalanceData   {"LevelsCount":5,"BotsCount":30,...,"UseSequence":true,
//                                 "Rewards":[{"RewardType":2,"Amount":300}]}
//   BramblerunEventSequenceData  {"Levels":[{"LevelId":"level_1","Difficulty":0}]}
//   BrambleWinrateData           {"level_1":[70,80]}
//
// Usage: pack_event_packages --repo <repository root> <pack list>...

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/adapters/events/bramble_winrate_data.h"
#include "sdk/events/types/quest/data/bramblerun_balance_data.h"
#include "sdk/net/bundles/event_asset_bundle.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Json = nlohmann::json;
namespace BR = Quillfern::Events::Bramblerun;

// Gives the raw bytes of the file. An empty file gives an empty vector, and one that can't be
// opened throws, which ends the run in main.
Bytes Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("can't read " + file.string());
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A JSON file goes in compact, any other file as it is.
Bytes Asset(const fs::path& file) {
    auto bytes = Read(file);
    if (file.extension() != ".json") return bytes;
    // Parsing and dumping drops the whitespace and also sorts object keys, since the library's
    // default object is an ordered map: {"b": 1, "a": 2} becomes {"a":2,"b":1}.
    const auto text = Json::parse(bytes).dump();
    return Bytes(text.begin(), text.end());
}

fs::path Source(const fs::path& list, const fs::path& repo, const std::string& file) {
    // rfind with position 0 matches only at the start: "data/x.json" gives repo/data/x.json with
    // the prefix kept, while "src/data/x.json" stays below the list's folder.
    if (file.rfind("data/", 0) == 0) return repo / file;
    return list.parent_path() / file;
}

// Turns the JSON of one resource into serialized bytes, picking the record type by name. Named
// fields are read with at(), so a missing one throws instead of falling back to a default.
Bytes Record(const std::string& record, const Json& json) {
    if (record == "BramblerunEventBalanceData") {
        BR::BramblerunEventBalanceData balance;
        BR::BramblerunEventBalanceMeta meta;
        meta.LevelsCount = json.at("LevelsCount").get<std::uint32_t>();
        meta.BotsCount = json.at("BotsCount").get<std::uint32_t>();
        meta.BotsEliminationPercentFrom = json.at("BotsEliminationPercentFrom").get<std::uint32_t>();
        meta.BotsEliminationPercentTo = json.at("BotsEliminationPercentTo").get<std::uint32_t>();
        meta.NextTryDelay = json.at("NextTryDelay").get<std::uint32_t>();
        meta.UseSequence = json.at("UseSequence").get<bool>();
        // A copy is stored, so the fields of meta have to be filled before this line.
        balance.Meta = meta;
        Quillfern::Serializer::Array<BR::BramblerunEventBalanceReward> rewards;
        for (const auto& r : json.at("Rewards")) {
            // The braces fill the reward by position, so the order here has to follow the reward
            // type.
            rewards.push_back({r.at("RewardType").get<std::uint8_t>(), r.at("Amount").get<std::uint32_t>()});
        }
        balance.Rewards = std::move(rewards);
        return BR::BramblerunEventBalanceDataGeneratedContainer::SerializeContainer(balance);
    }
    if (record == "BramblerunEventSequenceData") {
        BR::BramblerunEventSequenceData sequence;
        Quillfern::Serializer::Array<BR::BramblerunEventSequenceLevel> levels;
        for (const auto& l : json.at("Levels")) {
            levels.push_back({l.at("LevelId").get<std::string>(), l.at("Difficulty").get<std::uint32_t>()});
        }
        sequence.Levels = std::move(levels);
        return BR::BramblerunEventSequenceDataGeneratedContainer::SerializeContainer(sequence);
    }
    if (record == "BrambleWinrateData") {
        Harrowdeck::Adapters::Events::BrambleWinrateData table;
        // Each key is a level name and its array the rates: {"level_1":[70,80]} gives
        // Winrates["level_1"] the values 70 and 80. An empty array still makes an entry, with no
        // rates.
        for (const auto& [level, rates] : json.items()) {
            Quillfern::Serializer::Array<std::int32_t> list;
            for (const auto& rate : rates) list.push_back(rate.get<std::int32_t>());
            table.Winrates[level] = std::move(list);
        }
        return Quillfern::Serializer::GeneratedContainer<
            Harrowdeck::Adapters::Events::BrambleWinrateData>::SerializeContainer(table);
    }
    // Reached only for a name that none of the branches above knows; throwing keeps a misspelt
    // "Record" from being packed as plain JSON.
    throw std::runtime_error("unknown record " + record);
}

// Builds and writes the packages one by one in list order. A failure throws out of the loop, so
// packages written before it stay on disk and later ones aren't built.
void Pack(const fs::path& list, const fs::path& repo) {
    const auto json = Json::parse(Read(list));
    for (const auto& package : json.at("Packages")) {
        // Output names don't go through Source, so a leading "data/" has no special meaning here
        // and is taken relative to the list's folder.
        const auto out = list.parent_path() / package.at("Out").get<std::string>();
        const auto kind = package.at("Kind").get<std::string>();
        Bytes bytes;
        if (kind == "Bundle") {
            std::vector<std::pair<Quillfern::Bundles::EventAssetBundle::Asset, Bytes>> assets;
            for (const auto& a : package.at("Assets")) {
                assets.push_back({{a.at("Name").get<std::string>(), a.at("Type").get<std::string>()},
                                  Asset(Source(list, repo, a.at("File").get<std::string>()))});
            }
            bytes = Quillfern::Bundles::EventAssetBundle::Build(assets);
        } else if (kind == "Qfr") {
            Quillfern::QFR::QfrPackageWriter writer;
            for (const auto& r : package.at("Resources")) {
                const auto file = Source(list, repo, r.at("File").get<std::string>());
                const auto record = r.value("Record", std::string());
                // Without "Record" the file goes in byte for byte, even when it is JSON, unlike in
                // a bundle, where Asset compacts it.
                writer.AddResource(r.at("Name").get<std::string>(),
                                   record.empty() ? Read(file) : Record(record, Json::parse(Read(file))));
            }
            auto built = writer.Build(Quillfern::QFR::QFRDataType::TYPE_UNCOMPRESSED);
            // The writer reports failure in its result; throwing here sends it down the same path
            // as a read error, with the output path in front.
            if (!built) throw std::runtime_error(out.string() + ": " + built.ErrorMessage());
            bytes = std::move(built.Value());
        } else {
            throw std::runtime_error("unknown kind " + kind);
        }
        // Opened only once the bytes are complete: truncating earlier would destroy the previous
        // output when a source turns out bad. Folders aren't created, so a missing one fails the
        // check below.
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) throw std::runtime_error("can't write " + out.string());
        std::printf("%s: %zu bytes\n", out.string().c_str(), bytes.size());
    }
}

}  // namespace

int main(int argc, char** argv) {
    fs::path repo = ".";
    std::vector<fs::path> lists;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--repo" && i + 1 < argc) {
            // Packing waits until the arguments are all read, so --repo also applies to lists
            // named before it, and the last --repo wins.
            repo = argv[++i];
        } else {
            lists.emplace_back(arg);
        }
    }
    if (lists.empty()) {
        std::fprintf(stderr, "usage: pack_event_packages --repo <repository root> <pack list>...\n");
        return 2;
    }
    try {
        // One try covers the whole run, so the first list that fails also stops the ones after it.
        for (const auto& list : lists) Pack(list, repo);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pack_event_packages: %s\n", e.what());
        return 1;
    }
    return 0;
}

/*
 * Turns the game setup asset from JSON into rule and view records, and back. Parse checks the
 * nesting depth, parses the text and lets the Read helpers fill records that start with their
 * defaults. A helper that meets a value that does not fit throws, and Parse turns this into a
 * failed result, so callers do not get half-filled data. The Write helpers use the same key names
 * as the readers; a field added on one side needs its twin on the other.
 */
#include "game/rules/model/game_setup_data.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/json_number.h"

namespace Harrowdeck::Core {

using nlohmann::json;

namespace {

// Nesting the asset never needs; deeper text is refused before it is parsed.
constexpr int MaxDepth = 32;

// A value that does not fit its field ends the parse with this error.
std::runtime_error BadField(const std::string& key, const json& value, const char* why) {
    // The message quotes the offending JSON, for example "DecksCount: 1.5 is not a whole number".
    return std::runtime_error(key + ": " + value.dump() + " " + why);
}

// The value of one field, checked against the field's type: a number must fit it
// (integers also as whole floating-point numbers), a flag must be true or false.
template <typename T>
T FieldValue(const json& v, const std::string& key) {
    // Tested before the integral branch because bool counts as an integral type too. Numbers such
    // as 0 and 1 are refused for a flag.
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) throw BadField(key, v, "is not true or false");
        return v.get<bool>();
    } else {
        if (!v.is_number()) throw BadField(key, v, "is not a number");
        if constexpr (std::is_integral_v<T>) {
            // Lets 3.0 into an integer field and stops 3.5. Size is not judged here: a huge whole
            // value passes on to the range check.
            if (v.is_number_float() && v.get<double>() != std::trunc(v.get<double>())) {
                throw BadField(key, v, "is not a whole number");
            }
        }
        const auto n = Engine::JsonNumberAs<T>(v);
        if (!n) throw BadField(key, v, "is out of range");
        return *n;
    }
}

template <typename T>
void Read(const json& j, const char* key, T& out) {
    auto it = j.find(key);
    // A missing or null key keeps what the record already holds, so MaxCards stays 511 and
    // CanTakeCards stays true.
    if (it == j.end() || it->is_null()) return;
    out = FieldValue<T>(*it, key);
}

// Chosen over the plain Read for vectors because it is the more specialized template.
template <typename T>
void Read(const json& j, const char* key, std::vector<T>& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_array()) throw BadField(key, *it, "is not an array");
    // Collected aside and moved over at the end, so a bad element leaves the target untouched.
    std::vector<T> values;
    values.reserve(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
        // The index goes into the error key, as in "CardStates[3]". A null element is an error
        // here, whereas ReadList skips it.
        values.push_back(FieldValue<T>((*it)[i], std::string(key) + "[" + std::to_string(i) + "]"));
    }
    out = std::move(values);
}

// Enumerations and masks are read as their underlying integer type.
template <typename E>
void ReadEnum(const json& j, const char* key, E& out) {
    // Starts from the current value so that a missing key changes nothing. The number is checked
    // against the underlying type, not against the named enumerators, so combined mask bits come
    // through.
    auto value = static_cast<std::underlying_type_t<E>>(out);
    Read(j, key, value);
    out = static_cast<E>(value);
}

// The deepest nesting of arrays and objects in `text`, stopping once it passes `limit`.
int NestingDepth(std::string_view text, int limit) {
    // Counts brackets outside strings without checking that they match, which is left to the
    // parser. The text {"a":[1]} gives 2, and {"a":"[["} gives 1.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string and its
            // brackets stay uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}')
            --depth;
        // Past the limit the result only says "too deep", so the rest of the text need not be
        // scanned. With a limit of 32 the scan stops at 33.
        if (deepest > limit) break;
    }
    return deepest;
}

Vector3 ReadVector(const json& j) {
    // A coordinate that the object lacks keeps the default of Vector3.
    Vector3 v;
    Read(j, "x", v.x);
    Read(j, "y", v.y);
    Read(j, "z", v.z);
    return v;
}

void ReadVector(const json& j, const char* key, Vector3& out) {
    auto it = j.find(key);
    // A value that is not an object is passed over without an error, unlike a wrong type in Read.
    if (it != j.end() && it->is_object()) out = ReadVector(*it);
}

json WriteVector(const Vector3& v) {
    return json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

void ReadColumn(const json& j, ColumnData& c) {
    Read(j, "Id", c.Id);
    // Each record's constructor has already set its own kind, so the asset may leave this key out;
    // when present, it overrides that kind.
    ReadEnum(j, "ColumnType", c.ColumnType);
    Read(j, "MaxCards", c.MaxCards);
}

json WriteColumn(const ColumnData& c) {
    return json{{"Id", c.Id}, {"ColumnType", ToInt(c.ColumnType)}, {"MaxCards", c.MaxCards}};
}

// Reads an array of records, with readOne filling one record from one entry. Because find on a
// non-object returns end, an entry such as 5 does not fail in the record readers here but yields a
// record of defaults.
template <typename T, typename F>
void ReadList(const json& j, const char* key, std::vector<T>& out, F readOne) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_array()) throw BadField(key, *it, "is not an array");
    // A list in the asset replaces the old content as a whole, even when it is empty. If an entry
    // throws later, the target stays partly filled, which is why Parse drops its data on an error.
    out.clear();
    for (const auto& entry : *it) {
        // Null entries leave no gap: [a, null, b] gives two records, with b at index 1.
        if (entry.is_null()) continue;
        T value;
        readOne(entry, value);
        out.push_back(std::move(value));
    }
}

void ReadMatrix(const json& j, const char* key, PlaceRuleMatrix& matrix) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return;
    // The asset's rows replace the five default ones instead of merging with them. A kind the list
    // omits then has no row, and PlaceRuleMatrix::Get throws for it.
    ReadList(*it, "_rows", matrix.Rows(), [](const json& e, ColumnRule& r) {
        ReadEnum(e, "Column", r.Column);
        ReadEnum(e, "PossibleColumns", r.PossibleColumns);
    });
}

json WriteMatrix(const PlaceRuleMatrix& matrix) {
    json rows = json::array();
    for (const auto& r : matrix.Rows())
        rows.push_back({{"Column", ToInt(r.Column)}, {"PossibleColumns", ToInt(r.PossibleColumns)}});
    return json{{"_rows", rows}};
}

// Fills the rules in place, so any key the asset lacks leaves the value that was there before;
// Parse passes a fresh object.
void ReadRules(const json& j, GameRules& rules) {
    Read(j, "Suits", rules.Suits);
    Read(j, "DecksCount", rules.DecksCount);
    ReadList(j, "Foundations", rules.Foundations, [](const json& e, FoundationData& d) {
        ReadColumn(e, d);
        Read(e, "StartRanks", d.StartRanks);
        Read(e, "IsSameSuit", d.IsSameSuit);
        Read(e, "IsAscend", d.IsAscend);
        Read(e, "CanTakeCards", d.CanTakeCards);
    });
    ReadList(j, "Wastes", rules.Wastes, [](const json& e, WasteData& d) {
        ReadColumn(e, d);
        Read(e, "DrawCount", d.DrawCount);
        Read(e, "IsAutoDistribute", d.IsAutoDistribute);
        Read(e, "PassLimit", d.PassLimit);
    });
    ReadList(j, "Tableaux", rules.Tableaux, [](const json& e, TableauData& d) {
        ReadColumn(e, d);
        Read(e, "StartRanks", d.StartRanks);
        Read(e, "CardStates", d.CardStates);
        Read(e, "IsAutoMoveFullStack", d.IsAutoMoveFullStack);
    });
    ReadList(j, "FreeCells", rules.FreeCells, [](const json& e, FreeCellData& d) {
        ReadColumn(e, d);
        Read(e, "StartRanks", d.StartRanks);
    });
    // Optional section: when it is absent or not an object, the formation keeps its defaults, zero
    // for the maximum and None for both colour and suit rules.
    if (auto it = j.find("StackFormation"); it != j.end() && it->is_object()) {
        Read(*it, "FormationMax", rules.StackFormation.FormationMax);
        Read(*it, "IsAscend", rules.StackFormation.IsAscend);
        ReadEnum(*it, "SameColor", rules.StackFormation.SameColor);
        ReadEnum(*it, "SameSuit", rules.StackFormation.SameSuit);
    }
    if (auto it = j.find("StackMovement"); it != j.end() && it->is_object()) {
        Read(*it, "MovableMax", rules.StackMovement.MovableMax);
        Read(*it, "FreeCellDepended", rules.StackMovement.FreeCellDepended);
        Read(*it, "IsAscend", rules.StackMovement.IsAscend);
        ReadEnum(*it, "SameColor", rules.StackMovement.SameColor);
        ReadEnum(*it, "SameSuit", rules.StackMovement.SameSuit);
    }
    ReadMatrix(j, "SingleCardMatrix", rules.SingleCardMatrix);
    ReadMatrix(j, "StackMatrix", rules.StackMatrix);
}

// Writes every field, also those at their default, so reading the text back does not depend on the
// defaults in the records.
json WriteRules(const GameRules& rules) {
    json j;
    j["Suits"] = rules.Suits;
    j["DecksCount"] = rules.DecksCount;
    // Created up front so that a game without such piles writes [] and not a missing key. Reading
    // [] clears the list, while a missing key would leave it alone.
    j["Foundations"] = json::array();
    for (const auto& d : rules.Foundations) {
        json e = WriteColumn(d);
        e["StartRanks"] = d.StartRanks;
        e["IsSameSuit"] = d.IsSameSuit;
        e["IsAscend"] = d.IsAscend;
        e["CanTakeCards"] = d.CanTakeCards;
        j["Foundations"].push_back(e);
    }
    j["Wastes"] = json::array();
    for (const auto& d : rules.Wastes) {
        json e = WriteColumn(d);
        e["DrawCount"] = d.DrawCount;
        e["IsAutoDistribute"] = d.IsAutoDistribute;
        e["PassLimit"] = d.PassLimit;
        j["Wastes"].push_back(e);
    }
    j["Tableaux"] = json::array();
    for (const auto& d : rules.Tableaux) {
        json e = WriteColumn(d);
        e["StartRanks"] = d.StartRanks;
        // The library turns a byte vector into an array of numbers, which is the form the vector
        // Read expects.
        e["CardStates"] = d.CardStates;
        e["IsAutoMoveFullStack"] = d.IsAutoMoveFullStack;
        j["Tableaux"].push_back(e);
    }
    j["FreeCells"] = json::array();
    for (const auto& d : rules.FreeCells) {
        json e = WriteColumn(d);
        e["StartRanks"] = d.StartRanks;
        j["FreeCells"].push_back(e);
    }
    j["StackFormation"] = {{"FormationMax", rules.StackFormation.FormationMax},
                           {"IsAscend", rules.StackFormation.IsAscend},
                           {"SameColor", ToInt(rules.StackFormation.SameColor)},
                           {"SameSuit", ToInt(rules.StackFormation.SameSuit)}};
    j["StackMovement"] = {{"MovableMax", rules.StackMovement.MovableMax},
                          {"FreeCellDepended", rules.StackMovement.FreeCellDepended},
                          {"IsAscend", rules.StackMovement.IsAscend},
                          {"SameColor", ToInt(rules.StackMovement.SameColor)},
                          {"SameSuit", ToInt(rules.StackMovement.SameSuit)}};
    j["SingleCardMatrix"] = WriteMatrix(rules.SingleCardMatrix);
    j["StackMatrix"] = WriteMatrix(rules.StackMatrix);
    return j;
}

// Reads one screen layout. The layout's own keys begin with an underscore, while those inside the
// column and card rules do not.
void ReadVariant(const json& j, GameViewData& v) {
    ReadVector(j, "_cameraPosition", v.CameraPosition);
    Read(j, "_cameraOrthographicSize", v.CameraOrthographicSize);
    Read(j, "_deviceType", v.DeviceType);
    ReadEnum(j, "_isLandscape", v.IsLandscape);
    // Null positions are dropped like any null entry, which moves the later positions down by one
    // index.
    ReadList(j, "_columnPositions", v.ColumnPositions, [](const json& e, Vector3& p) { p = ReadVector(e); });
    Read(j, "_sortingOrders", v.SortingOrders);
    ReadVector(j, "_cardsWinAnimTarget", v.CardsWinAnimTarget);
    // Two lists nest here: each pile kind holds its own card rules, and a kind without "CardRules"
    // keeps an empty or default list.
    ReadList(j, "_columnTypeRules", v.ColumnTypeRules, [](const json& e, ColumnTypeCardPositions& c) {
        ReadEnum(e, "ColumnType", c.ColumnType);
        ReadList(e, "CardRules", c.CardRules, [](const json& r, CardPositionRules& rule) {
            Read(r, "StartPlace", rule.StartPlace);
            Read(r, "EndPlace", rule.EndPlace);
            ReadEnum(r, "CardOpened", rule.CardOpened);
            ReadVector(r, "ParentPositionOffset", rule.ParentPositionOffset);
            ReadVector(r, "MinParentPositionOffset", rule.MinParentPositionOffset);
            ReadEnum(r, "PositionType", rule.PositionType);
            Read(r, "IsReverse", rule.IsReverse);
        });
    });
}

// Mirrors ReadVariant key for key; enumerations go out as numbers because ReadEnum accepts nothing
// else.
json WriteVariant(const GameViewData& v) {
    json j;
    j["_cameraPosition"] = WriteVector(v.CameraPosition);
    j["_cameraOrthographicSize"] = v.CameraOrthographicSize;
    j["_deviceType"] = v.DeviceType;
    j["_isLandscape"] = ToInt(v.IsLandscape);
    j["_columnPositions"] = json::array();
    for (const auto& p : v.ColumnPositions) j["_columnPositions"].push_back(WriteVector(p));
    j["_sortingOrders"] = v.SortingOrders;
    j["_cardsWinAnimTarget"] = WriteVector(v.CardsWinAnimTarget);
    j["_columnTypeRules"] = json::array();
    for (const auto& c : v.ColumnTypeRules) {
        json rules = json::array();
        for (const auto& r : c.CardRules) {
            rules.push_back({{"StartPlace", r.StartPlace},
                             {"EndPlace", r.EndPlace},
                             {"CardOpened", ToInt(r.CardOpened)},
                             {"ParentPositionOffset", WriteVector(r.ParentPositionOffset)},
                             {"MinParentPositionOffset", WriteVector(r.MinParentPositionOffset)},
                             {"PositionType", static_cast<int>(r.PositionType)},
                             {"IsReverse", r.IsReverse}});
        }
        j["_columnTypeRules"].push_back({{"ColumnType", ToInt(c.ColumnType)}, {"CardRules", rules}});
    }
    return j;
}

}  // namespace

Quillfern::Core::Result<HarrowdeckGameSetupData> HarrowdeckGameSetupData::Parse(std::string_view text) {
    // Runs on the raw text, before the library builds anything from it. Exactly 32 levels still
    // pass.
    if (NestingDepth(text, MaxDepth) > MaxDepth) {
        return Quillfern::Core::Result<HarrowdeckGameSetupData>::Fail("Game setup nests deeper than " +
                                                                      std::to_string(MaxDepth) + " levels");
    }
    try {
        // Malformed or empty text throws here and ends in the catch below.
        const json j = json::parse(text);
        if (!j.is_object())
            return Quillfern::Core::Result<HarrowdeckGameSetupData>::Fail("Game setup is not a JSON object");
        HarrowdeckGameSetupData data;
        // Without this section the rules stay at their defaults: no piles, and matrices that admit
        // nothing. That counts as a successful parse.
        if (auto it = j.find("GameRules"); it != j.end() && it->is_object()) ReadRules(*it, data.GameRules);
        ReadList(j, "Variants", data.Variants, ReadVariant);
        return data;
    } catch (const std::exception& e) {
        // Errors from the JSON library and from BadField both arrive here, since both derive from
        // std::exception.
        return Quillfern::Core::Result<HarrowdeckGameSetupData>::Fail(std::string("Game setup parse error: ") +
                                                                      e.what());
    }
}

Quillfern::Core::Result<HarrowdeckGameSetupData> HarrowdeckGameSetupData::Load(const std::string& path) {
    // Binary mode hands the bytes to the parser as they are, without newline translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) return Quillfern::Core::Result<HarrowdeckGameSetupData>::Fail("Cannot open game setup " + path);
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return Quillfern::Core::Result<HarrowdeckGameSetupData>::Fail("Cannot read game setup " + path);
    // An empty file reaches this call as empty text and is reported as a parse error.
    auto result = Parse(text.str());
    if (!result.Ok())
        return Quillfern::Core::Result<HarrowdeckGameSetupData>::Fail(path + ": " + result.ErrorMessage());
    // Only failures are rebuilt above, to put the path in front of the message; a success is
    // returned as parsed.
    return result;
}

std::string HarrowdeckGameSetupData::ToJson() const {
    json j;
    j["GameRules"] = WriteRules(GameRules);
    j["Variants"] = json::array();
    for (const auto& v : Variants) j["Variants"].push_back(WriteVariant(v));
    // Indents by one space per level. The library's default object type sorts its keys, so equal
    // data gives equal text whatever the order of assignment.
    return j.dump(1);
}

}  // namespace Harrowdeck::Core

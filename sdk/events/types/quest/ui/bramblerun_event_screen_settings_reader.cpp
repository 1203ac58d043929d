#include "sdk/events/types/quest/ui/bramblerun_event_screen_settings_reader.h"

#include <limits>
#include <optional>
#include <utility>

#include "engine/ui/color.h"

namespace Quillfern::Events::Bramblerun {

namespace {

using json = nlohmann::json;

// Walks one object of the record: each Read sets its field when the key is
// there and keeps the first failure, named by its path.
class Section {
public:
    Section(const json& node, std::string path, const BramblerunScreenSettingsLookups& lookups, std::string& error)
        : _node(node), _path(std::move(path)), _lookups(lookups), _error(error) {}

    [[nodiscard]] bool Failed() const { return !_error.empty(); }

    // The nested object at `key`, or nothing (absent, or reported when it is no object).
    std::optional<Section> Child(const char* key) {
        const json* value = Find(key);
        if (value == nullptr) return std::nullopt;
        if (!value->is_object()) {
            Fail(key, "an object is expected");
            return std::nullopt;
        }
        return Section(*value, Name(key), _lookups, _error);
    }

    void Read(const char* key, float& out) {
        if (const json* v = Find(key)) {
            if (!v->is_number()) return Fail(key, "a number is expected");
            out = v->get<float>();
        }
    }

    void Read(const char* key, bool& out) {
        if (const json* v = Find(key)) {
            if (!v->is_boolean()) return Fail(key, "true or false is expected");
            out = v->get<bool>();
        }
    }

    void Read(const char* key, int& out) {
        if (const json* v = Find(key)) {
            if (!v->is_number_integer()) return Fail(key, "an integer is expected");
            out = v->get<int>();
        }
    }

    void Read(const char* key, std::uint32_t& out) {
        if (const json* v = Find(key)) {
            if (!IsUnsigned32(*v)) return Fail(key, "an unsigned number is expected");
            out = v->get<std::uint32_t>();
        }
    }

    // An array whose every item `convert` takes; a bad item leaves `out` as it was.
    template <typename T, typename Convert>
    void ReadArray(const char* key, std::vector<T>& out, Convert convert, const char* expected) {
        if (const json* v = Find(key)) {
            if (!v->is_array()) return Fail(key, expected);
            std::vector<T> values;
            for (const auto& item : *v) {
                T value{};
                if (!convert(item, value)) return Fail(key, expected);
                values.push_back(value);
            }
            out = std::move(values);
        }
    }

    void Read(const char* key, std::vector<std::uint32_t>& out) {
        ReadArray(
            key, out,
            [](const json& item, std::uint32_t& value) {
                if (!IsUnsigned32(item)) return false;
                value = item.get<std::uint32_t>();
                return true;
            },
            "an array of unsigned numbers is expected");
    }

    void Read(const char* key, Engine::Vector2& out) {
        if (const json* v = Find(key)) {
            if (!ToVector2(*v, out)) Fail(key, "[x, y] is expected");
        }
    }

    void Read(const char* key, std::vector<Engine::Vector2>& out) {
        ReadArray(key, out, ToVector2, "an array of [x, y] is expected");
    }

    void Read(const char* key, Engine::Vector3& out) {
        if (const json* v = Find(key)) {
            if (!v->is_array() || v->size() != 3 || !AllNumbers(*v)) return Fail(key, "[x, y, z] is expected");
            out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
        }
    }

    void Read(const char* key, EaseVector& out) {
        if (const json* v = Find(key)) {
            if (!v->is_array() || v->size() != 4 || !AllNumbers(*v)) return Fail(key, "[x1, y1, x2, y2] is expected");
            for (std::size_t i = 0; i < 4; ++i) out[i] = (*v)[i].get<float>();
        }
    }

    void Read(const char* key, Engine::Anim::Ease& out) {
        if (const json* v = Find(key)) {
            if (!v->is_string() || !Engine::Anim::TryParseEase(v->get<std::string>(), out)) {
                Fail(key, "the name of an ease is expected");
            }
        }
    }

    void Read(const char* key, Engine::Color& out) {
        if (const json* v = Find(key)) {
            if (!ToColor(*v, out)) Fail(key, "a colour \"#RRGGBB[AA]\" or [r, g, b, a] is expected");
        }
    }

    void Read(const char* key, std::vector<Engine::Color>& out) {
        ReadArray(key, out, ToColor, "an array of colours is expected");
    }

    void Read(const char* key, std::shared_ptr<const Engine::Sprite>& out) {
        std::string name;
        if (ReadName(key, name)) out = _lookups.Picture ? _lookups.Picture(name) : nullptr;
    }

    void Read(const char* key, std::shared_ptr<Engine::GameObject>& out) {
        std::string name;
        if (ReadName(key, name)) out = _lookups.Template ? _lookups.Template(name) : nullptr;
    }

    // The array at `key`, each item an object read by `item`; the list is
    // replaced only when every item read.
    template <typename T, typename F>
    void ReadList(const char* key, std::vector<T>& out, F item) {
        const json* v = Find(key);
        if (v == nullptr) return;
        if (!v->is_array()) return Fail(key, "an array of objects is expected");
        std::vector<T> values;
        for (std::size_t i = 0; i < v->size(); ++i) {
            const auto& entry = (*v)[i];
            const std::string path = Name(key) + "[" + std::to_string(i) + "]";
            if (!entry.is_object()) {
                _error = path + ": an object is expected";
                return;
            }
            Section section(entry, path, _lookups, _error);
            T value{};
            item(section, value);
            if (Failed()) return;
            values.push_back(std::move(value));
        }
        out = std::move(values);
    }

private:
    [[nodiscard]] const json* Find(const char* key) const {
        if (Failed()) return nullptr;
        const auto it = _node.find(key);
        if (it == _node.end() || it->is_null()) return nullptr;
        return &*it;
    }

    [[nodiscard]] std::string Name(const char* key) const { return _path.empty() ? key : _path + "." + key; }

    void Fail(const char* key, const char* what) {
        if (!Failed()) _error = Name(key) + ": " + what;
    }

    // An empty name is no picture or template.
    bool ReadName(const char* key, std::string& name) {
        const json* v = Find(key);
        if (v == nullptr) return false;
        if (!v->is_string()) {
            Fail(key, "the name of an asset is expected");
            return false;
        }
        name = v->get<std::string>();
        return !name.empty();
    }

    static bool IsUnsigned32(const json& v) {
        return v.is_number_unsigned() && v.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max();
    }

    static bool AllNumbers(const json& v) {
        for (const auto& item : v) {
            if (!item.is_number()) return false;
        }
        return true;
    }

    static bool ToVector2(const json& v, Engine::Vector2& out) {
        if (!v.is_array() || v.size() != 2 || !AllNumbers(v)) return false;
        out = {v[0].get<float>(), v[1].get<float>()};
        return true;
    }

    static bool ToColor(const json& v, Engine::Color& out) {
        if (v.is_string()) {
            const auto color = Engine::UI::ColorFromHex(v.get<std::string>());
            if (!color) return false;
            out = *color;
            return true;
        }
        if (!v.is_array() || (v.size() != 3 && v.size() != 4) || !AllNumbers(v)) return false;
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
        return true;
    }

    const json& _node;
    std::string _path;
    const BramblerunScreenSettingsLookups& _lookups;
    std::string& _error;
};

void ReadOpen(Section& s, BramblerunEventScreenOpenSettings& o) {
    s.Read("HeaderShowDuration", o.HeaderShowDuration);
    s.Read("ButtonShowDuration", o.ButtonShowDuration);
    s.Read("ButtonShowDelay", o.ButtonShowDelay);
    s.Read("ButtonShowOffset", o.ButtonShowOffset);
    s.Read("ScrollShowDuration", o.ScrollShowDuration);
    s.Read("ScrollShowFromPos", o.ScrollShowFromPos);
    s.Read("ScrollShowEase", o.ScrollShowEase);
    s.Read("ButtonHeaderShowEase", o.ButtonHeaderShowEase);
    s.Read("DisableScrollAnimationByDefault", o.DisableScrollAnimationByDefault);
}

void ReadBackground(Section& s, BramblerunEventScreenBackgroundSettings& b) {
    s.Read("SkyColor", b.SkyColor);
    s.Read("TiledWaterSprite", b.TiledWaterSprite);
    s.Read("TiledWaterColor", b.TiledWaterColor);
    if (auto f = s.Child("FinishSettings")) {
        auto& finish = b.FinishSettings;
        f->Read("ChestTemplate", finish.ChestTemplate);
        f->Read("CloudSprite", finish.CloudSprite);
        f->Read("MiddleSprite", finish.MiddleSprite);
        f->Read("SideSprite", finish.SideSprite);
        f->Read("CloudColor", finish.CloudColor);
        f->Read("MiddleColor", finish.MiddleColor);
        f->Read("SideColor", finish.SideColor);
    }
}

void ReadDecorations(Section& s, BramblerunEventScreenDecorationsSettings& d) {
    s.Read("StartPointSprite", d.StartPointSprite);
    s.Read("StartPointColor", d.StartPointColor);
    s.Read("DynamicIslandTemplate", d.DynamicIslandTemplate);
    s.Read("DynamicIslandTemplateTablet", d.DynamicIslandTemplateTablet);
    s.Read("DynamicIslandsTabletShowQueue", d.DynamicIslandsTabletShowQueue);
    s.Read("DynamicIslandsTabletHideQueue", d.DynamicIslandsTabletHideQueue);
    s.ReadList("IslandsVariants", d.IslandsVariants, [](Section& item, BramblerunEventScreenDecorationIslandSetup& v) {
        item.Read("DecorationTypeId", v.DecorationTypeId);
        item.Read("Sprite", v.Sprite);
        item.Read("Color", v.Color);
    });
}

void ReadLurkers(Section& s, BramblerunEventScreenLurkersSettings& l) {
    s.Read("Template", l.Template);
    s.Read("DirectionPattern", l.DirectionPattern);
    s.Read("XPositions", l.XPositions);
    s.Read("DynamicIslandsLimiter", l.DynamicIslandsLimiter);
    s.Read("SpaceYItems", l.SpaceYItems);
    s.Read("PreferredAreaWidth", l.PreferredAreaWidth);
    s.Read("MinXOffsets", l.MinXOffsets);
    s.Read("BottomOffset", l.BottomOffset);
    s.Read("PlayersOffset", l.PlayersOffset);
}

void ReadJump(Section& s, BramblerunEventScreenPlayerJumpSettings& j) {
    s.Read("JumpEase", j.JumpEase);
    s.Read("JumpValue", j.JumpValue);
    s.Read("JumpFailValue", j.JumpFailValue);
    s.Read("SquattingBeforeJumpScale", j.SquattingBeforeJumpScale);
    s.Read("SquattingBeforeJumpDuration", j.SquattingBeforeJumpDuration);
    s.Read("JumpDuration", j.JumpDuration);
    s.Read("JumpFailDuration", j.JumpFailDuration);
    s.Read("JumpScale1Value", j.JumpScale1Value);
    s.Read("JumpScale1Duration", j.JumpScale1Duration);
    s.Read("JumpScale2Value", j.JumpScale2Value);
    s.Read("JumpScale2Duration", j.JumpScale2Duration);
    s.Read("JumpScale2Delay", j.JumpScale2Delay);
    s.Read("JumpScale3Value", j.JumpScale3Value);
    s.Read("JumpScale3Duration", j.JumpScale3Duration);
    s.Read("JumpScale3Delay", j.JumpScale3Delay);
    s.Read("BounceScale1Value", j.BounceScale1Value);
    s.Read("BounceScale1Duration", j.BounceScale1Duration);
    s.Read("BounceScale2Value", j.BounceScale2Value);
    s.Read("BounceScale2Duration", j.BounceScale2Duration);
    s.Read("BounceScaleReleaseDuration", j.BounceScaleReleaseDuration);
}

void ReadPlayers(Section& s, BramblerunEventScreenPlayersSettings& p) {
    s.Read("PlayerTemplate", p.PlayerTemplate);
    s.Read("ExtraOffsetY", p.ExtraOffsetY);
    s.Read("MinimalFailedCountPerMove", p.MinimalFailedCountPerMove);
    s.Read("UserSize", p.UserSize);
    s.Read("EnemySize", p.EnemySize);
    s.Read("UserColor", p.UserColor);
    s.Read("BackgroundsPalette", p.BackgroundsPalette);
    s.ReadList("LinesPatterns", p.LinesPatterns, [](Section& line, BramblerunEventScreenPlayerLinePlacePattern& v) {
        line.Read("LineMaxCapacity", v.LineMaxCapacity);
        line.ReadList("Variants", v.Variants,
                      [](Section& variant, BramblerunEventScreenPlayerLinePlacePatternVariant& positions) {
                          variant.Read("Positions", positions.Positions);
                      });
    });
    if (auto jump = s.Child("JumpSettings")) ReadJump(*jump, p.JumpSettings);
}

}  // namespace

std::shared_ptr<BramblerunEventScreenSettingsRecord> BramblerunEventScreenSettingsRecord::FromBundleBytes(
    std::vector<std::uint8_t> bytes, std::string& error) {
    auto root = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = std::string(BundleAssetType) + " is not a JSON object";
        return nullptr;
    }
    auto record = std::make_shared<BramblerunEventScreenSettingsRecord>();
    record->Root = std::move(root);
    return record;
}

std::shared_ptr<BramblerunEventScreenSettingsScriptable> ReadBramblerunEventScreenSettings(
    const json& root, const BramblerunScreenSettingsLookups& lookups, std::string& error) {
    error.clear();
    if (!root.is_object()) {
        error = "an object is expected";
        return nullptr;
    }
    auto asset = std::make_shared<BramblerunEventScreenSettingsScriptable>();
    Section top(root, "", lookups, error);
    top.Read("PausePopupContent", asset->PausePopupContent);
    if (auto scroll = top.Child("ScrollSettings")) {
        auto& settings = asset->ScrollSettings;
        scroll->Read("TopOffset", settings.TopOffset);
        scroll->Read("MaxSkySize", settings.MaxSkySize);
        if (auto s = scroll->Child("Open")) ReadOpen(*s, settings.Open);
        if (auto s = scroll->Child("Background")) ReadBackground(*s, settings.Background);
        if (auto s = scroll->Child("Decorations")) ReadDecorations(*s, settings.Decorations);
        if (auto s = scroll->Child("Lurkers")) ReadLurkers(*s, settings.Lurkers);
        if (auto s = scroll->Child("Players")) ReadPlayers(*s, settings.Players);
    }
    if (!error.empty()) return nullptr;
    return asset;
}

}  // namespace Quillfern::Events::Bramblerun

#pragma once
// ArabicTaggedString: a rich text split into text parts that carry the tags
// directly around them, so shaping keeps tags on the right words. Indexes count visible characters (code points), tags
// count nothing.

#include <optional>
#include <string>
#include <vector>

namespace Quillfern::Localization {

struct ArabicTaggedStringPart {
    bool IsTag = false;
    bool IsCloseTag = false;
    std::u32string Value;
    int StartIndex = 0;
    int EndIndex = 0;
    std::u32string OpenTag;
    std::u32string CloseTag;

    [[nodiscard]] int Length() const { return static_cast<int>(Value.size()); }
    // The part overlaps [start, start + length].
    [[nodiscard]] bool IsInInterval(int start, int length) const {
        return start + length >= StartIndex && EndIndex >= start;
    }
    [[nodiscard]] int CalculateInnerStartIndex(int index) const { return index > StartIndex ? index - StartIndex : 0; }
    [[nodiscard]] int GetMaxSubstringCount(int index, int length) const;
    [[nodiscard]] std::u32string Substring(int index, int length, bool addTags) const;
};

class ArabicTaggedString {
public:
    explicit ArabicTaggedString(const std::string& text);
    // Only '>' that close one of `tags` (a buffer holding one of them) end a tag.
    ArabicTaggedString(const std::string& text, std::vector<std::string> tags);

    [[nodiscard]] const std::vector<ArabicTaggedStringPart>& Parts() const { return _parts; }
    // Each part as open tag + shaped text + close tag, in logical order; the text engine orders them on screen.
    // Both forms are the same text (the left-to-right form was once pre-ordered for display).
    std::string ConstructLtr();
    std::string ConstructRtl();
    // Builds the form, keeps it and splits it anew (the parts then describe the built text).
    std::string ApplyAndSplitLtr();
    std::string ApplyAndSplitRtl();
    // `length` visible characters from visible index `start`, each part wrapped in its tags when asked.
    [[nodiscard]] std::string Substring(int start, int length, bool addTags) const;

private:
    void SplitByTags(const std::string& text);
    std::string Construct(bool ltr) const;

    std::vector<ArabicTaggedStringPart> _parts;
    std::optional<std::vector<std::u32string>> _tags;
    std::optional<std::string> _constructedLtr;
    std::optional<std::string> _constructedRtl;
};

}  // namespace Quillfern::Localization

/*
 * Cuts a rich text into pieces at its tags, hands each text piece the tags that touch it and then
 * drops the tag pieces. Rebuilding and taking substrings both walk the remaining parts in order,
 * so they rely on indexes that run on from part to part without gaps. The apply calls store the
 * built text and split it again, after which the matching construct call returns the stored text.
 */
#include "sdk/services/localization/rtl/arabic_tagged_string.h"

#include <algorithm>

#include "sdk/services/localization/rtl/arabic_shaper.h"

namespace Quillfern::Localization {

// Negative when the index lies past the part's end; Substring raises that to zero.
int ArabicTaggedStringPart::GetMaxSubstringCount(int index, int length) const {
    const int inner = CalculateInnerStartIndex(index);
    return std::min(Length() - inner, length);
}

std::u32string ArabicTaggedStringPart::Substring(int index, int length, bool addTags) const {
    const int inner = CalculateInnerStartIndex(index);
    const int count = std::max(0, GetMaxSubstringCount(index, length));
    // The check keeps substr from throwing on a start beyond the end. With tags asked for, even an
    // empty piece is wrapped.
    std::u32string text =
        inner < Length() ? Value.substr(static_cast<size_t>(inner), static_cast<size_t>(count)) : std::u32string();
    return addTags ? OpenTag + text + CloseTag : text;
}

ArabicTaggedString::ArabicTaggedString(const std::string& text) {
    SplitByTags(text);
}

ArabicTaggedString::ArabicTaggedString(const std::string& text, std::vector<std::string> tags) {
    // The list must be filled before splitting, because the split reads it to decide which '>'
    // ends a tag. An empty list acts as if none were given.
    _tags.emplace();
    for (const auto& t : tags) _tags->push_back(ArabicShaper::ToUtf32(t));
    SplitByTags(text);
}

// A piece ends after a tag's '>', before a '<' or at the end of the text. "a<b>bc</b>d" gives a at
// 0, bc at 1 to 2 and d at 3, as tags do not advance the index.
void ArabicTaggedString::SplitByTags(const std::string& utf8) {
    if (utf8.empty()) return;
    const auto text = ArabicShaper::ToUtf32(utf8);
    std::vector<ArabicTaggedStringPart> parts;
    std::u32string buffer;
    int index = 0;
    auto endsTag = [&](char32_t c) {
        if (c != U'>') return false;
        if (!_tags || _tags->empty()) return true;
        return std::any_of(_tags->begin(), _tags->end(),
                           [&](const std::u32string& t) { return buffer.find(t) != std::u32string::npos; });
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        buffer += c;
        const bool last = i + 1 == text.size();
        const bool tagEnds = endsTag(c);
        if (!last && text[i + 1] != U'<' && !tagEnds) continue;
        ArabicTaggedStringPart part;
        part.Value = buffer;
        if (tagEnds) {
            part.IsTag = true;
            // The size check covers a piece that is just ">".
            part.IsCloseTag = buffer.size() > 1 && buffer[1] == U'/';
            part.StartIndex = part.EndIndex = index;
        } else {
            part.StartIndex = index;
            part.EndIndex = index + part.Length() - 1;
            index += part.Length();
        }
        parts.push_back(std::move(part));
        buffer.clear();
    }
    // Only the directly neighbouring tags are taken: in "<b><i>x</i></b>" x gets the i pair. This
    // must run before the tag pieces are erased.
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].IsTag) continue;
        if (i > 0 && parts[i - 1].IsTag && !parts[i - 1].IsCloseTag) parts[i].OpenTag = parts[i - 1].Value;
        if (i + 1 < parts.size() && parts[i + 1].IsTag && parts[i + 1].IsCloseTag)
            parts[i].CloseTag = parts[i + 1].Value;
    }
    std::erase_if(parts, [](const ArabicTaggedStringPart& p) { return p.IsTag; });
    _parts = std::move(parts);
}

std::string ArabicTaggedString::Construct(bool /*ltr*/) const {
    // Both forms keep the parts in logical order: the text engine lays the runs out right to left, so parts put last
    // to first here would come out turned around.
    std::string out;
    for (const auto& p : _parts) {
        out += ArabicShaper::ToUtf8(p.OpenTag);
        // The value is shaped without its tags, and vowel marks are dropped, so it can come out
        // shorter than the part.
        out += ArabicShaper::Shape(ArabicShaper::ToUtf8(p.Value), false, false, false, false);
        out += ArabicShaper::ToUtf8(p.CloseTag);
    }
    return out;
}

std::string ArabicTaggedString::ConstructLtr() {
    return _constructedLtr ? *_constructedLtr : Construct(true);
}
std::string ArabicTaggedString::ConstructRtl() {
    return _constructedRtl ? *_constructedRtl : Construct(false);
}

std::string ArabicTaggedString::ApplyAndSplitLtr() {
    _constructedLtr = Construct(true);
    const auto text = *_constructedLtr;
    // Splitting an empty text returns early without touching the parts, so old ones must be
    // cleared here.
    _parts.clear();
    SplitByTags(text);
    return text;
}

std::string ArabicTaggedString::ApplyAndSplitRtl() {
    _constructedRtl = Construct(false);
    const auto text = *_constructedRtl;
    _parts.clear();
    SplitByTags(text);
    return text;
}

// Parts before the start are skipped, and each one used lowers what remains. For "a<b>bc</b>d",
// start 2 and length 2 take c from the second part, leaving one character, which d fills.
std::string ArabicTaggedString::Substring(int start, int length, bool addTags) const {
    int remaining = length;
    std::u32string result;
    for (const auto& part : _parts) {
        if (remaining < 1) break;
        if (!part.IsInInterval(start, length)) continue;
        const int inner = part.CalculateInnerStartIndex(start);
        result += part.Substring(start, remaining, addTags);
        const int used = part.Length() - inner;
        remaining = used < remaining ? remaining - used : 0;
    }
    return ArabicShaper::ToUtf8(result);
}

}  // namespace Quillfern::Localization

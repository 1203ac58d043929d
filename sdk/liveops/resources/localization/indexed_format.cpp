/*
 * Fills numbered places in a mask in one left-to-right pass, copying everything else. Argument
 * text goes straight to the output and is not scanned again, so braces inside an argument stay as
 * they are.
 */
#include "sdk/liveops/resources/localization/indexed_format.h"

#include <cctype>

namespace LiveOps::Localization {

std::string FormatIndexed(const std::string& mask, const std::vector<std::string>& args) {
    std::string out;
    std::size_t i = 0;
    while (i < mask.size()) {
        const char c = mask[i];
        // Doubled braces are tested before places, so "{{0}}" gives "{0}" and not the first
        // argument.
        if (c == '{' && i + 1 < mask.size() && mask[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < mask.size() && mask[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        const std::size_t close = mask.find('}', i);
        if (close == std::string::npos) {
            out.append(mask, i, std::string::npos);
            break;
        }
        const std::string inner = mask.substr(i + 1, close - i - 1);
        const std::size_t colon = inner.find(':');
        const std::string number = inner.substr(0, colon);
        const std::string spec = colon == std::string::npos ? std::string() : inner.substr(colon + 1);
        // At most three digits are accepted, so std::stoul below can neither throw nor overflow.
        bool digits = !number.empty() && number.size() < 4;
        for (const char d : number) digits = digits && std::isdigit(static_cast<unsigned char>(d)) != 0;
        // args.size() stands for "no such argument", which sends "{x}" and "{}" down the same path
        // as "{5}" with two arguments.
        const std::size_t index = digits ? std::stoul(number) : args.size();
        if (index >= args.size()) {
            out.append(mask, i, close - i + 1);
        } else {
            std::string value = args[index];
            if (spec == "00" && value.size() < 2) value.insert(0, 2 - value.size(), '0');
            out += value;
        }
        i = close + 1;
    }
    return out;
}

}  // namespace LiveOps::Localization

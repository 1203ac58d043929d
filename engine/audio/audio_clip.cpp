/*
 * Parses RIFF WAVE bytes into a checked clip, and writes 16-bit samples back out as such bytes.
 * Loading from disk only puts a file read in front of the in-memory parse, so both routes pass the
 * same checks and word their errors alike. A parsed clip keeps the complete file image and the
 * offset of its sample-rate field. That lets a pitched copy be made by patching the header, with
 * the samples left as they are.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/platform/file_system.h"

namespace Engine {

namespace {
std::uint32_t U32(const std::uint8_t* p) {
    // The top byte is widened to unsigned before its shift: p[3] would otherwise promote to a
    // signed int, and a value of 0x80 or more would land in the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& v, std::uint16_t x) {
    v.push_back(static_cast<std::uint8_t>(x));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
}
// A chunk tag, byte by byte (a list insert here trips GCC's overflow warning at -O3).
void PutTag(std::vector<std::uint8_t>& v, std::string_view tag) {
    for (char c : tag) v.push_back(static_cast<std::uint8_t>(c));
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!FileSystem::ReadAllBytes(path, bytes)) {
        error = path + ": cannot read the sound file";
        return nullptr;
    }
    return DecodeWav(std::move(bytes), path, error);
}

std::shared_ptr<AudioClip> AudioClip::DecodeWav(std::vector<std::uint8_t> bytes, const std::string& name,
                                                std::string& error) {
    auto fail = [&](const char* why) {
        error = name + ": not a playable WAV file (" + why + ")";
        return std::shared_ptr<AudioClip>();
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("no RIFF WAVE header");
    auto clip = std::make_shared<AudioClip>();
    clip->_name = name;
    bool haveFmt = false;
    std::size_t dataSize = 0;
    bool haveData = false;
    std::size_t at = 12;
    // Walks the chunks in whatever order they come. The condition guarantees a full 8-byte chunk
    // header, so fewer than 8 trailing bytes are ignored.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = U32(&bytes[at + 4]);
        const std::size_t body = at + 8;
        // Written as a subtraction because body never exceeds the size here, while body + size
        // could wrap where size_t has 32 bits.
        if (size > bytes.size() - body) return fail("chunk runs past the end");
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0) {
            // The last field read below ends at byte 16 of the chunk, so this one check covers all
            // the reads.
            if (size < 16) return fail("short format chunk");
            if (U16(&bytes[body]) != 1) return fail("not PCM");
            clip->_channels = U16(&bytes[body + 2]);
            clip->_rateOffset = body + 4;
            clip->_rate = static_cast<int>(U32(&bytes[body + 4]));
            clip->_bits = U16(&bytes[body + 14]);
            haveFmt = true;
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            dataSize = size;
            haveData = true;
        }
        // RIFF pads odd chunks to an even length without counting the pad byte: a body at 44 with
        // size 5 puts the next header at 50.
        at = body + size + (size & 1);
    }
    if (!haveFmt) return fail("no format chunk");
    if (!haveData) return fail("no data chunk");
    // Besides limiting the formats, this keeps the divisor below from being zero.
    if (clip->_channels < 1 || clip->_channels > 2 || (clip->_bits != 8 && clip->_bits != 16) || clip->_rate < 1000 ||
        clip->_rate > 192000)
        return fail("unsupported format");
    // A partial frame at the end is dropped: 10 data bytes in 4-byte frames give 2 frames.
    clip->_frames = dataSize / (static_cast<std::size_t>(clip->_channels) * (clip->_bits / 8));
    clip->_bytes = std::move(bytes);
    return clip;
}

// Rewrites the sample rate and the byte rate that follows it, which must agree. A 44100 Hz stereo
// 16-bit clip at pitch 2 gets 88200 and 352800. Needs a clip filled by DecodeWav, since the offset
// points into its bytes.
std::vector<std::uint8_t> AudioClip::BytesAtPitch(float pitch) const {
    std::vector<std::uint8_t> copy = _bytes;
    const auto rate = static_cast<std::uint32_t>(std::lround(_rate * static_cast<double>(pitch)));
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(_channels * _bits / 8);
    for (int i = 0; i < 4; ++i) copy[_rateOffset + i] = static_cast<std::uint8_t>(rate >> (8 * i));
    const std::uint32_t byteRate = rate * blockAlign;
    for (int i = 0; i < 4; ++i) copy[_rateOffset + 4 + i] = static_cast<std::uint8_t>(byteRate >> (8 * i));
    return copy;
}

std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int sampleRate, int channels) {
    std::vector<std::uint8_t> v;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    v.reserve(44 + std::size_t{dataBytes});
    PutTag(v, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36.
    Put32(v, 36 + dataBytes);
    PutTag(v, "WAVEfmt ");
    Put32(v, 16);
    Put16(v, 1);
    Put16(v, static_cast<std::uint16_t>(channels));
    Put32(v, static_cast<std::uint32_t>(sampleRate));
    Put32(v, static_cast<std::uint32_t>(sampleRate * channels * 2));
    Put16(v, static_cast<std::uint16_t>(channels * 2));
    Put16(v, 16);
    PutTag(v, "data");
    Put32(v, dataBytes);
    for (std::int16_t s : samples) Put16(v, static_cast<std::uint16_t>(s));
    return v;
}

}  // namespace Engine

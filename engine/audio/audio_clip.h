#pragma once
// AudioClip: a sound in memory, decoded from a RIFF WAVE file (PCM, 8 or 16
// bits, 1 or 2 channels). It keeps the file's bytes for the mixer and its
// length for the silent backend.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    // Null with `error` naming the file and the fault for a missing,
    // truncated or unsupported file.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string& error);
    static std::shared_ptr<AudioClip> DecodeWav(std::vector<std::uint8_t> bytes, const std::string& name,
                                                std::string& error);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int SampleRate() const { return _rate; }
    [[nodiscard]] int Channels() const { return _channels; }
    [[nodiscard]] int BitsPerSample() const { return _bits; }
    [[nodiscard]] std::size_t Frames() const { return _frames; }
    [[nodiscard]] double Length() const { return _rate > 0 ? static_cast<double>(_frames) / _rate : 0; }
    // The whole WAV file.
    [[nodiscard]] std::span<const std::uint8_t> Bytes() const { return _bytes; }
    // The same file with the sample rate scaled by `pitch` (played at the
    // device rate it sounds higher and shorter).
    [[nodiscard]] std::vector<std::uint8_t> BytesAtPitch(float pitch) const;

private:
    std::string _name;
    std::vector<std::uint8_t> _bytes;
    std::size_t _rateOffset = 0;  // of the fmt chunk's sample-rate field
    int _rate = 0;
    int _channels = 0;
    int _bits = 0;
    std::size_t _frames = 0;
};

// Writes 16-bit PCM samples (interleaved when stereo) as a WAV file image.
[[nodiscard]] std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int sampleRate, int channels);

}  // namespace Engine

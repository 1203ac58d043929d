// make_sounds: synthesises every sound the game plays, and the music loops,
// into 16-bit mono WAV files.
//   make_sounds --out DIR
// Writes DIR/<sound id>.wav for each id, DIR/music/<loop>.wav, and
// DIR/index.json mapping sound ids and playlist ids to their files.
// Deterministic: the noise comes from a fixed-seed generator.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace {

// Samples per second for every buffer here, and the rate handed to the WAV encoder. Times turn
// into sample counts by multiplying with it, so changing it alters file sizes but neither pitch
// nor length. Tones have to stay below half of it, 11025 Hz, or they fold back as lower ones.
constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

using Buffer = std::vector<double>;

// A linear congruential generator. The state advances with each draw, so a noisy sound depends on
// how many draws came before it: adding, removing or reordering one changes the noise in those
// made after it.
struct Noise {
    std::uint32_t state = 0x12345678u;
    double Next() {
        // Unsigned overflow wraps, which gives the modulus of 2^32 without a separate step.
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones with a power-of-two modulus, and maps the
        // remaining 24 to the range from -1 up to, but not including, 1.
        return (state >> 8) / double(1u << 24) * 2 - 1;
    }
};

// Equal temperament around note 69 at 440 Hz: 12 notes up doubles the frequency, and note 60 gives
// about 261.6 Hz. Fractions of a note work too.
double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12);
}

Buffer Silence(double seconds) {
    // The fraction of a sample is cut off: 0.045 s is 992.25 samples and gives 992. The time must
    // not be negative, since such a value has no defined conversion to size_t.
    return Buffer(static_cast<std::size_t>(seconds * Rate), 0.0);
}

// Adds `src` into `dst` starting at `at` seconds, growing dst as needed.
void Mix(Buffer& dst, const Buffer& src, double at, double gain = 1) {
    const auto start = static_cast<std::size_t>(at * Rate);
    // Only ever lengthens dst, so a short src leaves the rest of a longer mix alone.
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0);
    // Sums are not limited here and may pass 1; ToPcm scales the finished buffer.
    for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

enum class Wave { Sine, Triangle, Soft };  // Soft: sine with a little octave

// A tone with an attack and an exponential decay; `glide` bends the pitch
// to freq*glide over the tone.
Buffer Tone(double freq, double seconds, Wave wave = Wave::Sine, double attack = 0.005, double decay = 6,
            double glide = 1) {
    Buffer b = Silence(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / Rate;
        // The bend is even in musical terms, not in Hz: 300 Hz with a glide of 4 passes 600 Hz
        // halfway and nears 1200 Hz at the end.
        const double f = freq * std::pow(glide, t / seconds);
        // The phase is summed sample by sample because the frequency moves; working it out as
        // frequency times t would bend the pitch by the wrong amount.
        phase += 2 * Pi * f / Rate;
        double v = 0;
        switch (wave) {
            case Wave::Sine:
                v = std::sin(phase);
                break;
            case Wave::Triangle:
                // asin of sin folds the phase into straight ramps between -Pi/2 and Pi/2, and 2 /
                // Pi scales them to -1 to 1.
                v = 2 / Pi * std::asin(std::sin(phase));
                break;
            case Wave::Soft:
                v = 0.8 * std::sin(phase) + 0.2 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
                break;
        }
        const double env = std::min(1.0, t / attack) * std::exp(-decay * t);
        const double tail = std::min(1.0, (seconds - t) / 0.01);  // no click at the end
        b[i] = v * env * tail;
    }
    return b;
}

// Noise through a one-pole low-pass, shaped by an attack and decay.
Buffer Hiss(Noise& n, double seconds, double cutoff, double attack, double decay) {
    Buffer b = Silence(seconds);
    // The share of the gap to the new sample that y closes each step: about 0.43 for a cutoff of
    // 2000 Hz and 0.76 for 5000 Hz. A higher cutoff follows the noise more closely and sounds
    // brighter.
    const double k = 1 - std::exp(-2 * Pi * cutoff / Rate);
    double y = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / Rate;
        y += k * (n.Next() - y);
        b[i] = y * std::min(1.0, t / attack) * std::exp(-decay * t) * std::min(1.0, (seconds - t) / 0.005);
    }
    return b;
}

// A sequence of notes (midi numbers) at a fixed step.
Buffer Arpeggio(const std::vector<double>& notes, double step, double length, Wave wave, double decay) {
    Buffer b;
    // Notes longer than the step ring over the next ones. Three notes at a step of 0.16 s and a
    // length of 0.45 s last 0.77 s in all.
    for (std::size_t i = 0; i < notes.size(); ++i) Mix(b, Tone(Midi(notes[i]), length, wave, 0.004, decay), i * step);
    return b;
}

Buffer Chord(const std::vector<double>& notes, double seconds, Wave wave, double decay) {
    Buffer b;
    // Dividing by the number of notes keeps a chord about as loud as a single tone, however many
    // it holds.
    for (double n : notes) Mix(b, Tone(Midi(n), seconds, wave, 0.01, decay), 0, 1.0 / notes.size());
    return b;
}

Buffer Riffle(Noise& n, int clicks, double spacing) {
    Buffer b;
    // The random part scales the whole offset, so the first click stays at 0 and later ones stray
    // further: click 17 at a spacing of 0.04 s lands within about 0.1 s of 0.68 s.
    for (int i = 0; i < clicks; ++i) Mix(b, Hiss(n, 0.03, 3500, 0.001, 90), i * spacing * (1 + 0.15 * n.Next()), 0.8);
    return b;
}

Buffer Fanfare(double root, double seconds) {
    Buffer b = Arpeggio({root, root + 4, root + 7, root + 12}, 0.11, 0.5, Wave::Soft, 5);
    // The chord enters at 0.44 s, where a fifth arpeggio note would fall, and fills the time left,
    // so `seconds` must be above 0.44.
    Mix(b, Chord({root, root + 4, root + 7, root + 12}, seconds - 0.44, Wave::Soft, 1.6), 0.44);
    return b;
}

// Normalises to a peak of -3 dBFS and converts to 16 bits.
std::vector<std::int16_t> ToPcm(const Buffer& b) {
    // The tiny floor keeps a silent buffer from dividing by zero; it stays silent.
    double peak = 1e-9;
    for (double v : b) peak = std::max(peak, std::abs(v));
    // Each buffer is scaled by its own peak, so gains passed to Mix set the balance inside a
    // sound, not its loudness against other files.
    const double gain = 0.707 / peak;
    std::vector<std::int16_t> pcm(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(b[i] * gain, -1.0, 1.0) * 32767));
    return pcm;
}

// A seamless music loop: a chord progression with a bass line and a plucked
// melody, `bars` bars of four beats.
Buffer MusicLoop(const std::vector<std::vector<double>>& chords, double bpm, Noise& n) {
    const double beat = 60.0 / bpm;
    // Four beats a bar: four chords at 84 bpm make about 11.4 s.
    Buffer b = Silence(chords.size() * 4 * beat);
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const double t0 = bar * 4 * beat;
        const auto& c = chords[bar];
        Mix(b, Chord(c, 4 * beat, Wave::Soft, 0.6), t0, 0.5);
        for (int k = 0; k < 4; ++k)
            Mix(b, Tone(Midi(c[0] - 12), beat * 0.9, Wave::Triangle, 0.01, 3), t0 + k * beat, 0.35);
        for (int k = 0; k < 8; ++k) {
            const double note = c[static_cast<std::size_t>(k * 3 + bar) % c.size()] + 12;
            Mix(b, Tone(Midi(note), beat * 0.5, Wave::Sine, 0.003, 7), t0 + k * beat / 2, 0.18);
        }
        Mix(b, Hiss(n, 0.05, 6000, 0.001, 60), t0 + 2 * beat, 0.05);
    }
    // Wrap the tail of the last notes onto the start so the loop is seamless.
    const std::size_t len = static_cast<std::size_t>(chords.size() * 4 * beat * Rate);
    for (std::size_t i = len; i < b.size(); ++i) b[i - len] += b[i];
    // Has to follow the fold above, as it discards the samples just added to the start.
    b.resize(len);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    // Arguments are read in pairs. An --out without a value is not looked at, which leaves the
    // folder empty and ends in the usage message.
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string_view(argv[i]) == "--out") out = argv[i + 1];
    if (out.empty()) {
        std::fprintf(stderr, "usage: make_sounds --out DIR\n");
        return 2;
    }
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(out) / "music");
    Noise n;
    std::vector<std::pair<std::string, Buffer>> sounds;
    auto add = [&](const std::string& id, Buffer b) { sounds.emplace_back(id, std::move(b)); };

    Buffer click = Tone(1800, 0.045, Wave::Sine, 0.001, 80);
    Mix(click, Hiss(n, 0.01, 5000, 0.0005, 300), 0, 0.4);
    add("ButtonClick", click);
    add("AutoSolveReached", Arpeggio({72, 76, 79, 84}, 0.08, 0.35, Wave::Soft, 7));
    {
        Buffer fail = Tone(330, 0.25, Wave::Triangle, 0.005, 5, 0.9);
        Mix(fail, Tone(220, 0.35, Wave::Triangle, 0.005, 5, 0.9), 0.2);
        add("Fail", fail);
    }
    {
        Buffer fw = Tone(300, 0.35, Wave::Sine, 0.01, 6, 4);  // the rocket rising
        Mix(fw, Hiss(n, 0.9, 2500, 0.002, 4), 0.35);          // the burst
        // Crackles come 0.05 s apart and shift by at most 0.02 s either way, so they keep their
        // order.
        for (int i = 0; i < 14; ++i) Mix(fw, Hiss(n, 0.02, 6000, 0.0005, 200), 0.45 + i * 0.05 + 0.02 * n.Next(), 0.5);
        add("Firework", fw);
    }
    add("Flip", Hiss(n, 0.09, 2800, 0.01, 40));
    {
        Buffer hint = Tone(Midi(88), 0.35, Wave::Sine, 0.003, 9);
        Mix(hint, Tone(Midi(95), 0.35, Wave::Sine, 0.003, 9), 0.09);
        add("Hint", hint);
    }
    {
        Buffer undo = Hiss(n, 0.1, 2000, 0.05, 10);
        Mix(undo, Tone(Midi(60), 0.12, Wave::Sine, 0.002, 20, 0.8), 0.05, 0.6);
        add("Undo", undo);
    }
    add("HighscoreBeatenGameScreen", Fanfare(67, 1.0));
    add("WinScreenHighscore", Fanfare(72, 2.0));
    add("WinScreenNoHighscore", Chord({60, 64, 67, 71}, 1.5, Wave::Soft, 2));
    add("HighscoreNoMoreMoves", Arpeggio({67, 64, 60}, 0.16, 0.45, Wave::Triangle, 5));
    add("Cards", Riffle(n, 4, 0.05));
    add("NewDeal", Riffle(n, 18, 0.04));
    {
        // This buffer hides the folder name `out` until the block ends.
        Buffer out = Tone(90, 0.3, Wave::Sine, 0.002, 12, 0.7);
        Mix(out, Chord({57, 60, 64}, 0.8, Wave::Triangle, 3), 0.05, 0.7);
        add("OutOfMoves", out);
    }
    add("Win", Fanfare(64, 1.6));
    add("SpiderStart", Arpeggio({57, 60, 64, 69}, 0.1, 0.4, Wave::Soft, 6));
    add("SpiderDealFromWaste", Riffle(n, 10, 0.035));
    add("SpiderMoveToFoundation", Tone(400, 0.6, Wave::Soft, 0.01, 4, 2.5));
    add("SpiderWin", Fanfare(69, 1.8));
    // The 16 foundation cues: a marimba-like tone climbing the major scale.
    const int steps[7] = {0, 2, 4, 5, 7, 9, 11};
    for (int i = 0; i < 16; ++i) {
        // i / 7 picks the octave and i % 7 the scale step: i = 7 gives note 72, and i = 15 gives
        // 60 + 24 + 2 = 86.
        const double note = 60 + 12 * (i / 7) + steps[i % 7];
        Buffer b = Tone(Midi(note), 0.4, Wave::Soft, 0.002, 9);
        // The strike, two octaves up, ends after 0.08 s, before the stretch from 0.1 s that
        // sounds_test measures for pitch.
        Mix(b, Tone(Midi(note) * 4, 0.08, Wave::Sine, 0.001, 40), 0, 0.2);
        add("Foundation" + std::to_string(i + 1), b);
    }
    add("LiveOpsButtonClick", Tone(1400, 0.05, Wave::Sine, 0.001, 70));
    add("LiveOpsWinSound", Fanfare(70, 1.4));
    add("LiveOpsTrophySound", Arpeggio({76, 79, 83, 88, 91}, 0.07, 0.6, Wave::Sine, 4));
    {
        Buffer coins;
        for (int i = 0; i < 6; ++i) Mix(coins, Tone(Midi(90 + (i % 3) * 2), 0.18, Wave::Sine, 0.001, 18), i * 0.06);
        add("ShopCollect", coins);
    }
    add("ShopReveal", Tone(500, 0.9, Wave::Soft, 0.2, 2, 3));
    add("rate_us_click", Tone(1600, 0.04, Wave::Sine, 0.001, 90));
    add("WidgetCoinsCollect", Tone(Midi(93), 0.12, Wave::Sine, 0.001, 25));
    add("WinSound", Fanfare(66, 1.4));
    add("TrophySound", Arpeggio({79, 83, 86, 91}, 0.08, 0.6, Wave::Sine, 4));

    bool ok = true;
    std::string index = "{\n  \"sounds\": {\n";
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const auto& [id, buffer] = sounds[i];
        const auto bytes = Engine::EncodeWav(ToPcm(buffer), Rate, 1);
        std::ofstream f(fs::path(out) / (id + ".wav"), std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ok &= static_cast<bool>(f);
        // The JSON is built by hand with no escaping, so ids must hold no quotes or backslashes.
        // The last entry takes no comma.
        index += "    \"" + id + "\": \"" + id + ".wav\"" + (i + 1 < sounds.size() ? ",\n" : "\n");
    }
    index += "  },\n  \"playlists\": {\n";
    const std::vector<std::pair<std::string, std::vector<std::vector<double>>>> loops = {
        {"menu_loop", {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}},
        {"game_loop", {{62, 65, 69}, {58, 62, 65}, {60, 64, 67}, {57, 61, 64}}},
    };
    for (std::size_t i = 0; i < loops.size(); ++i) {
        const auto& [name, chords] = loops[i];
        const auto bytes = Engine::EncodeWav(ToPcm(MusicLoop(chords, 84, n)), Rate, 1);
        std::ofstream f(fs::path(out) / "music" / (name + ".wav"), std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ok &= static_cast<bool>(f);
        // A playlist maps to an array of files, unlike a sound's single string; sounds_test reads
        // its first element.
        index += "    \"" + name + "\": [\"music/" + name + ".wav\"]" + (i + 1 < loops.size() ? ",\n" : "\n");
    }
    index += "  }\n}\n";
    std::ofstream(fs::path(out) / "index.json") << index;
    if (!ok) {
        std::fprintf(stderr, "make_sounds: cannot write under %s\n", out.c_str());
        return 1;
    }
    return 0;
}

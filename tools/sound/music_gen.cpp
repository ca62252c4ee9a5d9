// music_gen: writes the game's background music as a 16-bit stereo WAV file.
//
//   music_gen OUT.wav
//
// A tiny sequencer with a few synthesised voices, all written here from scratch:
//   melody  a soft, round "ocarina" lead, doubled by a quiet mallet for a sparkly attack
//   chords  plucked off-beat chords (additive partials, higher ones fade faster)
//   bass    a round plucked bass on beats 1 and 3
//   drums   a soft kick, a light clap on 2 and 4 and a quiet shaker on the eighths
// plus a small stereo reverb on the melody and chords.
//
// The piece is 32 bars of 4/4 at 120 beats a minute in C major (64 s). It loops without a
// seam: the track is exactly 32 bars long, every note is written into a circular buffer
// so a tail that runs past the end continues at the start, and the reverb runs over the
// loop twice so its tail from the last bar rings on into the first.
//
// The output is fully deterministic (fixed noise seed), so the same build gives the
// same file.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 32;
constexpr int kSamplesPerBeat = kRate / 2;  // 120 beats a minute: exactly 22050
static_assert(kRate % 2 == 0, "a beat must be a whole number of samples");
constexpr int kLoopSamples = kBars * kBeatsPerBar * kSamplesPerBeat;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kPeak = 0.708;  // -3 dBFS: leaves room under the voice and for the codec

// ---------------------------------------------------------------------------------------
// The loop buffer: stereo, circular.

struct Loop {
    std::vector<float> left = std::vector<float>(kLoopSamples, 0.0f);
    std::vector<float> right = std::vector<float>(kLoopSamples, 0.0f);

    // Adds one sample at position pos (any value; wraps around the loop) with a
    // constant-power pan (-1 left .. +1 right).
    void add(long pos, double value, double pan) {
        long i = pos % kLoopSamples;
        if (i < 0) i += kLoopSamples;
        const double angle = (pan + 1.0) * kPi / 4.0;
        left[static_cast<size_t>(i)] += static_cast<float>(value * std::cos(angle));
        right[static_cast<size_t>(i)] += static_cast<float>(value * std::sin(angle));
    }
};

double seconds(long samples) { return static_cast<double>(samples) / kRate; }

double midiToHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

long beatToSample(double beat) { return std::lround(beat * kSamplesPerBeat); }

// A small deterministic noise source (xorshift32), values in [-1, 1).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

// One-pole low-pass; high-pass is the input minus the low-passed signal.
class OnePole {
public:
    explicit OnePole(double cutoffHz) : a_(std::exp(-kTwoPi * cutoffHz / kRate)) {}
    double lowpass(double x) { return y_ = (1.0 - a_) * x + a_ * y_; }
    double highpass(double x) { return x - lowpass(x); }

private:
    double a_;
    double y_ = 0.0;
};

// Attack / decay / sustain envelope with a release after the gate closes. Every
// segment is smooth, and the release ends at exactly zero.
double adsr(double t, double gate, double attack, double decay, double sustain, double release) {
    auto level = [&](double u) {
        if (u < attack) return std::sin(0.5 * kPi * u / attack);
        const double d = (u - attack) / decay;
        return sustain + (1.0 - sustain) * std::exp(-3.0 * d);
    };
    if (t < gate) return level(t);
    const double r = (t - gate) / release;
    if (r >= 1.0) return 0.0;
    const double c = std::cos(0.5 * kPi * r);
    return level(gate) * c * c;
}

// ---------------------------------------------------------------------------------------
// Voices. Each renders one note into the loop; start and length are in samples.

// Soft, round lead: a few low harmonics, gentle delayed vibrato.
void leadVoice(Loop& out, long start, long length, double hz, double vel, double pan) {
    const double release = 0.12;
    const double gate = seconds(length);
    const long total = length + static_cast<long>(release * kRate);
    double phase = 0.0;
    for (long i = 0; i < total; ++i) {
        const double t = seconds(i);
        const double vibDepth = 0.0045 * std::clamp((t - 0.22) / 0.3, 0.0, 1.0);
        const double f = hz * (1.0 + vibDepth * std::sin(kTwoPi * 5.2 * t));
        phase += kTwoPi * f / kRate;
        const double wave =
            std::sin(phase) + 0.20 * std::sin(2 * phase) + 0.10 * std::sin(3 * phase) + 0.04 * std::sin(4 * phase);
        const double env = adsr(t, gate, 0.015, 0.25, 0.6, release);
        out.add(start + i, vel * env * wave, pan);
    }
}

// Mallet: a quick, bright "tink" to give the lead a clear onset.
void malletVoice(Loop& out, long start, double hz, double vel, double pan) {
    const long total = static_cast<long>(0.5 * kRate);
    for (long i = 0; i < total; ++i) {
        const double t = seconds(i);
        const double attack = std::min(1.0, t / 0.002);
        const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(total);  // reach zero exactly
        const double v = std::sin(kTwoPi * hz * t) * std::exp(-t / 0.16) +
                         0.25 * std::sin(kTwoPi * hz * 3.98 * t) * std::exp(-t / 0.035);
        out.add(start + i, vel * attack * fade * v, pan);
    }
}

// Plucked string-ish chord tone: partials whose upper members die away faster.
void pluckVoice(Loop& out, long start, long length, double hz, double vel, double pan) {
    const double release = 0.08;
    const double gate = seconds(length);
    const long total = length + static_cast<long>(release * kRate);
    constexpr int kPartials = 6;
    for (long i = 0; i < total; ++i) {
        const double t = seconds(i);
        double v = 0.0;
        for (int k = 1; k <= kPartials; ++k) {
            const double amp = 1.0 / std::pow(k, 1.6);
            const double tau = 0.45 / (1.0 + 0.8 * (k - 1));
            v += amp * std::exp(-t / tau) * std::sin(kTwoPi * hz * k * t);
        }
        const double env = adsr(t, gate, 0.004, 10.0, 1.0, release);
        out.add(start + i, vel * env * v, pan);
    }
}

// Round bass: fundamental with a little second and third harmonic so it is heard on
// small speakers too.
void bassVoice(Loop& out, long start, long length, double hz, double vel) {
    const double release = 0.07;
    const double gate = seconds(length);
    const long total = length + static_cast<long>(release * kRate);
    for (long i = 0; i < total; ++i) {
        const double t = seconds(i);
        const double p = kTwoPi * hz * t;
        const double v =
            std::sin(p) + 0.35 * std::sin(2 * p) * std::exp(-t / 0.25) + 0.12 * std::sin(3 * p) * std::exp(-t / 0.12);
        const double env = adsr(t, gate, 0.006, 0.5, 0.45, release);
        out.add(start + i, vel * env * v, 0.0);
    }
}

void kickVoice(Loop& out, long start, double vel) {
    const long total = static_cast<long>(0.28 * kRate);
    double phase = 0.0;
    for (long i = 0; i < total; ++i) {
        const double t = seconds(i);
        const double f = 48.0 + 72.0 * std::exp(-t / 0.03);
        phase += kTwoPi * f / kRate;
        const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(total);
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.11) * fade;
        out.add(start + i, vel * env * std::sin(phase), 0.0);
    }
}

void clapVoice(Loop& out, long start, double vel, Noise& noise) {
    const long total = static_cast<long>(0.22 * kRate);
    OnePole hp(800.0), lp1(3500.0), lp2(3500.0);
    for (long i = 0; i < total; ++i) {
        const double t = seconds(i);
        const double n = lp2.lowpass(lp1.lowpass(hp.highpass(noise.next())));
        const double tone = 0.3 * std::sin(kTwoPi * 185.0 * t) * std::exp(-t / 0.04);
        const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(total);
        const double env = std::min(1.0, t / 0.003) * std::exp(-t / 0.06) * fade;
        out.add(start + i, vel * env * (1.6 * n + tone), 0.1);
    }
}

void shakerVoice(Loop& out, long start, double vel, double pan, Noise& noise) {
    const long total = static_cast<long>(0.07 * kRate);
    OnePole hp1(4500.0), hp2(4500.0), lp1(9000.0), lp2(9000.0);
    for (long i = 0; i < total; ++i) {
        const double t = seconds(i);
        const double n = lp2.lowpass(lp1.lowpass(hp2.highpass(hp1.highpass(noise.next()))));
        const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(total);
        const double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.018) * fade;
        out.add(start + i, vel * env * n, pan);
    }
}

// ---------------------------------------------------------------------------------------
// The score.

// Note names like "C5", "F#4", "Bb3" to MIDI numbers.
int parseNote(const std::string& name) {
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::runtime_error("bad note name: " + name);
    int semitone = kSemitone[name[0] - 'A'];
    size_t pos = 1;
    if (name[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (name[pos] == 'b') {
        --semitone;
        ++pos;
    }
    const int octave = std::stoi(name.substr(pos));
    return 12 * (octave + 1) + semitone;
}

struct Note {
    double beat;    // start, in beats from the top of the loop
    double length;  // in beats
    int midi;
};

// One bar of melody: tokens "E5/2" (note, length in eighths) or "r/2" (rest).
// The eighths of every bar must add up to exactly 8.
void addMelodyBar(std::vector<Note>& notes, int bar, const std::string& text) {
    std::istringstream in(text);
    std::string token;
    int eighths = 0;
    while (in >> token) {
        const size_t slash = token.find('/');
        if (slash == std::string::npos) throw std::runtime_error("bad token: " + token);
        const int len = std::stoi(token.substr(slash + 1));
        const std::string pitch = token.substr(0, slash);
        if (pitch != "r") notes.push_back({bar * kBeatsPerBar + eighths * 0.5, len * 0.5, parseNote(pitch)});
        eighths += len;
    }
    if (eighths != 2 * kBeatsPerBar) {
        std::ostringstream msg;
        msg << "melody bar " << bar + 1 << " has " << eighths << " eighths, not 8";
        throw std::runtime_error(msg.str());
    }
}

// Sections of eight bars: A, A' (ends at home), B (a gentler middle), A'' (ends on G7,
// which leads back to the first bar).
const char* const kMelody[kBars] = {
    // A
    "E5/2 G5/1 G5/1 A5/2 G5/2",
    "E5/1 D5/1 C5/1 D5/1 E5/4",
    "F5/2 A5/1 A5/1 C6/2 A5/2",
    "G5/1 F5/1 E5/1 F5/1 D5/4",
    "E5/2 G5/1 G5/1 A5/2 G5/2",
    "E5/1 D5/1 C5/1 D5/1 E5/2 A4/2",
    "F5/2 E5/1 D5/1 A5/2 F5/2",
    "D5/1 E5/1 F5/1 D5/1 G5/4",
    // A'
    "E5/2 G5/1 G5/1 A5/2 G5/2",
    "E5/1 D5/1 C5/1 D5/1 E5/4",
    "F5/2 A5/1 A5/1 C6/2 A5/2",
    "B5/1 A5/1 G5/1 F5/1 D5/4",
    "A5/2 G5/1 F5/1 C5/2 F5/2",
    "G5/2 F5/1 E5/1 D5/2 B4/2",
    "C5/2 E5/1 G5/1 C6/4",
    "C6/2 r/2 G5/1 E5/1 C5/2",
    // B
    "A5/3 G5/1 F5/2 C5/2",
    "D5/3 E5/1 D5/2 B4/2",
    "E5/3 D5/1 E5/2 G5/2",
    "A5/3 G5/1 E5/4",
    "A5/3 G5/1 F5/2 A5/2",
    "B5/3 A5/1 G5/2 D5/2",
    "D5/2 F5/2 A5/2 F5/2",
    "G5/2 F5/1 E5/1 D5/4",
    // A''
    "E5/2 G5/1 G5/1 A5/2 G5/2",
    "E5/1 D5/1 C5/1 D5/1 E5/4",
    "F5/2 A5/1 A5/1 C6/2 A5/2",
    "B5/1 A5/1 G5/1 F5/1 D5/4",
    "A5/2 G5/1 F5/1 C5/2 F5/2",
    "G5/2 F5/1 E5/1 D5/2 B4/2",
    "C5/2 E5/1 G5/1 C6/4",
    "r/2 D5/1 E5/1 F5/2 D5/2",
};

const char* const kChords[kBars] = {
    "C", "Am", "F",  "G",  "C", "Am", "Dm", "G",   // A
    "C", "Am", "F",  "G",  "F", "G",  "C",  "C",   // A'
    "F", "G",  "Em", "Am", "F", "G",  "Dm", "G",   // B
    "C", "Am", "F",  "G",  "F", "G",  "C",  "G7",  // A''
};

struct Chord {
    int root;                // pitch class, C = 0
    std::vector<int> tones;  // pitch classes
};

Chord parseChord(const std::string& name) {
    const int root = parseNote(name.substr(0, 1) + "0") % 12;
    const bool minor = name.size() > 1 && name[1] == 'm';
    const bool seventh = name.back() == '7';
    Chord c{root, {root, (root + (minor ? 3 : 4)) % 12, (root + 7) % 12}};
    if (seventh) c.tones.push_back((root + 10) % 12);
    return c;
}

// The pitch class pc placed in [low, low + 12).
int placeInRange(int pc, int low) { return low + ((pc - low) % 12 + 12) % 12; }

// ---------------------------------------------------------------------------------------
// Reverb: a small Schroeder reverb (parallel combs into series all-passes), run over
// the loop twice so it is in its steady state when its output is kept.

class Comb {
public:
    Comb(int length, double feedback, double damp)
        : buf_(static_cast<size_t>(length), 0.0), feedback_(feedback), damp_(damp) {}
    double process(double x) {
        const double y = buf_[pos_];
        store_ = y * (1.0 - damp_) + store_ * damp_;
        buf_[pos_] = x + store_ * feedback_;
        pos_ = (pos_ + 1) % buf_.size();
        return y;
    }

private:
    std::vector<double> buf_;
    size_t pos_ = 0;
    double feedback_, damp_, store_ = 0.0;
};

class Allpass {
public:
    explicit Allpass(int length) : buf_(static_cast<size_t>(length), 0.0) {}
    double process(double x) {
        const double b = buf_[pos_];
        const double y = b - 0.5 * x;
        buf_[pos_] = x + 0.5 * b;
        pos_ = (pos_ + 1) % buf_.size();
        return y;
    }

private:
    std::vector<double> buf_;
    size_t pos_ = 0;
};

class Reverb {
public:
    explicit Reverb(int spread) {
        for (int len : {1116, 1188, 1277, 1356}) combs_.emplace_back(len + spread, 0.78, 0.3);
        for (int len : {556, 441}) allpasses_.emplace_back(len + spread);
    }
    double process(double x) {
        double y = 0.0;
        for (auto& c : combs_) y += c.process(x);
        for (auto& a : allpasses_) y = a.process(y);
        return 0.25 * y;
    }

private:
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
};

void addReverb(const Loop& send, Loop& out, double wet) {
    Reverb left(0), right(23);
    for (long i = 0; i < 2L * kLoopSamples; ++i) {
        const size_t k = static_cast<size_t>(i % kLoopSamples);
        const double l = left.process(send.left[k]);
        const double r = right.process(send.right[k]);
        if (i >= kLoopSamples) {
            out.left[k] += static_cast<float>(wet * l);
            out.right[k] += static_cast<float>(wet * r);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Arrangement.

void render(Loop& dry, Loop& send) {
    std::vector<Note> melody;
    for (int bar = 0; bar < kBars; ++bar) addMelodyBar(melody, bar, kMelody[bar]);

    // Melody: lead slightly left, mallet slightly right; both feed the reverb a little.
    for (const Note& n : melody) {
        const long start = beatToSample(n.beat);
        const long length = beatToSample(n.length * 0.9);
        const double hz = midiToHz(n.midi);
        leadVoice(dry, start, length, hz, 0.16, -0.2);
        leadVoice(send, start, length, hz, 0.05, -0.2);
        malletVoice(dry, start, hz, 0.06, 0.3);
        malletVoice(send, start, hz, 0.03, 0.3);
    }

    Noise noise(0x5EED1234u);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord chord = parseChord(kChords[bar]);
        const double top = bar * kBeatsPerBar;
        const bool phraseEnd = bar % 8 == 7;

        // Bass: root on 1, fifth on 3, a short root pick-up on the last eighth.
        const int root = placeInRange(chord.root, 45);  // A2 .. G#3
        const int fifth = placeInRange((chord.root + 7) % 12, 43);
        bassVoice(dry, beatToSample(top), beatToSample(1.6), midiToHz(root), 0.30);
        bassVoice(dry, beatToSample(top + 2), beatToSample(1.1), midiToHz(fifth), 0.27);
        bassVoice(dry, beatToSample(top + 3.5), beatToSample(0.4), midiToHz(root), 0.2);

        // Chords on the off-beats 2 and 4 (and a lighter one on the last "and").
        struct Stab {
            double beat, vel;
        };
        const Stab stabs[] = {{1.0, 1.0}, {3.0, 1.0}, {3.5, 0.55}};
        for (const Stab& s : stabs) {
            const double pans[] = {-0.35, 0.15, 0.45, 0.0};
            for (size_t v = 0; v < chord.tones.size(); ++v) {
                const int midi = placeInRange(chord.tones[v], 55);  // G3 .. F#4
                const long start = beatToSample(top + s.beat);
                pluckVoice(dry, start, beatToSample(0.4), midiToHz(midi), 0.07 * s.vel, pans[v]);
                pluckVoice(send, start, beatToSample(0.4), midiToHz(midi), 0.03 * s.vel, pans[v]);
            }
        }

        // Drums.
        kickVoice(dry, beatToSample(top), 0.34);
        kickVoice(dry, beatToSample(top + 2), 0.30);
        clapVoice(dry, beatToSample(top + 1), 0.09, noise);
        clapVoice(dry, beatToSample(top + 3), 0.09, noise);
        if (phraseEnd) {
            kickVoice(dry, beatToSample(top + 2.5), 0.22);
            clapVoice(dry, beatToSample(top + 3.5), 0.06, noise);
        }
        for (int e = 0; e < 8; ++e) {
            const bool offbeat = e % 2 == 1;
            shakerVoice(dry, beatToSample(top + e * 0.5), offbeat ? 0.05 : 0.028, offbeat ? 0.35 : 0.25, noise);
        }
    }
}

void writeWav(const std::string& path, const Loop& loop) {
    double peak = 0.0;
    for (size_t i = 0; i < loop.left.size(); ++i)
        peak = std::max(
            {peak, std::fabs(static_cast<double>(loop.left[i])), std::fabs(static_cast<double>(loop.right[i]))});
    if (peak <= 0.0) throw std::runtime_error("the music is silent");
    const double scale = kPeak / peak * 32767.0;

    std::vector<std::int16_t> pcm;
    pcm.reserve(loop.left.size() * 2);
    for (size_t i = 0; i < loop.left.size(); ++i) {
        for (float s : {loop.left[i], loop.right[i]}) {
            const long v = std::lround(s * scale);
            pcm.push_back(static_cast<std::int16_t>(std::clamp(v, -32768L, 32767L)));
        }
    }

    std::ofstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot write " + path);
    auto u32 = [&](std::uint32_t v) {
        const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        f.write(reinterpret_cast<const char*>(b), 4);
    };
    auto u16 = [&](std::uint16_t v) {
        const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        f.write(reinterpret_cast<const char*>(b), 2);
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    f.write("RIFF", 4);
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(2);  // stereo
    u32(kRate);
    u32(kRate * 2 * 2);  // bytes per second
    u16(4);              // bytes per frame
    u16(16);             // bits per sample
    f.write("data", 4);
    u32(dataBytes);
    for (std::int16_t s : pcm) u16(static_cast<std::uint16_t>(s));
    if (!f) throw std::runtime_error("error while writing " + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUT.wav\n";
        return 2;
    }
    try {
        Loop dry, send;
        render(dry, send);
        addReverb(send, dry, 1.0);
        writeWav(argv[1], dry);
    } catch (const std::exception& e) {
        std::cerr << argv[0] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

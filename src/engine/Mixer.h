#pragma once
// The game's own mix: every sound that plays is a voice of this mixer, on one of three buses
// (voice lines, music, effects), summed at 44.1 kHz stereo into one output.
//
// Nothing starts or stops on a step: every change of level (a stop, a pause, a resume, a
// new volume) is a ramp of its own length, and a stopped or paused voice is only let go once
// its ramp has reached silence. The sum passes a soft limiter that leaves everything below
// 0.8 of full scale untouched and never lets a sample reach full scale.
//
// Thread-safe: the audio device renders on its own thread while the game changes voices on
// the main thread. Sounds are decoded while they play (a short sound once, into memory that
// all its plays share), never all at once.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

// Decoded samples of a short sound, shared by all its plays.
struct PcmBuffer {
    std::vector<float> samples;  // interleaved
    int channels = 1;
    size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
};

// Gives stereo frames, one after the other.
class AudioSource {
public:
    virtual ~AudioSource() = default;
    // Writes up to `frames` interleaved stereo frames; returns how many (fewer at the end).
    virtual int read(float* stereo, int frames) = 0;
    // Back to the first frame, for a loop.
    virtual void rewind() = 0;
};

// Ogg Vorbis decoded while it plays. Throws std::runtime_error on bad data.
std::unique_ptr<AudioSource> vorbisSource(std::span<const std::byte> ogg, size_t startFrame = 0);
// The whole of an Ogg Vorbis sound at once. Throws std::runtime_error on bad data.
std::shared_ptr<const PcmBuffer> decodeVorbis(std::span<const std::byte> ogg);
std::unique_ptr<AudioSource> pcmSource(std::shared_ptr<const PcmBuffer> pcm, size_t startFrame = 0);
// `source` played `rate` times as fast, so as much higher (2: an octave up).
std::unique_ptr<AudioSource> atRate(std::unique_ptr<AudioSource> source, double rate);

class Mixer {
public:
    static constexpr int kRate = 44100;
    static constexpr int kBuses = 3;
    using VoiceId = std::uint64_t;

    // Starts `source` on `bus` at `gain`, `loops` more times after the first, rising from
    // silence over `fadeInMs` (0: at once).
    VoiceId start(std::unique_ptr<AudioSource> source, int bus, int loops, double gain, double fadeInMs);
    // Fades to silence over `ms`, then lets the voice go.
    void stop(VoiceId id, double ms);
    // Fades to silence over `ms` and holds the voice where it is; resume() fades it back in.
    void pause(VoiceId id, double ms);
    void resume(VoiceId id, double ms);
    // Ramps the voice's gain to `gain` over `ms`.
    void setGain(VoiceId id, double gain, double ms);
    // Voices that have played to their end since the last call (not the stopped ones).
    std::vector<VoiceId> takeEnded();
    // Voices on `bus` that sound and are not on their way out (paused, stopping).
    int sounding(int bus) const;
    // Fades the whole mix out over `ms` and holds every voice where it is (the app has gone
    // to the background), or fades it back in.
    void suspend(bool on, double ms);
    // Lets every voice go at once (when the device closes).
    void clear();

    // Mixes `frames` interleaved stereo frames into `out` (overwritten). With `buses`, also
    // each bus's own sum (before the limiter), kBuses × frames × 2 floats, bus after bus.
    void render(float* out, int frames, float* buses = nullptr);

    // The limiter's curve: the identity up to 0.8, then bending towards 0.99.
    static float limit(float x);
    // A rendered sample as the audio device takes it, signed 16-bit.
    static std::int16_t toS16(float x);

private:
    struct Ramp {
        float value = 0, target = 0, step = 0;
        void to(float goal, int frames);
        float next();
        bool done() const { return value == target; }
        int framesLeft() const;
    };
    enum class AfterFade { Nothing, Release, Hold };
    struct Voice {
        VoiceId id;
        int bus;
        std::unique_ptr<AudioSource> source;
        int loopsLeft;
        Ramp level;  // fades
        Ramp gain;   // volume
        AfterFade after = AfterFade::Nothing;
        bool held = false;
    };
    Voice* find(VoiceId id);
    static int frames(double ms);

    mutable std::mutex mutex_;
    Ramp master_{1, 1, 0};
    bool suspending_ = false, suspended_ = false;
    std::vector<Voice> voices_;
    std::vector<VoiceId> ended_;
    std::vector<float> scratch_;
    VoiceId next_ = 1;
};

}  // namespace engine

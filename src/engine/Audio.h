#pragma once
// Sounds from embedded Ogg Vorbis data, played on channels that can be stopped and paused.
//
// Every sound has a place in the mix (SoundMix): a voice line, the music or an effect. The
// mix keeps to a few rules, whoever plays what:
//   - one voice line at a time: a new line fades out the one still speaking;
//   - an effect rings at most `maxAtOnce` times at once: a new ring ducks the one still
//     ringing, and one more fades out the oldest;
//   - nothing starts or stops on a step: a stop, pause or mute fades out, a resume fades in.
//
// With an audio device, the engine's mixer plays them through SDL's audio. Without one
// (headless, or no device could be opened) nothing is heard, but every channel still lasts
// the sound's real duration on the game's clock and then ends; AudioSystem::setCapture makes
// the mixer render into memory instead, one tick of samples per tick. Either way the end of
// a sound is noticed on the main thread, once per tick, and announced with "soundComplete"
// on its channel.
//
// The engine makes the AudioSystem (a test may make another over it); sounds play on the one
// made last and not yet destroyed, and its functions below work on that one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Event.h"
#include "MadeLast.h"

namespace engine {

class AudioSystem;
class Clock;
class SoundChannel;
struct PcmBuffer;

enum class SoundKind { Voice, Music, Effect };

struct SoundMix {
    SoundKind kind = SoundKind::Effect;
    double gain = 1;    // the sound's level in the mix, times the volume of each play
    int maxAtOnce = 0;  // effects: how many may ring at once (0: no limit)
    double duck = 1;    // effects: the gain left to a ring when a new one starts
};

class Sound {
public:
    // `name` is how logs and the automation dump call it. Throws std::runtime_error on bad data.
    Sound(std::string name, std::span<const std::byte> ogg, SoundMix mix = {});
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const std::string& name() const { return name_; }
    double durationMs() const { return durationMs_; }
    const SoundMix& mix() const { return mix_; }
    // Plays from `startMs`, `loops` more times after the first (0 plays once), `pitch` times
    // as fast and as high as recorded.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, double volume = 1, double pitch = 1);
    // Decodes a short sound now rather than at its first play, which may fall in a tick of
    // play; a long one is decoded while it plays and is left alone.
    void decode();

private:
    friend class SoundChannel;
    std::string name_;
    std::span<const std::byte> data_;
    SoundMix mix_;
    double durationMs_ = 0;
    std::shared_ptr<const PcmBuffer> pcm_;  // short sounds, decoded on their first play
};

class SoundChannel : public EventDispatcher {
public:
    SoundChannel() = default;
    ~SoundChannel() override;
    // Stops the sound (it fades out); it then raises no "soundComplete". Stopping twice, or a
    // channel that has ended, does nothing.
    void stop();
    // Fades out and keeps the place; resume() goes on from there, fading in.
    void pause();
    void resume();
    bool playing() const { return playing_; }
    bool paused() const { return paused_; }
    void setVolume(double volume);
    double volume() const { return volume_; }
    const Sound& sound() const { return *sound_; }

private:
    friend class Sound;
    friend class AudioSystem;
    void duck();
    AudioSystem* system_ = nullptr;  // while it plays or waits paused on it
    Sound* sound_ = nullptr;
    std::uint64_t voice_ = 0;  // the mixer's voice, when the mixer renders
    double endMs_ = 0;         // when it ends on the game's clock
    double pausedLeftMs_ = 0;
    double volume_ = 1;
    double duckGain_ = 1;
    bool playing_ = false;
    bool paused_ = false;
};

class AudioSystem : public MadeLast<AudioSystem> {
public:
    // Opens the audio device if asked to and possible.
    AudioSystem(const Clock& clock, bool useDevice);
    // Stops every channel and closes the device.
    ~AudioSystem();

    // The one made last and not yet destroyed; std::logic_error when there is none.
    static AudioSystem& current();

    // Whether sound is heard.
    static bool audible();
    // Notices channels that have ended; called once per tick.
    static void update();
    // The app goes to the background and comes back: what is heard fades out and waits, and
    // goes on from there. Channels keep their state (a silent run goes on by its clock).
    static void suspend();
    static void resume();

    // Names of the sounds started and stopped since the last call (a resume counts as a
    // start, a pause as a stop), kept only while logging is on (the automation turns it on
    // for its dumps) and at most kMaxLogged of each, the latest.
    struct Log {
        std::vector<std::string> played, stopped;
    };
    static constexpr size_t kMaxLogged = 1024;
    static void setLogging(bool on);
    static Log takeLog();

    // Without a device: the mixer renders each tick's samples (1/60 s, 735 frames) at
    // update() into memory, for checks of what would be heard.
    static void setCapture(bool on);
    static constexpr int kBuses = 3;  // by SoundKind
    struct Capture {
        std::vector<std::int16_t> mix;                 // stereo, as the device would get it
        std::array<std::vector<float>, kBuses> buses;  // each kind's own sum, stereo
    };
    static Capture takeCapture();
    // Sounds of this kind that are sounding and not fading out (while the mixer renders).
    static int sounding(SoundKind kind);

private:
    friend class Sound;
    friend class SoundChannel;
    struct State;
    // Lets go of every channel that plays `sound`, which is about to be destroyed.
    void forget(const Sound& sound);
    std::unique_ptr<State> state_;
};

}  // namespace engine

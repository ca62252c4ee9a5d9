#pragma once
// Sounds from embedded Ogg Vorbis data, played on channels that can be stopped.
//
// With an audio device, SDL_mixer plays them. Without one (headless, or no device could be
// opened) nothing is heard, but every channel still lasts the sound's real duration on the
// game's clock and then ends. Either way the end of a sound is noticed on the main thread,
// once per tick, and announced with "soundComplete" on its channel.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Event.h"

struct Mix_Chunk;

namespace engine {

class Clock;
class SoundChannel;

class Sound {
public:
    // `name` is how logs and the automation dump call it. Throws std::runtime_error on bad data.
    Sound(std::string name, std::span<const std::byte> ogg);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const std::string& name() const { return name_; }
    double durationMs() const { return durationMs_; }
    // Plays from `startMs`, `loops` more times after the first (0 plays once).
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, double volume = 1);

private:
    friend class SoundChannel;
    friend class AudioSystem;
    std::string name_;
    std::span<const std::byte> data_;
    double durationMs_ = 0;
    Mix_Chunk* chunk_ = nullptr;  // only with an audio device
};

class SoundChannel : public EventDispatcher {
public:
    SoundChannel() = default;
    ~SoundChannel() override;
    // Stops the sound; it then raises no "soundComplete". Stopping twice does nothing.
    void stop();
    bool playing() const { return playing_; }
    void setVolume(double volume);
    double volume() const { return volume_; }
    const Sound& sound() const { return *sound_; }

private:
    friend class Sound;
    friend class AudioSystem;
    Sound* sound_ = nullptr;
    int mixerChannel_ = -1;
    Mix_Chunk* partial_ = nullptr;  // a chunk that starts part-way in
    double endMs_ = 0;
    double volume_ = 1;
    bool playing_ = false;
};

class AudioSystem {
public:
    // Opens the audio device if asked to and possible; returns whether sound is heard.
    static bool open(const Clock& clock, bool useDevice);
    static void close();
    static bool audible();
    // Notices channels that have ended; called once per tick.
    static void update();

    // Names of the sounds started and stopped since the last call, kept only while logging is
    // on (the automation turns it on for its dumps) and at most kMaxLogged of each, the latest.
    struct Log {
        std::vector<std::string> played, stopped;
    };
    static constexpr size_t kMaxLogged = 1024;
    static void setLogging(bool on);
    static Log takeLog();
};

}  // namespace engine

#include "Audio.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "AudioOutput.h"
#include "Clock.h"
#include "Mixer.h"

namespace engine {

namespace {
// Fades, in milliseconds: a stop, a pause, a start part-way in or a resume, a start from the
// beginning (which is quiet in every file but the music's loop point), a change of gain.
constexpr double kStopFadeMs = 40;
constexpr double kPauseFadeMs = 60;
constexpr double kFadeInMs = 40;
constexpr double kStartFadeMs = 3;
constexpr double kGainRampMs = 20;
// Sounds up to this long are decoded whole on their first play and shared by every play;
// longer ones are decoded while they play.
constexpr double kDecodeWholeMs = 2000;
// One tick's share of the mix at 60 ticks a second, for capturing.
constexpr int kTickFrames = Mixer::kRate / 60;

}  // namespace

struct AudioSystem::State {
    explicit State(const Clock& clock) : clock(clock) {}
    const Clock& clock;
    bool capture = false;
    Mixer mixer;
    AudioOutput device;  // while one is open
    std::vector<std::shared_ptr<SoundChannel>> active;
    AudioSystem::Log log;
    bool logging = false;
    AudioSystem::Capture captured;

    double now() const { return clock.timerMs(); }
    // With neither a device nor a capture no voices are made, and channels run on the clock alone.
    bool rendering() const { return device || capture; }
    void logName(std::vector<std::string>& names, const std::string& name) {
        if (!logging) return;
        // A full log drops its oldest quarter in one go, so it does not shift on every new name.
        if (names.size() >= AudioSystem::kMaxLogged)
            names.erase(names.begin(), names.begin() + AudioSystem::kMaxLogged / 4);
        names.push_back(name);
    }
};

// The file is opened only to learn its length. The sound keeps a view of the bytes, not a copy, so
// they must outlive it.
Sound::Sound(std::string name, std::span<const std::byte> ogg, SoundMix mix)
    : name_(std::move(name)), data_(ogg), mix_(mix) {
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(ogg.data()),
                                           static_cast<int>(ogg.size()), &error, nullptr);
    if (!v) throw std::runtime_error("cannot read sound " + name_);
    durationMs_ = static_cast<double>(stb_vorbis_stream_length_in_seconds(v)) * 1000.0;
    stb_vorbis_close(v);
}

// A channel may outlive its sound (the catalogue that made the sound is gone): it is let go.
Sound::~Sound() {
    // Channels may belong to any open system, not just the newest, so each one is asked.
    for (AudioSystem* system = AudioSystem::last(); system; system = system->madeBefore()) system->forget(*this);
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, double volume, double pitch) {
    AudioSystem& system = AudioSystem::current();
    AudioSystem::State& s = *system.state_;
    if (mix_.kind == SoundKind::Voice) {
        for (auto& ch : s.active)
            if (ch->playing_ && ch->sound_->mix_.kind == SoundKind::Voice) ch->stop();
    } else if (mix_.kind == SoundKind::Effect && mix_.maxAtOnce > 0) {
        std::vector<SoundChannel*> ringing;  // oldest first
        for (auto& ch : s.active)
            if (ch->playing_ && ch->sound_ == this) ringing.push_back(ch.get());
        size_t over = ringing.size() + 1 > static_cast<size_t>(mix_.maxAtOnce)
                          ? ringing.size() + 1 - static_cast<size_t>(mix_.maxAtOnce)
                          : 0;
        for (size_t i = 0; i < ringing.size(); ++i) {
            if (i < over)
                ringing[i]->stop();
            else
                ringing[i]->duck();
        }
    }

    auto ch = std::make_shared<SoundChannel>();
    ch->system_ = &system;
    ch->sound_ = this;
    ch->volume_ = volume;
    ch->playing_ = true;
    startMs = std::clamp(startMs, 0.0, durationMs_);
    pitch = std::clamp(pitch, 0.25, 4.0);
    ch->endMs_ = s.now() + ((durationMs_ - startMs) + durationMs_ * std::max(0, loops)) / pitch;
    if (s.rendering()) {
        auto startFrame = static_cast<size_t>(startMs / 1000.0 * Mixer::kRate);
        std::unique_ptr<AudioSource> source;
        if (durationMs_ <= kDecodeWholeMs) {
            decode();
            source = pcmSource(pcm_, startFrame);
        } else {
            source = vorbisSource(data_, startFrame);
        }
        ch->voice_ = s.mixer.start(atRate(std::move(source), pitch), static_cast<int>(mix_.kind), loops,
                                   volume * mix_.gain, startMs > 0 ? kFadeInMs : kStartFadeMs);
    }
    s.active.push_back(ch);
    s.logName(s.log.played, name_);
    return ch;
}

void Sound::decode() {
    if (durationMs_ <= kDecodeWholeMs && !pcm_) pcm_ = decodeVorbis(data_);
}

SoundChannel::~SoundChannel() = default;

void SoundChannel::stop() {
    if (!system_) return;
    AudioSystem::State& s = *system_->state_;
    if (paused_) {  // silent already, and logged as stopped when it paused
        paused_ = false;
        if (voice_) s.mixer.stop(voice_, 0);
        return;
    }
    if (!playing_) return;
    // With playing_ and paused_ both false, the next update() drops the channel without a
    // completion event.
    playing_ = false;
    if (voice_) s.mixer.stop(voice_, kStopFadeMs);
    s.logName(s.log.stopped, sound_->name());
}

void SoundChannel::pause() {
    if (!playing_ || !system_) return;
    AudioSystem::State& s = *system_->state_;
    playing_ = false;
    paused_ = true;
    // The time left is kept rather than the end time, so resume() can set a new end however long
    // the pause was.
    pausedLeftMs_ = std::max(0.0, endMs_ - s.now());
    if (voice_) s.mixer.pause(voice_, kPauseFadeMs);
    s.logName(s.log.stopped, sound_->name());
}

void SoundChannel::resume() {
    if (!paused_ || !system_) return;
    AudioSystem::State& s = *system_->state_;
    paused_ = false;
    playing_ = true;
    endMs_ = s.now() + pausedLeftMs_;
    if (voice_) s.mixer.resume(voice_, kFadeInMs);
    s.logName(s.log.played, sound_->name());
}

void SoundChannel::setVolume(double volume) {
    volume_ = volume;
    // The voice's gain is the product of the caller's volume, the sound's place in the mix and the
    // ducking, so changing one keeps the others.
    if (voice_ && system_) system_->state_->mixer.setGain(voice_, volume_ * sound_->mix_.gain * duckGain_, kGainRampMs);
}

void SoundChannel::duck() {
    // Set, not multiplied: a ring ducked twice is no quieter than one ducked once.
    duckGain_ = sound_->mix_.duck;
    setVolume(volume_);
}

AudioSystem::AudioSystem(const Clock& clock, bool useDevice) : state_(std::make_unique<State>(clock)) {
    if (useDevice) state_->device = openAudioOutput(state_->mixer);
}

AudioSystem::~AudioSystem() {
    for (auto& ch : state_->active) {
        // stop() does nothing without system_, so it has to come before the pointer is cleared.
        // Clearing it matters because others may still hold the channel after the system is gone.
        ch->stop();
        ch->system_ = nullptr;
    }
    state_->device.reset();
}

AudioSystem& AudioSystem::current() {
    AudioSystem* system = last();
    if (!system) throw std::logic_error("no audio system is open");
    return *system;
}

void AudioSystem::forget(const Sound& sound) {
    std::erase_if(state_->active, [&sound](const std::shared_ptr<SoundChannel>& ch) {
        if (ch->sound_ != &sound) return false;
        ch->stop();
        ch->system_ = nullptr;
        return true;
    });
}

bool AudioSystem::audible() { return current().state_->device != nullptr; }

void AudioSystem::suspend() { current().state_->mixer.suspend(true, kPauseFadeMs); }

void AudioSystem::resume() { current().state_->mixer.suspend(false, kFadeInMs); }

void AudioSystem::update() {
    State& s = *current().state_;
    // Rendering comes before takeEnded(), so a voice that runs out in this tick's frames can be
    // noticed in the same tick.
    if (s.capture) {
        std::vector<float> mix(kTickFrames * 2), buses(kTickFrames * 2 * kBuses);
        s.mixer.render(mix.data(), kTickFrames, buses.data());
        for (float x : mix) s.captured.mix.push_back(Mixer::toS16(x));
        for (int b = 0; b < kBuses; ++b)
            s.captured.buses[b].insert(s.captured.buses[b].end(), buses.begin() + b * kTickFrames * 2,
                                       buses.begin() + (b + 1) * kTickFrames * 2);
    }
    std::vector<Mixer::VoiceId> endedVoices = s.mixer.takeEnded();
    double t = s.now();
    std::vector<std::shared_ptr<SoundChannel>> ended;
    std::erase_if(s.active, [&](const std::shared_ptr<SoundChannel>& ch) {
        // A paused channel stays listed, as it may be resumed.
        if (ch->paused_) return false;
        if (!ch->playing_) {
            ch->system_ = nullptr;
            return true;
        }
        // A channel with a voice ends when the mixer says so; one without ends by the clock, with
        // a small tolerance for rounding.
        bool over = ch->voice_ ? std::find(endedVoices.begin(), endedVoices.end(), ch->voice_) != endedVoices.end()
                               : t >= ch->endMs_ - 1e-6;
        if (!over) return false;
        ch->playing_ = false;
        ch->system_ = nullptr;
        ended.push_back(ch);
        return true;
    });
    // Sent only after the list has been cleaned, because a listener may play another sound, which
    // adds to that list.
    for (auto& ch : ended) {
        Event e(event_type::kSoundComplete);
        ch->dispatchEvent(e);
    }
}

void AudioSystem::setLogging(bool on) {
    State& s = *current().state_;
    s.logging = on;
    if (!on) s.log = {};
}

AudioSystem::Log AudioSystem::takeLog() { return std::exchange(current().state_->log, {}); }

void AudioSystem::setCapture(bool on) {
    State& s = *current().state_;
    // Capturing is refused while a device is open, since both would draw frames from the same
    // mixer. Either way the earlier capture is discarded.
    s.capture = on && !s.device;
    s.captured = {};
}

AudioSystem::Capture AudioSystem::takeCapture() { return std::exchange(current().state_->captured, {}); }

int AudioSystem::sounding(SoundKind kind) { return current().state_->mixer.sounding(static_cast<int>(kind)); }

}  // namespace engine

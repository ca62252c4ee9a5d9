#include "Audio.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "Clock.h"
#include "Mixer.h"
#include "sdl/AudioDevice.h"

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
constexpr int kTickFrames = Mixer::kRate / 60;

struct State {
    const Clock* clock = nullptr;
    bool capture = false;
    Mixer mixer;
    std::unique_ptr<AudioDevice> device;  // while one is open
    std::vector<std::shared_ptr<SoundChannel>> active;
    AudioSystem::Log log;
    bool logging = false;
    AudioSystem::Capture captured;
};
State& state() {
    static State s;
    return s;
}
double now() { return state().clock ? state().clock->timerMs() : 0; }
bool rendering() { return state().device || state().capture; }
void logName(std::vector<std::string>& names, const std::string& name) {
    if (!state().logging) return;
    if (names.size() >= AudioSystem::kMaxLogged)
        names.erase(names.begin(), names.begin() + AudioSystem::kMaxLogged / 4);
    names.push_back(name);
}
}  // namespace

Sound::Sound(std::string name, std::span<const std::byte> ogg, SoundMix mix)
    : name_(std::move(name)), data_(ogg), mix_(mix) {
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(ogg.data()),
                                           static_cast<int>(ogg.size()), &error, nullptr);
    if (!v) throw std::runtime_error("cannot read sound " + name_);
    durationMs_ = static_cast<double>(stb_vorbis_stream_length_in_seconds(v)) * 1000.0;
    stb_vorbis_close(v);
}

Sound::~Sound() = default;

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, double volume, double pitch) {
    State& s = state();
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
    ch->sound_ = this;
    ch->volume_ = volume;
    ch->playing_ = true;
    startMs = std::clamp(startMs, 0.0, durationMs_);
    pitch = std::clamp(pitch, 0.25, 4.0);
    ch->endMs_ = now() + ((durationMs_ - startMs) + durationMs_ * std::max(0, loops)) / pitch;
    if (rendering()) {
        auto startFrame = static_cast<size_t>(startMs / 1000.0 * Mixer::kRate);
        std::unique_ptr<AudioSource> source;
        if (durationMs_ <= kDecodeWholeMs) {
            if (!pcm_) pcm_ = decodeVorbis(data_);
            source = pcmSource(pcm_, startFrame);
        } else {
            source = vorbisSource(data_, startFrame);
        }
        ch->voice_ = s.mixer.start(atRate(std::move(source), pitch), static_cast<int>(mix_.kind), loops,
                                   volume * mix_.gain, startMs > 0 ? kFadeInMs : kStartFadeMs);
    }
    s.active.push_back(ch);
    logName(s.log.played, name_);
    return ch;
}

SoundChannel::~SoundChannel() = default;

void SoundChannel::stop() {
    State& s = state();
    if (paused_) {  // silent already, and logged as stopped when it paused
        paused_ = false;
        if (voice_) s.mixer.stop(voice_, 0);
        return;
    }
    if (!playing_) return;
    playing_ = false;
    if (voice_) s.mixer.stop(voice_, kStopFadeMs);
    logName(s.log.stopped, sound_->name());
}

void SoundChannel::pause() {
    if (!playing_) return;
    State& s = state();
    playing_ = false;
    paused_ = true;
    pausedLeftMs_ = std::max(0.0, endMs_ - now());
    if (voice_) s.mixer.pause(voice_, kPauseFadeMs);
    logName(s.log.stopped, sound_->name());
}

void SoundChannel::resume() {
    if (!paused_) return;
    State& s = state();
    paused_ = false;
    playing_ = true;
    endMs_ = now() + pausedLeftMs_;
    if (voice_) s.mixer.resume(voice_, kFadeInMs);
    logName(s.log.played, sound_->name());
}

void SoundChannel::setVolume(double volume) {
    volume_ = volume;
    if (voice_) state().mixer.setGain(voice_, volume_ * sound_->mix_.gain * duckGain_, kGainRampMs);
}

void SoundChannel::duck() {
    duckGain_ = sound_->mix_.duck;
    setVolume(volume_);
}

bool AudioSystem::open(const Clock& clock, bool useDevice) {
    State& s = state();
    s.clock = &clock;
    s.device.reset();
    if (!useDevice) return false;
    s.device = AudioDevice::open(s.mixer);
    return s.device != nullptr;
}

void AudioSystem::close() {
    State& s = state();
    for (auto& ch : s.active) ch->stop();
    s.active.clear();
    s.device.reset();
    s.mixer.clear();
    s.capture = false;
    s.captured = {};
}

bool AudioSystem::audible() { return state().device != nullptr; }

void AudioSystem::suspend() { state().mixer.suspend(true, kPauseFadeMs); }

void AudioSystem::resume() { state().mixer.suspend(false, kFadeInMs); }

void AudioSystem::update() {
    State& s = state();
    if (s.capture) {
        std::vector<float> mix(kTickFrames * 2), buses(kTickFrames * 2 * kBuses);
        s.mixer.render(mix.data(), kTickFrames, buses.data());
        for (float x : mix) s.captured.mix.push_back(Mixer::toS16(x));
        for (int b = 0; b < kBuses; ++b)
            s.captured.buses[b].insert(s.captured.buses[b].end(), buses.begin() + b * kTickFrames * 2,
                                       buses.begin() + (b + 1) * kTickFrames * 2);
    }
    std::vector<Mixer::VoiceId> endedVoices = s.mixer.takeEnded();
    double t = now();
    std::vector<std::shared_ptr<SoundChannel>> ended;
    std::erase_if(s.active, [&](const std::shared_ptr<SoundChannel>& ch) {
        if (ch->paused_) return false;
        if (!ch->playing_) return true;
        bool over = ch->voice_ ? std::find(endedVoices.begin(), endedVoices.end(), ch->voice_) != endedVoices.end()
                               : t >= ch->endMs_ - 1e-6;
        if (!over) return false;
        ch->playing_ = false;
        ended.push_back(ch);
        return true;
    });
    for (auto& ch : ended) {
        Event e(event_type::kSoundComplete);
        ch->dispatchEvent(e);
    }
}

void AudioSystem::setLogging(bool on) {
    state().logging = on;
    if (!on) state().log = {};
}

AudioSystem::Log AudioSystem::takeLog() {
    Log out = std::move(state().log);
    state().log = {};
    return out;
}

void AudioSystem::setCapture(bool on) {
    State& s = state();
    s.capture = on && !s.device;
    s.captured = {};
}

AudioSystem::Capture AudioSystem::takeCapture() { return std::exchange(state().captured, {}); }

int AudioSystem::sounding(SoundKind kind) { return state().mixer.sounding(static_cast<int>(kind)); }

}  // namespace engine

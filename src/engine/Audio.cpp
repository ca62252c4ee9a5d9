#include "Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <stdexcept>

#include "Clock.h"

namespace engine {

namespace {
struct State {
    const Clock* clock = nullptr;
    bool device = false;
    int frequency = 44100;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
    std::vector<std::shared_ptr<SoundChannel>> active;
    std::vector<std::shared_ptr<SoundChannel>> byMixerChannel;
    AudioSystem::Log log;
    bool logging = false;
};
State& state() {
    static State s;
    return s;
}
double now() { return state().clock ? state().clock->timerMs() : 0; }
void logName(std::vector<std::string>& names, const std::string& name) {
    if (!state().logging) return;
    if (names.size() >= AudioSystem::kMaxLogged) names.erase(names.begin(), names.begin() + AudioSystem::kMaxLogged / 4);
    names.push_back(name);
}
}  // namespace

Sound::Sound(std::string name, std::span<const std::byte> ogg) : name_(std::move(name)), data_(ogg) {
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(ogg.data()),
                                           static_cast<int>(ogg.size()), &error, nullptr);
    if (!v) throw std::runtime_error("cannot read sound " + name_);
    durationMs_ = static_cast<double>(stb_vorbis_stream_length_in_seconds(v)) * 1000.0;
    stb_vorbis_close(v);
    if (state().device) {
        SDL_RWops* rw = SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size()));
        chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    }
}

Sound::~Sound() {
    if (chunk_ && state().device) Mix_FreeChunk(chunk_);
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, double volume) {
    State& s = state();
    auto ch = std::make_shared<SoundChannel>();
    ch->sound_ = this;
    ch->volume_ = volume;
    ch->playing_ = true;
    startMs = std::clamp(startMs, 0.0, durationMs_);
    ch->endMs_ = now() + (durationMs_ - startMs) + durationMs_ * std::max(0, loops);
    if (s.device && chunk_) {
        Mix_Chunk* chunk = chunk_;
        if (startMs > 0) {
            int frameBytes = (SDL_AUDIO_BITSIZE(s.format) / 8) * s.channels;
            Uint32 offset = static_cast<Uint32>(startMs / 1000.0 * s.frequency) * static_cast<Uint32>(frameBytes);
            offset = std::min(offset, chunk_->alen);
            ch->partial_ = Mix_QuickLoad_RAW(chunk_->abuf + offset, chunk_->alen - offset);
            chunk = ch->partial_;
        }
        int channel = chunk ? Mix_PlayChannel(-1, chunk, loops) : -1;
        if (channel >= 0) {
            ch->mixerChannel_ = channel;
            Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
            if (static_cast<size_t>(channel) >= s.byMixerChannel.size()) s.byMixerChannel.resize(channel + 1);
            // A mixer channel is only handed out again once it is free, so its last owner has ended.
            if (auto& previous = s.byMixerChannel[channel]; previous && previous->playing_) previous->mixerChannel_ = -1;
            s.byMixerChannel[channel] = ch;
        }
    }
    s.active.push_back(ch);
    logName(s.log.played, name_);
    return ch;
}

SoundChannel::~SoundChannel() {
    if (partial_ && state().device) Mix_FreeChunk(partial_);
}

void SoundChannel::stop() {
    if (!playing_) return;
    playing_ = false;
    if (mixerChannel_ >= 0 && state().device) Mix_HaltChannel(mixerChannel_);
    mixerChannel_ = -1;
    logName(state().log.stopped, sound_->name());
}

void SoundChannel::setVolume(double volume) {
    volume_ = volume;
    if (mixerChannel_ >= 0 && state().device) Mix_Volume(mixerChannel_, static_cast<int>(volume * MIX_MAX_VOLUME));
}

bool AudioSystem::open(const Clock& clock, bool useDevice) {
    State& s = state();
    s.clock = &clock;
    s.device = false;
    if (!useDevice) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return false;
    Mix_AllocateChannels(32);
    Mix_QuerySpec(&s.frequency, &s.format, &s.channels);
    s.device = true;
    return true;
}

void AudioSystem::close() {
    State& s = state();
    for (auto& ch : s.active) ch->stop();
    s.active.clear();
    s.byMixerChannel.clear();
    if (s.device) Mix_CloseAudio();
    s.device = false;
}

bool AudioSystem::audible() { return state().device; }

void AudioSystem::update() {
    State& s = state();
    double t = now();
    std::vector<std::shared_ptr<SoundChannel>> ended;
    std::erase_if(s.active, [&](const std::shared_ptr<SoundChannel>& ch) {
        if (!ch->playing_) return true;
        bool over = s.device && ch->sound_->chunk_ ? (ch->mixerChannel_ < 0 || !Mix_Playing(ch->mixerChannel_))
                                                   : t >= ch->endMs_ - 1e-6;
        if (!over) return false;
        ch->playing_ = false;
        ch->mixerChannel_ = -1;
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

}  // namespace engine

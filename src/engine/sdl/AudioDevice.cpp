#include "AudioDevice.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "engine/AudioOutput.h"
#include "engine/Mixer.h"

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::open(Mixer& mixer) {
    // SDL 2.26 gives PulseAudio (and PipeWire's pulse server) the stream's name but not its
    // role (SDL_HINT_AUDIO_DEVICE_STREAM_ROLE reaches PipeWire only); libpulse takes it from
    // the environment. A role the user set stays.
    setenv("PULSE_PROP_media.role", "game", 0);
    std::unique_ptr<AudioDevice> device(new AudioDevice(mixer));
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = fill;
    wanted.userdata = device.get();
    // No changes allowed: SDL converts to whatever the hardware takes.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        (device->id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0)) == 0) {
        std::cerr << "Pilko Grabsnut: no sound device could be opened (" << SDL_GetError()
                  << "); the game plays without sound\n";
        return nullptr;
    }
    SDL_PauseAudioDevice(device->id_, 0);
    return device;
}

AudioDevice::~AudioDevice() {
    if (id_ != 0) SDL_CloseAudioDevice(id_);
}

void SDLCALL AudioDevice::fill(void* self, Uint8* stream, int len) {
    auto& device = *static_cast<AudioDevice*>(self);
    // A frame is two 16-bit samples, 4 bytes: a len of 4096 asks for 1024 frames.
    int frames = len / static_cast<int>(2 * sizeof(std::int16_t));
    device.buffer_.resize(static_cast<size_t>(frames) * 2);
    device.mixer_.render(device.buffer_.data(), frames);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    for (size_t i = 0; i < device.buffer_.size(); ++i) out[i] = Mixer::toS16(device.buffer_[i]);
}

void AudioDeviceClose::operator()(AudioDevice* device) const { delete device; }

AudioOutput openAudioOutput(Mixer& mixer) { return AudioOutput(AudioDevice::open(mixer).release()); }

}  // namespace engine

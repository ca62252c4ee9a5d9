/*
 * Opens the sound device and lets SDL_mixer's music hook pull samples from the mixer, which
 * renders floats that are turned into 16-bit stereo.
 */
#include "AudioDevice.h"

#include <SDL_mixer.h>

#include <cstdint>

#include "engine/Mixer.h"

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudioDevice(Mixer::kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) return nullptr;
    std::unique_ptr<AudioDevice> device(new AudioDevice(mixer));
    Mix_HookMusic(fill, device.get());
    return device;
}

AudioDevice::~AudioDevice() {
    // Unhooked first, so that the audio thread no longer calls fill() on an object being
    // destroyed.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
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

}  // namespace engine

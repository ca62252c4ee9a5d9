/*
 * Turns compressed or decoded sound into stereo frames through one source interface, and mixes the
 * voices that play them. The game's calls set ramps and flags under the mutex; render takes the
 * same mutex, pulls frames from each voice's source, applies the voice's volume and fade, and sums
 * the result. The master ramp and the limiter come last. A voice leaves the list inside render
 * when its source runs out or its closing fade is done, and takeEnded hands over the ids of those
 * that ran out.
 */
#include "Mixer.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {
// The decoder reads straight from the given bytes and keeps no copy, so they must outlive it.
stb_vorbis* openVorbis(std::span<const std::byte> ogg) {
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(ogg.data()),
                                           static_cast<int>(ogg.size()), &error, nullptr);
    if (!v) throw std::runtime_error("cannot read Ogg Vorbis data");
    return v;
}

class VorbisSource : public AudioSource {
public:
    VorbisSource(std::span<const std::byte> ogg, size_t startFrame) : v_(openVorbis(ogg)) {
        if (startFrame > 0) stb_vorbis_seek(v_, static_cast<unsigned>(startFrame));
    }
    ~VorbisSource() override { stb_vorbis_close(v_); }
    VorbisSource(const VorbisSource&) = delete;
    VorbisSource& operator=(const VorbisSource&) = delete;

    int read(float* stereo, int frames) override {
        int done = 0;
        while (done < frames) {
            // A decoded block can be longer than the read that needed it. Of a block of 1024
            // frames with 700 asked for, the other 324 wait here for the next read.
            if (pos_ == len_) {
                pos_ = 0;
                // The samples stay in the decoder's own buffers, which are good only until it
                // decodes again, so a new block is fetched only when the old one is used up.
                len_ = stb_vorbis_get_frame_float(v_, &channels_, &pcm_);
                if (len_ <= 0) {
                    len_ = 0;
                    break;
                }
            }
            int n = std::min(frames - done, len_ - pos_);
            const float* left = pcm_[0] + pos_;
            // Mono goes to both sides; channels past the second are not played.
            const float* right = pcm_[channels_ > 1 ? 1 : 0] + pos_;
            for (int i = 0; i < n; ++i) {
                stereo[2 * (done + i)] = left[i];
                stereo[2 * (done + i) + 1] = right[i];
            }
            pos_ += n;
            done += n;
        }
        return done;
    }
    void rewind() override {
        stb_vorbis_seek_start(v_);
        // The rest of the block decoded before the jump must not be played after it.
        pos_ = len_ = 0;
    }

private:
    stb_vorbis* v_;
    float** pcm_ = nullptr;
    int channels_ = 1;
    int len_ = 0, pos_ = 0;
};

class PcmSource : public AudioSource {
public:
    // The start is held to the length of the sound, since read subtracts it from an unsigned frame
    // count. A start past the end gives a source that is already at its end.
    PcmSource(std::shared_ptr<const PcmBuffer> pcm, size_t startFrame)
        : pcm_(std::move(pcm)), pos_(std::min(startFrame, pcm_->frames())) {}
    int read(float* stereo, int frames) override {
        size_t n = std::min(static_cast<size_t>(frames), pcm_->frames() - pos_);
        const int c = pcm_->channels;
        const float* in = pcm_->samples.data() + pos_ * static_cast<size_t>(c);
        for (size_t i = 0; i < n; ++i) {
            stereo[2 * i] = in[i * c];
            stereo[2 * i + 1] = in[i * c + (c > 1 ? 1 : 0)];
        }
        pos_ += n;
        return static_cast<int>(n);
    }
    void rewind() override { pos_ = 0; }

private:
    std::shared_ptr<const PcmBuffer> pcm_;
    size_t pos_;
};
// Another source played faster or slower (higher or lower), read between its frames by
// straight lines: good enough for short effects a few steps up or down.
class RateSource : public AudioSource {
public:
    // The rate must be above zero, or the read position would never move on.
    RateSource(std::unique_ptr<AudioSource> in, double rate) : in_(std::move(in)), rate_(rate) {}
    int read(float* stereo, int frames) override {
        int done = 0;
        while (done < frames) {
            auto i = static_cast<size_t>(pos_);
            // Blending needs the frame after i as well. At rate 1.5 the positions are 0, 1.5 and
            // 3, and the second output frame is half of frame 1 and half of frame 2.
            if (i + 1 >= have_) {
                if (ended_ || !refill(i)) break;
                // The refill has moved pos_ and the buffer, so i has to be worked out again.
                continue;
            }
            auto f = static_cast<float>(pos_ - static_cast<double>(i));
            for (size_t c = 0; c < 2; ++c)
                stereo[2 * done + static_cast<int>(c)] = buf_[2 * i + c] * (1 - f) + buf_[2 * i + 2 + c] * f;
            pos_ += rate_;
            ++done;
        }
        return done;
    }
    void rewind() override {
        in_->rewind();
        pos_ = 0;
        have_ = 0;
        ended_ = false;
    }

private:
    // Drops the frames before `from` and reads more; false at the end of the source.
    bool refill(size_t from) {
        constexpr size_t kChunk = 1024;
        // A high rate can jump past what is buffered. With 1024 frames held and pos_ at 1025, all
        // 1024 are dropped and pos_ becomes 1, so the skip carries on into the next chunk.
        from = std::min(from, have_);
        // Cuts off the part of the last chunk that the source did not fill, so new frames follow
        // directly on the real ones.
        buf_.resize(2 * have_);
        buf_.erase(buf_.begin(), buf_.begin() + static_cast<long>(2 * from));
        have_ -= from;
        pos_ -= static_cast<double>(from);
        buf_.resize(2 * (have_ + kChunk));
        int got = in_->read(buf_.data() + 2 * have_, static_cast<int>(kChunk));
        have_ += static_cast<size_t>(got);
        // Only an empty read means the end; a short one may be followed by more.
        if (got == 0) ended_ = true;
        return got > 0;
    }
    std::unique_ptr<AudioSource> in_;
    double rate_;
    double pos_ = 0;  // in frames of buf_
    std::vector<float> buf_;
    size_t have_ = 0;
    bool ended_ = false;
};
}  // namespace

std::unique_ptr<AudioSource> atRate(std::unique_ptr<AudioSource> source, double rate) {
    if (rate == 1) return source;
    return std::make_unique<RateSource>(std::move(source), rate);
}

std::unique_ptr<AudioSource> vorbisSource(std::span<const std::byte> ogg, size_t startFrame) {
    return std::make_unique<VorbisSource>(ogg, startFrame);
}

std::shared_ptr<const PcmBuffer> decodeVorbis(std::span<const std::byte> ogg) {
    stb_vorbis* v = openVorbis(ogg);
    auto pcm = std::make_shared<PcmBuffer>();
    pcm->channels = std::max(1, stb_vorbis_get_info(v).channels);
    // The stream length counts samples per channel, hence the multiplication.
    pcm->samples.reserve(stb_vorbis_stream_length_in_samples(v) * static_cast<size_t>(pcm->channels));
    int channels = 0;
    float** out = nullptr;
    while (int n = stb_vorbis_get_frame_float(v, &channels, &out)) {
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < pcm->channels; ++c) pcm->samples.push_back(out[std::min(c, channels - 1)][i]);
    }
    stb_vorbis_close(v);
    return pcm;
}

std::unique_ptr<AudioSource> pcmSource(std::shared_ptr<const PcmBuffer> pcm, size_t startFrame) {
    return std::make_unique<PcmSource>(std::move(pcm), startFrame);
}

// The ramp leaves from the present value, so a new goal in the middle of a fade makes no jump.
// From 0.25 to 1 in 3 frames the step is 0.25.
void Mixer::Ramp::to(float goal, int frames) {
    target = goal;
    if (frames <= 0) {
        value = goal;
        step = 0;
    } else {
        step = (goal - value) / static_cast<float>(frames);
    }
}

int Mixer::Ramp::framesLeft() const {
    if (value == target || step == 0) return 0;
    // Rounded up because next() cuts the last step short at the target: from 1 to 0 in steps of
    // -0.4 takes 3 frames.
    return static_cast<int>(std::ceil((target - value) / step));
}

float Mixer::Ramp::next() {
    if (value != target) {
        value += step;
        // Landing exactly on the target lets done() compare floats for equality.
        if ((step >= 0 && value >= target) || (step < 0 && value <= target)) value = target;
    }
    return value;
}

int Mixer::frames(double ms) { return static_cast<int>(std::lround(ms * kRate / 1000.0)); }

std::int16_t Mixer::toS16(float x) {
    // Clamped before the narrowing cast, which would otherwise wrap on loud input. The range is
    // symmetric, so -1 gives -32767.
    return static_cast<std::int16_t>(std::clamp(std::lround(x * 32767.0f), -32767L, 32767L));
}

float Mixer::limit(float x) {
    constexpr float knee = 0.8f, room = 0.19f;
    float a = std::fabs(x);
    if (a <= knee) return x;
    // tanh has slope 1 at zero, so the curve leaves the straight part without a kink, and 0.8 +
    // 0.19 is its ceiling. An input of 0.99 comes out at about 0.945.
    float y = knee + room * std::tanh((a - knee) / room);
    return x < 0 ? -y : y;
}

Mixer::VoiceId Mixer::start(std::unique_ptr<AudioSource> source, int bus, int loops, double gain, double fadeInMs) {
    // A bus out of range goes to the nearest one, and a negative loop count plays once. The level
    // begins at 0, from where the fade-in rises.
    Voice v{0, std::clamp(bus, 0, kBuses - 1), std::move(source), std::max(0, loops), {}, {}};
    v.gain.to(static_cast<float>(gain), 0);
    v.level.to(1, frames(fadeInMs));
    std::lock_guard lock(mutex_);
    v.id = next_++;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

// The caller must hold the mutex, and the pointer is good only until voices_ changes.
Mixer::Voice* Mixer::find(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

void Mixer::stop(VoiceId id, double ms) {
    std::lock_guard lock(mutex_);
    Voice* v = find(id);
    if (!v) return;
    // render skips held voices, so a fade set on this one would never run and the voice would
    // never leave.
    if (v->held) {  // silent already
        std::erase_if(voices_, [id](const Voice& w) { return w.id == id; });
        return;
    }
    v->level.to(0, frames(ms));
    v->after = AfterFade::Release;
}

void Mixer::pause(VoiceId id, double ms) {
    std::lock_guard lock(mutex_);
    // A voice being stopped stays so: holding it here would keep it in the list for good.
    if (Voice* v = find(id); v && v->after != AfterFade::Release) {
        v->level.to(0, frames(ms));
        v->after = AfterFade::Hold;
    }
}

void Mixer::resume(VoiceId id, double ms) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id); v && v->after != AfterFade::Release) {
        v->held = false;
        v->after = AfterFade::Nothing;
        v->level.to(1, frames(ms));
    }
}

void Mixer::setGain(VoiceId id, double gain, double ms) {
    std::lock_guard lock(mutex_);
    // Volume and fade are separate ramps multiplied in render, so a volume change leaves a running
    // fade as it is.
    if (Voice* v = find(id)) v->gain.to(static_cast<float>(gain), frames(ms));
}

std::vector<Mixer::VoiceId> Mixer::takeEnded() {
    std::lock_guard lock(mutex_);
    return std::exchange(ended_, {});
}

int Mixer::sounding(int bus) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [bus](const Voice& v) {
        return v.bus == bus && !v.held && v.after == AfterFade::Nothing;
    }));
}

void Mixer::suspend(bool on, double ms) {
    std::lock_guard lock(mutex_);
    suspending_ = on;
    // Cleared at once, because render returns early while it is set and the master ramp could not
    // rise again.
    if (!on) suspended_ = false;
    master_.to(on ? 0.0f : 1.0f, frames(ms));
}

void Mixer::clear() {
    std::lock_guard lock(mutex_);
    voices_.clear();
    ended_.clear();
}

void Mixer::render(float* out, int frames, float* buses) {
    std::lock_guard lock(mutex_);
    const size_t n = static_cast<size_t>(frames) * 2;
    std::fill(out, out + n, 0.0f);
    if (buses) std::fill(buses, buses + n * kBuses, 0.0f);
    // The output is already filled with silence, and no source is read, so every voice keeps its
    // place.
    if (suspended_) return;
    // Going to the background, the voices play no further than the fade, so they go on from
    // exactly there.
    const int live = suspending_ ? std::min(frames, master_.framesLeft()) : frames;
    scratch_.resize(n);
    // The predicate does the mixing itself and returns true for a voice to be dropped.
    std::erase_if(voices_, [&](Voice& v) {
        if (v.held) return false;
        // A voice on its way out is read no further than its fade, so a paused one goes on
        // exactly where it fell silent.
        int want = v.after == AfterFade::Nothing ? live : std::min(live, v.level.framesLeft());
        int got = 0;
        bool atEnd = false;
        while (got < want) {
            int read = v.source->read(scratch_.data() + 2 * got, want - got);
            got += read;
            if (read == 0) {
                if (v.loopsLeft == 0) {
                    atEnd = true;
                    break;
                }
                // The loop restarts within the same buffer, so there is no gap. Each rewind uses
                // up a loop, so even an empty source comes to an end.
                --v.loopsLeft;
                v.source->rewind();
            }
        }
        float* bus = buses ? buses + n * static_cast<size_t>(v.bus) : nullptr;
        for (int i = 0; i < got; ++i) {
            float g = v.gain.next() * v.level.next();
            float l = scratch_[2 * i] * g, r = scratch_[2 * i + 1] * g;
            out[2 * i] += l;
            out[2 * i + 1] += r;
            if (bus) {
                bus[2 * i] += l;
                bus[2 * i + 1] += r;
            }
        }
        // Looked at before the end of the source, so a voice whose closing fade is done leaves
        // without being put in ended_.
        if (v.after != AfterFade::Nothing && v.level.done()) {
            if (v.after == AfterFade::Release) return true;
            v.held = true;
            return false;
        }
        if (atEnd) {
            ended_.push_back(v.id);
            return true;
        }
        return false;
    });
    for (size_t i = 0; i < n; i += 2) {
        // One master step per frame, shared by both channels and by the bus sums.
        float g = master_.next();
        for (size_t c = i; c < i + 2; ++c) {
            out[c] = limit(out[c] * g);
            if (buses)
                for (size_t b = 0; b < kBuses; ++b) buses[b * n + c] *= g;
        }
    }
    // Set only after the last of the fade has been written; later calls then return early.
    if (suspending_ && master_.done()) suspended_ = true;
}

}  // namespace engine

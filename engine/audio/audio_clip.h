#pragma once
// A sound held in memory. Headless runs keep no samples: a clip is its
// length, channel count and sample rate. Content authors clips as assets
// ({"type": "AudioClip", "fields": {"samples": ..., "frequency": ...}}).

#include <string>

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace engine {

class AudioClip final : public DataAsset {
public:
    AudioClip() = default;

    // An engine-owned clip; non-positive counts are taken as the smallest
    // valid ones (no samples, one channel, 1 Hz) so length never divides by zero.
    static AudioClip* Create(std::string name, int lengthSamples, int channels, int frequency);

    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // An authored count below the smallest valid one is taken as it, as in Create.
    void Awake() override;
    // Seconds.
    float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }

    static void Describe(TypeBuilder<AudioClip>& t) {
        t.Base<DataAsset>()
            .Field<&AudioClip::samples_>("samples")
            .Field<&AudioClip::channels_>("channels")
            .Field<&AudioClip::frequency_>("frequency");
    }

private:
    int samples_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
};

} // namespace engine

#pragma once
// AudioClip: a shared handle to loaded sound. A failed load gives an invalid (empty) handle
// that every player accepts and simply does not sound; the data is released with the last
// handle.
#include <memory>
#include <string>

#include "engine/platform/AudioClipData.h"

namespace engine {

class AudioClip {
public:
    using Kind = AudioClipData::Kind;

    AudioClip() = default;
    explicit AudioClip(std::shared_ptr<const AudioClipData> data) : data_(std::move(data)) {}

    bool valid() const { return data_ != nullptr; }
    explicit operator bool() const { return valid(); }

    // Resource path it was loaded from; empty for an invalid handle.
    const std::string& path() const;
    Kind kind() const { return data_ ? data_->kind() : Kind::Sample; }
    double length() const { return data_ ? data_->length() : 0.0; }

    // The backend's data, for the device that made it.
    const AudioClipData* data() const { return data_.get(); }

    bool operator==(const AudioClip& o) const { return data_ == o.data_; }

private:
    std::shared_ptr<const AudioClipData> data_;
};

inline const std::string& AudioClip::path() const {
    static const std::string empty;
    return data_ ? data_->path() : empty;
}

}  // namespace engine

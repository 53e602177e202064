#pragma once

#include <string>
#include <vector>

#include "engine/audio/SilentAudioDevice.h"

namespace engine {

// The sound device of headless runs and tests: silent, keeping time like the silent device, and
// keeping a record of everything that played, in order of starting. A long run keeps the most
// recent plays only (at least kKeptPlays/2).
class HeadlessMixer : public SilentAudioDevice {
public:
    struct PlayRecord {
        int voice = 0;
        std::string clip;       // the clip's name
        float volume = 0.0f;    // when it started
        float lastVolume = 0.0f;
        bool loop = false;
        bool music = false;
        long long startFrame = 0;  // the engine's frame count and real time at the start
        double startTime = 0.0;
        bool over = false;      // ended or stopped
        bool stopped = false;   // stopped before its end
        long long endFrame = -1;
        double endTime = 0.0;
    };

    static constexpr size_t kKeptPlays = 20000;

    std::string name() const override { return "headless mixer"; }

    const std::vector<PlayRecord>& plays() const { return plays_; }
    // The plays of one clip, in order.
    std::vector<PlayRecord> PlaysOf(const std::string& clip) const;
    // Voices sounding now.
    int activeCount() const { return static_cast<int>(voices().size()); }
    void ClearRecord() { plays_.clear(); }

protected:
    void OnStart(int id, const Voice& v) override;
    void OnVolume(int id, float volume) override;
    void OnEnd(int id, bool stopped) override;

private:
    PlayRecord* Find(int id);

    std::vector<PlayRecord> plays_;
};

}  // namespace engine

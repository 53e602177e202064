/*
 * Keeps a table of voices, each pairing a mixer handle with the device's own handle, and passes
 * playback calls on to the current device. A clip to be played goes through Prepare, which loads
 * it if this device doesn't hold its data, then to the device, and gets a table entry only if it
 * started. Advance moves the device on each frame, adds up playing time and drops the voices that
 * have ended. Handles count upwards, so one kept too long finds no entry, and calls with it do
 * nothing.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

AudioMixer& AudioMixer::Of(Engine& engine) {
    if (AudioMixer* m = engine.Service<AudioMixer>()) return *m;
    // Starting from the engine's present time keeps the first Advance from counting the time
    // before the mixer existed. The frame system is added only on this path, so it runs once a
    // frame however often Of is called.
    AudioMixer* m = engine.SetService(std::make_shared<AudioMixer>(engine.time().realtime));
    Engine* e = &engine;
    engine.AddSystem(FramePhase::FrameStart, FrameOrder::AudioMixer,
                     [m, e] { m->Advance(e->time().realtime); });
    return *m;
}

AudioMixer* AudioMixer::TryCurrent() {
    Engine* e = Engine::TryCurrent();
    return e ? &Of(*e) : nullptr;
}

AudioMixer* AudioMixer::Existing() {
    Engine* e = Engine::TryCurrent();
    return e ? e->Service<AudioMixer>() : nullptr;
}

AudioMixer::AudioMixer(double realtimeNow)
    : device_(std::make_unique<SilentAudioDevice>()), lastRealtime_(realtimeNow) {}

AudioMixer::~AudioMixer() { StopAll(); }

bool AudioMixer::UseDevice(std::unique_ptr<AudioDevice> device) {
    // The table holds handles of the old device, which mean nothing to the next one, so they are
    // stopped and dropped while that device is still here.
    StopAll();
    deviceChosen_ = true;
    std::string error;
    if (device && device->Open(error)) {
        device_ = std::move(device);
        silent_ = false;
        return true;
    }
    Debug::LogWarning("Audio: " + (device ? device->name() : std::string("no device")) +
                      " didn't open (" + error + "); playing silently");
    device_.reset();  // close the failed device before anything else
    device_ = std::make_unique<SilentAudioDevice>();
    silent_ = true;
    return false;
}

std::string AudioMixer::Resolve(const std::string& path) const {
    namespace fs = std::filesystem;
    if (assetDirectory_.empty() || path.empty() || fs::path(path).is_absolute()) return path;
    fs::path candidate = fs::path(assetDirectory_) / path;
    std::error_code ec;
    // With the error code, a failed lookup doesn't throw; it counts as not found and the path is
    // returned as given.
    return fs::exists(candidate, ec) ? candidate.string() : path;
}

bool AudioMixer::LoadInto(AudioClip& clip, std::string& error) {
    AudioFileInfo info;
    auto data = device_->Load(clip.path(), clip.streamed(), info, error);
    // The clip changes only after a successful load, so a failure leaves its earlier data and info
    // in place.
    if (!data) return false;
    clip.set_data(std::move(data));
    clip.set_info(info);
    return true;
}

bool AudioMixer::Prepare(AudioClip& clip) {
    // Data made by a device that is gone has an expired owner, which never equals a live device's
    // token, so such a clip is loaded again.
    if (clip.data() && device_->Owns(*clip.data())) return true;
    std::string error;
    if (LoadInto(clip, error)) return true;
    // insert reports true only the first time a path is added. Play uses the same set, so a file
    // gets one error line whether it fails to load or to start.
    if (reportedFailures_.insert(clip.path()).second) {
        Debug::LogError("Audio: can't load '" + clip.path() + "': " + error);
    }
    return false;
}

int AudioMixer::Play(AudioClip& clip, float volume, bool loop) {
    // Setting the flag here makes this warning appear once. UseDevice sets it too, so a device
    // that failed to open, already logged there, doesn't lead to a second message.
    if (!deviceChosen_) {
        deviceChosen_ = true;
        Debug::LogWarning("Audio: no sound device chosen; playing silently");
    }
    if (!Prepare(clip)) return 0;
    std::string error;
    int dv = device_->Play(clip, volume, loop, error);
    if (dv == 0) {
        if (reportedFailures_.insert(clip.path()).second) {
            Debug::LogError("Audio: can't play '" + clip.name + "': " + error);
        }
        return 0;
    }
    int id = nextVoice_++;
    Voice& v = voices_[id];
    v.deviceVoice = dv;
    v.length = clip.info().length;
    v.loop = loop;
    return id;
}

const AudioMixer::Voice* AudioMixer::Find(int voice) const {
    auto it = voices_.find(voice);
    // A voice can end between two calls to Advance, for example when another music clip takes over
    // the stream, so a table entry alone doesn't prove that it is active.
    if (it == voices_.end() || !device_->Active(it->second.deviceVoice)) return nullptr;
    return &it->second;
}

void AudioMixer::SetVolume(int voice, float volume) {
    if (const Voice* v = Find(voice)) device_->SetVolume(v->deviceVoice, volume);
}

void AudioMixer::Pause(int voice) {
    auto it = voices_.find(voice);
    // The flag lets repeated calls return early, so the device hears only about real changes.
    if (it == voices_.end() || it->second.paused) return;
    it->second.paused = true;
    device_->SetPaused(it->second.deviceVoice, true);
}

void AudioMixer::Resume(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.paused) return;
    it->second.paused = false;
    device_->SetPaused(it->second.deviceVoice, false);
}

void AudioMixer::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    device_->Stop(it->second.deviceVoice);
    voices_.erase(it);
}

void AudioMixer::StopAll() {
    for (auto& [id, v] : voices_) device_->Stop(v.deviceVoice);
    voices_.clear();
}

bool AudioMixer::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    return v && !v->paused;
}

bool AudioMixer::IsPaused(int voice) const {
    const Voice* v = Find(voice);
    return v && v->paused;
}

bool AudioMixer::IsActive(int voice) const { return Find(voice) != nullptr; }

double AudioMixer::Time(int voice) const {
    const Voice* v = Find(voice);
    if (!v) return 0.0;
    if (v->length <= 0.0) return 0.0;
    // With a length of 2 and 5 seconds elapsed, a looping voice is at 1 and a single playback is
    // held at 2. The length check above keeps fmod from dividing by zero.
    return v->loop ? std::fmod(v->elapsed, v->length) : std::min(v->elapsed, v->length);
}

int AudioMixer::activeVoices() const {
    int n = 0;
    for (auto& [id, v] : voices_) n += device_->Active(v.deviceVoice) ? 1 : 0;
    return n;
}

void AudioMixer::Advance(double realtimeNow) {
    // A clock that stands still or steps back counts as no time, so positions never run backwards.
    double dt = std::max(0.0, realtimeNow - lastRealtime_);
    lastRealtime_ = realtimeNow;
    device_->Advance(dt);
    // Ended voices are collected first, because erasing an entry inside the loop would invalidate
    // the iterator it stands on.
    std::vector<int> over;
    for (auto& [id, v] : voices_) {
        if (!device_->Active(v.deviceVoice)) {
            over.push_back(id);
        } else if (!v.paused) {
            v.elapsed += dt;
        }
    }
    for (int id : over) voices_.erase(id);
}

}  // namespace engine

/*
 * Turns the silent device's hooks into a log: OnStart appends a record, while OnVolume and OnEnd
 * look it up by voice id and update it.
 */
#include "engine/backend/headless/HeadlessMixer.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Without a current engine both arguments keep their values, so a record stays at start frame 0
// and end frame -1.
void Now(long long& frame, double& time) {
    if (Engine* e = Engine::TryCurrent()) {
        frame = e->time().frameCount;
        time = e->time().realtime;
    }
}
}  // namespace

std::vector<HeadlessMixer::PlayRecord> HeadlessMixer::PlaysOf(const std::string& clip) const {
    std::vector<PlayRecord> out;
    for (const PlayRecord& p : plays_) {
        if (p.clip == clip) out.push_back(p);
    }
    return out;
}

HeadlessMixer::PlayRecord* HeadlessMixer::Find(int id) {
    // The newest records are searched first, and a voice whose record was trimmed or cleared gives
    // null, which callers must allow for.
    for (auto it = plays_.rbegin(); it != plays_.rend(); ++it) {
        if (it->voice == id) return &*it;
    }
    return nullptr;
}

void HeadlessMixer::OnStart(int id, const Voice& v) {
    PlayRecord p;
    p.voice = id;
    p.clip = v.clip;
    p.volume = p.lastVolume = v.volume;
    p.loop = v.loop;
    p.music = v.music;
    Now(p.startFrame, p.startTime);
    // At 20000 records the oldest 10000 go in one erase, so the cost of shifting is not paid on
    // every play.
    if (plays_.size() >= kKeptPlays) plays_.erase(plays_.begin(), plays_.begin() + kKeptPlays / 2);
    plays_.push_back(p);
}

void HeadlessMixer::OnVolume(int id, float volume) {
    if (PlayRecord* p = Find(id)) p->lastVolume = volume;
}

void HeadlessMixer::OnEnd(int id, bool stopped) {
    PlayRecord* p = Find(id);
    if (!p) return;
    p->over = true;
    p->stopped = stopped;
    Now(p->endFrame, p->endTime);
}

}  // namespace engine

/*
 * Reads a steady clock in seconds, so changes to the system time do not disturb pacing, and sleeps
 * only when the target is still ahead.
 */
#include "engine/backend/headless/HeadlessHost.h"

#include <chrono>
#include <thread>

namespace engine {

double HeadlessHost::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void HeadlessHost::SleepUntil(double seconds) {
    double wait = seconds - Now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

}  // namespace engine

/*
 * Builds and searches the data an Animator runs: clips, states, parameters and transitions. The
 * Add methods append to vectors and return a reference for further setup, which holds only until
 * the next addition to the same vector, since growth can move the elements. The Find methods scan
 * in order, so the first of several entries with the same name wins, and give nullptr when there
 * is none; their pointers have the same limited life.
 */
#include "engine/render/AnimatorController.h"

namespace engine {

std::shared_ptr<AnimationClip> AnimationClip::Make(std::string name,
                                                   std::vector<std::shared_ptr<Sprite>> frames,
                                                   float frameRate, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->frames = std::move(frames);
    c->frameRate = frameRate;
    c->loop = loop;
    return c;
}

AnimatorState& AnimatorController::AddState(const std::string& stateName,
                                            std::shared_ptr<AnimationClip> clip, float speed) {
    // The first state added becomes the starting one unless defaultState was already set.
    if (defaultState.empty()) defaultState = stateName;
    states.push_back({stateName, std::move(clip), speed});
    return states.back();
}

AnimatorParameter& AnimatorController::AddParameter(const std::string& paramName,
                                                    AnimatorParameterType type) {
    AnimatorParameter p;
    p.name = paramName;
    p.type = type;
    parameters.push_back(p);
    return parameters.back();
}

AnimatorTransition& AnimatorController::AddTransition(const std::string& from,
                                                      const std::string& to) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    transitions.push_back(t);
    return transitions.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(const std::string& to) {
    // An empty source name is what marks a transition as open to any state, so a real state cannot
    // usefully have an empty name.
    return AddTransition("", to);
}

const AnimatorState* AnimatorController::FindState(const std::string& n) const {
    for (const AnimatorState& s : states) {
        if (s.name == n) return &s;
    }
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& n) const {
    for (const AnimatorParameter& p : parameters) {
        if (p.name == n) return &p;
    }
    return nullptr;
}

}  // namespace engine

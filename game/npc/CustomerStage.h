#pragma once

// What customers may wish for at a story stage: primaries only at stage 1, black from stage 4,
// huge flasks from stage 6, white from stage 8. (Stage 2 leans to the mixed colours through the
// wish roll itself.)
struct CustomerStage {
    struct Options {
        bool primariesOnly = false;
        bool darkPotions = false;
        bool hugeFlasks = false;
        bool whitePotions = false;
    };

    static constexpr Options ForStage(int stage) {
        Options o;
        o.primariesOnly = stage == 1;
        o.darkPotions = stage > 3;
        o.hugeFlasks = stage >= 6;
        o.whitePotions = stage > 7;
        return o;
    }
};

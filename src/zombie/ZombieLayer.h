#pragma once

// The physics layer the zombies stand on, named beside the map's "Environment" layer. The healer's sweep
// looks only in it, the archer's arrow passes through it.
struct ZombieLayer {
    static constexpr int kLayer = 9;
    static constexpr const char* kName = "Zombie";

    // Names the layer when nothing else holds the number; answers the layer.
    static int Ensure();
    static int Mask() { return 1 << kLayer; }
};

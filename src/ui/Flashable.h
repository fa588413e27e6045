#pragma once
// Flashable: something that can play a short highlight flash (a node's flash overlay). Buttons
// that flash on release talk to it through this, without knowing what the flash belongs to.
class Flashable {
public:
    virtual ~Flashable() = default;
    virtual void Flash() = 0;
};

#pragma once
// PreviewManualNode: a manual node (condition, loop or input the player taps) in the level
// preview, drawn in the manual pair of preview colours so the player sees where the choices are.
#include "screens/PreviewNode.h"

class PreviewManualNode : public PreviewNode {
protected:
    void TakeMaterials(const PreviewRoutinesManager& manager) override;
};

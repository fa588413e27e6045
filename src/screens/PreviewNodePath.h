#pragma once
// PreviewNodePath: a link of the level preview; its line and arrow head take the preview's
// shared frame material.
#include "runtime/NodePath.h"

class PreviewNodePath : public NodePath {
protected:
    void Awake() override;
};

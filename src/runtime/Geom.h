#pragma once
// Geom: plane geometry helpers (the editor's hit tests of paths and crossings).
#include "engine/Vector3.h"

class Geom {
public:
    // Intersection of the segments p1-p2 and p3-p4 in the x-y plane (z ignored). False, with
    // `point` zero, when they do not cross (parallel segments included).
    static bool GetIntersection(const engine::Vector3& p1, const engine::Vector3& p2, const engine::Vector3& p3,
                                const engine::Vector3& p4, engine::Vector3& point);
};

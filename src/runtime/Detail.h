#pragma once
// Detail: a non-node item of a routine (dotted guide line, comment, help bubble). It is placed
// in the routine's plane when it starts and has no part in movement. A comment line uses this
// class as it is.
#include "runtime/RoutineItem.h"

class DetailInfo;

class Detail : public RoutineItem {
public:
    DetailInfo* info = nullptr;

protected:
    void Start() override;
};

#pragma once
// ProcessMemory: handing the heap's freed memory back to the system. Pictures, layers and
// rasterisations are blocks of one to eight megabytes that come and go; once freed, their pages
// mostly stay with the process until asked for.
namespace engine::platform {

class ProcessMemory {
public:
    // Hands the heap's free pages back to the system now (after a whole screen's pictures went,
    // their blocks leave holes that malloc keeps otherwise). Mapping every large block on its
    // own would give them back at once, but costs a page fault per page each time one is made
    // again, which a zooming runner does many times a second.
    static void GiveBackFreed();
};

}  // namespace engine::platform

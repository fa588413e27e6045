#pragma once
// RoutineCharacters: the characters placed in one routine, in creation order, with where each
// is now (routine coordinates) and its touch radius. Characters meet only within their routine.
// A spatial hash over the positions lets a touch check look only at the characters near the
// mover instead of at all of them; it still answers in creation order, the order in which
// touches are handled, so a play meets the same characters in the same order either way.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Vector3.h"

class Enemy;
class Routine;

class RoutineCharacters {
public:
    // One cache line each: a touch search reads a few whole entries.
    struct alignas(64) Entry {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        float radius = 0.0f;
        Enemy* enemy = nullptr;
        // The hash bucket holding this entry and its neighbours in that bucket's chain.
        std::int32_t bucket = -1;
        std::int32_t prev = -1;
        std::int32_t next = -1;
        // The half cell holding the position (two per cell each way), and the buckets of the
        // two-by-two block of cells nearest to it, each once (a repeat names the bucket that
        // stays empty): every touch of this entry's own search lies in that block.
        std::int32_t hx = 0, hy = 0;
        std::int32_t near[4] = {-1, -1, -1, -1};
        // The widest radius its own search can have there and stay within that block.
        float ownReach = -1.0f;
    };

    explicit RoutineCharacters(const Routine* routine) : routine_(routine) {}

    const Routine* routine() const { return routine_; }
    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

    // Files a character at the origin, after every character created before it; keeps each
    // filed character's `filedIndex` its place in the list.
    void Insert(Enemy& character);
    // Takes the character at `index` out of the list.
    void Erase(size_t index);
    // Moves the entry at `index` to `p` (every step of every character: inline, and only a
    // change of half cell costs more than the stores).
    void SetPosition(size_t index, const engine::Vector3& p) {
        if (index >= entries_.size()) return;
        Entry& e = entries_[index];
        e.x = p.x;
        e.y = p.y;
        e.z = p.z;
        const std::int32_t hx = HalfCellOf(p.x), hy = HalfCellOf(p.y);
        if (hx != e.hx || hy != e.hy) Place(static_cast<std::int32_t>(index), hx, hy);
    }
    // Replaces `out` with the characters touching a circle of `radius` at `p` (their centres no
    // farther than `radius` + their own radius, in three dimensions), in creation order.
    void FindTouching(const engine::Vector3& p, float radius, std::vector<Enemy*>& out) const;
    // The others touching a circle of `radius` where the character `self`, filed at `index`,
    // stands (as a mover checks after its step), written to `out` in creation order: the
    // count found, or -1 when more than `capacity` touch, `self` is not the one filed there,
    // or the search is not an ordinary one (FindTouching answers those). Every mover runs it
    // every frame: inline, and with no cell arithmetic.
    int FindOthersTouching(size_t index, const Enemy* self, float radius, Enemy** out, int capacity) const {
        if (index >= entries_.size()) return -1;
        const Entry& me = entries_[index];
        // Not filed here, or a wide, far-off or broken search.
        if (me.enemy != self || !(std::abs(radius) <= me.ownReach)) return -1;
        const auto mine = static_cast<std::int32_t>(index);
        int hitCount = 0;
        for (int k = 0; k < 4; ++k)
            for (std::int32_t i = heads_[static_cast<size_t>(me.near[k])]; i >= 0;) {
                const Entry& e = entries_[static_cast<size_t>(i)];
                if (i == mine) {
                    i = e.next;
                    continue;
                }
                const float dx = e.x - me.x, dy = e.y - me.y, dz = e.z - me.z;
                const float reach = radius + e.radius;
                if (dx * dx + dy * dy + dz * dz <= reach * reach) {
                    if (hitCount == capacity) return -1;  // a crowd
                    out[hitCount++] = e.enemy;
                }
                i = e.next;
            }
        if (hitCount > 1) SortByList(out, hitCount);  // creation order is list order
        return hitCount;
    }

private:
    // Recomputes the cell size and every bucket (after the list changed shape).
    void Rehash();
    std::int32_t BucketOf(std::int32_t cx, std::int32_t cy) const;
    std::int32_t CellOf(float v) const { return HalfCellOf(v) >> 1; }  // rounds down
    std::int32_t HalfCellOf(float v) const {
        // v * (2 / cell) is exactly twice v * (1 / cell), so a half cell always lies in the
        // cell that CellOf gives. Clamped, so a far-off or broken position still has one.
        constexpr float kLimit = 1073741824.0f;  // 2^30
        float c = v * invHalfCell_;
        c = c > -kLimit ? c : -kLimit;  // NaN too
        c = c < kLimit ? c : kLimit;
        // Rounded down without a library call.
        auto cell = static_cast<std::int32_t>(c);
        if (c < static_cast<float>(cell)) --cell;
        return cell;
    }
    // Files the entry's half cell, bucket and nearest block for its position.
    void Place(std::int32_t index, std::int32_t hx, std::int32_t hy);
    void SetNear(Entry& e) const;
    void Link(std::int32_t index, std::int32_t bucket);
    void Unlink(std::int32_t index);
    static bool Touches(const Entry& e, const engine::Vector3& p, float radius);
    // Puts found characters in list order.
    static void SortByList(Enemy** out, int count);

    const Routine* routine_;
    std::vector<Entry> entries_;
    std::vector<std::int32_t> heads_;  // first entry of each bucket, -1 when empty
    size_t bucketCount_ = 0;           // a power of two; heads_ has one more, always empty
    std::uint32_t mask_ = 0;           // bucketCount_ - 1
    float invCell_ = 1.0f;             // 1 / cell size
    float invHalfCell_ = 2.0f;         // 2 / cell size
    float halfCell_ = 0.5f;            // the widest bound an entry's own search may have
    float maxAbsRadius_ = 0.0f;        // largest |radius| filed
    bool nanRadius_ = false;           // some radius is not a number
    mutable std::vector<std::int32_t> found_;
};

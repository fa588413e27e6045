#include "runtime/RoutineCharacters.h"

#include <algorithm>
#include <cmath>

#include "runtime/Enemy.h"

namespace {
// Buckets kept for each filed character: so few cells share a bucket by chance that a search
// walks mostly characters that are really near.
constexpr size_t kBucketsPerEntry = 16;
constexpr size_t kMinBuckets = 16;
// Cells are never smaller than this, even when every radius is 0.
constexpr float kMinCell = 0.05f;
// Buckets a search remembers having walked; past that it sorts out repeats afterwards.
constexpr int kMaxWalked = 16;
}  // namespace

void RoutineCharacters::Insert(Enemy& character) {
    auto at = std::upper_bound(entries_.begin(), entries_.end(), character.serial,
                               [](long long serial, const Entry& e) { return serial < e.enemy->serial; });
    Entry entry;
    entry.radius = character.radius;
    entry.enemy = &character;
    // The usual newcomer is the newest character, no wider than those filed, and there is
    // room in the buckets: it only needs linking in. Anything else reshapes the whole list.
    const bool plain = at == entries_.end() && std::abs(entry.radius) <= maxAbsRadius_ &&
                       kBucketsPerEntry * (entries_.size() + 1) <= bucketCount_;
    if (!plain) {
        entries_.insert(at, entry);
        Rehash();
        return;
    }
    entries_.push_back(entry);
    const auto index = static_cast<std::int32_t>(entries_.size() - 1);
    character.filedIndex = entries_.size() - 1;
    Place(index, HalfCellOf(0.0f), HalfCellOf(0.0f));
}

void RoutineCharacters::Erase(size_t index) {
    if (index >= entries_.size()) return;
    const auto gone = static_cast<std::int32_t>(index);
    Unlink(gone);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    // The entries after it move down one place; the cells stay as they are (sized for a
    // radius at least as wide as any left, which keeps every search right).
    const auto shift = [gone](std::int32_t& i) {
        if (i > gone) --i;
    };
    for (std::int32_t& head : heads_) shift(head);
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        shift(e.prev);
        shift(e.next);
        if (i >= index) e.enemy->filedIndex = i;
    }
    // A list grown much smaller than its buckets gets fitted again.
    if (bucketCount_ > kMinBuckets && 4 * kBucketsPerEntry * entries_.size() < bucketCount_) Rehash();
}

void RoutineCharacters::Rehash() {
    maxAbsRadius_ = 0.0f;
    nanRadius_ = false;
    for (size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].enemy->filedIndex = i;
        const float r = std::abs(entries_[i].radius);
        if (r > maxAbsRadius_) maxAbsRadius_ = r;
        if (std::isnan(r)) nanRadius_ = true;  // no distance bounds its touches: searches scan everything
    }
    // A cell a little more than twice as wide as the widest touch, so a search (a touch plus
    // its rounding slack either way) spans at most two cells each way.
    const float cell = std::max(4.05f * maxAbsRadius_, kMinCell);
    invCell_ = std::isfinite(cell) ? 1.0f / cell : 0.0f;
    invHalfCell_ = 2.0f * invCell_;
    // A little less than half a cell: an entry's own search stays within its nearest block.
    halfCell_ = invCell_ > 0.0f ? 0.499f / invCell_ : 0.0f;
    size_t buckets = kMinBuckets;
    while (buckets < kBucketsPerEntry * entries_.size()) buckets *= 2;
    heads_.assign(buckets + 1, -1);  // and one that stays empty
    bucketCount_ = buckets;
    mask_ = static_cast<std::uint32_t>(buckets - 1);
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        e.bucket = e.prev = e.next = -1;  // the buckets were all emptied
        Place(static_cast<std::int32_t>(i), HalfCellOf(e.x), HalfCellOf(e.y));
    }
}

void RoutineCharacters::Place(std::int32_t index, std::int32_t hx, std::int32_t hy) {
    Entry& e = entries_[static_cast<size_t>(index)];
    e.hx = hx;
    e.hy = hy;
    const std::int32_t bucket = BucketOf(hx >> 1, hy >> 1);
    if (bucket != e.bucket) {
        if (e.bucket >= 0) Unlink(index);
        Link(index, bucket);
    }
    SetNear(e);
}

void RoutineCharacters::SetNear(Entry& e) const {
    // In the lower half of its cell the block reaches one cell down, in the upper half one up.
    const std::int32_t bx = (e.hx - 1) >> 1, by = (e.hy - 1) >> 1;
    const std::int32_t b[4] = {BucketOf(bx, by), BucketOf(bx + 1, by), BucketOf(bx, by + 1), BucketOf(bx + 1, by + 1)};
    // A bucket met again is walked once: the repeat reads the bucket that stays empty.
    const auto empty = static_cast<std::int32_t>(bucketCount_);
    e.near[0] = b[0];
    e.near[1] = b[1] != b[0] ? b[1] : empty;
    e.near[2] = b[2] != b[0] && b[2] != b[1] ? b[2] : empty;
    e.near[3] = b[3] != b[0] && b[3] != b[1] && b[3] != b[2] ? b[3] : empty;
    // A search of radius r here reaches r + the widest radius filed, with a slack for the
    // rounding of the exact test that grows with the distance from the origin (taken for
    // anywhere in this half cell); it must stay within half a cell to keep to the block.
    // Nothing is ordinary when some radius is not a number or the cells are unbounded.
    const float far = std::abs(e.x) + std::abs(e.y) + (invCell_ > 0.0f ? 2.0f / invCell_ : 0.0f);
    const float limit = (halfCell_ - 1e-6f - far * 1e-6f) / 1.0001f - maxAbsRadius_;
    e.ownReach = nanRadius_ || !(invCell_ > 0.0f) || !std::isfinite(limit) ? -1.0f : limit;
}

std::int32_t RoutineCharacters::BucketOf(std::int32_t cx, std::int32_t cy) const {
    std::uint32_t h = static_cast<std::uint32_t>(cx) * 0x9E3779B1u + static_cast<std::uint32_t>(cy) * 0x85EBCA77u;
    h ^= h >> 16;
    return static_cast<std::int32_t>(h & mask_);
}

void RoutineCharacters::Link(std::int32_t index, std::int32_t bucket) {
    Entry& e = entries_[static_cast<size_t>(index)];
    e.bucket = bucket;
    e.prev = -1;
    e.next = heads_[static_cast<size_t>(bucket)];
    if (e.next >= 0) entries_[static_cast<size_t>(e.next)].prev = index;
    heads_[static_cast<size_t>(bucket)] = index;
}

void RoutineCharacters::Unlink(std::int32_t index) {
    Entry& e = entries_[static_cast<size_t>(index)];
    if (e.prev >= 0)
        entries_[static_cast<size_t>(e.prev)].next = e.next;
    else
        heads_[static_cast<size_t>(e.bucket)] = e.next;
    if (e.next >= 0) entries_[static_cast<size_t>(e.next)].prev = e.prev;
    e.prev = e.next = e.bucket = -1;
}

void RoutineCharacters::SortByList(Enemy** out, int count) {
    std::sort(out, out + count, [](const Enemy* a, const Enemy* b) { return a->filedIndex < b->filedIndex; });
}

bool RoutineCharacters::Touches(const Entry& e, const engine::Vector3& p, float radius) {
    const float dx = e.x - p.x, dy = e.y - p.y, dz = e.z - p.z;
    const float reach = radius + e.radius;
    return dx * dx + dy * dy + dz * dz <= reach * reach;
}

void RoutineCharacters::FindTouching(const engine::Vector3& p, float radius, std::vector<Enemy*>& out) const {
    out.clear();
    found_.clear();
    // A touching character is at most this far away along x and along y; the slack covers
    // the rounding of the exact test, so the cells searched always hold every touch.
    const float reach = std::abs(radius) + maxAbsRadius_;
    const float bound = reach * 1.0001f + (std::abs(p.x) + std::abs(p.y)) * 1e-6f + 1e-6f;
    bool scanAll = !std::isfinite(bound) || invCell_ == 0.0f || nanRadius_;
    std::int32_t cx0 = 0, cx1 = 0, cy0 = 0, cy1 = 0;
    if (!scanAll) {
        cx0 = CellOf(p.x - bound);
        cx1 = CellOf(p.x + bound);
        cy0 = CellOf(p.y - bound);
        cy1 = CellOf(p.y + bound);
        const long long cells = (static_cast<long long>(cx1) - cx0 + 1) * (static_cast<long long>(cy1) - cy0 + 1);
        scanAll = cells > static_cast<long long>(bucketCount_);
    }
    if (scanAll) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (Touches(entries_[i], p, radius)) out.push_back(entries_[i].enemy);
        return;
    }
    // Each bucket once (cells can share one), so every touching entry is found once.
    std::int32_t walked[kMaxWalked];
    int walkedCount = 0;
    bool mayRepeat = false;
    for (std::int32_t cy = cy0; cy <= cy1; ++cy)
        for (std::int32_t cx = cx0; cx <= cx1; ++cx) {
            const std::int32_t bucket = BucketOf(cx, cy);
            if (std::find(walked, walked + walkedCount, bucket) != walked + walkedCount) continue;
            if (walkedCount < kMaxWalked)
                walked[walkedCount++] = bucket;
            else
                mayRepeat = true;
            for (std::int32_t i = heads_[static_cast<size_t>(bucket)]; i >= 0;) {
                const Entry& e = entries_[static_cast<size_t>(i)];
                if (Touches(e, p, radius)) found_.push_back(i);
                i = e.next;
            }
        }
    // Creation order is list order. Most searches find one character (the mover itself).
    if (found_.size() == 1) {
        out.push_back(entries_[static_cast<size_t>(found_[0])].enemy);
        return;
    }
    if (found_.size() > 1) std::sort(found_.begin(), found_.end());
    if (mayRepeat) found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
    for (std::int32_t i : found_) out.push_back(entries_[static_cast<size_t>(i)].enemy);
}

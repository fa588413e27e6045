// Scene objects and components come from a pool of blocks by size: live blocks never overlap,
// freed blocks serve again, and a component type that asks for a wider alignment gets it.
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"

namespace {

TEST(ObjectPool, LiveBlocksKeepTheirBytesAndFreedOnesServeAgain) {
    struct Block {
        void* at;
        std::size_t size;
        unsigned char fill;
    };
    std::vector<Block> live;
    // Sizes on and off the 16-byte grain, and one past what the pool keeps.
    const std::size_t sizes[] = {1, 15, 16, 17, 64, 200, 1024, 1025, 4000};
    for (int round = 0; round < 3; ++round)
        for (std::size_t size : sizes) {
            const auto fill = static_cast<unsigned char>(live.size() * 7 + 1);
            void* at = engine::ObjectPool::Allocate(size);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % 16, 0u) << size;
            std::memset(at, fill, size);
            live.push_back({at, size, fill});
        }
    for (const Block& b : live)
        for (std::size_t i = 0; i < b.size; ++i)
            ASSERT_EQ(static_cast<unsigned char*>(b.at)[i], b.fill) << "block of " << b.size << " overwritten";
    void* freed = live[3].at;  // 17 bytes, from the first round
    engine::ObjectPool::Free(freed, 17);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(engine::ObjectPool::Allocate(20), freed);  // the same size class takes it back
#else
    engine::ObjectPool::Free(engine::ObjectPool::Allocate(20), 20);
#endif
    for (size_t i = 0; i < live.size(); ++i)
        if (i != 3) engine::ObjectPool::Free(live[i].at, live[i].size);
}

class alignas(64) WideComponent : public engine::Component {
public:
    float values[5] = {};
};

TEST(ObjectPool, AComponentThatAsksForWideAlignmentGetsIt) {
    engine::Engine engine;
    std::vector<engine::Ref<WideComponent>> made;
    for (int i = 0; i < 20; ++i) {
        auto* object = engine::GameObject::Create("Wide");
        auto* c = object->AddComponent<WideComponent>();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(c) % 64, 0u);
        made.emplace_back(c);
        if (i % 3 == 0) engine::GameObject::Destroy(object);
        engine.Tick(1.0f / 60.0f);
    }
    int alive = 0;
    for (auto& r : made) alive += r ? 1 : 0;
    EXPECT_EQ(alive, 13);  // the destroyed ones read as gone
}

}  // namespace

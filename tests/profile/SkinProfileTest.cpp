/*
 * Checks that the skin with id "1" starts open and returns to open when cleared, while another
 * starts closed and goes back to closed.
 */
#include <gtest/gtest.h>

#include "profile/SkinProfile.h"

namespace {
SkinInfo Skin(const char* id) {
    SkinInfo info;
    info.id = id;
    return info;
}
}  // namespace

TEST(SkinProfileTest, DefaultSkinIsAlwaysOpen) {
    SkinProfile base(Skin("1")), other(Skin("2"));
    EXPECT_EQ(base.state(), SkinState::Opened);
    EXPECT_EQ(other.state(), SkinState::Closed);

    int changes = 0;
    engine::ScopedConnection c = other.OnChange.Add([&](SkinProfile& s) {
        EXPECT_EQ(&s, &other);
        ++changes;
    });
    // Closed to closed and opened to opened change nothing, so of the three calls only the middle
    // one raises the event.
    other.SetState(SkinState::Closed);
    other.SetState(SkinState::Opened);
    other.SetState(SkinState::Opened);
    EXPECT_EQ(changes, 1);

    other.Clear();
    base.Clear();
    EXPECT_EQ(other.state(), SkinState::Closed);
    EXPECT_EQ(base.state(), SkinState::Opened);
    EXPECT_EQ(changes, 1);  // clearing raises nothing
}

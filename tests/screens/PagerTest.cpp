#include "screens/Pager.h"

#include <gtest/gtest.h>

#include "screens/EpisodesList.h"

namespace {

TEST(PagerMaths, PageFromPositionRoundsHalvesToEvenAndClamps) {
    struct Case {
        float p;
        int n, page;
    } cases[] = {
        {0.0f, 5, 0},   {1.0f, 5, 4},   {0.5f, 5, 2},    {0.124f, 5, 0}, {0.126f, 5, 1},
        {0.125f, 5, 0},  // 0.5 of a page: to the even page 0
        {0.375f, 5, 2},  // 1.5: to 2
        {0.625f, 5, 2},  // 2.5: to 2
        {-0.3f, 5, 0},  {1.4f, 5, 4},   {0.7f, 1, 0},    {0.0f, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Pager::PageAt(c.p, c.n), c.page) << "p " << c.p << " n " << c.n;
}

TEST(PagerMaths, PagePositionsWithOnePageStayAtZeroAndIndexesOutsideAreClamped) {
    struct Case {
        int page, n;
        float p;
    } cases[] = {{0, 5, 0.0f}, {2, 5, 0.5f}, {4, 5, 1.0f}, {0, 1, 0.0f}, {3, 1, 0.0f},
                 {-2, 5, 0.0f}, {99, 5, 1.0f}, {1, 2, 1.0f}, {0, 0, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Pager::PositionOf(c.page, c.n), c.p) << c.page << " of " << c.n;
    EXPECT_EQ(Pager::ClampPage(-1, 3), 0);
    EXPECT_EQ(Pager::ClampPage(7, 3), 2);
    EXPECT_EQ(Pager::ClampPage(7, 0), 0);
}

TEST(PagerMaths, EpisodesSnapToTheNearestPageLevelsGoOnPastAQuarter) {
    using S = Pager::Snapping;
    struct Case {
        float p;  // with 5 pages one page is 0.25
        S snapping;
        int direction, page;
    } cases[] = {
        // A third of the way from page 1 to page 2, still moving forward.
        {0.25f + 0.25f / 3, S::Nearest, 1, 1},
        {0.25f + 0.25f / 3, S::Onward, 1, 2},
        // The same place moving back: the levels pager stays on the nearest page.
        {0.25f + 0.25f / 3, S::Onward, -1, 1},
        // Only a fifth of the way: no page further.
        {0.25f + 0.05f, S::Onward, 1, 1},
        // Two thirds of the way back from page 2 towards 1, moving back: on to page 1.
        {0.5f - 0.25f / 3, S::Onward, -1, 1},
        {0.5f - 0.25f / 3, S::Nearest, -1, 2},
        // Past the last page there is nothing further.
        {0.99f, S::Onward, 1, 4},
        {0.9f, S::Onward, 0, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pager::SnapPage(c.p, 5, c.snapping, c.direction), c.page)
            << "p " << c.p << (c.snapping == S::Nearest ? " nearest" : " onward") << " dir " << c.direction;
    EXPECT_EQ(Pager::SnapPage(0.4f, 1, S::Onward, 1), 0);
}

TEST(PagerMaths, BackgroundAlphaBandsAroundEachPage) {
    // Three pages: u = 0.5; background 1 fades in over [0.25, 0.375), is whole to 0.625 and fades
    // out to 0.75.
    struct Case {
        float p;
        int index, n;
        float alpha;
    } cases[] = {
        {0.0f, 0, 3, 1.0f},     {0.125f, 0, 3, 1.0f},  {0.1875f, 0, 3, 0.5f}, {0.25f, 0, 3, 0.0f},
        {-0.2f, 0, 3, 1.0f},    {-0.2f, 1, 3, 0.0f},   {0.25f, 1, 3, 0.0f},   {0.3125f, 1, 3, 0.5f},
        {0.5f, 1, 3, 1.0f},     {0.625f, 1, 3, 1.0f},  {0.6875f, 1, 3, 0.5f}, {0.75f, 1, 3, 0.0f},
        {1.0f, 2, 3, 1.0f},     {1.3f, 2, 3, 1.0f},    {1.3f, 1, 3, 0.0f},    {0.5f, 2, 3, 0.0f},
        // One page: only the first background shows.
        {0.0f, 0, 1, 1.0f},     {0.0f, 1, 1, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Pager::BackgroundAlpha(c.p, c.index, c.n), c.alpha, 1e-5f) << "p " << c.p << " bg " << c.index;
}

TEST(PagerMaths, BackdropBlendsTheTwoPagesAroundThePosition) {
    struct Case {
        float p;
        int n, from, to;
        float share;
    } cases[] = {{0.0f, 5, 0, 1, 0.0f}, {0.125f, 5, 0, 1, 0.5f}, {0.3f, 5, 1, 2, 0.2f},
                 {1.0f, 5, 4, 4, 0.0f}, {1.2f, 5, 4, 4, 0.0f},   {-0.1f, 5, 0, 1, 0.0f},
                 {0.5f, 1, 0, 0, 0.0f}};
    for (const Case& c : cases) {
        const Pager::Blend b = Pager::BackgroundBlend(c.p, c.n);
        EXPECT_EQ(b.from, c.from) << "p " << c.p;
        EXPECT_EQ(b.to, c.to) << "p " << c.p;
        EXPECT_NEAR(b.share, c.share, 1e-5f) << "p " << c.p;
    }
}

TEST(PagerMaths, EpisodeCardsAreSixteenLevelsEach) {
    struct Case {
        int levels, cards;
    } cases[] = {{40, 3}, {32, 2}, {33, 3}, {16, 1}, {1, 1}, {0, 1}, {80, 5}};
    for (const Case& c : cases) EXPECT_EQ(EpisodesList::EpisodesCountFor(c.levels), c.cards) << c.levels;
}

}  // namespace

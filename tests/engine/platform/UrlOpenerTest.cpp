// A folder's "file://" address: the absolute path with every byte outside the safe set escaped,
// so a space or a non-ASCII name reaches the file browser as one address.
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Trace.h"

namespace engine::platform {
namespace {

TEST(UrlOpenerTest, AFoldersAddressEscapesWhatIsNotSafe) {
    struct Case {
        const char* folder;
        const char* url;
    };
    const Case cases[] = {{"/tmp/data", "file:///tmp/data"},
                          {"/tmp/a b/c", "file:///tmp/a%20b/c"},
                          {"/tmp/ü", "file:///tmp/%C3%BC"},
                          {"/tmp/x/../y/./z", "file:///tmp/y/z"},
                          {"/tmp/50%#?", "file:///tmp/50%25%23%3F"},
                          {"/a-b_c.d~e", "file:///a-b_c.d~e"}};
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::FileUrl(c.folder), c.url) << c.folder;
    // A relative folder is made absolute.
    EXPECT_EQ(UrlOpener::FileUrl("rel").rfind("file:///", 0), 0u);
}

TEST(UrlOpenerTest, OpeningAFolderTracesItsAddressAndAnEmptyOneOpensNothing) {
    std::vector<std::string> lines;
    Trace::Enable([&](std::string_view line) { lines.emplace_back(line); });
    UrlOpener::SetBrowserEnabled(false);
    EXPECT_TRUE(UrlOpener::OpenFolder("/tmp/a b"));
    EXPECT_FALSE(UrlOpener::OpenFolder(""));
    UrlOpener::SetBrowserEnabled(true);
    Trace::Disable();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(R"("url":"file:///tmp/a%20b")"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace engine::platform

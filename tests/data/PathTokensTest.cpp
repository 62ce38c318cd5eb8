#include "data/PathTokens.h"

#include <gtest/gtest.h>

namespace oppelby {
namespace {

TEST(ResolvePathTokens, AppliesTheFirstMatchingDirectoryRule) {
    struct Case {
        const char* directory;
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"\\Info\\hall\\", "<CurrentDirectory>\\sounds\\a.wav", "\\Info\\hall\\sounds\\a.wav"},
        {"\\Info\\hall\\", "<PreviousDirectory>\\x.txt", "\\Info\\x.txt"},
        {"\\Info\\hall\\", "<globaldirectory>\\Canvas\\a.bmp",
         "\\Info\\GlobalReferences\\Canvas\\a.bmp"},
        // The token may stand anywhere; only its first occurrence goes.
        {"\\Info\\", "pre<CURRENTDIRECTORY>\\a<CurrentDirectory>\\b",
         "\\Info\\prea<CurrentDirectory>\\b"},
        // Two tokens: CurrentDirectory wins over PreviousDirectory and stays the only one resolved.
        {"\\Info\\hall\\", "<PreviousDirectory>\\<CurrentDirectory>\\a.txt",
         "\\Info\\hall\\<PreviousDirectory>\\a.txt"},
        {"\\Info\\hall\\", "<GlobalDirectory>\\<PreviousDirectory>\\a.txt",
         "\\Info\\<GlobalDirectory>\\a.txt"},
        {"\\Info\\hall\\", "\\Info\\plain.txt", "\\Info\\plain.txt"},
        {"\\Info\\hall\\", "relative.txt", "relative.txt"},
        // A token without its backslash is not a token.
        {"\\Info\\hall\\", "<CurrentDirectory>a.txt", "<CurrentDirectory>a.txt"},
        {"\\", "<PreviousDirectory>\\a.txt", "a.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolvePathTokens(c.directory, c.path), c.expected) << c.path;
    }
}

TEST(ResolveNameTokens, ReplacesOnlyTheFirstNameTokenFound) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // Root name "hand", name "handtool", type "tool".
    const Case cases[] = {
        {"\\Info\\<RootObjectName>\\pic.bmp", "\\Info\\hand\\pic.bmp"},
        {"\\Info\\<objectname>.txt", "\\Info\\handtool.txt"},
        {"\\Info\\<ObjectType>s\\a.txt", "\\Info\\tools\\a.txt"},
        {"\\<ObjectName>\\<ObjectType>.txt", "\\handtool\\<ObjectType>.txt"},
        {"\\<ObjectType>\\<RootObjectName>\\a", "\\<ObjectType>\\hand\\a"},
        {"\\Info\\a.txt", "\\Info\\a.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveNameTokens(c.path, "hand", "handtool", "tool"), c.expected) << c.path;
    }
    // A value equal to its own token leaves the path as it was.
    EXPECT_EQ(ResolveNameTokens("a<ObjectName>b", "r", "<objectname>", "t"), "a<ObjectName>b");
}

}  // namespace
}  // namespace oppelby

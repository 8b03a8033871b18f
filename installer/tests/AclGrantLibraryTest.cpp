// The built library as the installer loads it: its exports, and a call on a real tree whose effect an
// unprivileged member of the users group sees.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "AclGrant.h"
#include "AclTestSupport.h"

namespace aclgrant::test {
namespace NUBO_TU {
namespace {

using Export = void (*)(void*, int32_t, void*, StackItem**);

// Compares the library's whole dynamic symbol list with a vector of one name, so an extra exported
// symbol, such as a helper left visible, fails the test just as a missing one does.
TEST(AclGrantLibrary, ExactlyTheExport) {
    FILE* pipe = ::popen((std::string("nm -D --defined-only ") + NUBO_ACLGRANT_LIBRARY).c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string listing;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        listing.append(buffer.data(), n);
    ::pclose(pipe);
    std::vector<std::string> symbols;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        // nm prints address, type and name, as in "0000000000001139 T name", so the name starts
        // after the second space. On a line without spaces the inner find gives npos, npos + 1
        // wraps to 0, the outer find gives npos too, and the line is skipped.
        const std::size_t name = line.find(' ', line.find(' ') + 1);
        if (name != std::string::npos)
            symbols.push_back(line.substr(name + 1));
    }
    EXPECT_EQ(symbols,
              std::vector<std::string>{"ChangeFilePermissionsOfUsersGroupToReadAndWriteWithoutExecute"})
        << listing;
}

TEST(AclGrantLibrary, UsersMemberReadsAndWritesTheTree) {
    AclTree tree;
    const std::string problem = tree.build();
    ASSERT_EQ(problem, "");
    // RTLD_NOW resolves the library's undefined functions at load, so a missing dependency fails
    // here and not in the middle of the call.
    void* library = ::dlopen(NUBO_ACLGRANT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << ::dlerror();
    const auto call = reinterpret_cast<Export>(
        ::dlsym(library, "ChangeFilePermissionsOfUsersGroupToReadAndWriteWithoutExecute"));
    ASSERT_NE(call, nullptr);
    const bool root = ::geteuid() == 0;
    // Both must be refused before the call, or the rows below would prove nothing: the files'
    // creation mode 0600 leaves the inherited users entry r-x with an empty mask.
    const std::vector<AccessCheck> before{{tree.path("d/file"), Op::Write},
                                          {tree.path("d/sub/deep"), Op::Read}};
    if (root) {
        EXPECT_EQ(accessAsUsersMember(before), std::vector<bool>(before.size(), false)) << "before the call";
    }

    // The item size here and the string size given to the call must agree, since both sides read
    // the same items.
    InstallerStack stack(1024);
    stack.push(tree.path("d"));
    char variables[1024] = {};
    call(nullptr, 1024, variables, stack.top());
    EXPECT_EQ(stack.texts(), std::vector<std::string>{"ok"});
    ::dlclose(library);
    EXPECT_EQ(usersView(tree.path("d/sub/deep"), ACL_TYPE_ACCESS).effective(), "rw-");
    // Made after the call, so its rights come from the default ACL of d/sub and not from the walk.
    tree.makeFile("d/sub/new", 0666);

    if (!root)
        GTEST_SKIP() << "switching to an unprivileged user needs root";
    struct Row {
        const char* name;
        Op op;
        bool allowed;
    };
    // The refused rows mark the limits of the grant: d/link leads to outside, which must stay
    // closed, and f lies beside d. Create opens with O_EXCL, so its names must not exist yet.
    const std::vector<Row> rows{
        {"d", Op::Read, true},
        {"d/created", Op::Create, true},
        {"d/file", Op::Read, true},
        {"d/file", Op::Write, true},
        {"d/file", Op::Execute, false},
        {"d/sub/deep", Op::Write, true},
        {"d/sub/made", Op::Create, true},
        {"d/sub/new", Op::Write, true},
        {"d/sub/new", Op::Execute, false},
        {"d/link", Op::Read, false},
        {"outside", Op::Read, false},
        {"f", Op::Read, false},
    };
    std::vector<AccessCheck> checks;
    std::vector<bool> expected;
    for (const Row& r : rows) {
        checks.push_back({tree.path(r.name), r.op});
        expected.push_back(r.allowed);
    }
    const std::vector<bool> results = accessAsUsersMember(checks);
    // A child that stops early returns fewer results, and the loop below would then index past
    // their end.
    ASSERT_EQ(results.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(results[i], expected[i]) << rows[i].name << " op " << static_cast<int>(rows[i].op);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace aclgrant::test

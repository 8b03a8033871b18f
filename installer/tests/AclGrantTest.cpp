// The installer's call over the system layer with failures injected, one case a line.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AclGrant.h"
#include "AclTestSupport.h"
#include "Platform.h"

namespace aclgrant::test {
namespace NUBO_TU {
namespace {

// The kinds of call that can be made to fail. None is never passed to fails(), so a case with it
// runs without a failure.
enum class Call { None, LocalAlloc, GlobalAlloc, Sid, Read, Write, Rebuild, Walk };

// The system layer, with the nth call of one kind failing and every block and SID tracked: what is freed
// must be live (allocated here or adopted from the installer), and is freed once.
class FaultyPlatform : public Platform {
public:
    // nth counts from 1 within the failing kind.
    FaultyPlatform(Call failing, int nth) : failing_(failing), nth_(nth) {}

    // Registers an item that the stack allocated itself; without this its release through the
    // platform would count as a bad free.
    void adopt(void* item) { live.insert(item); }
    // Calls made to fail are counted too, so 0 means that none was even tried.
    int securityCalls() {
        return calls[Call::Sid] + calls[Call::Read] + calls[Call::Write] + calls[Call::Rebuild];
    }

    // The base class allocates its descriptors and lists through this virtual function as well, so
    // they are tracked and take part in the count that nth refers to.
    void* LocalAlloc(uint32_t flags, std::size_t bytes) override {
        return fails(Call::LocalAlloc) ? nullptr : track(Platform::LocalAlloc(flags, bytes));
    }
    // A block that is not live is counted and not passed on, so a double free shows up as a failed
    // expectation instead of corrupting the heap.
    void* LocalFree(void* memory) override { return release(memory) ? Platform::LocalFree(memory) : nullptr; }
    void* GlobalAlloc(uint32_t flags, std::size_t bytes) override {
        return fails(Call::GlobalAlloc) ? nullptr : track(Platform::GlobalAlloc(flags, bytes));
    }
    void* GlobalFree(void* memory) override {
        return release(memory) ? Platform::GlobalFree(memory) : nullptr;
    }
    int AllocateAndInitializeSid(const SidIdentifierAuthority* a, uint8_t n, uint32_t s0, uint32_t s1,
                                 uint32_t s2, uint32_t s3, uint32_t s4, uint32_t s5, uint32_t s6, uint32_t s7,
                                 Sid** sid) override {
        if (fails(Call::Sid))
            return 0;
        const int ok = Platform::AllocateAndInitializeSid(a, n, s0, s1, s2, s3, s4, s5, s6, s7, sid);
        if (ok)
            track(*sid);
        return ok;
    }
    void* FreeSid(Sid* sid) override { return release(sid) ? Platform::FreeSid(sid) : nullptr; }
    uint32_t GetNamedSecurityInfoA(const char* path, uint32_t type, uint32_t info, void** owner, void** group,
                                   Acl** dacl, void** sacl, SecurityDescriptor** descriptor) override {
        // An injected failure returns before the real read, so the output pointers stay as the
        // caller set them.
        return fails(Call::Read)
                   ? ENOMEM
                   : Platform::GetNamedSecurityInfoA(path, type, info, owner, group, dacl, sacl, descriptor);
    }
    uint32_t SetNamedSecurityInfoA(const char* path, uint32_t type, uint32_t info, void* owner, void* group,
                                   const Acl* dacl, const void* sacl) override {
        // Fails before the real layer is reached, so an injected write failure changes no ACL. A
        // failure part way through a write is what Call::Walk produces.
        return fails(Call::Write)
                   ? EACCES
                   : Platform::SetNamedSecurityInfoA(path, type, info, owner, group, dacl, sacl);
    }
    uint32_t SetEntriesInAclA(uint32_t count, const EXPLICIT_ACCESS_A* entries, const Acl* oldAcl,
                              Acl** newAcl) override {
        return fails(Call::Rebuild) ? ENOMEM : Platform::SetEntriesInAclA(count, entries, oldAcl, newAcl);
    }

    // Calls so far by kind, over the whole life of the platform and not per call of the installer.
    std::map<Call, int> calls;
    std::set<void*> live;
    // Releases of something not live. A null pointer counts as well, since track() never inserts
    // one.
    int badFrees = 0;

protected:
    int passOnTo(int fd, bool directory, gid_t gid, acl_perm_t perms) override {
        return fails(Call::Walk) ? EPERM : Platform::passOnTo(fd, directory, gid, perms);
    }

private:
    // Counts first and compares after, for every kind, so exactly one call fails. With Write and
    // nth 2, the first write makes the counter 1 and passes, the second makes it 2 and fails, a
    // third would pass again. An nth of 0 matches nothing.
    bool fails(Call c) { return ++calls[c] == nth_ && c == failing_; }
    void* track(void* p) {
        if (p)
            live.insert(p);
        return p;
    }
    // Erasing returns 1 only while the pointer is live, so a second release of the same block ends
    // in badFrees.
    bool release(void* p) {
        if (live.erase(p) == 1)
            return true;
        ++badFrees;
        return false;
    }

    Call failing_;
    int nth_;
};

enum class Target {
    NoStack,
    EmptyStack,
    Missing,
    EmptyPath,
    Directory,
    // The second call finds the users entry the first one left, which must be replaced and not
    // doubled.
    DirectoryTwice,
    File,
    FileUsersRead,
    FileMasked,       // other entries with more rights than the mask lets through
    DirectoryMasked,  // the same in the access and the default ACL, and on the file below
};

enum class Outcome {
    Untouched,    // no security function called, no ACL changed
    Unchanged,    // no ACL changed
    Granted,      // the users group has read and write on the path and below, nothing else changed
                  // (every other entry keeps the rights it had in effect)
    PathGranted,  // the path itself changed, not rolled back
};

struct Case {
    const char* name;
    Target target;
    Call failing;
    int nth;
    std::vector<std::string> stack;  // texts from the top after the call; "$path" is the path pushed
    Outcome outcome;
    // Given to the call only; the stack's items have 1024 characters in every case.
    int32_t stringSize = 1024;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Each nth depends on the order in which the code under test makes its calls: LocalAlloc 1 is the
// path buffer, 2 the first descriptor, 4 the rebuilt list. An allocation added or moved there
// shifts these numbers. Without the path buffer the path stays on the stack under "error"; without
// the result item the path is gone, nothing replaces it, and the grant still stands.
const std::vector<Case> kCases{
    {"empty stack", Target::EmptyStack, Call::None, 0, {"Filesystem path missing"}, Outcome::Untouched},
    {"no stack", Target::NoStack, Call::None, 0, {"$path", "below"}, Outcome::Untouched},
    {"missing path", Target::Missing, Call::None, 0, {"error", "below"}, Outcome::Unchanged},
    {"empty path", Target::EmptyPath, Call::None, 0, {"error", "below"}, Outcome::Unchanged},
    {"directory", Target::Directory, Call::None, 0, {"ok", "below"}, Outcome::Granted},
    {"second call", Target::DirectoryTwice, Call::None, 0, {"ok", "below"}, Outcome::Granted},
    {"file", Target::File, Call::None, 0, {"ok", "below"}, Outcome::Granted},
    {"users r-- replaced", Target::FileUsersRead, Call::None, 0, {"ok", "below"}, Outcome::Granted},
    {"file, masked entries", Target::FileMasked, Call::None, 0, {"ok", "below"}, Outcome::Granted},
    {"directory, masked entries", Target::DirectoryMasked, Call::None, 0, {"ok", "below"}, Outcome::Granted},
    {"masked entries, walk",
     Target::DirectoryMasked,
     Call::Walk,
     1,
     {"error", "below"},
     Outcome::PathGranted},
    {"path buffer", Target::Directory, Call::LocalAlloc, 1, {"error", "$path", "below"}, Outcome::Untouched},
    {"SID", Target::Directory, Call::Sid, 1, {"error", "below"}, Outcome::Unchanged},
    {"first read", Target::Directory, Call::Read, 1, {"error", "below"}, Outcome::Unchanged},
    {"first descriptor", Target::Directory, Call::LocalAlloc, 2, {"error", "below"}, Outcome::Unchanged},
    {"first write", Target::Directory, Call::Write, 1, {"error", "below"}, Outcome::Unchanged},
    {"second read", Target::Directory, Call::Read, 2, {"error", "below"}, Outcome::Unchanged},
    {"rebuild", Target::Directory, Call::Rebuild, 1, {"error", "below"}, Outcome::Unchanged},
    {"new list memory", Target::Directory, Call::LocalAlloc, 4, {"error", "below"}, Outcome::Unchanged},
    {"second write", Target::Directory, Call::Write, 2, {"error", "below"}, Outcome::Unchanged},
    {"walk, first entry", Target::Directory, Call::Walk, 1, {"error", "below"}, Outcome::PathGranted},
    {"walk, third entry", Target::Directory, Call::Walk, 3, {"error", "below"}, Outcome::PathGranted},
    {"result item", Target::Directory, Call::GlobalAlloc, 1, {"below"}, Outcome::Granted},
    {"file, result item", Target::File, Call::GlobalAlloc, 1, {"below"}, Outcome::Granted},
    {"string size 0", Target::Directory, Call::None, 0, {"$path", "below"}, Outcome::Untouched, 0},
    {"string size -1", Target::Directory, Call::None, 0, {"$path", "below"}, Outcome::Untouched, -1},
};

// The default also serves EmptyStack, whose path is never pushed, and NoStack, whose path is
// pushed but not handed over.
std::string pathOf(const AclTree& tree, Target target) {
    switch (target) {
        case Target::Missing:
            return tree.path("no-such-entry");
        case Target::EmptyPath:
            return "";
        case Target::File:
            return tree.path("f");
        case Target::FileUsersRead:
            return tree.path("f_read");
        case Target::FileMasked:
            return tree.path("fm");
        case Target::DirectoryMasked:
            return tree.path("dm");
        default:
            return tree.path("d");
    }
}

// What the call grants on a target: directories (access and default ACL) and files, by the names of
// AclTree::snapshot.
struct Granted {
    std::vector<const char*> directories;
    std::vector<const char*> files;
};

// The first directory must be the path itself, because expectGranted creates its new file there
// and the PathGranted check reads its ACL. Names left out, such as outside, must keep their ACLs.
Granted grantedOn(Target target) {
    switch (target) {
        case Target::File:
            return {{}, {"f"}};
        case Target::FileUsersRead:
            return {{}, {"f_read"}};
        case Target::FileMasked:
            return {{}, {"fm"}};
        case Target::DirectoryMasked:
            return {{"dm"}, {"dm/file"}};
        default:
            return {{"d", "d/sub"}, {"d/file", "d/sub/deep"}};
    }
}

// The ACLs the call should have changed, by the names of AclTree::snapshot, with what they now say.
void expectGranted(const AclTree& tree, Target target, std::map<std::string, std::string>& changed) {
    using V = std::vector<std::string>;
    const Granted granted = grantedOn(target);
    for (const char* dir : granted.directories) {
        const UsersView access = usersView(tree.path(dir), ACL_TYPE_ACCESS);
        const UsersView defaults = usersView(tree.path(dir), ACL_TYPE_DEFAULT);
        // Comparing the whole vector also proves there is a single users entry. The mask is
        // checked apart from it, since an entry of rwx under a mask of r-- would give only r--.
        EXPECT_EQ(access.entries, V{"rwx"}) << dir;
        EXPECT_EQ(access.effective(), "rwx") << dir;
        EXPECT_EQ(defaults.entries, V{"rwx"}) << dir << " default";
        // Removes what was allowed to change, so that the caller can require everything left in
        // the map to equal its state before the call.
        changed.erase(dir);
        changed.erase(std::string(dir) + " default");
    }
    for (const char* file : granted.files) {
        const UsersView view = usersView(tree.path(file), ACL_TYPE_ACCESS);
        EXPECT_EQ(view.entries, V{"rw-"}) << file;
        EXPECT_EQ(view.effective(), "rw-") << file;
        changed.erase(file);
    }
    // A plain file has no default ACL to test, and front() below needs a directory in the list.
    if (granted.directories.empty())
        return;
    const std::string created = std::string(granted.directories.front()) + "/new";
    tree.makeFile(created, 0666);
    const UsersView view = usersView(tree.path(created), ACL_TYPE_ACCESS);
    // The new file inherits the entry unchanged; the group bits of mode 0666 cut only the mask to
    // rw-, so the entry reads rwx while its effect is rw-.
    EXPECT_EQ(view.entries, V{"rwx"});
    EXPECT_EQ(view.effective(), "rw-") << "a new file";
}

class AclGrantCall : public ::testing::TestWithParam<Case> {};

TEST_P(AclGrantCall, ResultStackAndAcls) {
    const Case& c = GetParam();
    AclTree tree;
    const std::string problem = tree.build();
    ASSERT_EQ(problem, "");
    const auto before = tree.snapshot();
    // Kept beside the plain texts because a grant may rewrite other entries. On fm, user 4242 has
    // rwx under the mask r--, so r-- in effect; once the mask lets rw- through for users, that
    // entry must be cut or the user would gain w.
    const auto effectiveBefore = tree.effectiveSnapshot();

    const std::string path = pathOf(tree, c.target);
    InstallerStack stack(1024);
    if (c.target != Target::EmptyStack) {
        // Marks the rest of the stack: the call may consume the top item only.
        stack.push("below");
        stack.push(path);
    }
    FaultyPlatform platform(c.failing, c.nth);
    for (void* item : stack.items())
        platform.adopt(item);
    if (c.target == Target::DirectoryTwice) {
        changeFilePermissions(platform, c.stringSize, stack.top());
        // pop() frees the item with free and not through the platform, so the item must leave the
        // live set first, while its address can still be read from the top.
        platform.live.erase(*stack.top());
        ASSERT_EQ(stack.pop(), "ok") << "first call";
        stack.push(path);
        platform.adopt(*stack.top());
    }
    // For NoStack the items exist but only a null pointer is passed, so the texts below show that
    // they were left alone.
    changeFilePermissions(platform, c.stringSize, c.target == Target::NoStack ? nullptr : stack.top());

    std::vector<std::string> expected;
    for (const std::string& text : c.stack)
        expected.push_back(text == "$path" ? path : text);
    EXPECT_EQ(stack.texts(), expected);
    const std::vector<void*> items = stack.items();
    // Equality works both ways: a leaked block or SID is extra in live, and a stack item that was
    // freed or never came from the platform is missing from it.
    EXPECT_EQ(platform.live, std::set<void*>(items.begin(), items.end())) << "only the stack's items stay";
    EXPECT_EQ(platform.badFrees, 0);

    auto after = tree.snapshot();
    switch (c.outcome) {
        case Outcome::Untouched:
            EXPECT_EQ(platform.securityCalls(), 0);
            break;
        case Outcome::Unchanged:
            break;
        case Outcome::Granted:
            expectGranted(tree, c.target, after);
            break;
        case Outcome::PathGranted: {
            const Granted granted = grantedOn(c.target);
            // Only the path's own entry is certain here. How far the walk came depends on the
            // directory order, so the ACLs of all granted names are then left out of the
            // comparison.
            EXPECT_EQ(usersView(tree.path(granted.directories.front()), ACL_TYPE_ACCESS).entries,
                      std::vector<std::string>{"rwx"});
            for (const char* dir : granted.directories) {
                after.erase(dir);
                after.erase(std::string(dir) + " default");
            }
            for (const char* file : granted.files)
                after.erase(file);
            break;
        }
    }
    // Whatever the call changed, every entry but the users group's keeps the rights it had in effect.
    EXPECT_EQ(tree.effectiveSnapshot(), effectiveBefore);
    // For Untouched and Unchanged nothing was erased, so this covers the whole tree. Both
    // snapshots use the same fixed names, so at() finds each of them.
    for (const auto& [name, text] : after)
        EXPECT_EQ(text, before.at(name)) << "ACL of " << (name.empty() ? "the parent" : name) << " changed";
}

INSTANTIATE_TEST_SUITE_P(Cases, AclGrantCall, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so case names must still differ after this: "string size
                             // 0" becomes string_size_0 and "string size -1" becomes
                             // string_size__1.
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

}  // namespace
}  // namespace NUBO_TU
}  // namespace aclgrant::test

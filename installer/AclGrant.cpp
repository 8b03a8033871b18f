/*
 * Takes a path from the installer's stack and gives the local users group read and write access
 * through the Platform calls. The list is read, written back as protected, read again, extended by
 * the group's entry and written once more. The stack helpers work on pointers that
 * changeFilePermissions sets first, so they must not be called before it.
 */
#include "AclGrant.h"

#include <cstddef>

#include "Platform.h"

namespace aclgrant {
namespace {

// The link takes at most 8 bytes of the allocation, which leaves the text at least the full string
// size.
static_assert(sizeof(StackItem) <= 8, "an item is the string size + 8 bytes");

// Library-wide for the duration of one call.
Platform* g_platform = nullptr;
int32_t g_stringSize = 0;
StackItem** g_stackTop = nullptr;

// Returns 0 when an item was removed and 1 when there is no stack or it is empty. A null buffer
// drops the item without copying its text.
int stackPop(char* buffer) {
    if (!g_stackTop || !*g_stackTop)
        return 1;
    StackItem* top = *g_stackTop;
    if (buffer)
        g_platform->lstrcpynA(buffer, top->text, g_stringSize);
    *g_stackTop = top->next;
    // The text and the link have been read by now; the item must not be touched after this.
    g_platform->GlobalFree(top);
    return 0;
}

// An item holds no text at a string size below 1: nothing is pushed then.
void stackPush(const char* text) {
    if (!g_stackTop || g_stringSize < 1)
        return;
    auto* item = static_cast<StackItem*>(
        g_platform->GlobalAlloc(GMEM_ZEROINIT, static_cast<std::size_t>(g_stringSize) + 8));
    if (!item)
        return;
    g_platform->lstrcpynA(item->text, text, g_stringSize);
    item->next = *g_stackTop;
    *g_stackTop = item;
}

}  // namespace

void changeFilePermissions(Platform& platform, int32_t stringSize, StackItem** stackTop) {
    g_platform = &platform;
    g_stringSize = stringSize;
    g_stackTop = stackTop;

    char* path =
        stringSize > 0
            ? static_cast<char*>(platform.LocalAlloc(LMEM_ZEROINIT, static_cast<std::size_t>(stringSize)))
            : nullptr;
    // At a string size below 1 nothing is pushed and the stack stays as it was. After a failed
    // allocation the error text lands above the path, which has not been popped.
    if (!path) {
        stackPush(kResultError);
        return;
    }
    if (stackPop(path) != 0) {
        platform.LocalFree(path);
        stackPush(kResultPathMissing);
        return;
    }

    // Each step runs only when the one before succeeded; nothing is rolled back.
    Sid* users = nullptr;
    SecurityDescriptor* descriptor = nullptr;
    Acl* dacl = nullptr;
    Acl* newDacl = nullptr;
    constexpr uint32_t kWrite = DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION;
    bool ok = platform.AllocateAndInitializeSid(&SECURITY_NT_AUTHORITY, 2, SECURITY_BUILTIN_DOMAIN_RID,
                                                DOMAIN_ALIAS_RID_USERS, 0, 0, 0, 0, 0, 0, &users) != 0;
    // dacl points into the block that descriptor owns, so descriptor alone is freed.
    ok = ok && platform.GetNamedSecurityInfoA(path, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                              nullptr, &dacl, nullptr, &descriptor) == 0;
    if (ok) {
        // Written back as read, marked protected; the first descriptor is done with either way.
        const uint32_t written =
            platform.SetNamedSecurityInfoA(path, SE_FILE_OBJECT, kWrite, nullptr, nullptr, dacl, nullptr);
        platform.LocalFree(descriptor);
        // Both pointers are cleared so that a failure of the next read does not make the cleanup
        // free the block a second time.
        descriptor = nullptr;
        dacl = nullptr;
        ok = written == 0;
    }
    ok = ok && platform.GetNamedSecurityInfoA(path, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                              nullptr, &dacl, nullptr, &descriptor) == 0;
    if (ok) {
        // Execute is not requested. Both inheritance flags are set so that files and directories
        // below get the entry, and users must stay allocated until SetEntriesInAclA has returned.
        const EXPLICIT_ACCESS_A access{
            GENERIC_READ | GENERIC_WRITE,
            SET_ACCESS,
            OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE,
            {nullptr, NO_MULTIPLE_TRUSTEE, TRUSTEE_IS_SID, TRUSTEE_IS_WELL_KNOWN_GROUP, users}};
        ok = platform.SetEntriesInAclA(1, &access, dacl, &newDacl) == 0;
    }
    ok = ok && platform.SetNamedSecurityInfoA(path, SE_FILE_OBJECT, kWrite, nullptr, nullptr, newDacl,
                                              nullptr) == 0;

    // Reached after success and failure alike; the pointers still null belong to steps that did
    // not run or gave nothing.
    if (users)
        platform.FreeSid(users);
    if (descriptor)
        platform.LocalFree(descriptor);
    if (newDacl)
        platform.LocalFree(newDacl);
    platform.LocalFree(path);
    stackPush(ok ? kResultOk : kResultError);
}

}  // namespace aclgrant

// The installer library's platform layer: the security, memory and text functions it calls, over POSIX
// ACLs (libacl) and the C library. Every function returns as the installer's platform does: the four
// ACL functions 0 or an errno value, AllocateAndInitializeSid nonzero on success, the allocators null
// on failure.
//
// Stand-ins, stated once here:
// - The SID S-1-5-32-545 is the group "users"; no other SID is known. An access entry for it is a named
//   group entry, set and not added (SET_ACCESS: an existing entry for the group is replaced, never
//   doubled); the mask is recomputed.
// - GENERIC_READ, GENERIC_WRITE and GENERIC_EXECUTE are r, w and x. A directory needs x to reach
//   anything in it (the installer's platform lets every user traverse), so on directories the entry
//   always carries x. A directory's default ACL carries rwx, which a new file receives cut by its
//   creation mode (rw- for 0666).
// - Inheritance (OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE, nothing else) means: the default entry on
//   a directory, and the same entries set on every entry already below it when the list is written,
//   walked physically (links below are not followed; an entry removed meanwhile is passed over). A
//   failure in the walk fails the write.
// - A protected list has no POSIX counterpart (ACLs pass on only at creation): the flag is accepted
//   and has no effect, so writing back a list as read changes nothing.
// - LocalAlloc and GlobalAlloc are calloc, LocalFree, GlobalFree and FreeSid are free.
#pragma once

#include <sys/acl.h>

#include <cstddef>
#include <cstdint>

namespace aclgrant {

struct SidIdentifierAuthority {
    uint8_t value[6];
};

struct Sid {
    SidIdentifierAuthority authority;
    uint8_t subAuthorityCount;
    uint32_t subAuthority[8];
};

inline constexpr SidIdentifierAuthority SECURITY_NT_AUTHORITY{{0, 0, 0, 0, 0, 5}};
inline constexpr uint32_t SECURITY_BUILTIN_DOMAIN_RID = 32;
inline constexpr uint32_t DOMAIN_ALIAS_RID_USERS = 545;

inline constexpr uint32_t GENERIC_READ = 0x80000000;
inline constexpr uint32_t GENERIC_WRITE = 0x40000000;
inline constexpr uint32_t GENERIC_EXECUTE = 0x20000000;

inline constexpr uint32_t SET_ACCESS = 2;
inline constexpr uint32_t OBJECT_INHERIT_ACE = 1;
inline constexpr uint32_t CONTAINER_INHERIT_ACE = 2;
inline constexpr uint32_t NO_MULTIPLE_TRUSTEE = 0;
inline constexpr uint32_t TRUSTEE_IS_SID = 0;
inline constexpr uint32_t TRUSTEE_IS_WELL_KNOWN_GROUP = 5;

inline constexpr uint32_t SE_FILE_OBJECT = 1;
inline constexpr uint32_t DACL_SECURITY_INFORMATION = 4;
inline constexpr uint32_t PROTECTED_DACL_SECURITY_INFORMATION = 0x80000000;

inline constexpr uint32_t LMEM_ZEROINIT = 0x40;
inline constexpr uint32_t GMEM_ZEROINIT = 0x40;

struct TRUSTEE_A {
    TRUSTEE_A* pMultipleTrustee;
    uint32_t MultipleTrusteeOperation;
    uint32_t TrusteeForm;
    uint32_t TrusteeType;
    Sid* ptstrName;
};

struct EXPLICIT_ACCESS_A {
    uint32_t grfAccessPermissions;
    uint32_t grfAccessMode;
    uint32_t grfInheritance;
    TRUSTEE_A Trustee;
};

// One object's access list, a single calloc block: this header, then its access ACL and, for a directory,
// its default ACL, both in libacl's external form; and the entry to pass on below when the list is written.
struct alignas(8) Acl {
    uint32_t accessBytes;
    uint32_t defaultBytes;
    uint8_t directory;  // read from a directory: defaultBytes holds its default ACL (possibly empty)
    uint8_t passOn;     // passOnGid gets passOnPerms on every entry below when written
    uint32_t passOnGid;
    uint32_t passOnPerms;  // ACL_READ, ACL_WRITE, ACL_EXECUTE as on a file; directories add ACL_EXECUTE
};

// A read list's block: the control word, then its Acl.
struct SecurityDescriptor {
    uint32_t control;
    Acl dacl;
};

class Platform {
public:
    virtual ~Platform() = default;

    virtual void* LocalAlloc(uint32_t flags, std::size_t bytes);
    virtual void* LocalFree(void* memory);
    virtual void* GlobalAlloc(uint32_t flags, std::size_t bytes);
    virtual void* GlobalFree(void* memory);
    // Copies at most n - 1 characters and a terminator; nothing when n < 1.
    char* lstrcpynA(char* destination, const char* source, int n);

    virtual int AllocateAndInitializeSid(const SidIdentifierAuthority* authority, uint8_t count, uint32_t s0,
                                         uint32_t s1, uint32_t s2, uint32_t s3, uint32_t s4, uint32_t s5,
                                         uint32_t s6, uint32_t s7, Sid** sid);
    virtual void* FreeSid(Sid* sid);
    // Reads the DACL only (owner, group and SACL must be null); *dacl points into *descriptor.
    virtual uint32_t GetNamedSecurityInfoA(const char* path, uint32_t objectType, uint32_t securityInfo,
                                           void** owner, void** group, Acl** dacl, void** sacl,
                                           SecurityDescriptor** descriptor);
    virtual uint32_t SetNamedSecurityInfoA(const char* path, uint32_t objectType, uint32_t securityInfo,
                                           void* owner, void* group, const Acl* dacl, const void* sacl);
    virtual uint32_t SetEntriesInAclA(uint32_t count, const EXPLICIT_ACCESS_A* entries, const Acl* oldAcl,
                                      Acl** newAcl);

protected:
    // Sets gid with perms (plus x on a directory, and its default entry rwx) on the object open as fd, one
    // read and one write per ACL; 0 or an errno value. Called for every entry below a list that passes on.
    virtual int passOnTo(int fd, bool directory, gid_t gid, acl_perm_t perms);

private:
    int walkBelow(int directoryFd, gid_t gid, acl_perm_t perms);
    // A LocalAlloc block of header bytes, then an Acl that holds the two ACLs; null and *rc on failure.
    void* packedBlock(std::size_t header, acl_t access, acl_t defaults, int* rc);
};

// The layer over the running system.
Platform& systemPlatform();

}  // namespace aclgrant

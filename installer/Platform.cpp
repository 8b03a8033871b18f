/*
 * Carries out a set of Windows-style memory and security calls on POSIX ACLs.
 * GetNamedSecurityInfoA packs an object's ACLs into one block, SetEntriesInAclA makes a new block
 * with the group's entry added, and SetNamedSecurityInfoA writes a block to the object and, if the
 * block asks for it, to the tree below. These three return 0 or an errno value, and the blocks
 * they hand out are freed by the caller with LocalFree. Objects are opened once and then reached
 * through their descriptor, so a name is not looked up again between reading and writing.
 */
#include "Platform.h"

#include <acl/libacl.h>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace aclgrant {
namespace {

constexpr uint32_t kGenericRights = GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE;
constexpr uint32_t kInherit = OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE;
// Distance from the start of a descriptor to its dacl member. packedBlock places the list there,
// so &block->dacl is the packed list.
constexpr std::size_t kDescriptorHeader = offsetof(SecurityDescriptor, dacl);

// Falls back to EIO when a call failed without setting errno, since a 0 would be taken for
// success.
int lastError() { return errno != 0 ? errno : EIO; }

// Owns a descriptor and closes it once; copying is disabled because two owners would close the
// same number twice. A negative value from a failed open is kept and not closed.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

class AclOwner {
public:
    explicit AclOwner(acl_t acl = nullptr) : acl_(acl) {}
    AclOwner(const AclOwner&) = delete;
    AclOwner& operator=(const AclOwner&) = delete;
    ~AclOwner() { reset(nullptr); }
    // Frees the old list before taking the new one, so the handle already held must not be passed
    // in again.
    void reset(acl_t acl) {
        if (acl_)
            acl_free(acl_);
        acl_ = acl;
    }
    acl_t get() const { return acl_; }
    // For libacl calls such as acl_create_entry, which may move the list and store a new handle;
    // the owner then frees the right one.
    acl_t* address() { return &acl_; }

private:
    acl_t acl_;
};

// A path that reaches the object open as fd, also for a descriptor opened with O_PATH, so that every
// ACL read and write goes to the object that was opened and no name is resolved twice.
struct FdPath {
    explicit FdPath(int fd) { std::snprintf(text, sizeof text, "/proc/self/fd/%d", fd); }
    // The fixed part has 14 characters and a descriptor at most 10 digits, so with the terminator
    // 25 of the 32 bytes are used.
    char text[32];
};

// Any list in out is released first; after a failure out is empty.
int readAcl(int fd, acl_type_t type, AclOwner& out) {
    errno = 0;
    out.reset(acl_get_file(FdPath(fd).text, type));
    return out.get() ? 0 : lastError();
}

int writeAcl(int fd, acl_type_t type, acl_t acl) {
    errno = 0;
    return acl_set_file(FdPath(fd).text, type, acl) == 0 ? 0 : lastError();
}

acl_perm_t permBits(acl_permset_t permset) {
    acl_perm_t bits = 0;
    // acl_get_perm gives 1 for a set permission, 0 for a clear one and -1 on error, hence the
    // comparison with 1.
    for (acl_perm_t perm : {ACL_READ, ACL_WRITE, ACL_EXECUTE})
        if (acl_get_perm(permset, perm) == 1)
            bits |= perm;
    return bits;
}

// Replaces the entry's permissions: they are cleared first, so a right missing from bits is taken
// away.
int setPermBits(acl_entry_t entry, acl_perm_t bits) {
    acl_permset_t permset;
    if (acl_get_permset(entry, &permset) != 0 || acl_clear_perms(permset) != 0)
        return lastError();
    for (acl_perm_t perm : {ACL_READ, ACL_WRITE, ACL_EXECUTE})
        if ((bits & perm) && acl_add_perm(permset, perm) != 0)
            return lastError();
    return acl_set_permset(entry, permset) != 0 ? lastError() : 0;
}

// Gives gid exactly perms in acl, in its existing entry if it has one. Every other entry keeps the rights it
// had in effect: when the mask must let more through for gid, the other entries the mask limits are cut to
// what the old mask let through, and the mask grows by perms only.
int setGroupEntry(acl_t* acl, gid_t gid, acl_perm_t perms) {
    errno = 0;
    acl_entry_t entry = nullptr;
    acl_entry_t mask = nullptr;
    std::vector<acl_entry_t> masked;  // the entries the mask limits, gid's own excepted
    for (int which = ACL_FIRST_ENTRY;; which = ACL_NEXT_ENTRY) {
        acl_entry_t current;
        const int more = acl_get_entry(*acl, which, &current);
        if (more < 0)
            return lastError();
        if (more == 0)
            break;
        acl_tag_t tag;
        if (acl_get_tag_type(current, &tag) != 0)
            return lastError();
        if (tag == ACL_MASK) {
            mask = current;
            continue;
        }
        // The mask limits named users, the owning group and named groups. The entries for the
        // owner and for others are outside it and need no adjustment.
        if (tag != ACL_USER && tag != ACL_GROUP_OBJ && tag != ACL_GROUP)
            continue;
        // The qualifier is a copy that has to be freed. Once gid's entry is found, further named
        // groups go straight to masked.
        if (tag == ACL_GROUP && !entry) {
            void* qualifier = acl_get_qualifier(current);
            if (!qualifier)
                return lastError();
            const bool ours = *static_cast<gid_t*>(qualifier) == gid;
            acl_free(qualifier);
            if (ours) {
                entry = current;
                continue;
            }
        }
        masked.push_back(current);
    }
    acl_perm_t oldMask = 0;
    if (mask) {
        acl_permset_t permset;
        if (acl_get_permset(mask, &permset) != 0)
            return lastError();
        oldMask = permBits(permset);
    }
    if (!entry && (acl_create_entry(acl, &entry) != 0 || acl_set_tag_type(entry, ACL_GROUP) != 0 ||
                   acl_set_qualifier(entry, &gid) != 0))
        return lastError();
    // Set before the mask is looked at, so an existing entry for gid may lose rights as well as
    // gain them.
    int rc = setPermBits(entry, perms);
    if (rc != 0)
        return rc;
    if (!mask) {
        // A list without a mask has no named entries: the mask computed over its entries cuts none of
        // them.
        return acl_calc_mask(acl) != 0 ? lastError() : 0;
    }
    // With perms rw- and an old mask of rwx nothing is held back, so the mask and the other
    // entries stay as they are.
    if ((perms & ~oldMask) == 0)
        return 0;
    // With an old mask of r-x and perms rw-, the mask must become rwx. Another entry with rwx had
    // r-x in effect and is cut to r-x here; otherwise the wider mask would give it write access.
    for (acl_entry_t other : masked) {
        acl_permset_t permset;
        if (acl_get_permset(other, &permset) != 0)
            return lastError();
        const acl_perm_t own = permBits(permset);
        if ((own & ~oldMask) != 0 && (rc = setPermBits(other, own & oldMask)) != 0)
            return rc;
    }
    // Comes last, after the other entries have been cut, so that they gain nothing from the wider
    // mask.
    return setPermBits(mask, oldMask | perms);
}

// Sets the entry on a directory's default ACL, which starts as a copy of its access ACL when empty.
int setDefaultEntry(AclOwner& defaults, acl_t access, gid_t gid, acl_perm_t perms) {
    // A default ACL needs entries for owner, group and others, which the copy supplies. Both
    // callers have already set gid's entry in access.
    if (acl_entries(defaults.get()) <= 0) {
        errno = 0;
        defaults.reset(acl_dup(access));
        if (!defaults.get())
            return lastError();
    }
    return setGroupEntry(defaults.address(), gid, perms);
}

// True for a SID with the same authority, two sub-authorities and the same values in them; further
// array elements are not compared.
bool isUsersSid(const Sid& sid) {
    static constexpr Sid users{
        SECURITY_NT_AUTHORITY, 2, {SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_USERS}};
    return std::memcmp(sid.authority.value, users.authority.value, sizeof users.authority.value) == 0 &&
           sid.subAuthorityCount == users.subAuthorityCount && sid.subAuthority[0] == users.subAuthority[0] &&
           sid.subAuthority[1] == users.subAuthority[1];
}

// Looks up the local group named users. gid is written on success alone, and a missing group gives
// ENOENT, because getgrnam_r reports that case as 0 with a null result.
int usersGroup(gid_t* gid) {
    for (std::size_t size = 1024;; size *= 2) {
        char* buffer = static_cast<char*>(std::malloc(size));
        if (!buffer)
            return ENOMEM;
        group entry;
        group* found = nullptr;
        const int rc = ::getgrnam_r("users", &entry, buffer, size, &found);
        if (rc == 0 && found)
            *gid = found->gr_gid;
        std::free(buffer);
        // The buffer doubles from 1024 bytes while it is too small. At 1 MiB the ERANGE is
        // returned instead of trying again.
        if (rc == ERANGE && size < (std::size_t{1} << 20))
            continue;
        return rc != 0 ? rc : found ? 0 : ENOENT;
    }
}

// The next multiple of 8: 44 becomes 48, and 48 stays 48. pack and unpack must both use it to find
// the default ACL behind the access ACL.
constexpr std::size_t roundUp8(std::size_t n) { return (n + 7) & ~std::size_t{7}; }

unsigned char* aclData(Acl* acl) { return reinterpret_cast<unsigned char*>(acl + 1); }
const unsigned char* aclData(const Acl* acl) { return reinterpret_cast<const unsigned char*>(acl + 1); }

// Bytes an Acl block needs for the two ACLs (defaults null for other objects than directories); 0 on error.
std::size_t packedSize(acl_t access, acl_t defaults) {
    const ssize_t a = acl_size(access);
    const ssize_t d = defaults ? acl_size(defaults) : 0;
    if (a <= 0 || d < 0)
        return 0;
    // The default ACL comes last, so its length needs no rounding.
    return sizeof(Acl) + roundUp8(static_cast<std::size_t>(a)) + static_cast<std::size_t>(d);
}

// Writes both ACLs in libacl's external form behind the header. The block must have the size
// packedSize gives for the same lists; the pass-on fields are left untouched.
int pack(Acl* out, acl_t access, acl_t defaults) {
    unsigned char* data = aclData(out);
    errno = 0;
    const ssize_t a = acl_size(access);
    if (a <= 0 || acl_copy_ext(data, access, a) < 0)
        return lastError();
    out->accessBytes = static_cast<uint32_t>(a);
    // A directory without default entries still has a list object, an empty one, so a null pointer
    // marks the other kinds of object.
    out->directory = defaults != nullptr;
    out->defaultBytes = 0;
    if (defaults) {
        const ssize_t d = acl_size(defaults);
        if (d <= 0 || acl_copy_ext(data + roundUp8(out->accessBytes), defaults, d) < 0)
            return lastError();
        out->defaultBytes = static_cast<uint32_t>(d);
    }
    return 0;
}

// The reverse of pack. The lists are fresh copies, so changing them leaves the block as it was;
// defaults stays empty for anything but a directory.
int unpack(const Acl& acl, AclOwner& access, AclOwner& defaults) {
    errno = 0;
    access.reset(acl_copy_int(aclData(&acl)));
    if (!access.get())
        return lastError();
    if (acl.directory) {
        defaults.reset(acl_copy_int(aclData(&acl) + roundUp8(acl.accessBytes)));
        if (!defaults.get())
            return lastError();
    }
    return 0;
}

// An object opened by name (links followed) for its ACLs.
struct NamedObject {
    // O_PATH needs no read permission on the object itself and is enough for fstat and for the
    // path FdPath builds.
    explicit NamedObject(const char* path) : fd(::open(path, O_PATH | O_CLOEXEC)) {
        struct stat st;
        error = fd.get() < 0 || ::fstat(fd.get(), &st) != 0 ? lastError() : 0;
        // st is filled in only after a successful fstat, so error is tested first.
        directory = error == 0 && S_ISDIR(st.st_mode);
    }
    Fd fd;
    int error;
    bool directory;
};

acl_perm_t permsOf(uint32_t rights) {
    return ((rights & GENERIC_READ) ? ACL_READ : 0) | ((rights & GENERIC_WRITE) ? ACL_WRITE : 0) |
           ((rights & GENERIC_EXECUTE) ? ACL_EXECUTE : 0);
}

}  // namespace

// The flags are ignored and the memory is zeroed in any case. The packed blocks rely on this for
// fields that pack does not set.
void* Platform::LocalAlloc(uint32_t, std::size_t bytes) { return std::calloc(1, bytes); }

void* Platform::LocalFree(void* memory) {
    std::free(memory);
    return nullptr;
}

void* Platform::GlobalAlloc(uint32_t, std::size_t bytes) { return std::calloc(1, bytes); }

void* Platform::GlobalFree(void* memory) {
    std::free(memory);
    return nullptr;
}

// n counts the terminator: with n = 4, "abcdef" becomes "abc". A null source gives an empty text,
// and with n below 1 nothing is written.
char* Platform::lstrcpynA(char* destination, const char* source, int n) {
    if (!destination || n < 1)
        return destination;
    int i = 0;
    for (; source && i + 1 < n && source[i] != '\0'; ++i)
        destination[i] = source[i];
    destination[i] = '\0';
    return destination;
}

// Returns 1 on success and 0 on failure, the reverse of the security calls below. The SID is
// released with FreeSid.
int Platform::AllocateAndInitializeSid(const SidIdentifierAuthority* authority, uint8_t count, uint32_t s0,
                                       uint32_t s1, uint32_t s2, uint32_t s3, uint32_t s4, uint32_t s5,
                                       uint32_t s6, uint32_t s7, Sid** sid) {
    if (!authority || !sid || count > 8)
        return 0;
    *sid = static_cast<Sid*>(std::calloc(1, sizeof(Sid)));
    if (!*sid)
        return 0;
    (*sid)->authority = *authority;
    (*sid)->subAuthorityCount = count;
    // Eight values are copied whatever count says, so the unused ones hold what the caller passed.
    const uint32_t values[8]{s0, s1, s2, s3, s4, s5, s6, s7};
    std::memcpy((*sid)->subAuthority, values, sizeof values);
    return 1;
}

void* Platform::FreeSid(Sid* sid) {
    std::free(sid);
    return nullptr;
}

// Returns one allocation through two pointers: descriptor owns it and dacl points inside it, so
// dacl must not be freed or used after the descriptor is gone. On failure neither pointer is
// written.
uint32_t Platform::GetNamedSecurityInfoA(const char* path, uint32_t objectType, uint32_t securityInfo,
                                         void** owner, void** group, Acl** dacl, void** sacl,
                                         SecurityDescriptor** descriptor) {
    if (!path || !dacl || !descriptor || objectType != SE_FILE_OBJECT ||
        securityInfo != DACL_SECURITY_INFORMATION || owner || group || sacl)
        return EINVAL;
    const NamedObject object(path);
    if (object.error != 0)
        return object.error;
    int rc;
    AclOwner access, defaults;
    // The default ACL is read for directories alone; for other objects defaults stays null, and
    // pack records that.
    if ((rc = readAcl(object.fd.get(), ACL_TYPE_ACCESS, access)) != 0 ||
        (object.directory && (rc = readAcl(object.fd.get(), ACL_TYPE_DEFAULT, defaults)) != 0))
        return rc;
    auto* block =
        static_cast<SecurityDescriptor*>(packedBlock(kDescriptorHeader, access.get(), defaults.get(), &rc));
    if (!block)
        return rc;
    *descriptor = block;
    *dacl = &block->dacl;
    return 0;
}

// Writes the access ACL, then a directory's default ACL, then the tree below. The first error ends
// the call, and what was written before it stays.
uint32_t Platform::SetNamedSecurityInfoA(const char* path, uint32_t objectType, uint32_t securityInfo,
                                         void* owner, void* group, const Acl* dacl, const void* sacl) {
    if (!path || !dacl || objectType != SE_FILE_OBJECT || !(securityInfo & DACL_SECURITY_INFORMATION) ||
        (securityInfo & ~(DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION)) || owner ||
        group || sacl)
        return EINVAL;
    const NamedObject object(path);
    if (object.error != 0)
        return object.error;
    int rc;
    if (object.directory != (dacl->directory != 0))
        return EINVAL;  // the list belongs to another kind of object
    AclOwner access, defaults;
    if ((rc = unpack(*dacl, access, defaults)) != 0 ||
        (rc = writeAcl(object.fd.get(), ACL_TYPE_ACCESS, access.get())) != 0 ||
        (object.directory && (rc = writeAcl(object.fd.get(), ACL_TYPE_DEFAULT, defaults.get())) != 0))
        return rc;
    // A block straight from GetNamedSecurityInfoA has passOn at 0, so writing it back touches the
    // named object alone. The tree is walked for a block that SetEntriesInAclA built from an
    // inheriting entry.
    if (dacl->passOn && object.directory)
        return walkBelow(object.fd.get(), dacl->passOnGid, dacl->passOnPerms);
    return 0;
}

// Leaves oldAcl unchanged and returns a separate block. An entry that cannot be carried out ends
// the call before newAcl is written.
uint32_t Platform::SetEntriesInAclA(uint32_t count, const EXPLICIT_ACCESS_A* entries, const Acl* oldAcl,
                                    Acl** newAcl) {
    if (!oldAcl || !newAcl || (count > 0 && !entries))
        return EINVAL;
    AclOwner access, defaults;
    int rc = unpack(*oldAcl, access, defaults);
    if (rc != 0)
        return rc;
    uint8_t passOn = oldAcl->passOn;
    uint32_t passOnGid = oldAcl->passOnGid, passOnPerms = oldAcl->passOnPerms;
    for (uint32_t i = 0; i < count; ++i) {
        const EXPLICIT_ACCESS_A& e = entries[i];
        const TRUSTEE_A& t = e.Trustee;
        // Accepts SET_ACCESS with generic rights, with both inheritance flags or none, for a
        // single trustee given as a SID.
        if (e.grfAccessMode != SET_ACCESS || (e.grfAccessPermissions & ~kGenericRights) ||
            (e.grfInheritance != 0 && e.grfInheritance != kInherit) || t.pMultipleTrustee ||
            t.MultipleTrusteeOperation != NO_MULTIPLE_TRUSTEE || t.TrusteeForm != TRUSTEE_IS_SID ||
            !t.ptstrName)
            return EINVAL;
        if (!isUsersSid(*t.ptstrName))
            return ENOENT;  // no group for this SID
        gid_t gid;
        if ((rc = usersGroup(&gid)) != 0)
            return rc;
        const acl_perm_t perms = permsOf(e.grfAccessPermissions);
        // A directory also needs execute, without which the group could not enter it. Read and
        // write thus become rwx on a directory, while perms stays rw- for what is passed on.
        const acl_perm_t own = oldAcl->directory ? perms | ACL_EXECUTE : perms;
        if ((rc = setGroupEntry(access.address(), gid, own)) != 0 ||
            (oldAcl->directory && e.grfInheritance &&
             (rc = setDefaultEntry(defaults, access.get(), gid, own)) != 0))
            return rc;
        // There is one set of pass-on fields, so a later inheriting entry replaces the values of
        // an earlier one. perms is stored without the directory's execute bit, so files below do
        // not receive it.
        if (e.grfInheritance) {
            passOn = 1;
            passOnGid = gid;
            passOnPerms = perms;
        }
    }
    auto* block = static_cast<Acl*>(packedBlock(0, access.get(), defaults.get(), &rc));
    if (!block)
        return rc;
    block->passOn = passOn;
    block->passOnGid = passOnGid;
    block->passOnPerms = passOnPerms;
    *newAcl = block;
    return 0;
}

// Allocates header bytes plus the packed lists and fills in the part behind the header. On failure
// it returns null with the reason in rc: EINVAL when the lists have no usable size, ENOMEM when
// memory runs out, otherwise the error from pack.
void* Platform::packedBlock(std::size_t header, acl_t access, acl_t defaults, int* rc) {
    const std::size_t size = packedSize(access, defaults);
    *rc = size == 0 ? EINVAL : ENOMEM;
    void* block = size == 0 ? nullptr : LocalAlloc(LMEM_ZEROINIT, header + size);
    if (block && (*rc = pack(reinterpret_cast<Acl*>(static_cast<unsigned char*>(block) + header), access,
                             defaults)) != 0) {
        LocalFree(block);
        return nullptr;
    }
    return block;
}

// Gives one object below the named one the group's entry. A file is finished after its access ACL;
// a directory goes on to its default ACL, so objects created in it later start with the entry.
int Platform::passOnTo(int fd, bool directory, gid_t gid, acl_perm_t perms) {
    const acl_perm_t own = directory ? perms | ACL_EXECUTE : perms;
    AclOwner access;
    int rc = readAcl(fd, ACL_TYPE_ACCESS, access);
    if (rc != 0 || (rc = setGroupEntry(access.address(), gid, own)) != 0 ||
        (rc = writeAcl(fd, ACL_TYPE_ACCESS, access.get())) != 0 || !directory)
        return rc;
    AclOwner defaults;
    // access already holds the group's entry here, and an empty default ACL starts as a copy of
    // it.
    if ((rc = readAcl(fd, ACL_TYPE_DEFAULT, defaults)) != 0 ||
        (rc = setDefaultEntry(defaults, access.get(), gid, own)) != 0)
        return rc;
    return writeAcl(fd, ACL_TYPE_DEFAULT, defaults.get());
}

// Goes through the tree depth first and stops at the first error, leaving finished objects
// changed. A level keeps its listing and the current child open while the levels below it run.
int Platform::walkBelow(int directoryFd, gid_t gid, acl_perm_t perms) {
    // directoryFd was opened with O_PATH and cannot be listed, so the same directory is opened
    // again for reading through ".".
    const int listFd = ::openat(directoryFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return lastError();
    // On success the stream owns listFd and closedir closes it, so listFd may be used for openat
    // until then. On failure it is still ours to close.
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        // Saved before close, which may change errno.
        const int rc = lastError();
        ::close(listFd);
        return rc;
    }
    int rc = 0;
    for (;;) {
        // readdir returns null both at the end and on an error; with errno cleared first, a 0
        // afterwards means the end.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            rc = errno;
            break;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        // With O_PATH and O_NOFOLLOW a symbolic link is opened as the link itself instead of its
        // target, so the check below can recognise it.
        const Fd child(::openat(listFd, entry->d_name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (child.get() < 0) {
            if (errno == ENOENT)
                continue;  // removed meanwhile
            rc = lastError();
            break;
        }
        struct stat st;
        if (::fstat(child.get(), &st) != 0) {
            rc = lastError();
            break;
        }
        // Links are skipped, so the walk does not leave the tree through them.
        if (S_ISLNK(st.st_mode))
            continue;
        const bool directory = S_ISDIR(st.st_mode);
        // The directory gets its own entry before its contents are visited, and an error from
        // deeper down ends this level too.
        if ((rc = passOnTo(child.get(), directory, gid, perms)) != 0 ||
            (directory && (rc = walkBelow(child.get(), gid, perms)) != 0))
            break;
    }
    ::closedir(dir);
    return rc;
}

// One instance, created on the first call and shared by later callers.
Platform& systemPlatform() {
    static Platform platform;
    return platform;
}

}  // namespace aclgrant

// Test support: the installer's side of the string stack, a tree of files with ACLs, reading ACLs back and
// access checks by an unprivileged child process.
#pragma once

#include <acl/libacl.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "AclGrant.h"

namespace aclgrant::test {

inline gid_t usersGid() {
    const group* g = ::getgrnam("users");
    return g ? g->gr_gid : static_cast<gid_t>(-1);
}

// The installer's string stack: items of string size + 8 bytes from calloc, freed with free.
class InstallerStack {
public:
    explicit InstallerStack(int32_t stringSize) : stringSize_(stringSize) {}
    InstallerStack(const InstallerStack&) = delete;
    InstallerStack& operator=(const InstallerStack&) = delete;
    ~InstallerStack() {
        while (top_)
            pop();
    }
    void push(const std::string& text) {
        auto* item = static_cast<StackItem*>(std::calloc(1, static_cast<std::size_t>(stringSize_) + 8));
        std::strncpy(item->text, text.c_str(), static_cast<std::size_t>(stringSize_) - 1);
        item->next = top_;
        top_ = item;
    }
    std::string pop() {
        StackItem* item = top_;
        std::string text(item->text, ::strnlen(item->text, static_cast<std::size_t>(stringSize_)));
        top_ = item->next;
        std::free(item);
        return text;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const StackItem* i = top_; i; i = i->next)
            out.emplace_back(i->text, ::strnlen(i->text, static_cast<std::size_t>(stringSize_)));
        return out;
    }
    std::vector<void*> items() const {
        std::vector<void*> out;
        for (StackItem* i = top_; i; i = i->next)
            out.push_back(i);
        return out;
    }
    StackItem** top() { return &top_; }

private:
    int32_t stringSize_;
    StackItem* top_ = nullptr;
};

inline std::string permText(acl_permset_t set) {
    std::string s = "---";
    if (acl_get_perm(set, ACL_READ) == 1)
        s[0] = 'r';
    if (acl_get_perm(set, ACL_WRITE) == 1)
        s[1] = 'w';
    if (acl_get_perm(set, ACL_EXECUTE) == 1)
        s[2] = 'x';
    return s;
}

// The users group's entries of one ACL of a path ("rwx" each) and its mask ("" when it has none).
struct UsersView {
    std::vector<std::string> entries;
    std::string mask;
    // The single entry cut by the mask.
    std::string effective() const {
        if (entries.size() != 1)
            return "?";
        std::string s = entries[0];
        for (std::size_t i = 0; i < 3 && !mask.empty(); ++i)
            if (mask[i] == '-')
                s[i] = '-';
        return s;
    }
};

inline UsersView usersView(const std::string& path, acl_type_t type) {
    UsersView view;
    acl_t acl = acl_get_file(path.c_str(), type);
    if (!acl)
        return view;
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t set;
        acl_get_tag_type(entry, &tag);
        acl_get_permset(entry, &set);
        if (tag == ACL_MASK)
            view.mask = permText(set);
        if (tag == ACL_GROUP) {
            void* q = acl_get_qualifier(entry);
            if (*static_cast<gid_t*>(q) == usersGid())
                view.entries.push_back(permText(set));
            acl_free(q);
        }
    }
    acl_free(acl);
    return view;
}

// Every entry of one ACL of a path but the users group's and the mask, with the rights the mask lets
// through ("u:1000:r--,g::r-x,..."; "" when unreadable).
inline std::string effectiveOthers(const std::string& path, acl_type_t type) {
    acl_t acl = acl_get_file(path.c_str(), type);
    if (!acl)
        return "";
    std::string mask = "rwx";
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t set;
        acl_get_tag_type(entry, &tag);
        acl_get_permset(entry, &set);
        if (tag == ACL_MASK)
            mask = permText(set);
    }
    std::string out;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t set;
        acl_get_tag_type(entry, &tag);
        acl_get_permset(entry, &set);
        std::string label;
        bool masked = true;
        if (tag == ACL_USER_OBJ || tag == ACL_OTHER) {
            label = tag == ACL_USER_OBJ ? "u::" : "o::";
            masked = false;
        } else if (tag == ACL_GROUP_OBJ) {
            label = "g::";
        } else if (tag == ACL_USER || tag == ACL_GROUP) {
            void* q = acl_get_qualifier(entry);
            const unsigned id = tag == ACL_USER ? *static_cast<uid_t*>(q) : *static_cast<gid_t*>(q);
            acl_free(q);
            if (tag == ACL_GROUP && id == usersGid())
                continue;
            label = (tag == ACL_USER ? "u:" : "g:") + std::to_string(id) + ":";
        } else {
            continue;
        }
        std::string rights = permText(set);
        for (std::size_t i = 0; i < 3 && masked; ++i)
            if (mask[i] == '-')
                rights[i] = '-';
        out += (out.empty() ? "" : ",") + label + rights;
    }
    acl_free(acl);
    return out;
}

inline std::string aclText(const std::string& path, acl_type_t type) {
    acl_t acl = acl_get_file(path.c_str(), type);
    if (!acl)
        return std::string("unreadable: ") + std::strerror(errno);
    char* text = acl_to_any_text(acl, nullptr, ',', TEXT_NUMERIC_IDS);
    std::string out = text ? text : "";
    acl_free(text);
    acl_free(acl);
    return out;
}

inline void setAcl(const std::string& path, acl_type_t type, const char* text) {
    acl_t acl = acl_from_text(text);
    if (!acl || acl_set_file(path.c_str(), type, acl) != 0)
        ADD_FAILURE() << "cannot set " << text << " on " << path << ": " << std::strerror(errno);
    acl_free(acl);
}

// A tree below a fresh directory R of the temporary directory, whose ACL and default ACL give the users
// group r-x:
//   R/d (0770) with d/file (0600), d/sub (0700) with d/sub/deep (0600), d/link -> R/outside (0600)
//   R/f (0600), R/f_read (0600, group:users:r-- set)
//   R/fm (0600) and R/dm (0700) with dm/file (0600), whose other entries the mask cuts down
class AclTree {
public:
    AclTree() {
        std::string pattern = (std::filesystem::temp_directory_path() / "aclgrant-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            root_ = pattern;
    }
    AclTree(const AclTree&) = delete;
    AclTree& operator=(const AclTree&) = delete;
    ~AclTree() {
        std::error_code ignored;
        if (!root_.empty())
            std::filesystem::remove_all(root_, ignored);
    }

    // Empty when the tree is built, else why not (a file system without ACL support fails here).
    std::string build() {
        if (root_.empty())
            return "cannot create a directory in " + std::filesystem::temp_directory_path().string();
        if (usersGid() == static_cast<gid_t>(-1))
            return "no group \"users\"";
        const char* parent = "u::rwx,g::---,g:users:r-x,m::r-x,o::---";
        acl_t acl = acl_from_text(parent);
        const int rc = acl && acl_set_file(root_.c_str(), ACL_TYPE_ACCESS, acl) == 0 ? 0 : errno;
        acl_free(acl);
        if (rc == ENOTSUP)
            return "the file system of " + root_ + " does not support ACLs (ENOTSUP)";
        if (rc != 0)
            return "cannot set an ACL on " + root_ + ": " + std::strerror(rc);
        setAcl(root_, ACL_TYPE_DEFAULT, parent);
        ::mkdir(path("d").c_str(), 0770);
        ::mkdir(path("d/sub").c_str(), 0700);
        for (const char* file : {"d/file", "d/sub/deep", "outside", "f", "f_read"})
            makeFile(file, 0600);
        if (::symlink(path("outside").c_str(), path("d/link").c_str()) != 0)
            return "cannot create the link d/link";
        setAcl(path("f_read"), ACL_TYPE_ACCESS, "u::rw-,g::---,g:users:r--,m::r--,o::---");
        ::mkdir(path("dm").c_str(), 0700);
        for (const char* file : {"fm", "dm/file"})
            makeFile(file, 0600);
        setAcl(path("fm"), ACL_TYPE_ACCESS, "u::rw-,u:4242:rwx,g::rw-,g:4343:r-x,m::r--,o::---");
        setAcl(path("dm"), ACL_TYPE_ACCESS, "u::rwx,u:4242:rwx,g::r-x,g:users:r--,m::r--,o::---");
        setAcl(path("dm"), ACL_TYPE_DEFAULT, "u::rwx,u:4242:rwx,g::rwx,m::r-x,o::---");
        setAcl(path("dm/file"), ACL_TYPE_ACCESS, "u::rw-,u:4242:rwx,g::-w-,m::r--,o::---");
        return "";
    }

    std::string path(const std::string& name) const { return name.empty() ? root_ : root_ + "/" + name; }
    void makeFile(const std::string& name, mode_t mode) const {
        const int fd = ::open(path(name).c_str(), O_CREAT | O_WRONLY | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0)
            ADD_FAILURE() << "cannot create " << path(name) << ": " << std::strerror(errno);
        else
            ::close(fd);
    }

    // Every ACL of the tree as text, by name.
    std::map<std::string, std::string> snapshot() const { return eachAcl(aclText); }
    // The rights in effect of every entry but the users group's, by the names of snapshot.
    std::map<std::string, std::string> effectiveSnapshot() const { return eachAcl(effectiveOthers); }

private:
    template <typename Read>
    std::map<std::string, std::string> eachAcl(Read read) const {
        std::map<std::string, std::string> out;
        for (const char* name : {"", "d", "d/sub", "dm"})
            out[std::string(name) + " default"] = read(path(name), ACL_TYPE_DEFAULT);
        for (const char* name :
             {"", "d", "d/sub", "d/file", "d/sub/deep", "outside", "f", "f_read", "fm", "dm", "dm/file"})
            out[name] = read(path(name), ACL_TYPE_ACCESS);
        return out;
    }

    std::string root_;
};

// What a child process may do as an unprivileged user whose only group is users.
enum class Op { Read, Write, Execute, Create };
struct AccessCheck {
    std::string path;
    Op op;
};

inline bool tryAccess(const AccessCheck& c) {
    switch (c.op) {
        case Op::Read:
        case Op::Write: {
            const int fd = ::open(c.path.c_str(), (c.op == Op::Read ? O_RDONLY : O_WRONLY) | O_CLOEXEC);
            return fd >= 0 && ::close(fd) == 0;
        }
        case Op::Execute:
            return ::access(c.path.c_str(), X_OK) == 0;
        case Op::Create: {
            const int fd = ::open(c.path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            return fd >= 0 && ::close(fd) == 0;
        }
    }
    return false;
}

// Runs the checks in a child that takes uid 65534 with users as its only group; one result per check.
// Needs root to switch, and root passes every permission check, the child does not.
inline std::vector<bool> accessAsUsersMember(const std::vector<AccessCheck>& checks) {
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const gid_t users = usersGid();
        if (::setgroups(1, &users) != 0 || ::setgid(users) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        for (const AccessCheck& c : checks) {
            const char r = tryAccess(c) ? '1' : '0';
            if (::write(fds[1], &r, 1) != 1)
                ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::vector<bool> results;
    char r;
    while (pid > 0 && ::read(fds[0], &r, 1) == 1)
        results.push_back(r == '1');
    ::close(fds[0]);
    int status = 0;
    if (pid > 0)
        ::waitpid(pid, &status, 0);
    if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        ADD_FAILURE() << "the child process failed (status " << status << ")";
    return results;
}

}  // namespace aclgrant::test

#include "standin/DocumentInput.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace nubo::standin {
namespace NUBO_TU {
namespace {

// Bytes written into a stream socket by a thread of their own (a write after the reader closed its end fails
// instead of raising SIGPIPE); the other end is for the test.
struct Pipe {
    int ends[2] = {-1, -1};
    std::thread writer;
    explicit Pipe(std::string bytes) {
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
            return;
        writer = std::thread([fd = ends[1], bytes = std::move(bytes)] {
            std::size_t done = 0;
            while (done < bytes.size()) {
                const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                done += static_cast<std::size_t>(n);
            }
            ::close(fd);
        });
    }
    ~Pipe() {
        ::close(ends[0]);
        if (writer.joinable())
            writer.join();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
};

// A temporary regular file with the given bytes, open for reading.
struct File {
    std::string path;
    int fd = -1;
    explicit File(const std::string& bytes) {
        char name[] = "/tmp/nubo-input-XXXXXX";
        fd = ::mkstemp(name);
        path = name;
        if (fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()))
            ::lseek(fd, 0, SEEK_SET);
    }
    ~File() {
        ::close(fd);
        ::unlink(path.c_str());
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
};

// Up to the limit every input is read whole, through a pipe (in pieces) as from a file (by its size); one
// byte more is refused.
TEST(DocumentInput, ReadsUpToTheLimit) {
    struct Case {
        std::size_t size, limit;
        bool refused;
    };
    const std::vector<Case> cases{
        {0, 10, false},         {10, 10, false},           {11, 10, true},           {200000, 200000, false},
        {200001, 200000, true}, {1000000, 3000000, false}, {3000000, 1000000, true},
    };
    for (const Case& c : cases) {
        std::string bytes(c.size, 'x');
        for (std::size_t i = 0; i < bytes.size(); i += 997)
            bytes[i] = static_cast<char>('a' + i % 26);
        Pipe pipe(bytes);
        File file(bytes);
        for (int fd : {pipe.ends[0], file.fd}) {
            if (c.refused) {
                EXPECT_THROW(
                    {
                        try {
                            readBoundedDocument(fd, "document", c.limit);
                        } catch (const DocumentInputError& e) {
                            EXPECT_EQ(std::string(e.what()).rfind("the document is larger than ", 0), 0u);
                            throw;
                        }
                    },
                    DocumentInputError)
                    << c.size << " " << c.limit;
                continue;
            }
            const DocumentInput input = readBoundedDocument(fd, "document", c.limit);
            EXPECT_TRUE(input.text == bytes) << c.size << " " << c.limit;
            EXPECT_EQ(input.regularFile, fd == file.fd);
        }
    }
}

// A regular file larger than the limit is refused from its size, before a byte is read; the file's identity
// is that of the open file.
TEST(DocumentInput, ARegularFileByItsSize) {
    File file(std::string(100, 'x'));
    EXPECT_THROW(readBoundedDocument(file.fd, "document", 99), DocumentInputError);
    EXPECT_EQ(::lseek(file.fd, 0, SEEK_CUR), 0);
    const DocumentInput input = readBoundedDocument(file.fd, "document", 100);
    struct stat status {};
    ASSERT_EQ(::stat(file.path.c_str(), &status), 0);
    EXPECT_EQ(input.device, status.st_dev);
    EXPECT_EQ(input.inode, status.st_ino);
}

// A folder is no document; the message names what was read.
TEST(DocumentInput, AFolderIsNoDocument) {
    const int fd = ::open("/tmp", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    try {
        readBoundedDocument(fd, "document /tmp");
        ADD_FAILURE() << "read a folder";
    } catch (const DocumentInputError& e) {
        EXPECT_STREQ(e.what(), "cannot read document /tmp: is a directory");
    }
    ::close(fd);
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::standin

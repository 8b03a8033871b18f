// The library's one export, called by the installer with the C calling convention.
#include <cstdint>

#include "AclGrant.h"
#include "Platform.h"

extern "C" __attribute__((visibility("default"))) void
ChangeFilePermissionsOfUsersGroupToReadAndWriteWithoutExecute(void* /*window*/, int32_t stringSize,
                                                              void* /*variables*/,
                                                              aclgrant::StackItem** stackTop) {
    aclgrant::changeFilePermissions(aclgrant::systemPlatform(), stringSize, stackTop);
}

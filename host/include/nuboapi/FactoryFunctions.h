#pragma once

#include "nuboapi/Export.h"

namespace nubo::plugin2::iface {

class HostContext;
class HostLogger;
class HostSettings;
class IFileSystemObject;
class IHersteller;
class ProgressReporter;
class PublicKeyChecker;

// Ids of getFactoryFuncById.
enum FactoryId : unsigned {
    FACTORY_SETTINGS = 1,
    FACTORY_FILE_SYSTEM_OBJECT = 3,
    FACTORY_PROGRESS_REPORTER = 4,
    FACTORY_PUBLIC_KEY_CHECKER = 6,
    FACTORY_HERSTELLER = 7,
    FACTORY_LOGGER = 8,
};

// The generic form of a host factory; cast to the signature of its id before calling.
using FactoryFunc = void (*)();

using SettingsFactory = HostSettings* (*)(HostContext*);               // id 1, host owns the result
using FileSystemObjectFactory = IFileSystemObject* (*)(HostContext*);  // id 3, caller deletes
using ProgressReporterFactory = ProgressReporter* (*)(HostContext*);   // id 4, caller deletes
using PublicKeyCheckerFactory = PublicKeyChecker* (*)(HostContext*);   // id 6, caller deletes
using HerstellerFactory = IHersteller* (*)(HostContext*);              // id 7, caller deletes
using LoggerFactory = HostLogger* (*)();                               // id 8, host owns the result

// The host's factory of an id, or null when the host offers none.
NUBOAPI_EXPORT FactoryFunc getFactoryFuncById(unsigned id);

// getFactoryFuncById cast to the factory type of the id.
template <class Factory>
Factory getFactoryById(unsigned id) {
    return reinterpret_cast<Factory>(getFactoryFuncById(id));
}

}  // namespace nubo::plugin2::iface

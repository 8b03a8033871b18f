#pragma once

#include "nuboapi/Export.h"

#include <cstdint>
#include <string>

namespace nubo::plugin2::iface {

class HostContext;
class HostData;
class HostDefdaten;
class PrintContext;
class PrintEngine;
class ResultList;

// Reads, checks, writes and prints the transfers of one form (service type 2).
class NUBOAPI_EXPORT IQuarinDataProcessingService {
public:
    virtual ~IQuarinDataProcessingService() = default;
    virtual int read(HostData* data) = 0;
    virtual int readVariant(HostData* data) = 0;
    virtual int write(HostData* data, PrintContext* printContext, PrintEngine* engine) = 0;
    virtual int process(HostData* data, HostDefdaten* defdaten, ResultList* results) = 0;
    virtual int print(HostData* data, PrintContext* printContext, PrintEngine* engine) = 0;
    virtual HostContext* getHostContext() = 0;
    virtual HostContext* getServiceContext() = 0;
};

// Key/value texts that tell the host how a form is processed (service type 4).
class NUBOAPI_EXPORT IProcessingInfoService {
public:
    virtual ~IProcessingInfoService() = default;
    virtual bool getValue(const std::string& key, std::string& value) const = 0;
    virtual void setValue(const std::string& key, const std::string& value) = 0;
    virtual HostContext* getHostContext() = 0;
    virtual HostContext* getServiceContext() = 0;
};

// Names and hands out a form's schema files (service type 7).
class NUBOAPI_EXPORT ISchemaResolverService {
public:
    virtual ~ISchemaResolverService() = default;
    virtual bool getMainSchemaName(std::string& name) const = 0;
    virtual bool getSecondSchemaName(std::string& name) const = 0;
    virtual bool resolveSchema(const std::string& fileName, const unsigned char*& data,
                               uint64_t& uncompressedSize, uint64_t& compressedSize) const = 0;
    virtual std::string getSchemaLabel() const = 0;
    virtual std::string getExtraText() const = 0;
    virtual HostContext* getHostContext() = 0;
    virtual HostContext* getServiceContext() = 0;
};

// Answers the select lists of a form's fields (service type 1).
class NUBOAPI_EXPORT ISelectListService {
public:
    virtual ~ISelectListService() = default;
    virtual int getSelectList(const std::string& pfadName, std::string& output) = 0;
    virtual HostContext* getHostContext() = 0;
    virtual HostContext* getServiceContext() = 0;
};

}  // namespace nubo::plugin2::iface

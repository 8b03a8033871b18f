#pragma once

#include "plugin/pipeline/ProcessingSteps.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nubo::plugin2::iface {
class TransferOptions;
}

namespace nubo::jux2 {

class DataProcessingInfo;

// The number of data blocks against "allowMultipleData".
class CheckMaxNumSammeldaten : public IProcessingStep {
public:
    explicit CheckMaxNumSammeldaten(const DataProcessingInfo& info);
    explicit CheckMaxNumSammeldaten(uint64_t maximum) : maximum_(maximum) {}
    int32_t process(nubo::plugin2::iface::HostData* data, ProcessingContext& context,
                    nubo::plugin2::iface::ResultList* results) override;
    uint64_t getMaximum() const { return maximum_; }

private:
    uint64_t maximum_;
};

// The base64 size of the gzip-compressed data part against a limit.
class CheckCompressedSize : public IProcessingStep {
public:
    explicit CheckCompressedSize(uint64_t limit) : limit_(limit) {}
    int32_t process(nubo::plugin2::iface::HostData* data, ProcessingContext& context,
                    nubo::plugin2::iface::ResultList* results) override;
    uint64_t getLimit() const { return limit_; }

    // The size of c compressed bytes as base64 with a line break (2 characters) per 64 characters.
    static uint64_t calculatedSize(uint64_t compressedBytes);
    // The bytes of the gzip stream of the data part at level 9.
    static uint64_t compressedBytes(const char* part, std::size_t length);
    // zlib's bound of those bytes; 0 when the part is too long for the bound to be taken at once.
    static uint64_t compressedBytesBound(std::size_t length);

private:
    uint64_t limit_;
};

// Unique tickets; in transfers of several blocks no characters that file names refuse.
class CheckNutzdatenTickets : public IProcessingStep {
public:
    int32_t process(nubo::plugin2::iface::HostData* data, ProcessingContext& context,
                    nubo::plugin2::iface::ResultList* results) override;
};

// Probes the PDF targets of a print request.
class CheckPrintWriteAccess : public IProcessingStep {
public:
    int32_t process(nubo::plugin2::iface::HostData* data, ProcessingContext& context,
                    nubo::plugin2::iface::ResultList* results) override;
};

// Whether every block's PDF file can be written or created.
int32_t probePdfWriteAccess(nubo::plugin2::iface::HostContext* hostContext,
                            const nubo::plugin2::iface::TransferOptions& options,
                            const std::vector<std::string>& tickets);

// Compares a header text of each block with the first block's.
class CompareContent : public INutzdatenComparison {
public:
    using Getter = const std::string& (JUXDaten::*)() const;
    CompareContent(std::string name, Getter getter, int32_t resultCode)
        : name_(std::move(name)), getter_(getter), resultCode_(resultCode) {}
    int32_t compare(ProcessingContext& context, JUXDaten& first, JUXDaten& other) override;

private:
    std::string name_;
    Getter getter_;
    int32_t resultCode_;
};

// The state of each block's recipient against the first block's.
class CompareBundesland : public INutzdatenComparison {
public:
    explicit CompareBundesland(int32_t resultCode) : resultCode_(resultCode) {}
    int32_t compare(ProcessingContext& context, JUXDaten& first, JUXDaten& other) override;

private:
    int32_t resultCode_;
};

}  // namespace nubo::jux2

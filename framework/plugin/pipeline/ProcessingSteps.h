#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace nubo::plugin2::iface {
class HostContext;
class HostData;
class HostDefdaten;
class PublicKeyChecker;
class ResultList;
class TransferOptions;
}  // namespace nubo::plugin2::iface

namespace nubo::jux2 {

class JUXDaten;
class JUXErklDaten;

// What every step of one process call receives: the service's host context and the call's reference data.
class ProcessingContext {
public:
    ProcessingContext(nubo::plugin2::iface::HostContext* hostContext,
                      nubo::plugin2::iface::HostDefdaten* defdaten)
        : hostContext_(hostContext), defdaten_(defdaten) {}
    nubo::plugin2::iface::HostContext* getHostContext() const { return hostContext_; }
    nubo::plugin2::iface::HostDefdaten* getDefdaten() const { return defdaten_; }

private:
    nubo::plugin2::iface::HostContext* hostContext_;
    nubo::plugin2::iface::HostDefdaten* defdaten_;
};

// The run-time class name that countStepsOfType compares with.
std::string stepTypeName(const std::type_info& type);

// A step over the whole transfer.
class IProcessingStep {
public:
    virtual ~IProcessingStep() = default;
    virtual int32_t process(nubo::plugin2::iface::HostData* data, ProcessingContext& context,
                            nubo::plugin2::iface::ResultList* results) = 0;
    // 1 when the step's own class name is the text, else 0.
    virtual uint32_t countStepsOfType(const std::string& typeName) const;
};

// A step over one data block.
class INutzdatenProcessingStep {
public:
    virtual ~INutzdatenProcessingStep() = default;
    virtual int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXDaten& block,
                            ProcessingContext& context, nubo::plugin2::iface::ResultList* results) = 0;
    virtual uint32_t countStepsOfType(const std::string& typeName) const;
};

// A step over the declaration data of one data block.
class IErklProcessingStep {
public:
    virtual ~IErklProcessingStep() = default;
    virtual int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXErklDaten& block,
                            ProcessingContext& context, nubo::plugin2::iface::ResultList* results) = 0;
    virtual uint32_t countStepsOfType(const std::string& typeName) const;
};

// Compares a data block with the first one; reports only through the log and its code.
class INutzdatenComparison {
public:
    virtual ~INutzdatenComparison() = default;
    virtual int32_t compare(ProcessingContext& context, JUXDaten& first, JUXDaten& other) = 0;
    virtual uint32_t countStepsOfType(const std::string& typeName) const;
};

// Owns its children and runs them in the order they were added.
template <class Step>
class Composite : public Step {
public:
    void add(std::unique_ptr<Step> child) { children_.push_back(std::move(child)); }
    void add(Step* child) { add(std::unique_ptr<Step>(child)); }
    // The sum of the children's counts; the composite does not count itself.
    uint32_t countStepsOfType(const std::string& typeName) const override {
        uint32_t count = 0;
        for (const auto& child : children_)
            count += child->countStepsOfType(typeName);
        return count;
    }
    std::size_t size() const { return children_.size(); }

protected:
    const std::vector<std::unique_ptr<Step>>& children() const { return children_; }

private:
    std::vector<std::unique_ptr<Step>> children_;
};

// Named composites; the name appears in their log lines only.
class ProcessingSteps : public Composite<IProcessingStep> {
public:
    explicit ProcessingSteps(std::string name) : name_(std::move(name)) {}
    int32_t process(nubo::plugin2::iface::HostData* data, ProcessingContext& context,
                    nubo::plugin2::iface::ResultList* results) override;

private:
    std::string name_;
};

class NutzdatenProcessingSteps : public Composite<INutzdatenProcessingStep> {
public:
    explicit NutzdatenProcessingSteps(std::string name) : name_(std::move(name)) {}
    int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXDaten& block,
                    ProcessingContext& context, nubo::plugin2::iface::ResultList* results) override;

private:
    std::string name_;
};

class ErklProcessingSteps : public Composite<IErklProcessingStep> {
public:
    explicit ErklProcessingSteps(std::string name) : name_(std::move(name)) {}
    int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXErklDaten& block,
                    ProcessingContext& context, nubo::plugin2::iface::ResultList* results) override;

private:
    std::string name_;
};

class NutzdatenComparisons : public Composite<INutzdatenComparison> {
public:
    explicit NutzdatenComparisons(std::string name) : name_(std::move(name)) {}
    int32_t compare(ProcessingContext& context, JUXDaten& first, JUXDaten& other) override;

private:
    std::string name_;
};

// Runs the block steps once per data block, reporting progress (phase 30).
class LoopNutzdaten : public IProcessingStep {
public:
    explicit LoopNutzdaten(std::unique_ptr<NutzdatenProcessingSteps> steps) : steps_(std::move(steps)) {}
    int32_t process(nubo::plugin2::iface::HostData* data, ProcessingContext& context,
                    nubo::plugin2::iface::ResultList* results) override;
    uint32_t countStepsOfType(const std::string& typeName) const override;

private:
    std::unique_ptr<NutzdatenProcessingSteps> steps_;
};

// Runs declaration steps on a data block that carries declaration data.
class ErklProcessingStepAdapter : public INutzdatenProcessingStep {
public:
    explicit ErklProcessingStepAdapter(std::unique_ptr<ErklProcessingSteps> steps)
        : steps_(std::move(steps)) {}
    int32_t process(nubo::plugin2::iface::TransferOptions* options, JUXDaten& block,
                    ProcessingContext& context, nubo::plugin2::iface::ResultList* results) override;
    uint32_t countStepsOfType(const std::string& typeName) const override;

private:
    std::unique_ptr<ErklProcessingSteps> steps_;
};

// Compares every data block with the first.
class CheckSammeldaten : public IProcessingStep {
public:
    explicit CheckSammeldaten(std::unique_ptr<NutzdatenComparisons> comparisons)
        : comparisons_(std::move(comparisons)) {}
    int32_t process(nubo::plugin2::iface::HostData* data, ProcessingContext& context,
                    nubo::plugin2::iface::ResultList* results) override;
    uint32_t countStepsOfType(const std::string& typeName) const override;

private:
    std::unique_ptr<NutzdatenComparisons> comparisons_;
};

// The host's public-key checker for the context (factory 6), owned by the caller; null when there is none.
nubo::plugin2::iface::PublicKeyChecker* createPublicKeyChecker(
    nubo::plugin2::iface::HostContext* hostContext);

}  // namespace nubo::jux2

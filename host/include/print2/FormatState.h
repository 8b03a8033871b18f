#pragma once

#include "print2/BaseObject.h"
#include "print2/EntryMap.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace nubo::print2 {

class DataSetServiceNuboDataImpl;

// One store of print variables. Local stores nest (document, Vordruck, block, field): a read that the store
// cannot answer goes on to the enclosing store; a write stays in this one.
class NUBOAPI_EXPORT FormatStateVariables : public BaseObject {
public:
    explicit FormatStateVariables(unsigned contextId,
                                  BaseIntrusivePtr<FormatStateVariables> enclosing = nullptr);
    ~FormatStateVariables() override;
    unsigned getContextId() const { return contextId_; }
    const BaseIntrusivePtr<FormatStateVariables>& getEnclosing() const { return enclosing_; }

    bool hasVariable(const std::string& name) const;
    // A read leaves the out value unchanged when the name is absent; numbers read from texts of decimal
    // digits.
    bool getStringVariable(const std::string& name, std::string& value) const;
    bool getIntVariable(const std::string& name, int& value) const;
    bool getUnsignedVariable(const std::string& name, unsigned& value) const;
    void setStringVariable(const std::string& name, const std::string& value);
    void setIntVariable(const std::string& name, int value);
    void setUnsignedVariable(const std::string& name, unsigned value);
    // This store's own variables.
    const SimplyTypedMap& ownVariables() const { return values_; }

private:
    const FormatStateVariables* holder(const std::string& name) const;

    unsigned contextId_;
    BaseIntrusivePtr<FormatStateVariables> enclosing_;
    SimplyTypedMap values_;
};

// The variables of one block context of the template: "block.text" (the heading), "kontext" (the block's
// path), "vordrucknr" and "untersachbereich.aktuellerUSB".
class NUBOAPI_EXPORT FormatContext : public BaseObject {
public:
    explicit FormatContext(unsigned contextId) : contextId_(contextId) {}
    ~FormatContext() override;
    unsigned getContextId() const { return contextId_; }
    bool hasVariable(const std::string& name) const { return values_.hasEntry(name); }
    bool getStringVariable(const std::string& name, std::string& value) const {
        return values_.getStringVariable(name, value);
    }
    void setStringVariable(const std::string& name, const std::string& value) {
        values_.setStringVariable(name, value);
    }

private:
    unsigned contextId_;
    SimplyTypedMap values_;
};

// A service of the print state, found by its name.
class NUBOAPI_EXPORT AbstractService : public BaseObject {
public:
    ~AbstractService() override;
    virtual std::string getServiceName() const = 0;
};

// The state of one rendering: the global store, the nested local stores and the services by name.
class NUBOAPI_EXPORT FormatState {
public:
    enum variable_scope_t : int {
        SCOPE_GLOBAL = 1,
        SCOPE_LOCAL = 2,
    };

    FormatState();
    FormatState(const FormatState&) = delete;
    FormatState& operator=(const FormatState&) = delete;
    virtual ~FormatState();
    // The store of the scope (the innermost local store for scope 2); false when there is none.
    virtual bool getVariables(BaseIntrusivePtr<FormatStateVariables>& variables,
                              variable_scope_t scope) const;
    // The store that encloses the innermost one of the scope; false when there is none.
    virtual bool getEnclosingVariables(variable_scope_t scope,
                                       BaseIntrusivePtr<FormatStateVariables>& variables) const;
    // True only when a service of that name exists and is a DataSetServiceNuboDataImpl.
    virtual bool findService(const std::string& name,
                             BaseIntrusivePtr<DataSetServiceNuboDataImpl>& service) const;

    // The renderer's side.
    const BaseIntrusivePtr<FormatStateVariables>& globalVariables() const { return global_; }
    // A new innermost local store (enclosed by the previous one); returns it.
    BaseIntrusivePtr<FormatStateVariables> pushLocalVariables();
    void popLocalVariables();
    // Without a global or any local store the corresponding getVariables answers false.
    void setGlobalVariables(BaseIntrusivePtr<FormatStateVariables> global) { global_ = std::move(global); }
    void addService(const BaseIntrusivePtr<AbstractService>& service);
    unsigned nextContextId() { return ++lastContextId_; }

private:
    BaseIntrusivePtr<FormatStateVariables> global_;
    std::vector<BaseIntrusivePtr<FormatStateVariables>> locals_;
    std::map<std::string, BaseIntrusivePtr<AbstractService>> services_;
    unsigned lastContextId_ = 0;
};

}  // namespace nubo::print2

/*
 * Holds the state shared during formatting: a global variable store, a stack of local stores, and
 * services by name. Each local store links to the one below it; reads follow these links to the
 * nearest store that has the name, while writes go to the store they are called on, so an inner
 * value hides an outer one without changing it. A scope has to pop the store it pushed, or later
 * lookups start in the wrong one.
 */
#include "print2/FormatState.h"

#include "print2/DataSetServiceNuboDataImpl.h"

namespace nubo::print2 {

FormatStateVariables::FormatStateVariables(unsigned contextId,
                                           BaseIntrusivePtr<FormatStateVariables> enclosing)
    : contextId_(contextId), enclosing_(std::move(enclosing)) {}

FormatStateVariables::~FormatStateVariables() = default;

// The nearest holder alone decides: if x is "abc" in the inner store and 5 in the outer one,
// getIntVariable fails for x instead of looking further out.
const FormatStateVariables* FormatStateVariables::holder(const std::string& name) const {
    for (const FormatStateVariables* s = this; s; s = s->enclosing_.get())
        if (s->values_.hasEntry(name))
            return s;
    return nullptr;
}

bool FormatStateVariables::hasVariable(const std::string& name) const { return holder(name) != nullptr; }

bool FormatStateVariables::getStringVariable(const std::string& name, std::string& value) const {
    const FormatStateVariables* s = holder(name);
    return s && s->values_.getStringVariable(name, value);
}

bool FormatStateVariables::getIntVariable(const std::string& name, int& value) const {
    const FormatStateVariables* s = holder(name);
    // Reading into a local first keeps value unchanged when the conversion fails.
    int32_t v = 0;
    if (!s || !s->values_.getIntVariable(name, v))
        return false;
    value = v;
    return true;
}

bool FormatStateVariables::getUnsignedVariable(const std::string& name, unsigned& value) const {
    const FormatStateVariables* s = holder(name);
    uint32_t v = 0;
    if (!s || !s->values_.getUnsignedVariable(name, v))
        return false;
    value = v;
    return true;
}

void FormatStateVariables::setStringVariable(const std::string& name, const std::string& value) {
    values_.setStringVariable(name, value);
}

void FormatStateVariables::setIntVariable(const std::string& name, int value) {
    values_.setIntVariable(name, value);
}

void FormatStateVariables::setUnsignedVariable(const std::string& name, unsigned value) {
    values_.setUnsignedVariable(name, value);
}

FormatContext::~FormatContext() = default;

AbstractService::~AbstractService() = default;

FormatState::FormatState() = default;

FormatState::~FormatState() = default;

bool FormatState::getVariables(BaseIntrusivePtr<FormatStateVariables>& variables,
                               variable_scope_t scope) const {
    if (scope == SCOPE_GLOBAL && global_) {
        variables = global_;
        return true;
    }
    if (scope == SCOPE_LOCAL && !locals_.empty()) {
        variables = locals_.back();
        return true;
    }
    return false;
}

// Returns the store below the current one: with three on the stack that is index 1, while
// getVariables gives index 2. With fewer than two, or for another scope, there is none.
bool FormatState::getEnclosingVariables(variable_scope_t scope,
                                        BaseIntrusivePtr<FormatStateVariables>& variables) const {
    if (scope != SCOPE_LOCAL || locals_.size() < 2)
        return false;
    variables = locals_[locals_.size() - 2];
    return true;
}

bool FormatState::findService(const std::string& name,
                              BaseIntrusivePtr<DataSetServiceNuboDataImpl>& service) const {
    const auto it = services_.find(name);
    if (it == services_.end())
        return false;
    // The name does not prove the type, so the cast decides, and service is set only once it has
    // succeeded.
    BaseIntrusivePtr<DataSetServiceNuboDataImpl> found =
        dynamicPointerCast<DataSetServiceNuboDataImpl>(it->second);
    if (!found)
        return false;
    service = found;
    return true;
}

BaseIntrusivePtr<FormatStateVariables> FormatState::pushLocalVariables() {
    // The bottom store has no enclosing one, so a lookup that starts in the local stores does not
    // fall back to the global store.
    BaseIntrusivePtr<FormatStateVariables> enclosing = locals_.empty() ? nullptr : locals_.back();
    BaseIntrusivePtr<FormatStateVariables> store(new FormatStateVariables(nextContextId(), enclosing));
    locals_.push_back(store);
    return store;
}

// Drops only the stack's own reference; a store that a caller or another store still holds lives
// on. With an empty stack nothing happens.
void FormatState::popLocalVariables() {
    if (!locals_.empty())
        locals_.pop_back();
}

// A service replaces an earlier one of the same name; null is ignored.
void FormatState::addService(const BaseIntrusivePtr<AbstractService>& service) {
    if (service)
        services_[service->getServiceName()] = service;
}

}  // namespace nubo::print2

/*
 * Keeps the table from which a plug-in fetches factory functions by numeric id, and the default
 * factories in it. Those turn the HostContext they get into a StandInHostContext and tie new
 * objects to it, so that progress, created files and the number of live objects end up in the
 * context. Lookup, replacement and reset share one table under a mutex. The logger is kept apart
 * as an atomic pointer, so resetting the factories does not touch it.
 */
#include "standin/Factories.h"

#include "nuboapi/IHersteller.h"
#include "nuboapi/ProgressReporter.h"
#include "nuboapi/PublicKeyChecker.h"
#include "standin/StandInFileSystemObject.h"
#include "standin/StandInHostContext.h"
#include "standin/StderrLogger.h"

#include <array>
#include <atomic>
#include <mutex>

namespace iface = nubo::plugin2::iface;

namespace nubo::standin {
namespace {

// Null for a null context and for a context of another type; the objects below then work without
// recording anything.
StandInHostContext* standInContext(iface::HostContext* context) {
    return dynamic_cast<StandInHostContext*>(context);
}

// Objects handed to the plug-in count themselves in their context, so that tests see leaks.
class LiveCount {
public:
    explicit LiveCount(StandInHostContext* context) : context_(context) {
        if (context_)
            ++context_->liveObjects;
    }
    // A copied object would skip the increment but still run the decrement, and the count would
    // drift.
    LiveCount(const LiveCount&) = delete;
    LiveCount& operator=(const LiveCount&) = delete;
    // The destructor writes to the context, so the context must outlive the objects made for it.
    ~LiveCount() {
        if (context_)
            --context_->liveObjects;
    }

protected:
    StandInHostContext* context_;
};

class ContextProgressReporter : public iface::ProgressReporter, LiveCount {
public:
    using LiveCount::LiveCount;
    void reportProgress(uint32_t phase, uint32_t index, uint32_t count) override {
        if (context_)
            context_->progress.emplace_back(phase, index, count);
    }
};

class ContextPublicKeyChecker : public iface::PublicKeyChecker, LiveCount {
public:
    using LiveCount::LiveCount;
    // Returns 0 for an accepted key. Without a context only the empty key is refused, because
    // there is no refusedKeys list to ask.
    int checkPublicKey(const std::string& keyBytes) override {
        if (keyBytes.empty() || (context_ && context_->refusedKeys.count(keyBytes)))
            return 610001048;
        return 0;
    }
};

class ContextHersteller : public iface::IHersteller, LiveCount {
public:
    using LiveCount::LiveCount;
    void setHerstellerId(const std::string& herstellerId) override { id_ = herstellerId; }
    // The answer depends on the pair of the last id set and the merkmal, so setHerstellerId
    // belongs before this call. Without a context the answer is false.
    bool hasMerkmal(int merkmal) const override {
        return context_ && context_->herstellerMerkmale.count({id_, merkmal}) != 0;
    }

private:
    std::string id_;
};

class ContextFileSystemObject : public StandInFileSystemObject, LiveCount {
public:
    using LiveCount::LiveCount;
    // The path is noted only after the base class has really created the file. An already existing
    // file makes that fail, so it never enters the list that removeEmptyCreatedFiles works
    // through.
    bool createFile() override {
        if (!StandInFileSystemObject::createFile())
            return false;
        if (context_)
            context_->createdFiles.push_back(getPath());
        return true;
    }
};

// Unlike the other context factories this one allocates nothing itself but passes on what the
// context holds, so the result is not part of liveObjects.
iface::HostSettings* makeSettings(iface::HostContext* context) {
    StandInHostContext* c = standInContext(context);
    return c ? c->settings() : nullptr;
}
iface::IFileSystemObject* makeFileSystemObject(iface::HostContext* context) {
    return new ContextFileSystemObject(standInContext(context));
}
iface::ProgressReporter* makeProgressReporter(iface::HostContext* context) {
    return new ContextProgressReporter(standInContext(context));
}
iface::PublicKeyChecker* makePublicKeyChecker(iface::HostContext* context) {
    return new ContextPublicKeyChecker(standInContext(context));
}
iface::IHersteller* makeHersteller(iface::HostContext* context) {
    return new ContextHersteller(standInContext(context));
}

// Function-local statics are built on first use, so the logger is ready even when another static
// initializer asks for it.
std::atomic<iface::HostLogger*>& currentLogger() {
    static StderrLogger defaultLogger;
    static std::atomic<iface::HostLogger*> logger{&defaultLogger};
    return logger;
}

iface::HostLogger* makeLogger() { return currentLogger().load(); }

constexpr std::size_t FACTORY_SLOTS = 16;

// Every factory is stored under one common function type. A caller must cast back to the real
// signature before the call: makeLogger takes no argument, the others take the context. Slots not
// set here stay null.
std::array<iface::FactoryFunc, FACTORY_SLOTS> defaultFactories() {
    std::array<iface::FactoryFunc, FACTORY_SLOTS> table{};
    table[iface::FACTORY_SETTINGS] = reinterpret_cast<iface::FactoryFunc>(&makeSettings);
    table[iface::FACTORY_FILE_SYSTEM_OBJECT] = reinterpret_cast<iface::FactoryFunc>(&makeFileSystemObject);
    table[iface::FACTORY_PROGRESS_REPORTER] = reinterpret_cast<iface::FactoryFunc>(&makeProgressReporter);
    table[iface::FACTORY_PUBLIC_KEY_CHECKER] = reinterpret_cast<iface::FactoryFunc>(&makePublicKeyChecker);
    table[iface::FACTORY_HERSTELLER] = reinterpret_cast<iface::FactoryFunc>(&makeHersteller);
    table[iface::FACTORY_LOGGER] = reinterpret_cast<iface::FactoryFunc>(&makeLogger);
    return table;
}

std::mutex& factoryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::array<iface::FactoryFunc, FACTORY_SLOTS>& factories() {
    static std::array<iface::FactoryFunc, FACTORY_SLOTS> table = defaultFactories();
    return table;
}

}  // namespace

// An id of 16 or more is ignored without notice.
void setFactoryFunc(unsigned id, iface::FactoryFunc factory) {
    std::lock_guard<std::mutex> lock(factoryMutex());
    if (id < FACTORY_SLOTS)
        factories()[id] = factory;
}

void resetFactories() {
    std::lock_guard<std::mutex> lock(factoryMutex());
    factories() = defaultFactories();
}

// Only the pointer is stored; the logger stays with the caller and must live as long as it is set.
void setHostLogger(iface::HostLogger* logger) { currentLogger().store(logger); }

iface::HostLogger* hostLogger() { return currentLogger().load(); }

}  // namespace nubo::standin

namespace nubo::plugin2::iface {

// Null means an id outside the table or an empty slot. The lock covers only the lookup, and the
// factory itself runs after it is released.
FactoryFunc getFactoryFuncById(unsigned id) {
    std::lock_guard<std::mutex> lock(nubo::standin::factoryMutex());
    if (id >= nubo::standin::FACTORY_SLOTS)
        return nullptr;
    return nubo::standin::factories()[id];
}

}  // namespace nubo::plugin2::iface

#pragma once

#include "rules/meta/LegalCharTester.h"
#include "rules/runtime/DarstellungsEinstellungen.h"
#include "rules/runtime/IMetaDataValidierung.h"
#include "rules/runtime/RtDataStore.h"
#include "rules/runtime/RtInternalIdentifier.h"
#include "rules/runtime/ValidationLogger.h"
#include "rules/runtime/ValidationOptions.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quarinrules_54_0 {

class IDatenIterator;
class IErgebnis;
class IFormatDefinition;
class IIdentifier;
class IMetaDataValidierung;
class IValidatorIntern;

// Owning wrapper of a data iterator that writes trace lines.
class FeldWerteIteratorWrapper {
public:
    FeldWerteIteratorWrapper(ILogger* logger, IDatenIterator* iterator);
    virtual ~FeldWerteIteratorWrapper();
    FeldWerteIteratorWrapper(const FeldWerteIteratorWrapper&) = delete;
    FeldWerteIteratorWrapper& operator=(const FeldWerteIteratorWrapper&) = delete;

    bool isValid() const;
    // Throws std::runtime_error when the iterator is exhausted.
    const IIdentifier& getIdentifier() const;
    // The value of the current element.
    std::string getWert() const { return iterator_->getWert(); }
    void next();

private:
    std::string address() const;

    ILogger* logger_;
    IDatenIterator* iterator_;
    // Whether the logger traces, asked once: the walk asks for every value.
    bool trace_;
};

// The formal check of one data block: identifiers, indices, sub-office numbers, lengths, characters and
// formats of every value; accepted values go to the run's data store.
class CheckCommand {
public:
    using RecordedValues = std::map<RtInternalIdentifier, std::pair<std::string, std::string>>;

    CheckCommand(IValidatorIntern* validator, const ValidationOptions& options, IMetaDataValidierung* meta,
                 ILogger* logger);
    virtual ~CheckCommand();
    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;

    void run(IErgebnis* sink);
    void addFormalError(IErgebnis* sink, const IIdentifier* identifier, const std::string& errorKey,
                        const std::string& message);
    void addFormalErrorSilently(IErgebnis* sink, const IIdentifier* identifier, const std::string& errorKey,
                                const std::string& message);

    bool reportsFormalErrors() const { return reportsFormalErrors_; }
    int32_t getTestIdNummerCount() const { return testIdNummerCount; }

    // Read by the validation command and the rule controller.
    ValidationLogger logger;
    ValidationOptions options;
    DarstellungsEinstellungen darstellung;
    IValidatorIntern* validator;
    IMetaDataValidierung* meta;
    RtDataStore dataStore;
    LegalCharTester legalChars;
    int32_t testIdNummerCount = 0;

private:
    void report(IErgebnis* sink, const IIdentifier* identifier, const std::string& errorKey,
                const std::string& message, bool log);
    // Whether the index count, every index and the sub-office number are within the maxima: the checks
    // below would all pass.
    static bool hasValidIndices(const IIdentifier& identifier, const MaxIndexVector& maxima, int maxUsb);
    bool checkIndexCount(IErgebnis* sink, const IIdentifier& identifier, std::size_t expected);
    bool checkIndicesPositive(IErgebnis* sink, const IIdentifier& identifier);
    bool checkIndicesWithinMax(IErgebnis* sink, const IIdentifier& identifier, const MaxIndexVector& maxima);
    bool checkIndexRanges(IErgebnis* sink, const IIdentifier& identifier, const MaxIndexVector& maxima);
    // An enclosing container: its path (its name), the path's id and the store's hint for it.
    struct Ancestor {
        std::string path;
        FieldId id = 0;
        RtDataStore::NameHint storeHint;
    };
    // What the check asks of the meta model about one payload path, looked up once per run.
    struct PathFacts {
        bool field = false;
        bool container = false;
        std::string uniqueName;
        const MaxIndexVector* maxima = nullptr;
        int maxUsb = -2;
        const IFormatDefinition* format = nullptr;
        bool skipsFormalCheck = false;
        bool enumeration = false;
        // The id of the name the values are stored under (uniqueName: a field's unique name, a container's
        // path).
        FieldId id = 0;
        RtDataStore::NameHint storeHint;
        // The enclosing containers, innermost first, as far as asked; an id 0 ends the chain.
        std::vector<Ancestor> ancestors;
    };
    // One accepted value, in the data's order.
    struct Recorded {
        RtInternalIdentifier identifier;
        std::string delivered;
        std::string converted;
        int maxUsb;
    };

    PathFacts& factsOf(const std::string& path);
    bool checkUsb(IErgebnis* sink, const IIdentifier& identifier, int maxUsb);
    bool hasLegalChars(const std::string& value, const PathFacts& facts) const;
    int checkValue(IErgebnis* sink, const IIdentifier& identifier, const std::string& value,
                   const PathFacts& facts);
    void recordContainerEntry(IErgebnis* sink, const IIdentifier& identifier, std::string text,
                              std::vector<Recorded>& recorded);
    void recordValue(std::vector<Recorded>& recorded, const RtInternalIdentifier& identifier,
                     std::string&& delivered, std::string&& converted, PathFacts& facts);
    void storeValues(std::vector<Recorded>& recorded);
    void storeInOrder(std::vector<Recorded>& recorded);
    void recordEnclosingContainers(RecordedValues& recorded);
    void storeEnclosingContainers();
    void reportUnknownFields(IErgebnis* sink);

    std::unordered_map<std::string, PathFacts> pathFacts_;
    // The entry asked for last: the values of one path come in a row.
    std::pair<const std::string, PathFacts>* lastFacts_ = nullptr;
    std::unordered_set<RtInternalIdentifier, RtInternalIdentifierHash> usbRecorded_;
    // Values go to the store while checking (see storeValues); the facts of each value stored so far.
    bool streaming_ = false;
    std::vector<PathFacts*> storedFacts_;
    // The instance being recorded, filled in place for each value.
    RtInternalIdentifier instance_{std::string(), std::vector<int>(), INDEX_NO_LFD};
    std::vector<int> ancestorIndices_;

    bool reportsFormalErrors_;
    IDefdatenSteuernummer* defdaten_;
};

}  // namespace quarinrules_54_0

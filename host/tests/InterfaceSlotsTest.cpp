// The host and the plug-ins meet at the virtual-table slots of these interfaces; the operations must stay
// in the slots the host relies on. A pointer to a virtual member holds 1 + its byte offset in the table.
#include "nuboapi/HostData.h"
#include "nuboapi/HostDefdaten.h"
#include "nuboapi/HostLogger.h"
#include "nuboapi/HostSettings.h"
#include "nuboapi/IFileSystemObject.h"
#include "nuboapi/INutzdaten.h"
#include "nuboapi/IPrintDaten.h"
#include "nuboapi/IPrintIdentifier.h"
#include "nuboapi/PluginRegistry.h"
#include "nuboapi/PrintContext.h"
#include "nuboapi/PrintEngine.h"
#include "nuboapi/ProgressReporter.h"
#include "nuboapi/ResultList.h"
#include "nuboapi/Services.h"
#include "nuboapi/Steuerfall.h"
#include "nuboapi/TransferHeader.h"
#include "nuboapi/TransferOptions.h"
#include "print2/ObjectFactory.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>

namespace nubo::plugin2::iface {
namespace NUBO_TU {
namespace {

// Reads the position of a virtual operation in its table from the pointer to member itself, so no
// object of the interface has to exist and nothing is called. F is deduced from the argument,
// which must name a single virtual member: an overloaded name leaves F undeduced and does not
// compile, and a non-virtual member would hold a code address in place of an offset. The result
// counts raw entries, including both entries of a virtual destructor; slot() turns it into the
// numbering used by the cases below.
template <class F>
std::size_t tableEntry(F member) {
    // The copy below reads two words, so a pointer to member of another size has to stop the
    // build. A compiler that uses a one-word form fails here instead of producing meaningless
    // entries at run time.
    static_assert(sizeof(F) == 2 * sizeof(std::uintptr_t));
    // The first word carries the offset; the second is an adjustment of the object pointer, which
    // the slot number does not need.
    std::uintptr_t words[2];
    // The language has no cast from a pointer to member to an integer, so the bytes are copied.
    // The assertion above makes both sizes equal, so the copy neither reads past member nor leaves
    // a word unset.
    std::memcpy(words, &member, sizeof words);
    // The added 1 is taken off before the division, which turns bytes into entries of one pointer
    // each. With pointers of eight bytes, PluginRegistry::registerPlugin is expected to hold 97:
    // 97 - 1 = 96, and 96 / 8 gives entry 12. The very first entry holds 1 and gives 0.
    return (words[0] - 1) / sizeof(void*);
}

// An operation's slot: table entry, less the second entry of a virtual destructor in slot 0.
template <class F>
std::size_t slot(F member, bool destructorFirst = true) {
    // A virtual destructor fills two neighbouring entries, one that destroys the object and one
    // that also frees its memory, while the slot numbers count it once.
    const std::size_t entry = tableEntry(member);
    // What follows a leading destructor stands one entry further than its slot: entry 2, the first
    // operation behind it, becomes slot 1, and entry 12 becomes slot 11. Entry 0 is returned
    // unchanged, because subtracting from an unsigned 0 would wrap to a huge value. With
    // destructorFirst false the entry is the slot, so entry 3 of ResultList::addMeldung stays 3;
    // the default would turn it into 2 and its row would fail.
    return destructorFirst && entry > 0 ? entry - 1 : entry;
}

// Adding, removing or moving a virtual operation shifts the ones behind it, which still compiles.
// One more operation ahead of HostSettings::getSettingBool would turn its 3 into 4, and a host
// calling slot 3 would then run a different operation with the arguments meant for this one.
TEST(InterfaceSlots, OperationsSitInTheirSlots) {
    struct Case {
        // Printed when a row fails, since the two numbers alone do not tell which operation moved.
        const char* name;
        // What the current headers give, computed by slot() while the table is filled.
        std::size_t actual;
        // What the host counts on, with a leading destructor as slot 0. When a row fails it is the
        // interface that has moved: adapting this number would quiet the test while the host goes
        // on calling the old slot.
        std::size_t expected;
    };
    // The rows cover chosen operations, so a gap in the numbers is a slot without a check of its
    // own. IFileSystemObject has rows for 3 and 6: an operation added between them pushes
    // createFile to 7 and fails, but swapping the operations in 4 and 5 changes no row. ResultList
    // and IPrintIdentifier pass false because an operation, createEntry or getPfadName, sits in
    // their slot 0. Rows of one interface must agree on that flag, or their numbers are off by one
    // against each other.
    const std::vector<Case> cases = {
        {"PluginRegistry::registerPlugin", slot(&PluginRegistry::registerPlugin), 11},
        {"PluginRegistry::registerService", slot(&PluginRegistry::registerService), 12},
        {"HostSettings::getSetting", slot(&HostSettings::getSetting), 1},
        {"HostSettings::getSettingBool", slot(&HostSettings::getSettingBool), 3},
        {"ProgressReporter::reportProgress", slot(&ProgressReporter::reportProgress), 1},
        {"HostLogger::log", slot(&HostLogger::log), 1},
        {"HostLogger::isEnabled", slot(&HostLogger::isEnabled), 2},
        {"IFileSystemObject::setPath", slot(&IFileSystemObject::setPath), 3},
        {"IFileSystemObject::createFile", slot(&IFileSystemObject::createFile), 6},
        {"IFileSystemObject::close", slot(&IFileSystemObject::close), 7},
        {"IFileSystemObject::checkAccess", slot(&IFileSystemObject::checkAccess), 13},
        {"IFileSystemObject::readAll", slot(&IFileSystemObject::readAll), 14},
        {"HostData::getInputXml", slot(&HostData::getInputXml), 1},
        {"HostData::getOptions", slot(&HostData::getOptions), 5},
        {"HostData::getNutzdaten", slot(&HostData::getNutzdaten), 7},
        {"HostData::setNutzdaten", slot(&HostData::setNutzdaten), 9},
        {"HostData::getDatenTeil", slot(&HostData::getDatenTeil), 11},
        {"HostData::setDatenTeilRange", slot(&HostData::setDatenTeilRange), 12},
        {"HostData::setOutputXml", slot(&HostData::setOutputXml), 13},
        {"TransferOptions::getTransferHeaderDaten", slot(&TransferOptions::getTransferHeaderDaten), 4},
        {"TransferOptions::isFehlerPruefung", slot(&TransferOptions::isFehlerPruefung), 5},
        {"TransferOptions::isDruck", slot(&TransferOptions::isDruck), 6},
        {"TransferOptions::isFreigabedatumPruefung", slot(&TransferOptions::isFreigabedatumPruefung), 7},
        {"TransferOptions::isHinweisPruefung", slot(&TransferOptions::isHinweisPruefung), 10},
        {"TransferOptions::isFreigabedatumRelevant", slot(&TransferOptions::isFreigabedatumRelevant), 12},
        {"TransferOptions::isVorschau", slot(&TransferOptions::isVorschau), 21},
        {"TransferOptions::getPdfDateiName", slot(&TransferOptions::getPdfDateiName), 23},
        {"TransferOptions::getDruckModus", slot(&TransferOptions::getDruckModus), 25},
        {"TransferOptions::setVorschau", slot(&TransferOptions::setVorschau), 27},
        {"TransferOptions::isTestfall", slot(&TransferOptions::isTestfall), 39},
        {"TransferOptions::getSteuerfall", slot(&TransferOptions::getSteuerfall), 40},
        {"TransferOptions::getFusstext", slot(&TransferOptions::getFusstext), 41},
        {"TransferOptions::getPreview", slot(&TransferOptions::getPreview), 42},
        {"TransferOptions::isDokumenttypUnterdrueckt", slot(&TransferOptions::isDokumenttypUnterdrueckt), 43},
        {"Steuerfall::getKennung", slot(&Steuerfall::getKennung), 1},
        {"Steuerfall::isSigniert", slot(&Steuerfall::isSigniert), 7},
        {"PrintContext::getFinanzamt", slot(&PrintContext::getFinanzamt), 1},
        {"PrintContext::convertSteuernummer", slot(&PrintContext::convertSteuernummer), 2},
        {"PrintContext::convertToBescheidEWAz", slot(&PrintContext::convertToBescheidEWAz), 3},
        {"ObjectFactory::createObject", slot(&nubo::print2::ObjectFactory::createObject), 2},
        {"ObjectFactory::registerAllocator", slot(&nubo::print2::ObjectFactory::registerAllocator), 3},
        {"ObjectAllocatorBase::create", slot(&nubo::print2::ObjectAllocatorBase::create), 1},
        {"ObjectAllocatorBase::initInstance", slot(&nubo::print2::ObjectAllocatorBase::initInstance), 2},
        {"TransferHeader::getHerstellerId", slot(&TransferHeader::getHerstellerId), 7},
        {"ResultList::createEntry", slot(&ResultList::createEntry, false), 0},
        {"ResultList::addMeldung", slot(&ResultList::addMeldung, false), 3},
        {"ResultList::addErrorEntry", slot(&ResultList::addErrorEntry, false), 5},
        {"ResultList::addError", slot(&ResultList::addError, false), 6},
        {"ResultList::addHint", slot(&ResultList::addHint, false), 9},
        {"ResultEntry::getRegelId", slot(&ResultEntry::getRegelId), 10},
        {"ResultEntry::setTicket", slot(&ResultEntry::setTicket), 12},
        {"ResultEntry::setFeld", slot(&ResultEntry::setFeld), 13},
        {"ResultEntry::setLetzterIndex", slot(&ResultEntry::setLetzterIndex), 14},
        {"ResultEntry::setErsterIndex", slot(&ResultEntry::setErsterIndex), 15},
        {"ResultEntry::setVordruckZeilennummer", slot(&ResultEntry::setVordruckZeilennummer), 16},
        {"ResultEntry::setTextList", slot(&ResultEntry::setTextList), 17},
        {"ResultEntry::setUsb", slot(&ResultEntry::setUsb), 18},
        {"ResultEntry::setPrivateKennnummer", slot(&ResultEntry::setPrivateKennnummer), 19},
        {"ResultEntry::setRegelName", slot(&ResultEntry::setRegelName), 20},
        {"ResultEntry::setRegelId", slot(&ResultEntry::setRegelId), 21},
        {"ResultEntry::setNachricht", slot(&ResultEntry::setNachricht), 22},
        {"HostDefdaten::isFinanzamt", slot(&HostDefdaten::isFinanzamt), 13},
        {"HostDefdaten::getLaenderkuerzel", slot(&HostDefdaten::getLaenderkuerzel), 15},
        {"HostDefdaten::getFormatierung", slot(&HostDefdaten::getFormatierung), 17},
        {"HostDefdaten::getPruefziffernverfahren", slot(&HostDefdaten::getPruefziffernverfahren), 18},
        {"HostDefdaten::getNegativmuster", slot(&HostDefdaten::getNegativmuster), 19},
        {"HostDefdaten::isLaenderkuerzel", slot(&HostDefdaten::isLaenderkuerzel), 20},
        {"HostDefdaten::isFinanzamtFuerAktenzeichen", slot(&HostDefdaten::isFinanzamtFuerAktenzeichen), 25},
        {"HostFormatierung::getStellenBezirk", slot(&HostFormatierung::getStellenBezirk), 1},
        {"HostFormatierung::getStellenUnterscheidungsnummer",
         slot(&HostFormatierung::getStellenUnterscheidungsnummer), 4},
        {"HostFormatierung::getTrenner3", slot(&HostFormatierung::getTrenner3), 8},
        {"HostPruefziffernverfahren::getSummanden", slot(&HostPruefziffernverfahren::getSummanden), 3},
        {"PrintEngine::renderPdf", slot(&PrintEngine::renderPdf), 1},
        {"INutzdaten::logContents", slot(&INutzdaten::logContents), 1},
        {"INutzdatenblock::getNutzdatenTicket", slot(&INutzdatenblock::getNutzdatenTicket), 1},
        {"IPrintIdentifier::getPfadName", slot(&IPrintIdentifier::getPfadName, false), 0},
        {"IPrintIdentifier::getIndexLieferung", slot(&IPrintIdentifier::getIndexLieferung, false), 3},
        {"IPrintDatenIterator::getIdentifier", slot(&IPrintDatenIterator::getIdentifier), 3},
        {"IPrintDatenIterator::getWert", slot(&IPrintDatenIterator::getWert), 4},
        {"IPrintDaten::getWert", slot(&IPrintDaten::getWert), 1},
        {"IPrintDaten::createIterator", slot(&IPrintDaten::createIterator), 2},
        {"IPrintDaten::getFeldPfad", slot(&IPrintDaten::getFeldPfad), 3},
        {"IPrintDaten::getKennzahl", slot(&IPrintDaten::getKennzahl), 4},
        {"IPrintDaten::getFeldtyp", slot(&IPrintDaten::getFeldtyp), 5},
        {"IPrintDaten::getSachbereich", slot(&IPrintDaten::getSachbereich), 6},
        {"IPrintDaten::getOberflaechenwert", slot(&IPrintDaten::getOberflaechenwert), 7},
        {"IPrintDaten::getSonderdruck", slot(&IPrintDaten::getSonderdruck), 8},
        {"IPrintDaten::getFormat", slot(&IPrintDaten::getFormat), 9},
        {"IPrintDaten::getNachkommastellen", slot(&IPrintDaten::getNachkommastellen), 10},
        {"IPrintDaten::getMivoReferenzId", slot(&IPrintDaten::getMivoReferenzId), 11},
        {"IPrintDaten::getFirstFlag", slot(&IPrintDaten::getFirstFlag), 12},
        {"IPrintDaten::getSecondFlag", slot(&IPrintDaten::getSecondFlag), 13},
        {"IPrintDaten::isZ94DV", slot(&IPrintDaten::isZ94DV), 14},
        {"IPrintDaten::hasMivoReferenzIds", slot(&IPrintDaten::hasMivoReferenzIds), 15},
        {"IPrintDaten::getOptions", slot(&IPrintDaten::getOptions), 16},
        {"IPrintDaten::getPrintContext", slot(&IPrintDaten::getPrintContext), 17},
        {"IPrintDaten::getNutzdatenblock", slot(&IPrintDaten::getNutzdatenblock), 18},
        {"IPrintDaten::findIterator", slot(&IPrintDaten::findIterator), 19},
        {"IPrintDaten::containsFeld", slot(&IPrintDaten::containsFeld), 20},
        {"IPrintDaten::findPfadName", slot(&IPrintDaten::findPfadName), 21},
        {"IPrintDaten::getBlockIndex", slot(&IPrintDaten::getBlockIndex), 22},
        {"IPrintDaten::getBlockCount", slot(&IPrintDaten::getBlockCount), 23},
        {"IPrintDaten::getPdfFileName", slot(&IPrintDaten::getPdfFileName), 24},
        {"IPrintDaten::setPrintOption", slot(&IPrintDaten::setPrintOption), 25},
        {"IPrintDaten::getWertByFeldName", slot(&IPrintDaten::getWertByFeldName), 26},
        {"IQuarinDataProcessingService::read", slot(&IQuarinDataProcessingService::read), 1},
        {"IQuarinDataProcessingService::print", slot(&IQuarinDataProcessingService::print), 5},
        {"IQuarinDataProcessingService::getServiceContext",
         slot(&IQuarinDataProcessingService::getServiceContext), 7},
        {"IProcessingInfoService::getValue", slot(&IProcessingInfoService::getValue), 1},
        {"IProcessingInfoService::getServiceContext", slot(&IProcessingInfoService::getServiceContext), 4},
        {"ISchemaResolverService::resolveSchema", slot(&ISchemaResolverService::resolveSchema), 3},
        {"ISchemaResolverService::getServiceContext", slot(&ISchemaResolverService::getServiceContext), 7},
        {"ISelectListService::getSelectList", slot(&ISelectListService::getSelectList), 1},
        {"ISelectListService::getServiceContext", slot(&ISelectListService::getServiceContext), 3},
    };
    // A failed EXPECT does not end the loop, so one run shows the whole pattern. After an
    // insertion, the rows behind it in that interface read one too high, which narrows down the
    // place: if HostData::getOptions still reads 5 but getNutzdaten reads 8 instead of 7, the new
    // operation stands between the two.
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::plugin2::iface

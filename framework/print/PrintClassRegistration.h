#pragma once

// The print classes that a print operation makes known to the host's object factory, by the names its
// templates ask for: one registration set per print path, as data in registration order.

#include "print2/ObjectFactory.h"

#include <string>
#include <vector>

namespace quarinrules_54_0 {
class IMetaDatenartVZApp;
}

namespace nubo::print2 {

// One entry of a set: the name and how to register the class under it; a class still to come has no
// registration yet and is skipped.
struct PrintClassEntry {
    const char* name;
    void (*registerUnder)(ObjectFactory& factory, const std::string& name);
};

template <class T>
void registerClassUnder(ObjectFactory& factory, const std::string& name) {
    factory.registerClass<T>(name);
}

// Registers every entry that has its class, in order.
void registerAll(ObjectFactory& factory, const std::vector<PrintClassEntry>& entries);

// The value-form print: the attendants, the preparation class of the form's Datenart under the name
// "GrundsteuerwertVorbereitung", then the conditions and the block-variable attendant. 0, or 610001032
// (logged "Unerwartete Datenart: ") for a Datenart outside the six value forms; the factory keeps what was
// registered.
int registerValueFormClasses(ObjectFactory& factory, const std::string& datenart);
// The change notice's set; returns the factory.
ObjectFactory& registerChangeNoticeClasses(ObjectFactory& factory);
// The change notice's print: "Bedingung_nichtFuerFABestimmt", then the change notice's set.
void registerChangeNoticePrintClasses(ObjectFactory& factory);
// The change notice's write, once per embedded PDF: a condition that never holds under the name
// "Bedingung_nichtFuerFABestimmt", then the change notice's set.
void registerChangeNoticeWriteClasses(ObjectFactory& factory);

// The order of the form's field table under the name FeldReihenfolge::getRegisteredName(), which the host's
// renderer follows within a block (the position of a field is its number in the table). The meta model is not
// owned and outlives the factory; null registers nothing.
void registerFeldReihenfolge(ObjectFactory& factory, const quarinrules_54_0::IMetaDatenartVZApp* meta);

}  // namespace nubo::print2

/*
 * Checks that object factories create the expected print class for a registered name. Small
 * made-up classes show the registration rules, then the real sets for value forms and change
 * notices are asked for names they must and must not know. The helper creates<T> asks a factory
 * for an object by name and tests its class, so a set is judged by what it builds and not by its
 * table. The last test does the same for the field order, whose positions come from the meta
 * model.
 */
#include "PrintTestSupport.h"

#include "print/IterationAttendants.h"
#include "print/PrintClassRegistration.h"
#include "print/PrintConditions.h"
#include "print/PublisherAttendants.h"
#include "print2/BaseObject.h"
#include "print2/FeldReihenfolge.h"

#include <gtest/gtest.h>

namespace nubo::print_test {
namespace NUBO_TU {
namespace {

namespace p2 = nubo::print2;

struct Eins : p2::BaseObject {};
struct Zwei : p2::BaseObject {};

TEST(PrintClassRegistration, RegistersTheEntriesThatHaveTheirClass) {
    p2::ObjectFactory factory;
    // Entries are applied in list order: A is first bound to Eins and then to Zwei, B is passed
    // over because its function is null.
    p2::registerAll(factory, {{"A", &p2::registerClassUnder<Eins>},
                              {"B", nullptr},
                              {"C", &p2::registerClassUnder<Zwei>},
                              {"A", &p2::registerClassUnder<Zwei>}});
    EXPECT_FALSE(factory.isRegistered("B"));
    p2::BaseIntrusivePtr<p2::BaseObject> a(factory.createObject("A"));
    p2::BaseIntrusivePtr<p2::BaseObject> c(factory.createObject("C"));
    EXPECT_NE(dynamic_cast<Zwei*>(a.get()), nullptr);  // a name registered again takes the later class
    EXPECT_NE(dynamic_cast<Zwei*>(c.get()), nullptr);
    EXPECT_EQ(factory.createObject("B"), nullptr);
}

// Datenart selects the set by exact spelling: grundsteuerwert in lower case fails just as the
// empty text does, with a return code other than 0 and a log line naming the value.
TEST(PrintClassRegistration, ValueFormsByDatenart) {
    for (const char* datenart : {"Grundsteuerwert", "GrundsteuerBW", "GrundsteuerBY", "GrundsteuerNI",
                                 "GrundsteuerHH", "GrundsteuerHE"}) {
        p2::ObjectFactory factory;
        EXPECT_EQ(p2::registerValueFormClasses(factory, datenart), 0) << datenart;
    }
    for (const char* datenart : {"GrundsteuerAendAZ", "grundsteuerwert", ""}) {
        LoggerScope log;
        p2::ObjectFactory factory;
        EXPECT_EQ(p2::registerValueFormClasses(factory, datenart), 610001032) << datenart;
        EXPECT_TRUE(log.has(4, std::string("Unerwartete Datenart: ") + datenart));
    }
    p2::ObjectFactory factory;
    EXPECT_EQ(&p2::registerChangeNoticeClasses(factory), &factory);
}

// True when the name yields a T or a class derived from it. An unregistered name gives a null
// pointer, for which the cast also gives null, so false does not tell the two cases apart.
template <class T>
bool creates(p2::ObjectFactory& factory, const std::string& name) {
    p2::BaseIntrusivePtr<p2::BaseObject> object(factory.createObject(name));
    return dynamic_cast<T*>(object.get()) != nullptr;
}

TEST(PrintClassRegistration, TheSetsCreateTheirClasses) {
    p2::ObjectFactory value;
    ASSERT_EQ(p2::registerValueFormClasses(value, "Grundsteuerwert"), 0);
    EXPECT_TRUE(creates<p2::ErklIteratorAttendant>(value, "ErklIteratorAttendant"));
    EXPECT_TRUE(creates<p2::PropertyPublisherAttendant>(value, "PropertyPublisherAttendant"));
    EXPECT_TRUE(creates<p2::BlockVariableAttendant>(value, "BlockVariableAttendant"));
    EXPECT_TRUE(creates<p2::Bedingung_nichtFuerFABestimmt>(value, "Bedingung_nichtFuerFABestimmt"));
    EXPECT_TRUE(creates<p2::Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>(
        value, "Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel"));
    EXPECT_TRUE(creates<p2::Bedingung_istFZDoderKEeU>(value, "Bedingung_istFZDoderKEeU"));
    EXPECT_FALSE(value.isRegistered("BasicIteratorAttendant"));
    EXPECT_FALSE(value.isRegistered("Bedingung_istFalse"));

    p2::ObjectFactory print, write;
    p2::registerChangeNoticePrintClasses(print);
    p2::registerChangeNoticeWriteClasses(write);
    for (p2::ObjectFactory* notice : {&print, &write}) {
        EXPECT_TRUE(creates<p2::BasicIteratorAttendant>(*notice, "BasicIteratorAttendant"));
        // Needed beside the check above, since a cast to BasicIteratorAttendant would also accept
        // a class derived from it.
        EXPECT_FALSE(creates<p2::ErklIteratorAttendant>(*notice, "BasicIteratorAttendant"));
        EXPECT_TRUE(creates<p2::PropertyPublisherAttendant>(*notice, "PropertyPublisherAttendant"));
        EXPECT_TRUE(creates<p2::BlockVariableAttendant>(*notice, "BlockVariableAttendant"));
        EXPECT_TRUE(creates<p2::Bedingung_istVorschau>(*notice, "Bedingung_istVorschau"));
        EXPECT_TRUE(creates<p2::Bedingung_istFZDoderKEeU>(*notice, "Bedingung_istFZDoderKEeU"));
        EXPECT_FALSE(notice->isRegistered("ErklIteratorAttendant"));
        EXPECT_FALSE(notice->isRegistered("Bedingung_hatKennzahl"));
        EXPECT_FALSE(notice->isRegistered("Bedingung_hatUSB"));
    }
    EXPECT_TRUE(creates<p2::Bedingung_nichtFuerFABestimmt>(print, "Bedingung_nichtFuerFABestimmt"));
    // The write set binds this name to Bedingung_istFalse, so the same name leads to a different
    // class than in the print set.
    EXPECT_TRUE(creates<p2::Bedingung_istFalse>(write, "Bedingung_nichtFuerFABestimmt"));
}

TEST(PrintClassRegistration, TheFieldOrderIsTheNumberOfEachFieldInTheFormsTable) {
    FakeFeld erstes("/A/Erstes"), zweites("/A/Zweites"), ohneNummer("/A/OhneNummer");
    // ohneNummer gets no number; its position is then -1, the same answer as for a path the meta
    // model does not know.
    erstes.values["Validierung"] = 7;
    zweites.values["Validierung"] = 3;
    FakeMeta meta;
    for (FakeFeld* f : {&erstes, &zweites, &ohneNummer})
        meta.felder[boost::any_cast<std::string>(f->values["PfadName"])] = f;
    p2::ObjectFactory factory;
    p2::registerFeldReihenfolge(factory, &meta);
    // object keeps the created instance alive while order, a plain pointer into it, is used.
    p2::BaseIntrusivePtr<p2::BaseObject> object(
        factory.createObject(p2::FeldReihenfolge::getRegisteredName()));
    const auto* order = dynamic_cast<const p2::FeldReihenfolge*>(object.get());
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->getPosition("/A/Erstes"), 7);
    EXPECT_EQ(order->getPosition("/A/Zweites"), 3);
    EXPECT_EQ(order->getPosition("/A/OhneNummer"), -1);
    EXPECT_EQ(order->getPosition("/A/Unbekannt"), -1);
    // Without a meta model nothing is registered.
    p2::ObjectFactory none;
    p2::registerFeldReihenfolge(none, nullptr);
    EXPECT_FALSE(none.isRegistered(p2::FeldReihenfolge::getRegisteredName()));
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::print_test

#include "PrintTestSupport.h"

#include "print/PrintClassRegistration.h"
#include "print2/BaseObject.h"

#include <gtest/gtest.h>

namespace nubo::print_test {
namespace {

namespace p2 = nubo::print2;

struct Eins : p2::BaseObject {};
struct Zwei : p2::BaseObject {};

TEST(PrintClassRegistration, RegistersTheEntriesThatHaveTheirClass) {
    p2::ObjectFactory factory;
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

}  // namespace
}  // namespace nubo::print_test

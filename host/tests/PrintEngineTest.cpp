/*
 * Renders small XML templates through StandInPrintEngine and checks the return code, the recorded
 * lines, the page count, the PDF bytes and the files on disk. TestDaten supplies the values
 * through iterators and identifiers that refer back into its list, while an ObjectFactory maps the
 * class names in a template to the plug-in classes defined here. Those plug-ins report through
 * variables shared by the tests: the event list, HeadingWriter::seen and Fixierung::completed.
 * EngineRun joins data, factory, engine and output for one test and clears the first two lists, so
 * it has to be created before the render whose traces are compared; the completion counter is
 * reset by its test.
 */
#include "nuboapi/IPrintDaten.h"
#include "nuboapi/IPrintIdentifier.h"
#include "print2/DataField.h"
#include "print2/DataSetServiceNuboDataImpl.h"
#include "print2/FeldReihenfolge.h"
#include "print2/FormatConditionalAssignmentPredicate.h"
#include "print2/FormatFixationExternalClass.h"
#include "print2/FormatState.h"
#include "print2/FormatTemplate.h"
#include "print2/IteratorAttendant.h"
#include "print2/ObjectFactory.h"
#include "print2/PrintException.h"
#include "standin/PrintPageLayout.h"
#include "standin/StandInPrintEngine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>

namespace nubo::standin {
namespace NUBO_TU {
namespace {

namespace iface = nubo::plugin2::iface;
namespace p2 = nubo::print2;
using p2::BaseIntrusivePtr;

// One value of the block.
struct Value {
    std::string path;
    // Holds one index per path segment in the data used here: {"/G/M/P", {1, 2, 1}} is the field
    // in the second occurrence of M.
    std::vector<int> indices;
    // With -2 a field belongs to no Untersachbereich: the expected texts show usb=- for it and no
    // usb event, while 4 gives both.
    int usb;
    std::string text;
};

// Presents one Value as an identifier without copying it. The strings and indices are handed out
// by reference, so they are good only as long as the Value itself stays in place.
class ValueIdentifier final : public iface::IPrintIdentifier {
public:
    explicit ValueIdentifier(const Value& v) : v_(v) {}
    const std::string& getPfadName() const override { return v_.path; }
    const std::vector<int>& getIndizes() const override { return v_.indices; }
    int getUsb() const override { return v_.usb; }
    const std::string& getIndexLieferung() const override { return v_.path; }

private:
    // The Value must outlive this object; an identifier made over a temporary Value would dangle.
    const Value& v_;
};

// Walks the value list in its stored order. It keeps a reference to the list, so the list may not
// change or go away while an iterator is in use. getIdentifier and getWert index without a bounds
// check and may be called only while isValid holds.
class ValueIterator : public iface::IPrintDatenIterator {
public:
    explicit ValueIterator(const std::vector<Value>& values) : values_(values) {}
    bool isValid() const override { return i_ < values_.size(); }
    void next() override {
        ++i_;
        // Drops the identifier of the value just left, so a reference obtained before next() is no
        // longer usable.
        id_.reset();
    }
    const iface::IPrintIdentifier& getIdentifier() const override {
        // The interface wants a reference, so the identifier has to live in the iterator. A new
        // one is built on each call, which also ends the one returned by the call before.
        id_ = std::make_unique<ValueIdentifier>(values_[i_]);
        return *id_;
    }
    std::string getWert() const override { return values_[i_].text; }

private:
    const std::vector<Value>& values_;
    std::size_t i_ = 0;
    mutable std::unique_ptr<ValueIdentifier> id_;
};

// Print data over a list of values; Kennzahlen and field types by path.
class TestDaten : public iface::IPrintDaten {
public:
    // Tests fill this before rendering; iterators and identifiers point into it.
    std::vector<Value> values;
    // These are keyed by path alone, so all occurrences of a field share one entry whatever their
    // indices or usb.
    std::map<std::string, std::string> kennzahlen, feldtypen, sonderdrucke, formate;
    // Names the output when a render is given no vector for the PDF; the tests that write files
    // set it.
    std::string pdfFileName;

    // A value is found only if path, indices and usb all agree; the first match wins. An empty
    // result stands both for a missing value and for one whose text is empty.
    std::string getWert(const iface::IPrintIdentifier& f) const override {
        for (const Value& v : values)
            if (v.path == f.getPfadName() && v.indices == f.getIndizes() && v.usb == f.getUsb())
                return v.text;
        return {};
    }
    // Returns a new object by raw pointer, whose release falls to the receiver.
    iface::IPrintDatenIterator* createIterator() const override { return new ValueIterator(values); }
    std::string getFeldPfad(const iface::IPrintIdentifier& f) const override { return f.getPfadName(); }
    std::string getKennzahl(const iface::IPrintIdentifier& f) const override { return lookup(kennzahlen, f); }
    std::string getFeldtyp(const iface::IPrintIdentifier& f) const override { return lookup(feldtypen, f); }
    std::string getSachbereich(const iface::IPrintIdentifier& f) const override {
        // Only a path with a Kennzahl has a Sachbereich: with the data of EngineRun that is /G/X,
        // while /G/Y gives an empty text.
        return kennzahlen.count(f.getPfadName()) ? "SB" : "";
    }
    std::string getOberflaechenwert(const std::string&, const std::string& w) const override { return w; }
    std::string getSonderdruck(const iface::IPrintIdentifier& f) const override {
        return lookup(sonderdrucke, f);
    }
    std::string getFormat(const iface::IPrintIdentifier& f) const override { return lookup(formate, f); }
    int getNachkommastellen(const iface::IPrintIdentifier&) const override { return -1; }
    std::string getMivoReferenzId(const iface::IPrintIdentifier&) const override { return {}; }
    bool getFirstFlag() const override { return false; }
    bool getSecondFlag() const override { return false; }
    bool isZ94DV() const override { return true; }
    bool hasMivoReferenzIds() const override { return false; }
    iface::TransferOptions* getOptions() const override { return nullptr; }
    iface::PrintContext* getPrintContext() const override { return nullptr; }
    iface::INutzdatenblock* getNutzdatenblock() const override { return nullptr; }
    bool findIterator(const std::string&, std::shared_ptr<iface::IPrintDatenIterator>&) const override {
        return false;
    }
    // Counts a field as present only in its first occurrence, with each index equal to 1: /G/X
    // with {1, 1} is found, /G/Y with {1, 2} is not.
    bool containsFeld(const std::string& path) const override {
        for (const Value& v : values)
            if (v.path == path &&
                std::all_of(v.indices.begin(), v.indices.end(), [](int i) { return i == 1; }))
                return true;
        return false;
    }
    bool findPfadName(const std::string&, std::string&) const override { return false; }
    int getBlockIndex() const override { return 0; }
    int getBlockCount() const override { return 1; }
    std::string getPdfFileName() const override { return pdfFileName; }
    void setPrintOption(bool) override {}
    std::string getWertByFeldName(const std::string&) const override { return {}; }

private:
    static std::string lookup(const std::map<std::string, std::string>& m, const iface::IPrintIdentifier& f) {
        // Searches with find because the map is const and a missing path must give an empty text
        // instead of a new entry.
        const auto it = m.find(f.getPfadName());
        return it == m.end() ? std::string() : it->second;
    }
};

// Shared by all Recorder instances, since the factory creates them and a test holds no pointer to
// them. One list also keeps the order between components, which a list for each could not show.
std::vector<std::string> events;

// Writes every event it gets, with its component name, into the shared list.
class Recorder : public p2::IteratorAttendant {
public:
    void note(const std::string& what) { events.push_back(getName() + ":" + what); }
    // Adds the parameter only if it has a text, so the trace shows which component got it:
    // "Erste:start p=1" beside "Zweite:start".
    void onStart(p2::FormatState*, p2::FormatContext*) override {
        BaseIntrusivePtr<p2::SimplyTypedMap> parameters;
        getParameters(parameters);
        std::string p;
        parameters->getStringVariable("p", p);
        note("start" + (p.empty() ? "" : " p=" + p));
    }
    void onEnd(p2::FormatState*, p2::FormatContext*) override { note("end"); }
    void onVordruckBegin(p2::FormatState*, p2::FormatTemplateInstanceAbstract* i, int nummer) override {
        note("vordruck " + std::to_string(nummer) + " " + i->getTemplate()->getName());
    }
    void onVordruckEnd(p2::FormatState*, p2::FormatTemplateInstanceAbstract*, int) override {
        note("/vordruck");
    }
    // Reads the heading at the moment the context is created, so the trace also proves that
    // block.text is already set before the block begins.
    void onContextCreated(p2::FormatState*, BaseIntrusivePtr<p2::FormatContext> context) override {
        std::string text;
        context->getStringVariable("block.text", text);
        note("context " + text);
    }
    void onBlockBegin(p2::FormatState*) override { note("block"); }
    void onBlockEnd(p2::FormatState*) override { note("/block"); }
    void onMziBegin(p2::FormatState*, p2::FormatContext*, int mzi) override {
        note("mzi " + std::to_string(mzi));
    }
    void onMziEnd(p2::FormatState*, p2::FormatContext*, int mzi) override {
        note("/mzi " + std::to_string(mzi));
    }
    void onUntersachbereichBegin(p2::FormatState*, p2::FormatContext*, int usb) override {
        note("usb " + std::to_string(usb));
    }
    void onUntersachbereichEnd(p2::FormatState*, p2::FormatContext*, int usb) override {
        note("/usb " + std::to_string(usb));
    }
    void onFieldBegin(p2::FormatState*, p2::FormatContext*, BaseIntrusivePtr<p2::DataField> field) override {
        note("field " + field->getId());
    }
    void onFieldEnd(p2::FormatState*, p2::FormatContext*, BaseIntrusivePtr<p2::DataField> field) override {
        note("/field " + field->getId());
    }
};

// Rewrites the heading of the block at its first field, and checks what the renderer gives a field.
class HeadingWriter : public p2::IteratorAttendant {
public:
    // Static for the same reason as the event list: the engine works on an instance the test
    // cannot reach.
    static std::vector<std::string> seen;
    void onFieldBegin(p2::FormatState* state, p2::FormatContext* context,
                      BaseIntrusivePtr<p2::DataField> field) override {
        std::string text;
        context->getStringVariable("block.text", text);
        // Appends at each field, not just the first. The heading is still expected with a single
        // suffix, because it prints after the first field's begin event and before the second
        // field's.
        context->setStringVariable("block.text", text + " (umgeschrieben)");
        // Null if the field is of another kind; the uses of item below therefore test it first.
        auto item = p2::dynamicPointerCast<p2::DataItemDataField>(field);
        BaseIntrusivePtr<p2::DataSetServiceNuboDataImpl> service;
        BaseIntrusivePtr<p2::DataField> current;
        // If the service is not found, current stays null and the entry lacks "aktuell", so the
        // comparison in the test fails visibly.
        if (state->findService(p2::DataSetServiceNuboDataImpl::getDataSetServiceName(), service))
            service->getCurrentDataField(current);
        std::string index1;
        if (item)
            item->getDataItem()->getProperty(p2::DataItemSetNuboData2::getPropertyIndex() + "1", index1);
        // The comparison by address at the end proves that the service hands out the very field
        // object this event got, not an equal one.
        seen.push_back(field->getId() + " kz=" + field->getKennzahl() +
                       " mzi=" + std::to_string(field->getMzi()) +
                       " usb=" + (item && item->hasUsb() ? std::to_string(item->getUsb()) : "-") +
                       " format=" + field->getFeldformat() + " index1=" + index1 +
                       (current.get() == field.get() ? " aktuell" : ""));
        // A variable set here in the local scope must reach the row printed for the same field,
        // which the expected line "x1 K" confirms.
        BaseIntrusivePtr<p2::FormatStateVariables> local;
        if (state->getVariables(local, p2::FormatState::SCOPE_LOCAL))
            local->setStringVariable("von.komponente", "K");
    }
};
std::vector<std::string> HeadingWriter::seen;

// Holds when its parameter "antwort" is "ja"; "wirft" throws the print exception.
class Frage : public p2::formatting::finder::FormatConditionalAssignmentPredicate {
public:
    // Any answer other than "ja" or "wirft" is simply false, so "nein" has no special handling.
    // The throw lets a test see what the engine does with an exception from inside a plug-in.
    bool evaluate(p2::FormatState*) override {
        std::string answer;
        getParameter("antwort", answer);
        if (answer == "wirft")
            throw p2::PrintException("Bedingung gescheitert", __FILE__, __LINE__);
        return answer == "ja";
    }
};

// Exports its parameter "p" as "export.p", and the export list as "export.liste".
class Fixierung : public p2::FormatFixationExternalClass {
public:
    // Counts calls over all instances and is not cleared by EngineRun, so a test must set it to
    // zero before it renders.
    static int completed;
    // Turns each input into an export the template can print: the parameter, the list, a global
    // variable and a data field. Only the first two names are in the export list of the test, yet
    // all four are expected in the printed line.
    void fixate(p2::FormatState* state, std::vector<std::string> liste, p2::SimplyTypedMap* parameter,
                p2::SimplyTypedMap* exports) override {
        std::string p;
        parameter->getStringVariable("p", p);
        exports->setStringVariable("export.p", p);
        std::string joined;
        // The brackets make the borders of the names visible: "export.p, export.liste" must arrive
        // as [export.p][export.liste], without the blank after the comma.
        for (const std::string& name : liste)
            joined += "[" + name + "]";
        exports->setStringVariable("export.liste", joined);
        BaseIntrusivePtr<p2::FormatStateVariables> global;
        std::string mode;
        // Without a global scope the mode stays empty and the export is still set, so the mismatch
        // shows in the printed line.
        if (getVariables(state, p2::FormatState::SCOPE_GLOBAL, global))
            global->getStringVariable("nubo.betriebsmodus", mode);
        exports->setStringVariable("export.modus", mode);
        // Puts the text before the field's value: "Wert: " and x1 give "Wert: x1".
        exportDataField(state, "/G/X", exports, "export.feld", true, "Wert: ");
    }
    void complete() override { ++completed; }
};
int Fixierung::completed = 0;

// The state of one test. The object must live as long as its results are looked at, as the engine
// keeps the last lines, page count and failure text from the last render.
struct EngineRun {
    TestDaten daten;
    p2::ObjectFactory factory;
    StandInPrintEngine engine;
    std::vector<unsigned char> pdf;

    EngineRun() {
        // Three values cover the cases needed: /G/X without usb and with a Kennzahl, /G/Y as a
        // second occurrence with usb 4, and /H/Z outside the context /G, which must not print in a
        // block of /G.
        daten.values = {{"/G/X", {1, 1}, -2, "x1"}, {"/G/Y", {1, 2}, 4, "y2"}, {"/H/Z", {1, 1}, -2, "z"}};
        daten.kennzahlen["/G/X"] = "101";
        daten.feldtypen["/G/Y"] = "Zahl";
        // Registers under the names the templates use; a name not registered here is how the tests
        // provoke an unknown class.
        factory.registerClass<Recorder>("Recorder");
        factory.registerClass<HeadingWriter>("HeadingWriter");
        factory.registerClass<Frage>("Frage");
        factory.registerClass<Fixierung>("Fixierung");
        // Both lists outlive a test, so entries of an earlier one would otherwise stand before the
        // new ones.
        events.clear();
        HeadingWriter::seen.clear();
    }
    // Returns the engine's code, 0 for success. The head is the second argument because most
    // callers leave it out, but it stands before the body in the template. The PDF goes to the
    // vector, so no file name is needed.
    int render(const std::string& body, const std::string& head = "") {
        const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><druckvorlage name=\"test\">" +
                                 head + body + "</druckvorlage>";
        return engine.renderPdf(nullptr, &daten, &factory, {}, text, false, &pdf, false);
    }
};

// Declares Erste before Zweite but uses them as "Zweite,Erste", so a trace can tell whether events
// follow the list of used components or the order of declaration.
const std::string kRenderer =
    "<konfigurationen><komponente name=\"R\" klassenname=\"FormatTemplateRendererIndexed\"><variable "
    "varname=\"benutzeKomponenten\" varstringwert=\"Zweite,Erste\"/></komponente><komponente name=\"Erste\" "
    "klassenname=\"Recorder\"><variable varname=\"p\" varstringwert=\"1\"/></komponente><komponente "
    "name=\"Zweite\" klassenname=\"Recorder\"/></konfigurationen>";
// Prints path, indices and value, as in "/G/Y[1,2] y2", so one line identifies the exact
// occurrence.
const std::string kRow =
    "<zeile text=\"${nuboprint.feld.kennung}${nuboprint.feld.indizes} ${nuboprint.feld.rohwert}\"/>";

// Compares the whole trace, so a missing, extra or moved event fails. Each event goes to Zweite
// and then Erste before the next one fires.
TEST(PrintEngine, FiresTheEventsInTheOrderOfTheComponents) {
    EngineRun s;
    ASSERT_EQ(s.render("<vordruck nummer=\"3\" name=\"V\"><block kontext=\"/G\" text=\"Kopf\">" + kRow +
                           "</block></vordruck>",
                       kRenderer),
              0)
        << s.engine.lastFailure();
    // The order at the change from /G/X to /G/Y is the delicate part: usb 4 begins before mzi 1
    // ends, then mzi 2 begins. At the end mzi 2 closes before usb 4, so here the two do not nest
    // strictly.
    const std::vector<std::string> expected{
        "Zweite:start",        "Erste:start p=1",    "Zweite:vordruck 3 V", "Erste:vordruck 3 V",
        "Zweite:context Kopf", "Erste:context Kopf", "Zweite:block",        "Erste:block",
        "Zweite:mzi 1",        "Erste:mzi 1",        "Zweite:field /G/X",   "Erste:field /G/X",
        "Zweite:/field /G/X",  "Erste:/field /G/X",  "Zweite:usb 4",        "Erste:usb 4",
        "Zweite:/mzi 1",       "Erste:/mzi 1",       "Zweite:mzi 2",        "Erste:mzi 2",
        "Zweite:field /G/Y",   "Erste:field /G/Y",   "Zweite:/field /G/Y",  "Erste:/field /G/Y",
        "Zweite:/mzi 2",       "Erste:/mzi 2",       "Zweite:/usb 4",       "Erste:/usb 4",
        "Zweite:/block",       "Erste:/block",       "Zweite:/vordruck",    "Erste:/vordruck",
        "Zweite:end",          "Erste:end"};
    EXPECT_EQ(events, expected);
    // /H/Z is missing since the block's context is /G.
    EXPECT_EQ(s.engine.lastLines(), (std::vector<std::string>{"Kopf", "/G/X[1,1] x1", "/G/Y[1,2] y2"}));
    EXPECT_EQ(std::string(s.pdf.begin(), s.pdf.begin() + 5), "%PDF-");
}

TEST(PrintEngine, TheHeadingPrintsAfterTheFirstFieldsBeginEvents) {
    EngineRun s;
    // No component is declared under the name HeadingWriter, so the list entry itself has to be
    // taken as the registered class name.
    const std::string head =
        "<konfigurationen><komponente name=\"R\" klassenname=\"FormatTemplateRendererIndexed\"><variable "
        "varname=\"benutzeKomponenten\" varstringwert=\"HeadingWriter\"/></komponente></konfigurationen>";
    ASSERT_EQ(
        s.render("<vordruck nummer=\"1\"><block kontext=\"/G\" text=\"Kopf\"><zeile text=\"${nuboprint.feld."
                 "rohwert} ${von.komponente}\"/></block></vordruck>",
                 head),
        0)
        << s.engine.lastFailure();
    EXPECT_EQ(s.engine.lastLines(), (std::vector<std::string>{"Kopf (umgeschrieben)", "x1 K", "y2 K"}));
    // The texts follow from the data: /G/X has no field type and reports String, /G/Y has no
    // Kennzahl and leaves kz empty, and its indices {1, 2} give both mzi and index1 as 2.
    EXPECT_EQ(HeadingWriter::seen,
              (std::vector<std::string>{"/G/X kz=101 mzi=1 usb=- format=String index1=1 aktuell",
                                        "/G/Y kz= mzi=2 usb=4 format=Zahl index1=2 aktuell"}));
}

// The field order of a form by path, as a plug-in registers it.
class Reihenfolge : public p2::FeldReihenfolge {
public:
    // Returns -1 for a path the form does not know; such a field is expected after the known ones,
    // not before position 0.
    int getPosition(const std::string& pfadName) const override {
        static const std::map<std::string, int> positions{
            {"/G/Z", 0}, {"/G/M/Q", 1}, {"/G/M/P", 2}, {"/G/A", 3}};
        const auto it = positions.find(pfadName);
        return it == positions.end() ? -1 : it->second;
    }
};

TEST(PrintEngine, ABlocksFieldsInTheOrderThePlugInRegisters) {
    EngineRun s;
    // Listed in neither of the two expected orders, so an engine that kept the input order would
    // fail both comparisons.
    s.daten.values = {{"/G/A", {1, 1}, -2, "a"},       {"/G/M/P", {1, 2, 1}, -2, "p2"},
                      {"/G/M/P", {1, 1, 1}, -2, "p1"}, {"/G/M/Q", {1, 2, 1}, -2, "q2"},
                      {"/G/M/Q", {1, 1, 1}, -2, "q1"}, {"/G/U", {1, 1}, -2, "u"},
                      {"/G/Z", {1, 1}, -2, "z"}};
    const std::string body =
        "<vordruck nummer=\"1\"><block kontext=\"/G\"><zeile "
        "text=\"${nuboprint.feld.rohwert}\"/></block></vordruck>";
    // Without a registered order the path segments decide.
    ASSERT_EQ(s.render(body), 0) << s.engine.lastFailure();
    // Sorted by segment with the occurrence of M deciding before the field name: both fields of
    // M's first occurrence, p1 and q1, come before p2 and q2.
    EXPECT_EQ(s.engine.lastLines(), (std::vector<std::string>{"a", "p1", "q1", "p2", "q2", "u", "z"}));
    // With one each occurrence of a group stands together, its fields and the group itself where the form
    // has them; a field the form does not know comes last.
    s.factory.registerClass<Reihenfolge>(p2::FeldReihenfolge::getRegisteredName());
    // Uses the same engine and factory as before, so the registered order must be looked up at
    // each render and not remembered from the first.
    ASSERT_EQ(s.render(body), 0) << s.engine.lastFailure();
    // Z has position 0. The group M follows, as its fields have 1 and 2, with Q before P inside
    // each occurrence; then A with 3, and U last with -1.
    EXPECT_EQ(s.engine.lastLines(), (std::vector<std::string>{"z", "q1", "p1", "q2", "p2", "a", "u"}));
}

// Builds the fields directly, without an engine. Flaeche has both a special print and a format,
// and only its value layout takes the special print; Jahr has just a format, which serves for
// both.
TEST(PrintEngine, TheValueLayoutIsTheSpecialPrintElseTheFormat) {
    TestDaten daten;
    daten.sonderdrucke["/G/Flaeche"] = "ha/a/m";
    daten.formate["/G/Flaeche"] = "F";
    daten.formate["/G/Jahr"] = "JJJJ";
    // Named variables, since the identifiers below only refer to them.
    const Value flaeche{"/G/Flaeche", {1, 1}, -2, "100"}, jahr{"/G/Jahr", {1, 1}, -2, "2025"};
    const auto a = p2::makeDataField(daten, ValueIdentifier(flaeche), flaeche.text, 1);
    EXPECT_EQ(a->getValueFormat(), "ha/a/m");
    EXPECT_EQ(a->getDateFormat(), "F");
    std::string sonderdruck;
    a->getDataItem()->getProperty(p2::DataItemSetNuboData2::getPropertySonderdruck(), sonderdruck);
    EXPECT_EQ(sonderdruck, "ha/a/m");
    const auto j = p2::makeDataField(daten, ValueIdentifier(jahr), jahr.text, 1);
    EXPECT_EQ(j->getValueFormat(), "JJJJ");
    EXPECT_EQ(j->getDateFormat(), "JJJJ");
}

// Runs each template in a fresh EngineRun with the global variable g set to 1. A condition that
// fails without a sonst branch must print nothing, which is an empty list and still code 0. The
// variable "fehlt" is never set and has to count as not true instead of causing an error.
TEST(PrintEngine, ConditionsChooseTheirBranch) {
    struct Case {
        const char* condition;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"<bedingung auswerten=\"Frage\" antwort=\"ja\"><text text=\"dann\"/><sonst><text "
         "text=\"sonst\"/></sonst>"
         "</bedingung>",
         {"dann"}},
        {"<bedingung auswerten=\"Frage\" antwort=\"nein\"><text text=\"dann\"/><sonst><text "
         "text=\"sonst\"/></sonst>"
         "</bedingung>",
         {"sonst"}},
        {"<bedingung auswerten=\"Frage\" antwort=\"nein\"><text text=\"dann\"/></bedingung>", {}},
        {"<bedingung auswerten=\"Bedingung_istGesetzt\" variable=\"g\"><text text=\"gesetzt\"/></bedingung>",
         {"gesetzt"}},
        {"<bedingung auswerten=\"Bedingung_variablenWert\" variable=\"g\" wert=\"2\"><text "
         "text=\"zwei\"/><sonst>"
         "<text text=\"nicht zwei: ${g}\"/></sonst></bedingung>",
         {"nicht zwei: 1"}},
        {"<bedingung auswerten=\"Bedingung_istWahr\" variable=\"fehlt\"><text text=\"wahr\"/></bedingung>",
         {}},
        // Rows chosen per field: only /G/Y has no Kennzahl.
        {"<vordruck nummer=\"1\"><block kontext=\"/G\"><bedingung auswerten=\"Bedingung_istGesetzt\" "
         "variable=\"nuboprint.feld.kennzahl\"><zeile text=\"mit ${nuboprint.feld.kennzahl}\"/><sonst><zeile "
         "text=\"ohne\"/></sonst></bedingung></block></vordruck>",
         {"mit 101", "ohne"}},
    };
    for (const Case& c : cases) {
        EngineRun s;
        ASSERT_EQ(
            s.render(c.condition, "<variablen><variable varname=\"g\" varstringwert=\"1\"/></variablen>"), 0)
            << c.condition << ": " << s.engine.lastFailure();
        EXPECT_EQ(s.engine.lastLines(), c.lines) << c.condition;
    }
}

// Follows values from the fixation to the text: fixate fills the exports, and the template then
// reads them as plain variables. This works only if the fixation runs before the text is expanded.
TEST(PrintEngine, TheFixationsExportsBecomeGlobalVariables) {
    EngineRun s;
    Fixierung::completed = 0;
    ASSERT_EQ(
        s.render("<text text=\"${export.p} ${export.liste} ${export.modus} ${export.feld}\"/>",
                 "<fixierungsklasse klassenname=\"Fixierung\" exportvariablen=\"export.p, export.liste\">"
                 "<variable varname=\"p\" varstringwert=\"Parameter\"/></fixierungsklasse>"),
        0)
        << s.engine.lastFailure();
    EXPECT_EQ(s.engine.lastLines(),
              (std::vector<std::string>{"Parameter [export.p][export.liste] 2 Wert: x1"}));
    // complete() has to be called exactly once for the render, neither skipped nor repeated.
    EXPECT_EQ(Fixierung::completed, 1);
}

// Pairs each bad input with the code renderPdf must return. Unknown and wrongly typed names share
// a code: 610501009 for a fixation, 610501010 for a component or condition. A template text that
// cannot be read or used gives 610501002.
TEST(PrintEngine, NamesAndTemplatesItCannotUse) {
    struct Case {
        const char* what;
        std::string text;
        int code;
    };
    const std::string open = "<?xml version=\"1.0\"?><druckvorlage>";
    // Names of the wrong kind are registered in EngineRun, so creating the object succeeds and
    // only its type can be the ground for refusal. The row without text sits in context /X, for
    // which there is no value, so the fault must be reported even though that row would never
    // print.
    const std::vector<Case> cases{
        {"unknown fixation", open + "<fixierungsklasse klassenname=\"Fehlt\"/></druckvorlage>", 610501009},
        {"fixation of the wrong kind", open + "<fixierungsklasse klassenname=\"Frage\"/></druckvorlage>",
         610501009},
        {"unknown component",
         open + "<konfigurationen><komponente klassenname=\"FormatTemplateRendererIndexed\"><variable "
                "varname=\"benutzeKomponenten\" "
                "varstringwert=\"Fehlt\"/></komponente></konfigurationen></druckvorlage>",
         610501010},
        {"component of the wrong kind",
         open + "<konfigurationen><komponente klassenname=\"FormatTemplateRendererIndexed\"><variable "
                "varname=\"benutzeKomponenten\" "
                "varstringwert=\"Frage\"/></komponente></konfigurationen></druckvorlage>",
         610501010},
        {"unknown condition", open + "<bedingung auswerten=\"Fehlt\"/></druckvorlage>", 610501010},
        {"condition of the wrong kind", open + "<bedingung auswerten=\"Recorder\"/></druckvorlage>",
         610501010},
        {"empty", "", 610501002},
        {"no XML", "keine Vorlage", 610501002},
        {"not well-formed", open + "<text text=\"a\">", 610501002},
        {"other root", "<?xml version=\"1.0\"?><vorlage/>", 610501002},
        {"document type",
         "<?xml version=\"1.0\"?><!DOCTYPE druckvorlage [<!ENTITY x \"y\">]><druckvorlage>&x;</druckvorlage>",
         610501002},
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><druckvorlage><text "
         "text=\"&x;\"/></druckvorlage>",
         610501002},
        {"unknown element", open + "<absatz/></druckvorlage>", 610501002},
        {"block outside a Vordruck", open + "<block kontext=\"/G\"/></druckvorlage>", 610501002},
        {"row without text",
         open + "<vordruck nummer=\"1\"><block kontext=\"/X\"><zeile/></block></vordruck>"
                "</druckvorlage>",
         610501002},
        {"Vordruck number", open + "<vordruck nummer=\"eins\" immer=\"ja\"/></druckvorlage>", 610501002},
        {"unknown style", open + "<text text=\"a\" stil=\"kursiv\"/></druckvorlage>", 610501002},
        {"nested too deeply",
         [&] {
             // The text is well-formed and uses a condition that other cases accept, so the 100
             // levels are the only thing left to refuse.
             std::string text = open;
             for (int i = 0; i < 100; ++i)
                 text += "<bedingung auswerten=\"Bedingung_istWahr\" variable=\"v\">";
             for (int i = 0; i < 100; ++i)
                 text += "</bedingung>";
             return text + "</druckvorlage>";
         }(),
         610501002},
    };
    for (const Case& c : cases) {
        EngineRun s;
        EXPECT_EQ(s.engine.renderPdf(nullptr, &s.daten, &s.factory, {}, c.text, false, &s.pdf, false), c.code)
            << c.what << ": " << s.engine.lastFailure();
        // A failed render must leave the caller's vector untouched; the vector is new for each
        // case, so any byte would come from this render.
        EXPECT_TRUE(s.pdf.empty()) << c.what;
    }
    EngineRun s;
    // Passes no data but an otherwise valid template, so the code 610501001 can only come from the
    // null pointer.
    EXPECT_EQ(
        s.engine.renderPdf(nullptr, nullptr, &s.factory, {}, open + "</druckvorlage>", false, &s.pdf, false),
        610501001);
    // Without a factory every plug-in name is unknown.
    EXPECT_EQ(
        s.engine.renderPdf(nullptr, &s.daten, nullptr, {},
                           open + "<bedingung auswerten=\"Frage\"/></druckvorlage>", false, &s.pdf, false),
        610501010);
}

// A PrintException from a plug-in is not turned into a return code: the caller of renderPdf has to
// catch it, and gets no PDF bytes either.
TEST(PrintEngine, ExceptionsOfThePrintClassesPassOut) {
    EngineRun s;
    EXPECT_THROW(s.render("<bedingung auswerten=\"Frage\" antwort=\"wirft\"/>"), p2::PrintException);
    EXPECT_TRUE(s.pdf.empty());
}

// Counts page objects in the raw bytes. The [^s] keeps out the page tree node, whose type is
// /Pages. It needs the page dictionaries to stand uncompressed in the file, with this exact
// spacing.
std::size_t pagesOf(const std::vector<unsigned char>& pdf) {
    const std::string text(pdf.begin(), pdf.end());
    const std::regex page("/Type /Page[^s]");
    return static_cast<std::size_t>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), page), std::sregex_iterator()));
}

// Checks the page count at the borders of a page. If perPage were 50, 48 rows would make 50 lines
// and 1 + 1 pages, while 49 rows make 51 lines and 2 + 1 pages.
TEST(PrintEngine, PagesAsTheLayoutPredicts) {
    const int perPage = PrintPageLayout::linesPerPage();
    for (const int rows : {0, 1, perPage - 2, perPage - 1, 2 * perPage + 5}) {
        EngineRun s;
        s.daten.values.clear();
        // Each row is an occurrence of the same field, told apart by its second index, so the
        // block prints one line for each.
        for (int i = 1; i <= rows; ++i)
            s.daten.values.push_back({"/G/F", {1, i}, -2, "Zeile " + std::to_string(i)});
        // A title, the block's heading and one line per row; a second Vordruck starts a page of its own.
        ASSERT_EQ(s.render("<vordruck nummer=\"1\" immer=\"ja\"><titel text=\"Titel\"/><block kontext=\"/G\" "
                           "text=\"Kopf\">" +
                           kRow +
                           "</block></vordruck><vordruck nummer=\"2\" neueSeite=\"ja\" "
                           "immer=\"ja\"><titel text=\"Zweiter\"/></vordruck>"),
                  0);
        // A block without fields prints no heading either, so with 0 rows only the title remains
        // and the count is 1 line.
        const int lines = 1 + (rows ? 1 + rows : 0);
        // Rounds the lines up to whole pages, then adds the page of the second Vordruck.
        const int expected = (lines + perPage - 1) / perPage + 1;
        EXPECT_EQ(s.engine.lastPageCount(), expected) << rows;
        // Checks the file itself as well as the engine's own count, since the two could disagree.
        EXPECT_EQ(pagesOf(s.pdf), static_cast<std::size_t>(expected)) << rows;
    }
}

// Extracts the text with the pdftotext tool. Where the tool is missing the result is empty and the
// searches in the test fail. The process id in the name keeps parallel test processes apart.
std::string textOfPdf(const std::vector<unsigned char>& pdf) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("umbruch" + std::to_string(::getpid()) + ".pdf")).string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the tool opens the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
    std::string text;
    if (FILE* pipe = ::popen(("pdftotext " + path + " - 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            text.append(buffer, n);
        ::pclose(pipe);
    }
    std::filesystem::remove(path);
    return text;
}

// Long values wrap at blanks, words longer than a line at characters (never inside a UTF-8 sequence).
TEST(PrintEngine, LongValuesWrap) {
    EngineRun s;
    std::string words;
    for (int i = 0; i < 200; ++i)
        words += "Wort" + std::to_string(i) + " ";
    std::string umlauts;
    // Gives 3000 characters of two bytes each and no blank, so breaks must fall between characters
    // and a break at a byte count could split one.
    for (int i = 0; i < 3000; ++i)
        umlauts += "\xc3\xa4";  // ä
    const std::string letters(20000, 'x');
    s.daten.values = {
        {"/G/A", {1, 1}, -2, words}, {"/G/B", {1, 1}, -2, umlauts}, {"/G/C", {1, 1}, -2, letters}};
    ASSERT_EQ(
        s.render("<vordruck nummer=\"1\"><block kontext=\"/G\"><zeile text=\"${nuboprint.feld.rohwert}\"/>"
                 "</block></vordruck>"),
        0);
    // Wrapping does not add to the recorded lines: three values remain three entries although they
    // fill more than two pages.
    EXPECT_EQ(s.engine.lastLines().size(), 3u);
    EXPECT_GT(s.engine.lastPageCount(), 2);
    std::string text = textOfPdf(s.pdf);
    // pdftotext ends lines with a newline and pages with a form feed. Without them the pieces of a
    // wrapped word join again, so the long values can be searched as a whole.
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\f'; }),
               text.end());
    // Looks only at the first and last pair of words, as a blank at a line break need not survive
    // in the extracted text.
    EXPECT_NE(text.find("Wort0 Wort1"), std::string::npos);
    EXPECT_NE(text.find("Wort198 Wort199"), std::string::npos);
    EXPECT_NE(text.find(umlauts), std::string::npos);
    EXPECT_NE(text.find(letters), std::string::npos);
    // No input contains a question mark, so one in the output would stand for a character that was
    // lost or cut.
    EXPECT_EQ(text.find('?'), std::string::npos);
}

// Passes a null vector, so the PDF goes to the name given by the data. The directory is counted
// after success and after the failures: one entry means that no temporary file was left.
TEST(PrintEngine, WritesTheFileOnlyWhenComplete) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("engine" + std::to_string(::getpid()));
    // Clears what an aborted run with the same process id may have left, which would upset the
    // count of entries.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    EngineRun s;
    s.daten.pdfFileName = (dir / "d.pdf").string();
    // Turns the name into one with backslashes; the engine has to read them as separators and
    // report the written file with slashes.
    std::replace(s.daten.pdfFileName.begin(), s.daten.pdfFileName.end(), '/', '\\');
    const std::string text = "<?xml version=\"1.0\"?><druckvorlage><text text=\"a\"/></druckvorlage>";
    EXPECT_EQ(s.engine.renderPdf(nullptr, &s.daten, &s.factory, {}, text, false, nullptr, false), 0);
    std::ifstream in(dir / "d.pdf", std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    EXPECT_EQ(s.engine.writtenFiles(), (std::vector<std::string>{(dir / "d.pdf").string()}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()),
              1);

    // Three names that cannot be written: in a missing directory, empty, and a directory itself.
    // All must give 610501004, and the missing directory must not be created.
    for (const std::string& name : {(dir / "fehlt" / "d.pdf").string(), std::string(), dir.string()}) {
        s.daten.pdfFileName = name;
        EXPECT_EQ(s.engine.renderPdf(nullptr, &s.daten, &s.factory, {}, text, false, nullptr, false),
                  610501004)
            << name;
    }
    // The one entry is still d.pdf from the successful render.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()),
              1);
    std::filesystem::remove_all(dir);
}

// Reads in binary so the bytes compare unchanged. A file that cannot be opened gives an empty
// string, which fails the comparisons that use it.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A link at the name is followed and stays; only a regular file that is not kept is replaced, looked at
// before the temporary file is made, so nothing else is left behind.
TEST(PrintEngine, ReplacesOnlyARegularFileThroughItsLinks) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("engine-links" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "archive");
    // Starts with a text that is not a PDF, so the new header proves that the link's target was
    // written.
    std::ofstream(dir / "archive" / "old.pdf") << "old";
    std::ofstream(dir / "kept.xml") << "<document/>";
    // A relative target counts from the link's own directory, not from the working directory.
    // chain.pdf adds a second step to the same file, and loop.pdf points to itself and can never
    // be resolved.
    fs::create_symlink("archive/old.pdf", dir / "link.pdf");
    fs::create_symlink("link.pdf", dir / "chain.pdf");
    fs::create_symlink("loop.pdf", dir / "loop.pdf");
    fs::create_symlink((dir / "kept.xml").string(), dir / "kept-link.pdf");
    ASSERT_EQ(::mkfifo((dir / "fifo.pdf").c_str(), 0644), 0);
    fs::create_symlink("fifo.pdf", dir / "fifo-link.pdf");
    struct stat kept {};
    ASSERT_EQ(::stat((dir / "kept.xml").c_str(), &kept), 0);
    EngineRun s;
    // The file to keep is known by device and inode, not by name, so it is recognised through
    // kept-link.pdf as well as under kept.xml.
    s.engine.settings().keptFiles.push_back({kept.st_dev, kept.st_ino});
    const std::string text = "<?xml version=\"1.0\"?><druckvorlage><text text=\"a\"/></druckvorlage>";
    // Lists both folders, since a temporary file might be made beside the link or beside its
    // target in archive.
    auto entries = [&dir] {
        std::set<std::string> all;
        for (const fs::path& folder : {dir, dir / "archive"})
            for (const fs::directory_entry& e : fs::directory_iterator(folder))
                all.insert(e.path().lexically_relative(dir).string());
        return all;
    };
    const std::set<std::string> before = entries();
    // The names that must be refused, reached directly and through a link. Opening a FIFO for
    // writing normally waits for a reader, so a render that opened it without looking first could
    // hang here.
    for (const std::string name : {"fifo.pdf", "fifo-link.pdf", "loop.pdf", "kept.xml", "kept-link.pdf"}) {
        s.daten.pdfFileName = (dir / name).string();
        EXPECT_EQ(s.engine.renderPdf(nullptr, &s.daten, &s.factory, {}, text, false, nullptr, false),
                  610501004)
            << name;
        // The same set of names before and after shows that the refusal came before any temporary
        // file, or at least left none.
        EXPECT_EQ(entries(), before) << name;
    }
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.pdf"));
    EXPECT_EQ(readAll(dir / "kept.xml"), "<document/>");
    for (const std::string name : {"link.pdf", "chain.pdf"}) {
        s.daten.pdfFileName = (dir / name).string();
        EXPECT_EQ(s.engine.renderPdf(nullptr, &s.daten, &s.factory, {}, text, false, nullptr, false), 0)
            << name;
        EXPECT_EQ(readAll(dir / "archive" / "old.pdf").substr(0, 5), "%PDF-") << name;
        // Replacing the file at the link's own name would turn the link into a regular file; only
        // the target may change.
        EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
        EXPECT_EQ(entries(), before) << name;
    }
    fs::remove_all(dir);
}

// The drawing libraries' caches go when the tests are done.
class PrintCaches : public ::testing::Environment {
public:
    void TearDown() override { StandInPrintEngine::releaseCaches(); }
};
// Registered by an initialiser so that it happens before the tests run. GoogleTest takes ownership
// of the object and deletes it, so it must not be deleted here.
const ::testing::Environment* const kPrintCaches = ::testing::AddGlobalTestEnvironment(new PrintCaches());

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::standin

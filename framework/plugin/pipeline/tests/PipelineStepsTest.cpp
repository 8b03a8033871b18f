#include "nuboapi/FactoryFunctions.h"
#include "plugin/datablocks/JUXErklDaten.h"
#include "plugin/datablocks/JUXNutzdatenListe.h"
#include "plugin/pipeline/EnrichmentSteps.h"
#include "plugin/pipeline/HeaderChecks.h"
#include "plugin/pipeline/RecipientChecks.h"
#include "plugin/pipeline/ReturnDeliveryChecks.h"
#include "plugin/pipeline/TransferChecks.h"
#include "plugin/shell/PrintUtils.h"
#include "plugin/shell/ProcessingInfo.h"
#include "standin/ReferenceData.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"
#include "testsupport/PluginTestSupport.h"
#include "util/Base64.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>

namespace nubo::jux2 {
namespace NUBO_TU {
namespace {

namespace iface = nubo::plugin2::iface;
using test::LoggerScope;

// One call of the pipeline: host data with a list of blocks, context, results.
struct Call {
    nubo::standin::StandInHostContext host;
    nubo::standin::ReferenceData defdaten =
        nubo::standin::ReferenceData::fromFile(nubo::standin::ReferenceData::defaultFixturePath());
    // Takes the addresses of host and defdaten, so both have to be declared above it.
    ProcessingContext context{&host, &defdaten};
    nubo::standin::StandInHostData data;
    nubo::standin::StandInResultList results;
    // Set by the constructor and also handed to data; it is kept here so that add can append
    // blocks afterwards.
    JUXNutzdatenListe* liste = nullptr;

    Call() {
        liste = new JUXNutzdatenListe();
        data.setNutzdaten(liste);
    }
    // Appends a block and returns it by reference, so a test can still change it once it is in the
    // list. The defaults are a recipient that passes the recipient checks, so tests of other steps
    // need to give just a ticket.
    JUXEErklDaten& add(const std::string& ticket, const std::string& empfaenger = "1121",
                       const std::string& id = "F") {
        auto* block = new JUXEErklDaten();
        block->setNutzdatenTicket(ticket);
        block->setEmpfaenger(empfaenger);
        block->setEmpfaengerId(id);
        liste->add(block);
        return *block;
    }
    // The overload follows from the step's interface. A step for the whole transfer gets the host
    // data with its list, a step for one block gets the options and that block.
    int32_t run(IProcessingStep& step) { return step.process(&data, context, &results); }
    int32_t run(INutzdatenProcessingStep& step, JUXDaten& block) {
        return step.process(&data.options, block, context, &results);
    }
    int32_t run(IErklProcessingStep& step, JUXErklDaten& block) {
        return step.process(&data.options, block, context, &results);
    }
};

TEST(TransferChecks, NumberOfBlocks) {
    struct Case {
        uint64_t maximum;
        int blocks;
        int32_t expected;
    };
    // The maximum itself is allowed, as 3 of 3 shows. Going over a maximum of 1 has its own code,
    // 610301110; over 3 or over 0 the code is 610301115. No blocks at all is an internal error,
    // whatever the maximum.
    const std::vector<Case> cases{{4294967295u, 3, 0}, {1, 1, 0}, {1, 2, 610301110},
                                  {3, 4, 610301115},   {3, 3, 0}, {0, 1, 610301115},
                                  {1, 0, 610001032}};
    for (const auto& c : cases) {
        LoggerScope scope;
        Call call;
        for (int i = 0; i < c.blocks; ++i)
            call.add("T" + std::to_string(i));
        CheckMaxNumSammeldaten step(c.maximum);
        EXPECT_EQ(call.run(step), c.expected) << c.maximum << " " << c.blocks;
        if (c.blocks == 0) {
            EXPECT_TRUE(
                scope.logger.contains("Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden", 4));
        }
    }
    // The value is the largest unsigned 32-bit number, so reading it as a signed int would fail or
    // turn negative. Without the entry the maximum is 1.
    DataProcessingInfo info(ProcessingInfoList{{"allowMultipleData", "4294967295"}});
    EXPECT_EQ(CheckMaxNumSammeldaten(info).getMaximum(), 4294967295u);
    EXPECT_EQ(CheckMaxNumSammeldaten(DataProcessingInfo(ProcessingInfoList{})).getMaximum(), 1u);
    LoggerScope scope;
    // Host data that was never given a list. This is a different fault from an empty list and has
    // its own code.
    nubo::standin::StandInHostData empty;
    Call call;
    CheckMaxNumSammeldaten step(1);
    EXPECT_EQ(step.process(&empty, call.context, &call.results), 610001017);
    EXPECT_TRUE(
        scope.logger.contains("Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor", 4));
}

TEST(TransferChecks, Tickets) {
    const std::string forbidden =
        "Bei Sammeldaten duerfen die Nutzdatentickets keine Zeichen enthalten, die in Dateinamen nicht "
        "zulaessig "
        "sind. Unzulaessig: <>?\":|\\/*";
    struct Case {
        std::vector<std::string> tickets;
        int32_t expected;
        std::string line;
    };
    // Characters that are not allowed in file names matter from two tickets on: "A/B" alone
    // passes, together with "C" it is refused. A repeated ticket has a code of its own, and "A"
    // beside "A*" is no repetition but a forbidden character.
    const std::vector<Case> cases{
        {{"A", "B", "A"}, 610001865, "Nutzdatenticket A kommt mehrfach vor"},
        {{"A/B"}, 0, ""},
        {{"A/B", "C"}, 610301107, forbidden},
        {{"A", "B*"}, 610301107, forbidden},
        {{"A", "A*"}, 610301107, forbidden},
        {{"A", "B"}, 0, ""},
        {{}, 610001032, "Interner Fehler: Es liegen keine Nutzdaten vor"},
    };
    for (const auto& c : cases) {
        LoggerScope scope;
        Call call;
        for (const auto& t : c.tickets)
            call.add(t);
        CheckNutzdatenTickets step;
        EXPECT_EQ(call.run(step), c.expected) << c.tickets.size();
        // An empty expected line means that the log is not looked at, not that it has to be empty.
        if (!c.line.empty()) {
            EXPECT_TRUE(scope.logger.contains(c.line, 4)) << c.line;
        }
    }
}

TEST(TransferChecks, CompressedSize) {
    // Size of the Base64 text for a number of bytes. 48 bytes are 16 groups of three, so 64
    // characters, and the result is two more; 1 byte still fills a group of 4, and 0 bytes need
    // nothing.
    EXPECT_EQ(CheckCompressedSize::calculatedSize(48), 66u);
    EXPECT_EQ(CheckCompressedSize::calculatedSize(0), 0u);
    EXPECT_EQ(CheckCompressedSize::calculatedSize(1), 4u);
    // The fixed seed gives the same bytes on each run. Random bytes hardly compress, so 200000 of
    // them stay far above the limit of 1000.
    std::mt19937 random(7);
    std::string noise(200000, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    struct Case {
        std::string part;
        uint64_t limit;
        int32_t expected;
    };
    // An empty part still gives a gzip stream of 20 bytes: 28 characters.
    const std::vector<Case> cases{
        {"", 28, 0}, {"", 27, 610001026}, {noise, 104857600, 0}, {noise, 1000, 610001026}};
    for (const auto& c : cases) {
        LoggerScope scope;
        Call call;
        call.data.setDatenTeilRange(c.part.data(), c.part.size());
        CheckCompressedSize step(c.limit);
        EXPECT_EQ(call.run(step), c.expected) << c.part.size() << " " << c.limit;
        if (c.expected != 0) {
            EXPECT_EQ(scope.logger.countStartingWith(
                          "Die berechnete Groesse des komprimierten Datenteils ist zu gross: ", 4),
                      1u);
        }
    }
    LoggerScope scope;
    Call call;
    call.data.setDatenTeilRange(noise.data(), noise.size());
    CheckCompressedSize step(1000);
    EXPECT_EQ(call.run(step), 610001026);
    // Last line logged, as a pair of level and text. The limit has to appear in it beside the
    // calculated size.
    const std::string& line = scope.logger.lines.back().second;
    EXPECT_NE(line.find(", erlaubt: 1000"), std::string::npos) << line;
}

// Where zlib's bound already keeps the size within the limit the step answers without compressing; around
// the limit and its bound the answer and the log line are those of the compression.
TEST(TransferChecks, CompressedSizeBoundAnswersAsTheCompression) {
    // Noise stays near the bound, while repeated text and zeros shrink far below it. That leaves a
    // wide gap between real size and bound, the range in which the step really has to compress.
    std::mt19937 random(11);
    std::string noise(70000, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    std::string text;
    while (text.size() < 50000)
        text += "<Eigentuemer><Name>Muster " + std::to_string(text.size() % 977) + "</Name></Eigentuemer>";
    const std::vector<std::pair<std::string, std::string>> parts{{"empty", ""},
                                                                 {"one byte", "x"},
                                                                 {"noise", noise},
                                                                 {"text", text},
                                                                 {"zeros", std::string(300000, '0')}};
    for (const auto& [name, part] : parts) {
        const uint64_t bytes = CheckCompressedSize::compressedBytes(part.data(), part.size());
        const uint64_t bound = CheckCompressedSize::compressedBytesBound(part.size());
        // A bound below the real size would let the step accept data that is too large. The test
        // stops here in that case, since the limits derived below would mean nothing.
        ASSERT_GE(bound, bytes) << name;
        const uint64_t size = CheckCompressedSize::calculatedSize(bytes);
        const uint64_t boundSize = CheckCompressedSize::calculatedSize(bound);
        // Tries both edges, each with one less and one more. For the empty part the size is 28, so
        // 27 fails while 28 and 29 pass. From size up to boundSize - 1 the bound is over the
        // limit, yet the data has to pass. Subtracting 1 cannot wrap, since even an empty part
        // gives 28.
        for (uint64_t limit : {size - 1, size, size + 1, boundSize - 1, boundSize, boundSize + 1}) {
            LoggerScope scope;
            Call call;
            call.data.setDatenTeilRange(part.data(), part.size());
            CheckCompressedSize step(limit);
            const bool within = size <= limit;
            EXPECT_EQ(call.run(step), within ? 0 : 610001026) << name << " " << limit;
            using Lines = std::vector<std::pair<int, std::string>>;
            // The line has to name the real compressed size and not the bound. The whole log is
            // compared, so an extra line fails too, as does any line when the size is within the
            // limit.
            const Lines expected =
                within ? Lines{}
                       : Lines{{4, "Die berechnete Groesse des komprimierten Datenteils ist zu gross: " +
                                       std::to_string(size) + ", erlaubt: " + std::to_string(limit)}};
            EXPECT_EQ(scope.logger.lines, expected) << name << " " << limit;
        }
    }
}

TEST(PdfFileName, WorkedValues) {
    struct Case {
        std::string configured, ticket;
        bool handover, several;
        std::string expected;
    };
    // With several blocks "_" and the ticket go in front of the extension, or to the end if there
    // is none. Where the name contains %t, each %t is replaced instead and nothing is appended. On
    // handover the configured name is ignored and the ticket itself is the name, with
    // "Uebertragungsprotokoll" for an empty ticket. Slashes come out as backslashes.
    const std::vector<Case> cases{
        {"C:\\out\\druck.pdf", "T-1", false, true, "C:\\out\\druck_T-1.pdf"},
        {"druck", "T-1", false, true, "druck_T-1"},
        {"C:\\out\\%t.pdf", "T-1", false, true, "C:\\out\\T-1.pdf"},
        {"%t_%t.pdf", "T-1", false, true, "T-1_T-1.pdf"},
        {"", "T-1", false, true, "_T-1"},
        {"a/b/c.pdf", "T-1", false, false, "a\\b\\c.pdf"},
        {"x.pdf", "T-1", true, true, "T-1"},
        {"x.pdf", "", true, false, "Uebertragungsprotokoll"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintUtils::getPdfFileName(nullptr, c.configured, c.ticket, c.handover, c.several),
                  c.expected)
            << c.configured;
    EXPECT_EQ(PrintUtils::getDruckvorlageInformation("2_grundsteuerwert.xml", "53.0"),
              "2_grundsteuerwert.xml*53.0");
    EXPECT_TRUE(isPureAscii(""));
    // The two bytes are a sharp s in UTF-8. The literal is split before the "e", which is a hex
    // digit and would otherwise become part of the escape.
    EXPECT_FALSE(
        isPureAscii("Stra\xc3\x9f"
                    "e"));
    // The ticket matters only if it becomes part of the name, on handover or with several blocks;
    // with both false even "../x" is accepted. Otherwise slashes, backslashes, line breaks and
    // ".." are refused, while a single dot inside as in "a.b" is fine.
    const std::vector<std::tuple<std::string, bool, bool, bool>> tickets{
        {"T-1", true, false, true},   {"../x", true, false, false}, {"a/b", true, false, false},
        {"a\\b", false, true, false}, {"a\nb", true, false, false}, {"..", false, true, false},
        {"../x", false, false, true}, {"a.b", false, true, true}};
    for (const auto& [ticket, handover, several, expected] : tickets)
        EXPECT_EQ(isTicketUsableInPdfFileName(ticket, handover, several), expected) << ticket;
}

// Folder of its own for one test, created in the constructor and removed with its content in the
// destructor, also when the test ends early.
class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/gspdfXXXXXX";
        path = ::mkdtemp(pattern);
    }
    ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string path;
};

TEST(TransferChecks, PdfWriteAccess) {
    TempDir dir;
    { std::ofstream existing(dir.path + "/da.pdf"); }
    // The temporary stream writes one byte and closes at the end of this statement, before chmod
    // takes the write permission away.
    std::ofstream(dir.path + "/ro.pdf").put('x');
    ::chmod((dir.path + "/ro.pdf").c_str(), 0444);
    // root may write to files regardless of their mode, so the case with the read-only file would
    // not fail for it and is left out.
    const bool root = ::geteuid() == 0;
    struct Case {
        std::string configured;
        std::vector<std::string> tickets;
        int32_t druckModus;
        int32_t expected;
        std::string line;  // prefix of the level-4 line
    };
    // A new file and an existing one pass, a missing folder does not. With two tickets a name is
    // built and tried for each of them. In the last case "A" alone would be fine, but one unusable
    // ticket is enough to fail the step.
    const std::vector<Case> cases{
        {dir.path + "/neu.pdf", {"A"}, 0, 0, ""},
        {dir.path + "/da.pdf", {"A"}, 0, 0, ""},
        {dir.path + "/fehlt/neu.pdf",
         {"A"},
         0,
         610501004,
         "PDF-Datei fuer Ausdruck kann nicht angelegt werden: "},
        {dir.path + "/sammel.pdf", {"A", "B"}, 0, 0, ""},
        {"", {"A"}, 0, 610001032, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"},
        // The protocol form (handover) runs no probe at all.
        {dir.path + "/x.pdf", {"../../etc/passwd"}, 1, 0, ""},
        // A ticket that would leave the target folder is refused.
        {dir.path + "/%t.pdf",
         {"A", "..\\..\\x"},
         0,
         610501004,
         "PDF-Datei fuer Ausdruck kann nicht angelegt werden: "},
    };
    for (const auto& c : cases) {
        LoggerScope scope;
        Call call;
        for (const auto& t : c.tickets)
            call.add(t);
        call.data.options.druck = true;
        call.data.options.pdfDateiName = c.configured;
        call.data.options.druckModus = c.druckModus;
        CheckPrintWriteAccess step;
        EXPECT_EQ(call.run(step), c.expected) << c.configured;
        if (!c.line.empty()) {
            EXPECT_EQ(scope.logger.countStartingWith(c.line, 4), 1u) << c.configured;
            // Checked in the cases that fail: the step has to release its file system objects on
            // the way out of an error too.
            EXPECT_EQ(call.host.liveObjects, 0);
        }
    }
    // The step tries write access by really creating the file, and the file stays. With two
    // tickets there is one for each, named with "_A" and "_B".
    EXPECT_EQ(::access((dir.path + "/neu.pdf").c_str(), F_OK), 0);
    EXPECT_EQ(::access((dir.path + "/sammel_A.pdf").c_str(), F_OK), 0);
    EXPECT_EQ(::access((dir.path + "/sammel_B.pdf").c_str(), F_OK), 0);
    if (!root) {
        LoggerScope scope;
        Call call;
        call.add("A");
        call.data.options.druck = true;
        call.data.options.pdfDateiName = dir.path + "/ro.pdf";
        CheckPrintWriteAccess step;
        EXPECT_EQ(call.run(step), 610501004);
        EXPECT_EQ(
            scope.logger.countStartingWith("PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ", 4), 1u);
    }
    // A file held open by another process cannot be told apart with POSIX open (no share modes); not tested.
    {
        LoggerScope scope;
        Call call;
        call.add("A");
        CheckPrintWriteAccess step;  // no print requested
        EXPECT_EQ(call.run(step), 0);
    }
    {
        LoggerScope scope;
        // Without a factory the step cannot get a file system object and has to return a code
        // instead of using a null pointer. The replacement lasts beyond this block, so
        // resetFactories has to be reached; the EXPECT macros go on after a failure, an ASSERT
        // here could skip it.
        nubo::standin::setFactoryFunc(iface::FACTORY_FILE_SYSTEM_OBJECT, nullptr);
        Call call;
        call.add("A");
        call.data.options.druck = true;
        call.data.options.pdfDateiName = dir.path + "/y.pdf";
        CheckPrintWriteAccess step;
        EXPECT_EQ(call.run(step), 610001032);
        EXPECT_TRUE(
            scope.logger.contains("Factory fuer Dateisystemobjekt kann nicht instanziiert werden", 4));
        nubo::standin::resetFactories();
    }
}

TEST(TransferChecks, Comparisons) {
    struct Case {
        std::string a, kindA, b, kindB;
        int32_t expected;
        std::string line;
    };
    // Recipients are compared by state, whether given as a number with "F" or as a short name with
    // "L": 1121 and "BE" match, as do 9102 and "BY". If a number cannot be read the comparison
    // logs that and returns 0, so it reports no difference; judging the recipient itself is the
    // work of CheckEmpfaenger.
    const std::vector<Case> cases{
        {"1121", "F", "1122", "F", 0, ""},
        {"1121", "F", "2171", "F", 610001867,
         "Die angegebenen Werte \"1121\" und: \"2171\" im Empfaenger gehoeren nicht zum selben Bundesland"},
        {"1121", "F", "BE", "L", 0, ""},
        {"9102", "F", "BY", "L", 0, ""},
        {"BY", "L", "NW", "L", 610001867, ""},
        {"A121", "F", "1121", "F", 0,
         "Ein angegebender Empfaenger ist nicht numerisch (A121\" oder: \"1121)"},
        {"", "F", "1121", "F", 0, "Ein angegebender Empfaenger ist nicht numerisch (\" oder: \"1121)"},
    };
    for (const auto& c : cases) {
        LoggerScope scope;
        Call call;
        JUXDaten& first = call.add("A", c.a, c.kindA);
        JUXDaten& other = call.add("B", c.b, c.kindB);
        // The code for a mismatch is passed in and comes back unchanged, as in CompareContent
        // below.
        CompareBundesland compare(610001867);
        EXPECT_EQ(compare.compare(call.context, first, other), c.expected) << c.a << " " << c.b;
        if (!c.line.empty()) {
            EXPECT_TRUE(scope.logger.contains(c.line, 4)) << c.line;
        }
    }
    LoggerScope scope;
    Call call;
    JUXDaten& first = call.add("A");
    JUXDaten& other = call.add("B");
    // Texts are compared exactly, so a trailing blank already counts as different. The getter is
    // passed as a member pointer, and the name in the first argument appears in the log line.
    first.setNutzdatenHeaderVersion("11");
    other.setNutzdatenHeaderVersion("11 ");
    CompareContent compare("NutzdatenHeader/@version", &JUXDaten::getNutzdatenHeaderVersion, 610001866);
    EXPECT_EQ(compare.compare(call.context, first, other), 610001866);
    EXPECT_TRUE(scope.logger.contains(
        "Die angegebenen Werte \"11\" und: \"11 \" in NutzdatenHeader/@version sind nicht einheitlich", 4));
    other.setNutzdatenHeaderVersion("11");
    EXPECT_EQ(compare.compare(call.context, first, other), 0);
}

TEST(RecipientChecks, Steps) {
    struct Case {
        std::string value, id;
        int32_t expected;
    };
    // Blanks and line breaks around the value and the id are ignored, and a leading plus is
    // accepted. "11A1" is no number and 1099 is one that is not accepted; both give the same code.
    // An id other than "F" has a different one.
    const std::vector<Case> cases{{" 1121\r\n", "F", 0},    {"1121", " F ", 0},
                                  {"11A1", "F", 610001038}, {"1099", "F", 610001038},
                                  {"1121", "L", 610001869}, {"+1121", "F", 0}};
    for (const auto& c : cases) {
        LoggerScope scope;
        Call call;
        JUXDaten& block = call.add("A", c.value, c.id);
        CheckEmpfaenger step;
        EXPECT_EQ(call.run(step, block), c.expected) << c.value;
    }
    struct ErklCase {
        std::string value, id, ordNrArt, stNr;
        int32_t expected;
        std::vector<int32_t> meldungen;
    };
    // The first four digits of StNr have to be the recipient: 1121012345678 fits 1121, while
    // 1122012345678 gives message 10010. A missing recipient gives 10422, and 10010 as well if a
    // number is there to compare. 1099 fails with its own code and no message at all.
    const std::vector<ErklCase> erkl{
        {"", "F", "S", "12", 610001002, {10422, 10010}},
        {"", "F", "", "", 610001002, {10422}},
        {"1121", "L", "S", "1121", 610001002, {10422}},
        {"1121", "F", "S", "1121012345678", 0, {}},
        {"1121", "F", "S", "1122012345678", 610001002, {10010}},
        {"1099", "F", "S", "1099012345678", 610001038, {}},
    };
    for (const auto& c : erkl) {
        LoggerScope scope;
        Call call;
        JUXEErklDaten& block = call.add("A", c.value, c.id);
        block.setOrdNrArt(c.ordNrArt);
        block.setStNr(c.stNr);
        CheckErklEmpfaenger step;
        EXPECT_EQ(call.run(step, block), c.expected) << c.value << "/" << c.stNr;
        std::vector<int32_t> seen;
        // The second part of each entry is the message number. Collected in order, so a changed
        // order of the messages fails as well.
        for (const auto& m : call.results.meldungen)
            seen.push_back(m.second);
        EXPECT_EQ(seen, c.meldungen) << c.value << "/" << c.stNr;
    }
    struct StateCase {
        std::string datenart, value, id;
        int32_t expected;
    };
    // The end of the Datenart decides. Without a suffix Bavarian recipients are refused, both as
    // 9102 and as "BY", and 1121 is accepted; with "BY" at the end 9102 passes. 1121 does not fit
    // "NI". Values that give no state, such as "1" or the id "X", return 0 and are left to the
    // other checks.
    const std::vector<StateCase> states{{"GrundsteuerAendAZ", "9102", "F", 610001869},
                                        {"GrundsteuerAendAZBY", "9102", "F", 0},
                                        {"GrundsteuerAendAZ", "1121", "F", 0},
                                        {"GrundsteuerAendAZNI", "1121", "F", 610001869},
                                        {"GrundsteuerAendAZ", "BY", "L", 610001869},
                                        {"GrundsteuerAendAZ", "1", "F", 0},
                                        {"GrundsteuerAendAZ", "x", "X", 0}};
    for (const auto& c : states) {
        LoggerScope scope;
        Call call;
        JUXDaten& block = call.add("A", c.value, c.id);
        nubo::grundsteuer::CheckGrundsteuerEmpfaenger step(c.datenart);
        EXPECT_EQ(call.run(step, block), c.expected) << c.datenart << " " << c.value;
        if (c.expected && c.id == "F") {
            EXPECT_TRUE(scope.logger.contains("Das Empfaenger-Element " + c.value +
                                                  " im NutzdatenHeader passt nicht zur Datenart " +
                                                  c.datenart,
                                              4));
        }
    }
}

TEST(ReturnDeliveryChecks, Steps) {
    {
        LoggerScope scope;
        Call call;
        JUXEErklDaten& block = call.add("A");
        CheckMivoDaten step(nullptr);
        EXPECT_EQ(call.run(step, block), 0);
        // The id is what makes the difference: the same block passed before it was set.
        block.getMivoDaten().setMivoId("m");
        EXPECT_EQ(call.run(step, block), 610301170);
    }
    struct Case {
        std::string bescheid, art, hersteller;
        int32_t expected;
    };
    // "INTERNET" has to be written exactly like this, in capitals. With Bescheid "2" the kind has
    // to be empty, so a value that is right for "1" is refused there. "PK" passes for "1" with the
    // id 200.
    const std::vector<Case> cases{{"1", "INTERNET", "", 0}, {"1", "internet", "", 610001002},
                                  {"2", "", "", 0},         {"2", "INTERNET", "", 610001002},
                                  {"1", "PK", "200", 0},    {"3", "PK", "201", 610001002}};
    for (const auto& c : cases) {
        LoggerScope scope;
        Call call;
        JUXEErklDaten& block = call.add("A");
        block.setBescheid(c.bescheid);
        block.setArtRueckuebermittlung(c.art);
        call.data.options.header.herstellerId = c.hersteller;
        CheckRueckuebermittlungE step;
        EXPECT_EQ(call.run(step, block), c.expected) << c.bescheid << c.art;
        // A refusal leaves exactly one message in the results, a pass none.
        EXPECT_EQ(call.results.meldungen.size(), c.expected ? 1u : 0u);
    }
    const std::string key = nubo::util::base64Encode(std::string("schluessel"), 0);
    struct KeyCase {
        std::string bescheid, key;
        bool refuse;
        int32_t expected;
    };
    // With Bescheid "2" the key is not looked at, so even a broken text passes, and an empty key
    // passes too. "abcdefg" has seven characters and is no complete Base64 text. The value -1 is
    // not a real code; it stands for any result other than 0, since the refusal comes from the
    // checker.
    const std::vector<KeyCase> keys{{"2", "kaputt!", false, 0},
                                    {"1", "", false, 0},
                                    {"1", key, false, 0},
                                    {"1", key, true, -1},
                                    {"1", "abcdefg", false, 610001048},
                                    {"1", " 12345 ", false, 610001048}};
    for (const auto& c : keys) {
        LoggerScope scope;
        Call call;
        if (c.refuse)
            call.host.refusedKeys.insert("schluessel");
        JUXEErklDaten& block = call.add("A");
        block.setBescheid(c.bescheid);
        block.setSchluesselRueckuebermittlung(c.key);
        CheckSchluesselRueckuebermittlungE step;
        const int32_t r = call.run(step, block);
        if (c.expected == -1) {
            EXPECT_NE(r, 0);
        } else
            EXPECT_EQ(r, c.expected) << c.key;
        // Holds for each case: whether the key is accepted, refused or not readable, no object of
        // the host may be left over.
        EXPECT_EQ(call.host.liveObjects, 0);
    }
    LoggerScope scope;
    Call call;
    call.host.herstellerMerkmale = {{"12345", 4}, {"74931", 4}};
    call.data.options.header.herstellerId = "74931";
    JUXEErklDaten& block = call.add("A");
    block.setSchluesselRueckuebermittlung("12345");
    CheckSchluesselRueckuebermittlungE step;
    EXPECT_EQ(call.run(step, block), 0);
}

TEST(HeaderChecks, Steps) {
    struct Case {
        std::vector<std::string> infos;
        int32_t expected;
    };
    // "#!" is refused at the start of an entry, not inside one as in "a#!", and each entry counts,
    // not just the first. AnreichernMappingInfos adds an entry with this very start, so a block
    // that has been through it would fail here.
    for (const auto& c :
         std::vector<Case>{{{"#"}, 0}, {{"#!"}, 610301006}, {{"a#!"}, 0}, {{"x", "#!y"}, 610301006}}) {
        LoggerScope scope;
        Call call;
        JUXDaten& block = call.add("A");
        for (const auto& i : c.infos)
            block.addZusatzInfo(i);
        CheckNdhZusatzInfo step;
        EXPECT_EQ(call.run(step, block), c.expected);
    }
    {
        LoggerScope scope;
        test::FakeMeta meta;
        // Three fields that differ in their mark: "J" and "P" mean that the block may not bring
        // the field along, an empty mark allows it.
        test::FakeFeld inserted("Bundesfinanzamtsnummer", "/Vorsatz/Bundesfinanzamtsnummer");
        inserted.values["EingefuegtKennzeichen"] = std::string("J");
        test::FakeFeld tele("TeleNummer", "/Vorsatz/TeleNummer");
        tele.values["EingefuegtKennzeichen"] = std::string("P");
        test::FakeFeld plain("StNr", "/Vorsatz/StNr");
        plain.values["EingefuegtKennzeichen"] = std::string("");
        meta.felder = {{"/Vorsatz/Bundesfinanzamtsnummer", &inserted},
                       {"/Vorsatz/TeleNummer", &tele},
                       {"/Vorsatz/StNr", &plain}};
        Call call;
        JUXDaten& block = call.add("A");
        block.addWert(JUXIdentifier("/Vorsatz/StNr", std::vector<int>{1, 1}), "1");
        block.addWert(JUXIdentifier("/Vorsatz/Unbekannt", std::vector<int>{1, 1}), "1");
        CheckEingefuegtKennzeichen step(&meta);
        EXPECT_EQ(call.run(step, block), 0);
        // A field unknown to the metadata is logged as a warning on level 3 and does not fail the
        // step.
        EXPECT_EQ(scope.logger.countStartingWith("Unbekanntes Feld \"/Vorsatz/Unbekannt\"", 3), 1u);
        block.addWert(JUXIdentifier("/Vorsatz/Bundesfinanzamtsnummer", std::vector<int>{1, 1}), "1121");
        block.addWert(JUXIdentifier("/Vorsatz/TeleNummer", std::vector<int>{1, 1}), "ABC");
        EXPECT_EQ(call.run(step, block), 610301106);
        // Two lines for two forbidden fields: the step goes on after the first one and names them
        // all before it returns its code.
        EXPECT_EQ(scope.logger.countStartingWith("Nutzdaten enthalten das Feld ", 4), 2u);
        // An exception from the metadata must not leave the step; it comes back as the code for an
        // internal error.
        meta.throwOnLookup = true;
        EXPECT_EQ(call.run(step, block), 610001032);
    }
    // A missing version is accepted; one that is given has to equal the version passed to the
    // step.
    for (const auto& [version, expected] :
         std::vector<std::pair<std::string, int32_t>>{{"", 0}, {"3", 0}, {"2", 610301200}}) {
        LoggerScope scope;
        Call call;
        JUXDaten& block = call.add("A");
        block.setAnhaengeVersion(version);
        CheckAnhaengeVersion step("3");
        EXPECT_EQ(call.run(step, block), expected);
    }
    {
        LoggerScope scope;
        Call call;
        JUXDaten& block = call.add("A");
        // The last index is the number of the attachment and ties a size to its content. The first
        // text has eight characters, two of them padding, so 6 - 2 = 4 bytes. The second has eight
        // without padding and a line break that does not count, so 6. The empty content gives 0.
        block.addWert(JUXIdentifier("/Anhaenge/Anhaenge/Anhang/Dateiinhalt", std::vector<int>{1, 1, 1}),
                      "QUJDRA==");
        block.addWert(JUXIdentifier("/Anhaenge/Anhaenge/Anhang/Dateiinhalt", std::vector<int>{1, 1, 2}),
                      "QUJD\r\nREVG");
        block.addWert(JUXIdentifier("/Anhaenge/Anhaenge/Anhang/Dateiinhalt", std::vector<int>{1, 1, 3}), "");
        // A size that is already there gets replaced by the calculated one; the wrong 999 has to
        // be gone afterwards.
        block.addWert(JUXIdentifier("/Anhaenge/Anhaenge/Anhang/Dateigroesse", std::vector<int>{1, 1, 1}),
                      "999");
        AnreichernAnhaengeDateigroesse step;
        EXPECT_EQ(call.run(step, block), 0);
        const std::string path = "/Anhaenge/Anhaenge/Anhang/Dateigroesse";
        EXPECT_EQ(block.getWert(JUXIdentifier(path, std::vector<int>{1, 1, 1})), "4");
        EXPECT_EQ(block.getWert(JUXIdentifier(path, std::vector<int>{1, 1, 2})), "6");
        EXPECT_EQ(block.getWert(JUXIdentifier(path, std::vector<int>{1, 1, 3})), "0");
    }
    {
        const std::string path = "/Anhaenge/Anhaenge/Rueckmeldung/SchluesselRueckmeldung";
        struct KeyCase {
            std::string key;
            bool refuse, noChecker;
            int32_t expected;
        };
        const std::string good = nubo::util::base64Encode(std::string("schluessel"), 0);
        // A missing key passes, a readable one goes to the checker, and "abc" fails as incomplete
        // Base64. As above, -1 stands for any code other than 0. In the last case the factory
        // gives no checker, an internal error and not a fault of the key.
        for (const auto& c : std::vector<KeyCase>{{"", false, false, 0},
                                                  {good, false, false, 0},
                                                  {good, true, false, -1},
                                                  {"abc", false, false, 610001048},
                                                  {good, false, true, 610001032}}) {
            LoggerScope scope;
            Call call;
            if (c.refuse)
                call.host.refusedKeys.insert("schluessel");
            if (c.noChecker)
                nubo::standin::setFactoryFunc(iface::FACTORY_PUBLIC_KEY_CHECKER, nullptr);
            JUXDaten& block = call.add("A");
            if (!c.key.empty())
                block.addWert(JUXIdentifier(path, std::vector<int>{1, 1, 1}), c.key);
            CheckAnhaengeSchluesselRueckmeldung step;
            const int32_t r = call.run(step, block);
            if (c.expected == -1) {
                // the checker's own code (the stand-in answers 610001048)
                EXPECT_NE(r, 0);
                EXPECT_EQ(scope.logger.countStartingWith("Das Element ", 4), 1u);
                EXPECT_TRUE(scope.logger.lines.back().second.find("enthaelt keinen gueltigen") !=
                            std::string::npos);
            } else
                EXPECT_EQ(r, c.expected) << c.key;
            // Belongs inside the loop, so that a factory removed for one case does not reach the
            // next one or a later test.
            nubo::standin::resetFactories();
            EXPECT_EQ(call.host.liveObjects, 0);
        }
    }
}

TEST(EnrichmentSteps, Steps) {
    {
        LoggerScope scope;
        Call call;
        JUXDaten& block = call.add("A", " 1121\n");
        const JUXIdentifier target("/Aenderungsanzeige/Bundesfinanzamtsnummer", std::vector<int>{1, 1});
        // Present before the step runs, so the check below shows that the value is replaced and
        // not added beside the old one. Blanks and line breaks around the recipient are removed on
        // the way.
        block.addWert(target, "9999");
        AnreichernContent step(&JUXDaten::getEmpfaenger, target);
        EXPECT_EQ(call.run(step, block), 0);
        EXPECT_EQ(block.getWert(target), "1121");
        // A recipient of blanks alone writes nothing: the target stays absent instead of getting
        // an empty value.
        JUXDaten& empty = call.add("B", " ");
        EXPECT_EQ(call.run(step, empty), 0);
        EXPECT_FALSE(empty.hasWert(target));
    }
    {
        test::FakeMeta meta;
        // Datenart, AppVersion and Version make up the text, joined by underscores after "#!". The
        // schema version does not show in it but may not be empty, as the end of this block
        // checks.
        meta.values = {{"Datenart", std::string("Grundsteuerwert")},
                       {"VZbasiert", false},
                       {"AppVersion", std::string("2")},
                       {"Version", std::string("53.0")},
                       {"BranchUrsprung", std::string()},
                       {"jXMLSchemaSpecificationVersion", std::string("2.0")}};
        AnreichernMappingInfos step(&meta);
        EXPECT_EQ(step.getMappingInfo(), "#!Grundsteuerwert_2_53.0");
        LoggerScope scope;
        Call call;
        JUXDaten& block = call.add("A");
        // Nine entries leave room for exactly one more. The first run adds the tenth, so the
        // second one finds no room and returns its code instead of adding an eleventh.
        for (int i = 0; i < 9; ++i)
            block.addZusatzInfo("i" + std::to_string(i));
        EXPECT_EQ(call.run(step, block), 0);
        EXPECT_EQ(block.getZusatzInfos().back(), "#!Grundsteuerwert_2_53.0");
        EXPECT_EQ(call.run(step, block), 610301200);
        meta.values["jXMLSchemaSpecificationVersion"] = std::string();
        // The text is built in the constructor, so incomplete metadata shows when the step is
        // created and not when the first block arrives.
        EXPECT_THROW(AnreichernMappingInfos{&meta}, std::runtime_error);
    }
    {
        LoggerScope scope;
        Call call;
        JUXEErklDaten& block = call.add("T1");
        AnreichernTeleNummer step;
        EXPECT_EQ(call.run(step, block), 0);
        // The results get the number together with the ticket of its block, so the caller can
        // assign it. The block carries the same number twice, as a property and as a value under
        // /Vorsatz.
        ASSERT_EQ(call.results.teleNummern.size(), 1u);
        EXPECT_EQ(call.results.teleNummern[0].second, "T1");
        EXPECT_EQ(block.getTeleNummer(), call.results.teleNummern[0].first);
        EXPECT_EQ(block.getWert(JUXIdentifier("/Vorsatz/TeleNummer", std::vector<int>{1, 1})),
                  block.getTeleNummer());
        // Numbers already given out are skipped when a new one is made. The step does not add its
        // own number to that set.
        EXPECT_FALSE(call.defdaten.getVergebeneTeleNummern().count(block.getTeleNummer()));
        // Every single character given out: no id is left.
        for (const char c : std::string("123456789ABCDEFGHIJKLMNPQRSTUVWXYZ"))
            call.defdaten.addVergebeneTeleNummer(std::string(1, c));
        // The search has to end when nothing is free, with an error code and one log line, instead
        // of trying for ever.
        EXPECT_EQ(call.run(step, block), 610001032);
        EXPECT_EQ(scope.logger.countStartingWith("Telenummer kann nicht generiert werden", 4), 1u);
    }
    struct Case {
        std::string value, id, expected;
    };
    // The header takes the state of the first block, so "2171" in the second one has no influence.
    // If no state can be found, as for "x", the recipient is empty, but the step still returns 0
    // and sets the id to "L".
    for (const auto& c :
         std::vector<Case>{{"BY", "L", "BY"}, {"1121", "F", "BE"}, {"9102", "F", "BY"}, {"x", "F", ""}}) {
        LoggerScope scope;
        Call call;
        call.add("A", c.value, c.id);
        call.add("B", "2171", "F");
        AnreichernEmpfaenger step;
        EXPECT_EQ(call.run(step), 0);
        EXPECT_EQ(call.data.options.header.empfaenger, c.expected);
        EXPECT_EQ(call.data.options.header.empfaengerId, "L");
    }
    LoggerScope scope;
    Call call;
    AnreichernEmpfaenger step;
    // Without blocks the step just logs and passes. The id stays empty here, which tells this case
    // apart from a recipient that could not be read.
    EXPECT_EQ(call.run(step), 0);
    EXPECT_TRUE(scope.logger.contains("Es liegen keine Nutzdaten vor", 4));
    EXPECT_EQ(call.data.options.header.empfaengerId, "");
}

}  // namespace
}  // namespace NUBO_TU
}  // namespace nubo::jux2

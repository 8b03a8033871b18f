/*
 * Sets up a small form, a store filled by the test and sinks that record, so that rules can run
 * without a real form or document. RuleApiFixture ties them together: the test writes values with
 * set and refuse, then takes the controller, which is built on first use from the store, the
 * options, the form and the recording sinks. Findings added to the result sink are kept in order
 * and can be compared as short lines. The free functions at the end make references and states
 * whose index paths fit the fixture's two groups.
 */
#pragma once

// A small form, a data store filled by hand and recording sinks, for the tests of the rule API.

#include "RuntimeTestForm.h"

#include "rules/meta/LegalCharTester.h"
#include "rules/runtime/FormatDefinitionDatum.h"
#include "rules/runtime/FormatDefinitionDatumBereich.h"
#include "rules/runtime/IDaten.h"
#include "rules/runtime/IErgebnis.h"
#include "rules/runtime/ILogger.h"
#include "rules/runtime/MainValidatorController.h"
#include "rules/runtime/RtDataStore.h"
#include "rules/runtime/ValidationLogger.h"
#include "rules/runtime/ValidationOptions.h"
#include "rules/values/FormatDefinitionZahl.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quarinrules_54_0::ruleapi {

// Completes the abstract format classes for the tests; the zero text is what messages show for an empty
// field.
template <typename Base>
class TestFormat : public Base {
public:
    using Base::Base;
    // Gives 0 whatever the field holds, so formal checks play no part in these tests.
    int check(FormalCheckContext&, const IMetaDataValidierung*) const override { return 0; }
    std::string getZeroText(const IMetaDataValidierung*, const DarstellungsInformation&) const override {
        return zeroText;
    }
    // Compares as text, character by character, even for numbers and dates: "10" comes before "9",
    // and "02.01.2024" after "01.12.2024".
    int compareValues(const std::string& a, const std::string& b) const override { return a.compare(b); }
    std::string zeroText;
};

inline std::unique_ptr<IFormatDefinition> numberFormat(bool signAllowed, std::string zeroText = "0") {
    FormatDatenZahl record{signAllowed, true, false, 10, 0, 0, -1, -1, -1, -1, false, nullptr, nullptr};
    // The inherited constructors take the base's arguments alone, so the zero text is set
    // afterwards, while the concrete type is still at hand.
    auto format = std::make_unique<TestFormat<FormatDefinitionZahl>>(record);
    format->zeroText = std::move(zeroText);
    return format;
}

inline std::unique_ptr<IFormatDefinition> dateFormat(const std::string& pattern, int teilbekanntheit = 0) {
    return std::make_unique<TestFormat<FormatDefinitionDatum>>(pattern, false, teilbekanntheit);
}

inline std::unique_ptr<IFormatDefinition> rangeFormat(const char* pattern, const char* separator) {
    return std::make_unique<TestFormat<FormatDefinitionDatumBereich>>(
        FormatDatenDatumBereich{pattern, false, 0, separator, 0});
}

// Holds copies of the identifier's path and indices, so a finding stays valid after the identifier
// it was reported with is gone.
struct Finding {
    std::string kind;
    std::string rulePath;
    std::string ruleId;
    std::string path;
    std::vector<int> indices;
    int lfd;
    std::string text;
};

// "kind ruleId path[i1,i2,...]"; kind "E" error, "H" hint, "I" information; the path is the anchor field's.
inline std::string findingLine(const Finding& f) {
    std::ostringstream out;
    // A kind other than Fehler and Hinweis counts as information. An error of rule 7 at
    // /GW1/Lage/Zahl with the indices 1, 1, 1 gives "E 7 /GW1/Lage/Zahl[1,1,1]". The lfd, the rule
    // path and the text are left out, so findings that differ just in these give equal lines.
    out << (f.kind == "Fehler"    ? "E"
            : f.kind == "Hinweis" ? "H"
                                  : "I")
        << ' ' << f.ruleId << ' ' << f.path << '[';
    for (std::size_t i = 0; i < f.indices.size(); ++i)
        out << (i ? "," : "") << f.indices[i];
    out << ']';
    return out.str();
}

// The lines of the findings of the given rules (all when empty).
inline std::vector<std::string> findingLines(const std::vector<Finding>& findings,
                                             const std::set<std::string>& ruleIds = {}) {
    std::vector<std::string> out;
    // Keeps the order of reporting and repeated findings, so a rule that reports twice shows up
    // twice.
    for (const auto& f : findings)
        if (ruleIds.empty() || ruleIds.count(f.ruleId))
            out.push_back(findingLine(f));
    return out;
}

class RecordingErgebnis : public IErgebnis {
public:
    void addInfo(const std::string& r, const std::string& id, const IIdentifier& i,
                 const std::string& t) override {
        add("Info", r, id, i, t);
    }
    void addHinweis(const std::string& r, const std::string& id, const IIdentifier& i,
                    const std::string& t) override {
        add("Hinweis", r, id, i, t);
    }
    void addFehler(const std::string& r, const std::string& id, const IIdentifier& i,
                   const std::string& t) override {
        add("Fehler", r, id, i, t);
    }
    // Counts hints and information as well as errors.
    int getAnzahl() override { return static_cast<int>(findings.size()); }
    // False just for kind 0 with the id in droppedErrorId. The add methods do not ask it: a
    // finding with that id is still recorded if it is handed over.
    bool reaches(int kind, const std::string& ruleId) const override {
        return kind != 0 || ruleId != droppedErrorId;
    }

    std::vector<Finding> findings;
    // The id of the errors that never get beyond the sink (none when empty).
    std::string droppedErrorId;

private:
    void add(const std::string& kind, const std::string& r, const std::string& id, const IIdentifier& i,
             const std::string& t) {
        findings.push_back({kind, r, id, i.getPfadName(), i.getIndizes(), i.getLfdNr(), t});
    }
};

// Records each line with its level in front, whatever the enabled flags say; they are answers for
// callers that ask before they log. Debug is off until a test sets debugEnabled.
class RecordingLogger : public ILogger {
public:
    void debug(const std::string& t) override { lines.push_back("debug:" + t); }
    void info(const std::string& t) override { lines.push_back("info:" + t); }
    void trace(const std::string& t) override { lines.push_back("trace:" + t); }
    void warn(const std::string& t) override { lines.push_back("warn:" + t); }
    void error(const std::string& t) override { lines.push_back("error:" + t); }
    void fatal(const std::string& t) override { lines.push_back("fatal:" + t); }
    bool isDebugEnabled() const override { return debugEnabled; }
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

    bool debugEnabled = false;
    std::vector<std::string> lines;
};

// Index paths as "path[lfd;i1,i2,...]".
class TestDaten : public IDaten {
public:
    // Gives an empty text for every identifier; the fixture's values are in the store and do not
    // pass through here.
    std::string getWert(const IIdentifier&) const override { return std::string(); }
    std::string getIndexPfad(const IIdentifier& identifier) const override {
        std::ostringstream out;
        // The lfd stands before the semicolon and the indices after it: lfd -2 with the indices 1,
        // 3, 1 gives "path[-2;1,3,1]", and no indices give "path[-2;]".
        out << identifier.getPfadName() << '[' << identifier.getLfdNr() << ';';
        for (std::size_t i = 0; i < identifier.getIndizes().size(); ++i) {
            out << (i == 0 ? "" : ",") << identifier.getIndizes()[i];
        }
        out << ']';
        return out.str();
    }
    IDatenIterator* iterator() const override { return nullptr; }
    void addWert(const IIdentifier&, std::string) override {}
};

// Keeps occurrences whose index at a position is not the excluded one.
class ExcludeOccurrence : public FilterPredicate {
public:
    ExcludeOccurrence(std::size_t position, int excluded) : position_(position), excluded_(excluded) {}
    bool operator()(const IterationState& state) const override {
        // True keeps the occurrence. The size is tested first so that get is not called beyond the
        // indices; a state too short for the position is kept.
        return position_ >= state.indices().size() || state.get(position_) != excluded_;
    }

private:
    std::size_t position_;
    int excluded_;
};

// The test form with an empty set of allowed character sequences and its own mandatory-field text.
class RuleApiForm : public testform::TestForm {
public:
    const LegalCharTrieNode& getLegalCharSequences() const override {
        // Static because the caller gets a reference.
        static const LegalCharTrieNode none;
        return none;
    }
    std::string getCustomErrorMessageForRequired(const std::string& field) const override {
        // Leaves the $...$ placeholders in the text, so a test can see whether they are replaced
        // later on.
        return "Pflichtfeld " + field + ": $Feld$ mit '$Feld.Wert$'";
    }
};

// The form: /GW1 with a single group Lage and the repeated group Eigentuemer (up to 999 owners).
//   Lage/Text (text), Lage/Zahl (number without sign), Lage/Datum (dd.MM.yyyy), Lage/Zeile (rows 1..99)
//   Eigentuemer/Name (text), Eigentuemer/Anteil (number without sign), Eigentuemer/Betrag (signed number),
//   Eigentuemer/Geburt (dd.MM.yyyy), Eigentuemer/Teil (partly known dd.MM.yyyy), Eigentuemer/Zeitraum (range)
class RuleApiFixture {
public:
    RuleApiFixture() {
        // The numbers give the upper bound of each level of the path: {1, 999, 1} is one GW1, up
        // to 999 owners and one value for each.
        form.addContainer("/GW1", {1});
        form.addContainer("/GW1/Lage", {1, 1});
        form.addContainer("/GW1/Eigentuemer", {1, 999});
        form.addField("Text", "/GW1/Lage/Text", {1, 1, 1});
        form.addField("Zahl", "/GW1/Lage/Zahl", {1, 1, 1}).format = numberFormat(false);
        form.addField("Datum", "/GW1/Lage/Datum", {1, 1, 1}).format = dateFormat("dd.MM.yyyy");
        form.addField("Zeile", "/GW1/Lage/Zeile", {1, 1, 99});
        form.addField("Name", "/GW1/Eigentuemer/Name", {1, 999, 1});
        form.addField("Anteil", "/GW1/Eigentuemer/Anteil", {1, 999, 1}).format = numberFormat(false);
        // A zero text other than the default "0" shows in a message that the field's own format
        // was asked.
        form.addField("Betrag", "/GW1/Eigentuemer/Betrag", {1, 999, 1}).format = numberFormat(true, "0,00");
        form.addField("Geburt", "/GW1/Eigentuemer/Geburt", {1, 999, 1}).format = dateFormat("dd.MM.yyyy");
        form.addField("Teil", "/GW1/Eigentuemer/Teil", {1, 999, 1}).format = dateFormat("dd.MM.yyyy", 1);
        form.addField("Zeitraum", "/GW1/Eigentuemer/Zeitraum", {1, 999, 1}).format =
            rangeFormat("dd.MM.yyyy", "-");
        // A fixed time, so that rules which depend on the current date give the same result on any
        // day.
        options.now = boost::posix_time::ptime(boost::gregorian::date(2024, 3, 15),
                                               boost::posix_time::hours(23) + boost::posix_time::minutes(59));
        options.regelart = 3;
    }

    // Lage fields: index path -2, 1, 1, 1; owner fields: -2, 1, owner, 1.
    static RtInternalIdentifier lage(const std::string& name) {
        // The -2 is the lfd and not one of the indices. The row is fixed at 1, so another row of
        // Zeile needs an identifier made by hand.
        return RtInternalIdentifier(name, {1, 1, 1}, -2);
    }
    static RtInternalIdentifier owner(const std::string& name, int occurrence) {
        // owner("Anteil", 3) has the indices 1, 3, 1 and stands for the share of the third owner.
        return RtInternalIdentifier(name, {1, occurrence, 1}, -2);
    }

    // The store takes two texts for a value; here both are the same.
    void set(const RtInternalIdentifier& id, const std::string& value) { store.setValue(id, value, value); }
    void refuse(const RtInternalIdentifier& id) { store.markInvalid(id); }

    MainValidatorController& controller() {
        // Built on the first call and then reused, so a test should set up the form and the
        // options before it. The store gets its data source first, before the controller is made
        // with it.
        if (!controller_) {
            store.setDaten(&daten);
            controller_ = std::make_unique<MainValidatorController>(ergebnis, store, validationLogger,
                                                                    options, form, nullptr);
        }
        return *controller_;
    }

    // The order of the members matters: the store takes the address of the form and the validation
    // logger that of the logger, so both have to be declared before their users.
    RuleApiForm form;
    RtDataStore store{&form, nullptr, nullptr};
    ValidationOptions options;
    RecordingLogger logger;
    ValidationLogger validationLogger{&logger};
    RecordingErgebnis ergebnis;
    TestDaten daten;

private:
    // Declared last so that it is destroyed first, while the objects it was built with still
    // exist.
    std::unique_ptr<MainValidatorController> controller_;
};

// A field reference from its text ("Name@-2@1@1-999@1").
inline FieldReference fieldRef(const std::string& text) {
    // The example text reads as name, first index -2, index 1, range 1 to 999, index 1, the same
    // path that filtered builds step by step.
    return FieldReferenceBuilder().fromReference(parseFieldReference(text)).kind(1).build();
}

// The order of the index calls is the order of the levels: filtered("Anteil", 1, 3, &f) covers the
// shares of owners 1 to 3, less those the filter rejects.
inline FieldReference filtered(const std::string& name, int lo, int hi, const FilterPredicate* filter) {
    return FieldReferenceBuilder()
        .name(name)
        .kind(1)
        .firstIndex(-2)
        .index(1)
        .indexRange(lo, hi)
        .index(1)
        .filter(filter)
        .build();
}

// A state of the owner group: -2, 1, occurrence, 1.
inline IterationState ownerState(int occurrence) {
    // Unlike in owner(), the -2 is the first element of the list here.
    return IterationState({-2, 1, occurrence, 1}, std::string());
}
// The same index path as ownerState(1), since both groups lie at the same depth.
inline IterationState lageState() { return IterationState({-2, 1, 1, 1}, std::string()); }

inline std::string flags(const JUXRationalNumber& n) {
    // The marks follow the fraction text in a fixed order, so an invalid number that may be
    // greater ends in " invalid >". A plain number has no mark.
    std::string s = n.getValue().fractionText();
    if (n.isInvalid())
        s += " invalid";
    if (n.mayBeGreater())
        s += " >";
    if (n.mayBeLess())
        s += " <";
    if (n.isEmpty())
        s += " empty";
    return s;
}

}  // namespace quarinrules_54_0::ruleapi

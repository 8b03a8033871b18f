#include <gtest/gtest.h>

#include "rules/runtime/ValidationLogger.h"
#include "rules/values/ValueRegex.h"

namespace NUBO_TU {

using namespace quarinrules_54_0;

namespace {

class RecordingLogger : public ILogger {
public:
    // The switch controls both trace and debug; the other levels report fixed answers.
    explicit RecordingLogger(bool trace) : trace_(trace) {}
    void debug(const std::string& t) override { lines.push_back("debug " + t); }
    void info(const std::string& t) override { lines.push_back("info " + t); }
    void trace(const std::string& t) override { lines.push_back("trace " + t); }
    void warn(const std::string& t) override { lines.push_back("warn " + t); }
    void error(const std::string& t) override { lines.push_back("error " + t); }
    void fatal(const std::string& t) override { lines.push_back("fatal " + t); }
    bool isDebugEnabled() const override { return trace_; }
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return trace_; }
    bool isWarnEnabled() const override { return true; }
    // The one fixed level that is off, so a wrapper that simply answered true would be noticed.
    // The sink still records error lines, since it does not filter.
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return true; }
    std::vector<std::string> lines;

private:
    bool trace_;
};

class PathIdentifier : public IIdentifier {
public:
    const std::string& getPfadName() const override { return path_; }
    const std::vector<int>& getIndizes() const override { return indices_; }
    int getLfdNr() const override { return -2; }
    // Returns a new object that the caller has to delete.
    IIdentifier* clone() const override { return new PathIdentifier(*this); }

private:
    std::string path_ = "/GW1/Lage/E7401124";
    std::vector<int> indices_{1, 1, 1};
};

class IndexPathData : public IDaten {
public:
    std::string getWert(const IIdentifier&) const override { return {}; }
    // Appends the path of the identifier, so the expected line also shows which identifier reached
    // this call.
    std::string getIndexPfad(const IIdentifier& id) const override {
        return "E7401124@-2@1@1@1 " + id.getPfadName();
    }
    IDatenIterator* iterator() const override { return nullptr; }
    void addWert(const IIdentifier&, std::string) override {}
};

bool matches(const std::string& line, const std::string& pattern) {
    // A named local, so that the regex outlives the matcher built from it.
    ValueRegex regex(pattern);
    ValueRegexMatcher m(regex, line);
    return m.matches();
}

}  // namespace

TEST(ValidationLogger, RuleLinesWithTracing) {
    RecordingLogger sink(true);
    ValidationLogger logger(&sink);
    PathIdentifier id;
    IndexPathData data;
    logger.ruleNotEvaluated("GW1_007", "Grund");
    logger.ruleFires("/GW1/Lage/GW1_007", id, &data);
    logger.ruleChecked("GW1_007");
    logger.info("i");
    logger.trace("t");
    logger.debug("d");
    logger.error("e");
    logger.fatal("f");
    logger.warn("w");
    // The order must match the calls above. The first two messages go out at info level, the check
    // of a rule at trace level.
    const std::vector<std::string> expected = {
        "info Regel <GW1_007> wird nicht ausgewertet. Grund",
        "info Regel '/GW1/Lage/GW1_007' feuert fuer 'E7401124@-2@1@1@1 /GW1/Lage/E7401124'",
        "trace Regel 'GW1_007' wird geprueft.",
        "info i",
        "trace t",
        "debug d",
        "error e",
        "fatal f",
        "warn w",
    };
    EXPECT_EQ(sink.lines, expected);
    EXPECT_TRUE(logger.isTraceEnabled());
    EXPECT_TRUE(logger.isDebugEnabled());
    EXPECT_FALSE(logger.isErrorEnabled());
    EXPECT_TRUE(logger.isInfoEnabled() && logger.isWarnEnabled() && logger.isFatalEnabled());
    EXPECT_EQ(logger.getInner(), &sink);
}

TEST(ValidationLogger, Timings) {
    RecordingLogger sink(true);
    ValidationLogger logger(&sink);
    ValidationLogger::Token start = logger.startTimer();
    // 0 is what startTimer returns without tracing, so a real start must differ from it.
    EXPECT_NE(start, 0);
    logger.logElapsed("mvk_GW1_007", 1, start);
    // The count appears in brackets only from the second call shown here: 1 gives the bare name, 2
    // gives (2).
    logger.logElapsed("mvk_GW1_007", 2, start);
    logger.logElapsed("Die formale Pruefung benoetigt ", start);
    // Stops the test here if lines are missing, because the checks below index into the list.
    ASSERT_EQ(sink.lines.size(), 3u);
    // The elapsed time varies from run to run, so only its shape is checked.
    EXPECT_TRUE(matches(sink.lines[0], "trace mvk_GW1_007: [0-9]+ microsec"));
    EXPECT_TRUE(matches(sink.lines[1], "trace mvk_GW1_007\\(2\\): [0-9]+ microsec"));
    EXPECT_TRUE(matches(sink.lines[2], "trace Die formale Pruefung benoetigt : [0-9]+ microsec"));
}

TEST(ValidationLogger, NothingWithoutTracing) {
    RecordingLogger sink(false);
    ValidationLogger logger(&sink);
    PathIdentifier id;
    IndexPathData data;
    EXPECT_EQ(logger.startTimer(), 0);
    // The sink reports info as enabled, but rule messages written at info level still depend on
    // tracing.
    logger.ruleNotEvaluated("GW1_007", "Grund");
    logger.ruleFires("GW1_007", id, &data);
    logger.ruleChecked("GW1_007");
    logger.logElapsed("mvk_GW1_007", 2, 0);
    logger.logElapsed("x", 0);
    EXPECT_TRUE(sink.lines.empty());
}

}  // namespace NUBO_TU

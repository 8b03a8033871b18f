// libFuzzer target of the stand-in engine's print templates: parses arbitrary bytes as a template and renders
// it over a small block without print classes. A fault of the template must end as TemplateError or
// RenderFailure.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <xercesc/util/PlatformUtils.hpp>

#include "../src/engine/PrintTemplate.h"
#include "../src/engine/TemplateRenderer.h"
#include "nuboapi/IPrintDaten.h"
#include "nuboapi/IPrintIdentifier.h"

namespace {

namespace iface = nubo::plugin2::iface;
namespace engine = nubo::standin::engine;

// One field of the block. The table rows carry one index per path segment, so "/G/X/Y" has three.
struct Value {
    std::string path;
    std::vector<int> indices;
    std::string text;
};
// The iterator visits the rows in this order. They cover two fields in one group, a deeper path
// and a field at the top level.
const std::vector<Value> kValues{
    {"/G/A", {1, 1}, "a"}, {"/G/B", {1, 2}, "b"}, {"/G/X/Y", {1, 1, 1}, "y"}, {"/H", {1}, "h"}};

// Keeps a reference to its row. That holds because the rows are the constants above, which live as
// long as the process.
class Identifier final : public iface::IPrintIdentifier {
public:
    explicit Identifier(const Value& v) : v_(v) {}
    const std::string& getPfadName() const override { return v_.path; }
    const std::vector<int>& getIndizes() const override { return v_.indices; }
    // The last index decides: "/G/B" with {1, 2} gives 3, the other rows give -2, so templates
    // meet a positive and a negative value. back() needs a non-empty index list, which each row
    // has.
    int getUsb() const override { return v_.indices.back() == 2 ? 3 : -2; }
    const std::string& getIndexLieferung() const override { return v_.path; }

private:
    const Value& v_;
};

// Walks kValues by position. getIdentifier and getWert index the table directly and may be called
// only while isValid() is true.
class Iterator : public iface::IPrintDatenIterator {
public:
    bool isValid() const override { return i_ < kValues.size(); }
    void next() override { ++i_; }
    const iface::IPrintIdentifier& getIdentifier() const override {
        // Each call replaces the previous identifier, so a returned reference lasts only until the
        // next call on the same iterator. The member is mutable because the interface makes this
        // method const.
        id_ = std::make_unique<Identifier>(kValues[i_]);
        return *id_;
    }
    std::string getWert() const override { return kValues[i_].text; }

private:
    std::size_t i_ = 0;
    mutable std::unique_ptr<Identifier> id_;
};

// A block with fixed answers and no state, so that a result depends on the template bytes alone.
// Options, print context and data block are null, and the renderer has to do without them.
class Daten : public iface::IPrintDaten {
public:
    std::string getWert(const iface::IPrintIdentifier& f) const override { return f.getPfadName(); }
    // Hands out a raw new object, which the caller has to delete.
    iface::IPrintDatenIterator* createIterator() const override { return new Iterator(); }
    std::string getFeldPfad(const iface::IPrintIdentifier& f) const override { return f.getPfadName(); }
    // Only one field has a number, so that lookups by it can hit as well as miss.
    std::string getKennzahl(const iface::IPrintIdentifier& f) const override {
        return f.getPfadName() == "/G/A" ? "1" : "";
    }
    std::string getFeldtyp(const iface::IPrintIdentifier&) const override { return "Zahl"; }
    std::string getSachbereich(const iface::IPrintIdentifier&) const override { return "S"; }
    std::string getOberflaechenwert(const std::string&, const std::string& w) const override { return w; }
    std::string getSonderdruck(const iface::IPrintIdentifier&) const override { return {}; }
    std::string getFormat(const iface::IPrintIdentifier&) const override { return {}; }
    int getNachkommastellen(const iface::IPrintIdentifier&) const override { return 2; }
    std::string getMivoReferenzId(const iface::IPrintIdentifier&) const override { return {}; }
    bool getFirstFlag() const override { return false; }
    bool getSecondFlag() const override { return false; }
    bool isZ94DV() const override { return true; }
    bool hasMivoReferenzIds() const override { return false; }
    iface::TransferOptions* getOptions() const override { return nullptr; }
    iface::PrintContext* getPrintContext() const override { return nullptr; }
    iface::INutzdatenblock* getNutzdatenblock() const override { return nullptr; }
    // Finds nothing and leaves the output pointer as it was.
    bool findIterator(const std::string&, std::shared_ptr<iface::IPrintDatenIterator>&) const override {
        return false;
    }
    bool containsFeld(const std::string& p) const override { return p == "/G/A"; }
    bool findPfadName(const std::string&, std::string&) const override { return false; }
    int getBlockIndex() const override { return 0; }
    int getBlockCount() const override { return 1; }
    std::string getPdfFileName() const override { return {}; }
    void setPrintOption(bool) override {}
    std::string getWertByFeldName(const std::string&) const override { return {}; }
};

}  // namespace

// libFuzzer calls this once before the first input, so Xerces is ready for each run and is not
// started again per input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xercesc::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // Built with an explicit size, so zero bytes inside the input stay part of the template.
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const engine::TemplateNode root = engine::parsePrintTemplate(text);
        Daten daten;
        // The host variables are constants, which keeps a found input reproducible.
        engine::renderTemplate(root, daten, nullptr, engine::HostVariables{"2", 1, "1, 0"});
    } catch (const engine::TemplateError&) {
    } catch (const engine::RenderFailure&) {
    }
    // Both expected exceptions end here as a normal run. An exception of another type leaves the
    // function and is reported by libFuzzer as a crash.
    return 0;
}

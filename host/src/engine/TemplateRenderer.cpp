/*
 * Turns a template tree and the values of the print data into a RenderedDocument: styled text
 * lines plus title, header and footer. The values are copied out once and sorted by path; a block
 * then picks its range by path prefix, puts it in print order and runs its layout once per value.
 * Control goes down the tree through renderChildren, which hands conditions, Vordrucke and blocks
 * to their own methods. Text passes through expand, which fills in variables, so the pushes and
 * pops of local stores around document, Vordruck, block and field decide what a line can see.
 * Attendants named by the template are called around these steps and share the same state.
 */
#include "TemplateRenderer.h"

#include "nuboapi/IPrintDaten.h"
#include "nuboapi/IPrintIdentifier.h"
#include "print2/DataSetServiceNuboDataImpl.h"
#include "print2/FeldReihenfolge.h"
#include "print2/FormatConditionalAssignmentPredicate.h"
#include "print2/FormatFixationExternalClass.h"
#include "print2/FormatState.h"
#include "print2/FormatTemplate.h"
#include "print2/IteratorAttendant.h"
#include "print2/ObjectFactory.h"
#include "print2/PrintNames.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

namespace nubo::standin::engine {
namespace {

namespace iface = nubo::plugin2::iface;
namespace p2 = nubo::print2;
using p2::BaseIntrusivePtr;
using Predicate = p2::formatting::finder::FormatConditionalAssignmentPredicate;

// Carried by the RenderFailure when the fixation class cannot be created or has the wrong type.
constexpr int CODE_FIXATION = 610501009;
// The same for attendants and for condition classes, which share this code.
constexpr int CODE_NAME = 610501010;

// A komponente with this klassenname is not created itself; its variable "benutzeKomponenten"
// lists the attendants to create.
const char* const kRendererClass = "FormatTemplateRendererIndexed";

// One value of the block, copied out of the print data's iterator.
struct Value {
    std::string path;
    // One index per level of the path; printOrderLess takes a level beyond the end as 0.
    std::vector<int> indices;
    int usb = -2;
    std::string text;
    // Per level of the path: where the group or field of that level stands in the form's field table (INT_MAX
    // when the form does not say); shared by the values of one path.
    const std::vector<int>* ranks = nullptr;
};

// A value's identifier as the engine hands it to the print data.
class ValueHandle final : public iface::IPrintIdentifier {
public:
    // Keeps a reference, so the Value must outlive the handle. renderBlock makes one per loop step
    // on an element of values_, which stays unchanged while blocks render.
    explicit ValueHandle(const Value& value) : value_(value) {}
    const std::string& getPfadName() const override { return value_.path; }
    const std::vector<int>& getIndizes() const override { return value_.indices; }
    int getUsb() const override { return value_.usb; }
    const std::string& getIndexLieferung() const override {
        // Static because the interface returns a reference, which must stay valid after the call.
        static const std::string text("DEFAULT");
        return text;
    }

private:
    const Value& value_;
};

// Print order inside a block: level by level the rank of the group or field in the form's field table, the
// path segment, then the index of that level; so the values of one occurrence of a group stand together, in
// the order of the form's fields. Equal paths and indices go by Usb.
bool printOrderLess(const Value& a, const Value& b) {
    // A leading slash is skipped so that level 0 is the first real segment: in "/a/b" level 0 is
    // "a" and level 1 is "b". This matches the levels for which rankLevels stores ranks.
    std::size_t ia = a.path.empty() || a.path[0] != '/' ? 0 : 1;
    std::size_t ib = b.path.empty() || b.path[0] != '/' ? 0 : 1;
    for (std::size_t level = 0;; ++level) {
        // A position behind the size means the path is used up, since the last segment ends at
        // size() and the step below adds 1. If just one path has ended, it is the shorter one and
        // goes first.
        const bool endA = ia > a.path.size(), endB = ib > b.path.size();
        if (endA || endB) {
            if (endA != endB)
                return endA;
            break;
        }
        // A missing rank counts as INT_MAX, so ranked groups and fields come before unranked ones,
        // and two unranked ones are decided by their segment text.
        const int ra = a.ranks && level < a.ranks->size() ? (*a.ranks)[level] : INT_MAX;
        const int rb = b.ranks && level < b.ranks->size() ? (*b.ranks)[level] : INT_MAX;
        if (ra != rb)
            return ra < rb;
        const std::size_t sa = std::min(a.path.find('/', ia), a.path.size());
        const std::size_t sb = std::min(b.path.find('/', ib), b.path.size());
        const int c = std::string_view(a.path)
                          .substr(ia, sa - ia)
                          .compare(std::string_view(b.path).substr(ib, sb - ib));
        if (c != 0)
            return c < 0;
        // The index is compared before the next level is looked at. With "/g/x" and "/g/y" at the
        // indices 1 and 2 of g, both fields of g 1 come before those of g 2. A missing index
        // counts as 0.
        const int xa = level < a.indices.size() ? a.indices[level] : 0;
        const int xb = level < b.indices.size() ? b.indices[level] : 0;
        if (xa != xb)
            return xa < xb;
        ia = sa + 1;
        ib = sb + 1;
    }
    return a.usb < b.usb;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    // A text shorter than the prefix yields false, because compare cuts the range at the end of
    // the text.
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> parts;
    p2::PrintUtil_splitStringX(text, ",", parts);
    return parts;
}

// Gives "[1,2]" for the indices 1 and 2, and "[]" when there are none.
std::string indexText(const std::vector<int>& indices) {
    std::string text = "[";
    for (std::size_t i = 0; i < indices.size(); ++i)
        text += (i ? "," : "") + std::to_string(indices[i]);
    return text + "]";
}

// An absent "stil" gives the fallback, an unknown one throws. checkContent calls this for the
// throw alone and drops the result.
LineStyle styleOf(const TemplateNode& node, LineStyle fallback) {
    const std::string* stil = node.attribute("stil");
    if (!stil)
        return fallback;
    if (*stil == "normal")
        return LineStyle::Normal;
    if (*stil == "fett")
        return LineStyle::Bold;
    if (*stil == "titel")
        return LineStyle::Title;
    throw TemplateError("Unbekannter Stil '" + *stil + "' im Element " + node.name);
}

// Checks that the attribute is present, not that it has text: an empty value passes. The reference
// points into the node and lives as long as it does.
const std::string& required(const TemplateNode& node, const char* attribute) {
    const std::string* value = node.attribute(attribute);
    if (!value)
        throw TemplateError("Dem Element " + node.name + " fehlt das Attribut " + attribute);
    return *value;
}

void expectChildren(const TemplateNode& node, const std::set<std::string>& allowed) {
    for (const TemplateNode& child : node.children)
        if (!allowed.count(child.name))
            throw TemplateError("Unerwartetes Element " + child.name + " in " + node.name);
}

// Where a template element stands: the document and a Vordruck take static lines and blocks, a block's layout
// takes rows for each field.
enum class Place { Document, Vordruck, Rows };

class Renderer {
public:
    // Template, print data and host variables are held by reference and must outlive the renderer.
    // The factory may be null: then there is no field order, and create fails for whatever class
    // the template asks for.
    Renderer(const TemplateNode& root, iface::IPrintDaten& daten, p2::ObjectFactory* factory,
             const HostVariables& host)
        : root_(root), daten_(daten), factory_(factory), host_(host) {}

    // The order matters: the attendants must exist before setGlobals and runFixation, which call
    // them, and the fixation runs after the global variables are set. So attendants get variable
    // and fixation callbacks before onStart. The method moves the document out at the end and is
    // meant for one call per object.
    RenderedDocument run() {
        checkDocument();
        loadValues();
        BaseIntrusivePtr<p2::FormatStateVariables> global(
            new p2::FormatStateVariables(state_.nextContextId()));
        state_.setGlobalVariables(global);
        service_ =
            BaseIntrusivePtr<p2::DataSetServiceNuboDataImpl>(new p2::DataSetServiceNuboDataImpl(&daten_));
        state_.addService(service_);
        // The outermost local store, in place for static lines that stand outside a Vordruck;
        // popped at the end of the run.
        state_.pushLocalVariables();
        createAttendants();
        setGlobals(*global);
        runFixation(*global);
        for (const auto& a : attendants_)
            a->onStart(&state_, nullptr);
        renderChildren(root_, Place::Document);
        for (const auto& a : attendants_)
            a->onEnd(&state_, nullptr);
        doc_.title = root_.attributeOr("name", "Druckvorlage");
        // Header and footer are expanded after the body and after onEnd, so they show the
        // variables as they stand at the end of the run. If an element occurs twice, the last one
        // wins.
        for (const TemplateNode& child : root_.children) {
            if (child.name == "kopfzeile")
                doc_.header = expand(required(child, "text"));
            else if (child.name == "fusszeile")
                doc_.footer = expand(required(child, "text"));
        }
        state_.popLocalVariables();
        return std::move(doc_);
    }

private:
    // Checks the setup elements here and leaves the body to checkContent. A second
    // fixierungsklasse is refused, so the loop in runFixation runs its body at most once.
    void checkDocument() const {
        expectChildren(root_, {"variablen", "fixierungsklasse", "konfigurationen", "kopfzeile", "fusszeile",
                               "vordruck", "titel", "text", "leerzeile", "bedingung"});
        int fixations = 0;
        for (const TemplateNode& child : root_.children) {
            if (child.name == "variablen" || child.name == "fixierungsklasse")
                expectChildren(child, {"variable"});
            if (child.name == "konfigurationen") {
                expectChildren(child, {"komponente"});
                for (const TemplateNode& k : child.children)
                    expectChildren(k, {"variable"});
            }
            fixations += child.name == "fixierungsklasse";
        }
        if (fixations > 1)
            throw TemplateError("Die Druckvorlage nennt mehr als eine Fixierungsklasse");
        checkContent(root_, Place::Document);
    }

    // The body elements, before anything renders, so that a fault never depends on the data.
    static void checkContent(const TemplateNode& parent, Place place) {
        static const std::set<std::string> setup{"variablen", "fixierungsklasse", "konfigurationen",
                                                 "kopfzeile", "fusszeile"};
        for (const TemplateNode& node : parent.children) {
            // The setup elements were checked by checkDocument; they are passed over at document
            // level but refused further down.
            if (place == Place::Document && setup.count(node.name))
                continue;
            // A condition does not change the place, so its children must fit where the condition
            // itself stands: inside a block it may hold rows but no "titel". "sonst" is accepted
            // directly under a "bedingung" and nowhere else.
            if (node.name == "bedingung" || (node.name == "sonst" && parent.name == "bedingung")) {
                if (node.name == "bedingung")
                    required(node, "auswerten");
                checkContent(node, place);
            } else if (place == Place::Rows) {
                if (node.name == "zeile") {
                    required(node, "text");
                    styleOf(node, LineStyle::Normal);
                } else if (node.name == "feld") {
                    required(node, "pfad");
                    expectChildren(node, {"variable"});
                } else {
                    throw TemplateError("Unerwartetes Element " + node.name + " in einem Block");
                }
            } else if (node.name == "titel" || node.name == "text") {
                required(node, "text");
                styleOf(node, LineStyle::Normal);
            } else if (node.name == "leerzeile") {
            } else if (node.name == "vordruck" && place == Place::Document) {
                required(node, "nummer");
                checkContent(node, Place::Vordruck);
            } else if (node.name == "block" && place == Place::Vordruck) {
                required(node, "kontext");
                checkContent(node, Place::Rows);
            } else {
                throw TemplateError("Unerwartetes Element " + node.name + " in " + parent.name);
            }
        }
    }

    void loadValues() {
        // The iterator is owned here and may be null, which leaves the document without values.
        std::unique_ptr<iface::IPrintDatenIterator> it(daten_.createIterator());
        for (; it && it->isValid(); it->next()) {
            const iface::IPrintIdentifier& id = it->getIdentifier();
            values_.push_back(Value{id.getPfadName(), id.getIndizes(), id.getUsb(), it->getWert()});
        }
        // blockValues searches by binary search and rankLevels groups equal paths in one pass, so
        // both need this order. The sort is stable, so values of one path keep the order in which
        // the iterator gave them.
        std::stable_sort(values_.begin(), values_.end(),
                         [](const Value& a, const Value& b) { return a.path < b.path; });
        rankLevels();
    }

    // The ranks of each level of the values' paths: a group ranks as the first of its fields that has values,
    // by the field order the plug-in registered; without one every rank is INT_MAX and the segments decide.
    void rankLevels() {
        // Stays null without a factory; every position below then becomes INT_MAX.
        BaseIntrusivePtr<p2::FeldReihenfolge> order;
        if (factory_) {
            BaseIntrusivePtr<p2::BaseObject> held(
                factory_->createObject(p2::FeldReihenfolge::getRegisteredName()));
            order = p2::dynamicPointerCast<p2::FeldReihenfolge>(held);
        }
        // The distinct paths (values_ is sorted by path) with the position of their field.
        std::vector<std::pair<const std::string*, int>> paths;
        // One entry per path is enough, as equal paths stand side by side. The entries point into
        // values_, which must not grow or be reordered while they are in use.
        for (const Value& v : values_)
            if (paths.empty() || *paths.back().first != v.path) {
                // A negative position means that the order does not know the field; as INT_MAX it
                // sorts behind the known ones.
                const int position = order ? order->getPosition(v.path) : -1;
                paths.emplace_back(&v.path, position < 0 ? INT_MAX : position);
            }
        // The smallest position found under each path prefix. The keys are views into the paths of
        // values_, not copies.
        std::unordered_map<std::string_view, int> first;
        // Calls visit with each prefix that ends at a segment, shortest first: "/a/b/c" gives
        // "/a", "/a/b" and "/a/b/c". The search starts at 1 so that a leading slash does not yield
        // an empty first level.
        auto levels = [](const std::string& path, auto&& visit) {
            for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
                visit(std::string_view(path).substr(0, std::min(end, path.size())));
                if (end == std::string::npos)
                    break;
            }
        };
        // Example: "/g/x" at position 7 and "/g/y" at 3 give "/g" the rank 3, so the ranks of the
        // two paths are {3, 7} and {3, 3}. The group stands where its earliest field stands, and y
        // comes before x within it.
        for (const auto& [path, position] : paths)
            levels(*path, [&, position = position](std::string_view prefix) {
                const auto [at, added] = first.emplace(prefix, position);
                if (!added)
                    at->second = std::min(at->second, position);
            });
        // paths and values_ are in the same order, so one running position serves for all paths
        // and each value is visited once.
        std::size_t next = 0;
        for (const auto& [path, position] : paths) {
            std::vector<int>& ranks = ranks_.emplace_back();
            levels(*path, [&](std::string_view prefix) { ranks.push_back(first[prefix]); });
            for (; next < values_.size() && values_[next].path == *path; ++next)
                values_[next].ranks = &ranks;
        }
    }

    template <class T>
    BaseIntrusivePtr<T> create(const std::string& klassenname, int code, const std::string& what) {
        p2::BaseObject* raw =
            factory_ && !klassenname.empty() ? factory_->createObject(klassenname) : nullptr;
        BaseIntrusivePtr<p2::BaseObject> held(raw);
        if (!held)
            throw RenderFailure(code, what + " '" + klassenname + "' ist nicht registriert");
        BaseIntrusivePtr<T> typed = p2::dynamicPointerCast<T>(held);
        if (!typed)
            throw RenderFailure(code, "Die Klasse '" + klassenname + "' taugt nicht als " + what);
        return typed;
    }

    // Reads the "variable" children into a new map. A null node gives an empty map, which is what
    // an attendant without a configuration receives. A missing varname throws, a missing
    // varstringwert becomes an empty text.
    static BaseIntrusivePtr<p2::SimplyTypedMap> variablesOf(const TemplateNode* node) {
        BaseIntrusivePtr<p2::SimplyTypedMap> map(new p2::SimplyTypedMap());
        if (node)
            for (const TemplateNode& v : node->children)
                map->setStringVariable(required(v, "varname"), v.attributeOr("varstringwert", ""));
        return map;
    }

    // Collects the configured components by name, then creates those the renderer component lists.
    // Being configured is not enough: a component that is not in the list is not created. The
    // order of the list becomes the order of all callbacks.
    void createAttendants() {
        std::map<std::string, const TemplateNode*> komponenten;
        const TemplateNode* renderer = nullptr;
        for (const TemplateNode& child : root_.children) {
            if (child.name != "konfigurationen")
                continue;
            for (const TemplateNode& k : child.children) {
                const std::string& klasse = required(k, "klassenname");
                // The class name serves as key when no name is given. Of two components with the
                // same key the later one counts.
                komponenten[k.attributeOr("name", klasse)] = &k;
                if (klasse == kRendererClass)
                    renderer = &k;
            }
        }
        // Without the renderer component nothing is created, and the callback loops have nothing
        // to call.
        if (!renderer)
            return;
        std::string benutze;
        variablesOf(renderer)->getStringVariable("benutzeKomponenten", benutze);
        for (const std::string& name : splitList(benutze)) {
            const auto it = komponenten.find(name);
            const TemplateNode* config = it == komponenten.end() ? nullptr : it->second;
            // A listed name without a configuration is taken as the class name itself.
            const std::string klasse = config ? required(*config, "klassenname") : name;
            BaseIntrusivePtr<p2::IteratorAttendant> attendant =
                create<p2::IteratorAttendant>(klasse, CODE_NAME, "Komponente");
            attendant->setName(name);
            attendant->setParameters(variablesOf(config));
            attendants_.push_back(attendant);
        }
    }

    void setGlobals(p2::FormatStateVariables& global) {
        // An empty text or a negative druckmodus means that the host gave no value, and the
        // variable is then not set. The template's own variables are written after these.
        if (!host_.betriebsmodus.empty())
            global.setStringVariable("nubo.betriebsmodus", host_.betriebsmodus);
        if (host_.druckmodus >= 0)
            global.setIntVariable(p2::getNUBOPRINT2_CONTEXT_PRINT_MODE(), host_.druckmodus);
        if (!host_.printVersion.empty())
            global.setStringVariable("nubo.print.nuboPrintVersion", host_.printVersion);
        for (const TemplateNode& child : root_.children) {
            if (child.name != "variablen")
                continue;
            for (const TemplateNode& v : child.children) {
                p2::VariablenPaar paar{required(v, "varname"), v.attributeOr("varstringwert", "")};
                for (const auto& a : attendants_)
                    a->onVariableBegin(&state_, paar);
                // Written between the two callbacks, so that the store holds the value by the time
                // of onVariableEnd.
                global.setStringVariable(paar.name, paar.wert);
                for (const auto& a : attendants_)
                    a->onVariableEnd(&state_, paar);
            }
        }
    }

    // The fixation class gets its parameters in one map and fills another with exports. These are
    // copied into the global store as text, whatever type the entry had, and from there lookup
    // finds them for the rest of the run.
    void runFixation(p2::FormatStateVariables& global) {
        for (const TemplateNode& child : root_.children) {
            if (child.name != "fixierungsklasse")
                continue;
            const std::string& klasse = required(child, "klassenname");
            BaseIntrusivePtr<p2::FormatFixationExternalClass> fixation =
                create<p2::FormatFixationExternalClass>(klasse, CODE_FIXATION, "Fixierungsklasse");
            for (const auto& a : attendants_)
                a->onFixationBegin(&state_, klasse);
            BaseIntrusivePtr<p2::SimplyTypedMap> parameter = variablesOf(&child);
            BaseIntrusivePtr<p2::SimplyTypedMap> exports(new p2::SimplyTypedMap());
            fixation->fixate(&state_, splitList(child.attributeOr("exportvariablen", "")), parameter.get(),
                             exports.get());
            for (const auto& [name, entry] : exports->entries())
                global.setStringVariable(name, entry->getText());
            fixation->complete();
            for (const auto& a : attendants_)
                a->onFixationEnd(&state_, klasse);
        }
    }

    // A variable as the template sees it: the local stores from the innermost outwards, then the block
    // context, then the global store; empty when none has it.
    std::optional<std::string> lookup(const std::string& name) const {
        std::string value;
        BaseIntrusivePtr<p2::FormatStateVariables> store;
        if (state_.getVariables(store, p2::FormatState::SCOPE_LOCAL) && store->getStringVariable(name, value))
            return value;
        // context_ is null outside a block. A variable that is set but empty ends the search like
        // any other, so an inner empty value hides an outer one.
        if (context_ && context_->getStringVariable(name, value))
            return value;
        if (state_.getVariables(store, p2::FormatState::SCOPE_GLOBAL) &&
            store->getStringVariable(name, value))
            return value;
        return std::nullopt;
    }

    // Replaces every "${name}" by the variable's text; the page numbers stay for the page layout.
    std::string expand(const std::string& text) const {
        // With x = "5", the text "${x} von ${nuboprint.seiten}" becomes "5 von
        // ${nuboprint.seiten}". An unknown name gives an empty text. Inserted values are not
        // scanned again, as the search goes on behind the closing brace in the source text.
        std::string out;
        std::size_t pos = 0;
        while (true) {
            const std::size_t open = text.find("${", pos);
            const std::size_t close = open == std::string::npos ? open : text.find('}', open + 2);
            // Reached when no "${" is left, and also when one is never closed; in that case the
            // rest is copied as it stands.
            if (close == std::string::npos) {
                out.append(text, pos, std::string::npos);
                return out;
            }
            out.append(text, pos, open - pos);
            const std::string name = text.substr(open + 2, close - open - 2);
            if (name == "nuboprint.seite" || name == "nuboprint.seiten")
                out.append(text, open, close + 1 - open);
            else
                out += lookup(name).value_or(std::string());
            pos = close + 1;
        }
    }

    // The first line added after a page break was requested carries the break and clears the
    // request. If a Vordruck asks for a new page but prints no line, the break passes to the next
    // line, wherever it comes from.
    void addLine(std::string text, LineStyle style, double spaceBefore = 0) {
        PrintLine line;
        line.text = std::move(text);
        line.style = style;
        line.spaceBefore = spaceBefore;
        line.newPage = pendingNewPage_;
        pendingNewPage_ = false;
        doc_.lines.push_back(std::move(line));
    }

    void staticLine(const TemplateNode& node, LineStyle style) {
        // Expanded before onTextBegin, so a variable that an attendant sets in that callback does
        // not change this line.
        const std::string text = node.name == "leerzeile" ? std::string() : expand(required(node, "text"));
        for (const auto& a : attendants_)
            a->onTextBegin(&state_, text);
        addLine(text, styleOf(node, style));
        for (const auto& a : attendants_)
            a->onTextEnd(&state_, text);
    }

    // Answers the three conditions that need no plug-in class. The return value tells whether the
    // name was one of them; answer is left alone otherwise. An unset variable makes all three
    // false, and istWahr accepts exactly "ja", "true" and "1".
    bool hostCondition(const std::string& name, const TemplateNode& node, bool& answer) const {
        if (name != "Bedingung_istWahr" && name != "Bedingung_istGesetzt" &&
            name != "Bedingung_variablenWert")
            return false;
        const std::optional<std::string> value = lookup(required(node, "variable"));
        if (name == "Bedingung_istWahr")
            answer = value && (*value == "ja" || *value == "true" || *value == "1");
        else if (name == "Bedingung_istGesetzt")
            answer = value && !value->empty();
        else
            answer = value && *value == required(node, "wert");
        return true;
    }

    bool evaluate(const TemplateNode& node) {
        const std::string& name = required(node, "auswerten");
        for (const auto& a : attendants_)
            a->onConditionBegin(&state_, name);
        bool answer = false;
        if (!hostCondition(name, node, answer)) {
            // One predicate per template element, created at the first evaluation and reused for
            // later fields. The element's address is the key, so two conditions with the same
            // class but different attributes keep separate objects and parameters.
            BaseIntrusivePtr<Predicate>& predicate = conditions_[&node];
            if (!predicate) {
                predicate = create<Predicate>(name, CODE_NAME, "Bedingung");
                std::map<std::string, std::string> parameter;
                // The remaining attributes go to the predicate as its parameters, set once at
                // creation and not at each evaluation.
                for (const auto& [k, v] : node.attributes)
                    if (k != "auswerten")
                        parameter[k] = v;
                predicate->setParameters(parameter);
            }
            answer = predicate->evaluate(&state_);
        }
        for (const auto& a : attendants_)
            a->onConditionEnd(&state_, name, answer);
        return answer;
    }

    // The branch of a condition: the children before "sonst", or those of "sonst".
    void renderCondition(const TemplateNode& node, Place place) {
        const bool answer = evaluate(node);
        const TemplateNode* otherwise = nullptr;
        for (const TemplateNode& child : node.children)
            if (child.name == "sonst")
                otherwise = &child;
        // renderChildren passes over "sonst" itself, so this branch takes the condition's other
        // children. A false condition without "sonst" prints nothing.
        if (answer) {
            renderChildren(node, place);
        } else if (otherwise) {
            renderChildren(*otherwise, place);
        }
    }

    // Renders the children in template order. The place is handed on unchanged through conditions,
    // so rows inside a condition are still treated as rows of the block.
    void renderChildren(const TemplateNode& parent, Place place) {
        static const std::set<std::string> setup{"variablen", "fixierungsklasse", "konfigurationen",
                                                 "kopfzeile", "fusszeile"};
        for (const TemplateNode& node : parent.children) {
            if (node.name == "sonst" && parent.name == "bedingung")
                continue;
            if (place == Place::Document && setup.count(node.name))
                continue;
            if (node.name == "bedingung") {
                renderCondition(node, place);
            } else if (place == Place::Rows) {
                // A "feld" prints nothing here: it holds settings, which fieldSettings has read
                // before the layout runs.
                if (node.name == "zeile")
                    row(node);
                else if (node.name != "feld")
                    throw TemplateError("Unerwartetes Element " + node.name + " in einem Block");
            } else if (node.name == "titel") {
                // Title is just the default for "titel"; a "stil" attribute on the element takes
                // precedence.
                staticLine(node, LineStyle::Title);
            } else if (node.name == "text" || node.name == "leerzeile") {
                staticLine(node, LineStyle::Normal);
            } else if (node.name == "vordruck" && place == Place::Document) {
                renderVordruck(node);
            } else if (node.name == "block" && place == Place::Vordruck) {
                renderBlock(node);
            } else {
                throw TemplateError("Unerwartetes Element " + node.name + " in " + parent.name);
            }
        }
    }

    // Whether some block of the element, in any branch, has values.
    bool hasValues(const TemplateNode& node) const {
        for (const TemplateNode& child : node.children) {
            if (child.name == "block" ? !blockValues(child, true).empty() : hasValues(child))
                return true;
        }
        return false;
    }

    // A Vordruck prints when one of its blocks has values, or always with "immer".
    void renderVordruck(const TemplateNode& node) {
        if (node.attributeOr("immer", "nein") != "ja" && !hasValues(node))
            return;
        const std::string& nummerText = required(node, "nummer");
        int nummer = 0;
        const auto [end, error] =
            std::from_chars(nummerText.data(), nummerText.data() + nummerText.size(), nummer);
        // The whole text must be a number: "12" is accepted, while "12a", an empty text and a
        // number too large for int throw.
        if (error != std::errc() || end != nummerText.data() + nummerText.size())
            throw TemplateError("Die Vordrucknummer '" + nummerText + "' ist keine Zahl");
        // Just a request, which addLine fulfils with the next line. Nothing is requested while the
        // document has no lines, so it does not start with a break.
        if (node.attributeOr("neueSeite", "nein") == "ja" && !doc_.lines.empty())
            pendingNewPage_ = true;
        BaseIntrusivePtr<p2::FormatTemplateInstanceAbstract> instance(new p2::FormatTemplateInstanceAbstract(
            BaseIntrusivePtr<p2::FormatTemplate>(new p2::FormatTemplate(node.attributeOr("name", "")))));
        const int previous = vordruckNummer_;
        vordruckNummer_ = nummer;
        // Variables that are set locally during the Vordruck vanish with the pop below and do not
        // reach the next one.
        state_.pushLocalVariables();
        for (const auto& a : attendants_)
            a->onVordruckBegin(&state_, instance.get(), nummer);
        renderChildren(node, Place::Vordruck);
        for (const auto& a : attendants_)
            a->onVordruckEnd(&state_, instance.get(), nummer);
        state_.popLocalVariables();
        vordruckNummer_ = previous;
    }

    // The values under the block's path (with "nurFelder" only those directly in it), without those under the
    // paths of "auslassen", in print order.
    // With firstOnly the search ends at the first value (the answer is then unsorted).
    std::vector<const Value*> blockValues(const TemplateNode& node, bool firstOnly = false) const {
        // The added slash keeps neighbours out: "/a" selects "/a/x" but not "/ab/x", nor a value
        // at "/a" itself.
        const std::string prefix = required(node, "kontext") + "/";
        const bool onlyFields = node.attributeOr("nurFelder", "nein") == "ja";
        const std::vector<std::string> omitted = splitList(node.attributeOr("auslassen", ""));
        // With values_ sorted by path, all paths that share the prefix stand together, starting at
        // the first one not less than it. The loop can therefore stop at the first path without
        // the prefix.
        auto it = std::lower_bound(values_.begin(), values_.end(), prefix,
                                   [](const Value& v, const std::string& p) { return v.path < p; });
        std::vector<const Value*> selected;
        for (; it != values_.end() && startsWith(it->path, prefix); ++it) {
            // For the context "/a", "/a/x" is a direct field, while "/a/g/y" has a further slash
            // behind the prefix and is skipped with "nurFelder".
            bool skip = onlyFields && it->path.find('/', prefix.size()) != std::string::npos;
            // The paths in "auslassen" are compared in full, not relative to the context. Each
            // drops the field of that path and whatever lies below it, but not a sibling whose
            // name merely starts the same.
            for (const std::string& o : omitted)
                skip = skip || it->path == o || startsWith(it->path, o + "/");
            if (!skip)
                selected.push_back(&*it);
            if (firstOnly && !selected.empty())
                return selected;
        }
        // Stable, so values that printOrderLess cannot tell apart keep the order in which they
        // were read.
        std::stable_sort(selected.begin(), selected.end(),
                         [](const Value* a, const Value* b) { return printOrderLess(*a, *b); });
        return selected;
    }

    // Writes the variables of the matching "feld" elements into the field's own store. The path
    // alone decides, so the settings apply to every index and Usb of that field. renderBlock calls
    // this before onFieldBegin and before the rows, so both can use the settings.
    void fieldSettings(const TemplateNode& block, const Value& value, p2::FormatStateVariables& store) const {
        for (const TemplateNode& feld : block.children) {
            if (feld.name != "feld" || required(feld, "pfad") != value.path)
                continue;
            expectChildren(feld, {"variable"});
            for (const TemplateNode& v : feld.children)
                store.setStringVariable(required(v, "varname"), v.attributeOr("varstringwert", ""));
        }
    }

    void row(const TemplateNode& node) {
        const std::string text = expand(required(node, "text"));
        double space = 0;
        // The extra space applies to the first row a field prints; later rows of the same field
        // get 0. Only the local stores are asked, not the block context or the global store.
        if (!rowPrinted_) {
            std::string platz;
            BaseIntrusivePtr<p2::FormatStateVariables> store;
            if (state_.getVariables(store, p2::FormatState::SCOPE_LOCAL) &&
                store->getStringVariable("haru.platzDavor", platz)) {
                // Reads the leading number: "2.5" gives 2.5 and "12pt" gives 12, as the rest is
                // ignored. A text that does not start with a number gives 0.
                const auto [end, error] = std::from_chars(platz.data(), platz.data() + platz.size(), space);
                if (error != std::errc())
                    space = 0;
            }
        }
        for (const auto& a : attendants_)
            a->onRowBegin(&state_, text);
        addLine(text, styleOf(node, LineStyle::Normal), space);
        rowPrinted_ = true;
        for (const auto& a : attendants_)
            a->onRowEnd(&state_, text);
    }

    // Prints the block's heading and then its layout once for every selected value. The context
    // lives for the whole block, while each value gets a local store of its own. The attendants
    // see a nested sequence: context, block, Usb and Mzi groups, fields, rows.
    void renderBlock(const TemplateNode& node) {
        const std::vector<const Value*> selected = blockValues(node);
        // Without values there is no context, no heading and no callback.
        if (selected.empty())
            return;
        BaseIntrusivePtr<p2::FormatContext> context(new p2::FormatContext(state_.nextContextId()));
        // The heading goes through the context and is read back at the first field, so an
        // attendant can still replace it until then.
        context->setStringVariable("block.text", node.attributeOr("text", ""));
        context->setStringVariable("kontext", required(node, "kontext"));
        context->setStringVariable("vordrucknr", std::to_string(vordruckNummer_));
        context->setStringVariable("untersachbereich.aktuellerUSB", "0");
        BaseIntrusivePtr<p2::FormatContext> outer = context_;
        context_ = context;
        state_.pushLocalVariables();
        for (const auto& a : attendants_)
            a->onContextCreated(&state_, context);
        for (const auto& a : attendants_)
            a->onBlockBegin(&state_);
        // The groups that are open now; empty until the first field that has such a number.
        std::optional<int> usb, mzi;
        bool heading = true;
        for (const Value* value : selected) {
            const ValueHandle handle(*value);
            BaseIntrusivePtr<p2::DataItemDataField> field =
                p2::makeDataField(daten_, handle, value->text, vordruckNummer_);
            // Opens a group when the number changes. Fields with the Usb 1, 1, 2 give Begin 1, End
            // 1, Begin 2, and the End 2 follows after the loop. A field without a Usb leaves the
            // current group open.
            if (field->hasUsb() && usb != field->getUsb()) {
                if (usb)
                    for (const auto& a : attendants_)
                        a->onUntersachbereichEnd(&state_, context.get(), *usb);
                usb = field->getUsb();
                context->setStringVariable("untersachbereich.aktuellerUSB", std::to_string(*usb));
                for (const auto& a : attendants_)
                    a->onUntersachbereichBegin(&state_, context.get(), *usb);
            }
            // The same for the Mzi, which is followed separately from the Usb.
            if (field->hasMzi() && mzi != field->getMzi()) {
                if (mzi)
                    for (const auto& a : attendants_)
                        a->onMziEnd(&state_, context.get(), *mzi);
                mzi = field->getMzi();
                for (const auto& a : attendants_)
                    a->onMziBegin(&state_, context.get(), *mzi);
            }
            // A fresh store per value, popped at the end of the step, so neither the field's data
            // nor its settings leak into the next value.
            BaseIntrusivePtr<p2::FormatStateVariables> store = state_.pushLocalVariables();
            store->setStringVariable("nuboprint.feld.kennung", value->path);
            store->setStringVariable("nuboprint.feld.indizes", indexText(value->indices));
            store->setStringVariable("nuboprint.feld.rohwert", value->text);
            store->setStringVariable("nuboprint.feld.kennzahl", field->getKennzahl());
            store->setStringVariable("nuboprint.feld.sachbereich", field->getSachbereich());
            fieldSettings(node, *value, *store);
            // Set before onFieldBegin and cleared after onFieldEnd, so the data set service offers
            // the current field during all callbacks and conditions of this value.
            service_->setCurrentDataField(field);
            for (const auto& a : attendants_)
                a->onFieldBegin(&state_, context.get(), field);
            // Done inside the loop rather than before it, so the heading text can use the
            // variables of the first field and whatever onFieldBegin set. It is printed at most
            // once, and not at all when the text is empty.
            if (heading) {
                std::string text;
                context->getStringVariable("block.text", text);
                if (!text.empty())
                    addLine(expand(text), LineStyle::Bold);
                heading = false;
            }
            rowPrinted_ = false;
            renderChildren(node, Place::Rows);
            for (const auto& a : attendants_)
                a->onFieldEnd(&state_, context.get(), field);
            service_->setCurrentDataField(nullptr);
            state_.popLocalVariables();
        }
        // Closes the groups still open after the last value, which no change of number has ended.
        if (mzi)
            for (const auto& a : attendants_)
                a->onMziEnd(&state_, context.get(), *mzi);
        if (usb)
            for (const auto& a : attendants_)
                a->onUntersachbereichEnd(&state_, context.get(), *usb);
        for (const auto& a : attendants_)
            a->onBlockEnd(&state_);
        state_.popLocalVariables();
        // Put back so that lookup no longer finds this block's variables.
        context_ = outer;
    }

    const TemplateNode& root_;
    iface::IPrintDaten& daten_;
    p2::ObjectFactory* factory_;
    const HostVariables& host_;
    p2::FormatState state_;
    BaseIntrusivePtr<p2::DataSetServiceNuboDataImpl> service_;
    std::vector<BaseIntrusivePtr<p2::IteratorAttendant>> attendants_;
    // Keyed by address, which requires the template tree to stay in place during the run.
    std::map<const TemplateNode*, BaseIntrusivePtr<Predicate>> conditions_;
    // Filled and sorted by loadValues and then left unchanged: blockValues returns pointers into
    // it.
    std::vector<Value> values_;
    // A deque because adding an element at the end does not move the others, so the ranks pointers
    // in the values stay valid.
    std::deque<std::vector<int>> ranks_;
    BaseIntrusivePtr<p2::FormatContext> context_;
    RenderedDocument doc_;
    // The number of the Vordruck being rendered, 0 outside one; the blocks pass it on to their
    // context and to the data fields.
    int vordruckNummer_ = 0;
    bool pendingNewPage_ = false;
    // Whether the current field has printed a row yet; renderBlock resets it for each value.
    bool rowPrinted_ = false;
};

}  // namespace

// Uses a new Renderer for each call, so no variables, predicates or lines carry over from one
// document to the next. Faults in the template leave as TemplateError, classes that cannot be
// created as RenderFailure; no partial document is returned then.
RenderedDocument renderTemplate(const TemplateNode& root, iface::IPrintDaten& daten,
                                p2::ObjectFactory* factory, const HostVariables& host) {
    Renderer renderer(root, daten, factory, host);
    return renderer.run();
}

}  // namespace nubo::standin::engine

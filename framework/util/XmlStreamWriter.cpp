/*
 * Builds XML text piece by piece, appending each part to an output string as the calls come in. A
 * start or empty tag is left open at first so that attributes can still be added, and the next
 * write of content or markup ends it with ">" or "/>". A stack of open element names supplies the
 * end tags and the indentation depth. Element, attribute and namespace calls meet in a few private
 * helpers that handle tags, escaping and line breaks. Attributes must therefore follow their tag
 * directly, and writeEndDocument comes last to complete whatever is still open.
 */
#include "util/XmlStreamWriter.h"

#include "util/StringUtils.h"

namespace nubo::util::xml {

namespace {

// An object rather than a literal, because prefixOf returns a reference that must stay valid after
// the call.
const std::string NO_PREFIX;
const char* const NO_CURRENT_ELEMENT =
    "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist";
const char* const NO_OPEN_ELEMENT = "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.";
const char* const NAMESPACE_NOT_FOUND = "Namensraum nicht gefunden";

}  // namespace

XmlStreamWriter::XmlStreamWriter(std::string& output, const std::string& encoding, bool indent)
    : encoding(encoding), output(output), indent(indent) {}

void XmlStreamWriter::setDefaultNamespace(const std::string& namespaceUri) {
    defaultNamespace = namespaceUri;
}

// Passing true before the first element suppresses the automatic xmlns attribute, while names in
// the default namespace still go without a prefix.
void XmlStreamWriter::setDefaultNamespaceDeclared(bool declared) { defaultNamespaceDeclared = declared; }

// Keyed by URI, so a second prefix for the same URI replaces the first. This writes no
// declaration; writeNamespace does that.
void XmlStreamWriter::setPrefix(const std::string& prefix, const std::string& namespaceUri) {
    namespacePrefixes[namespaceUri] = prefix;
}

void XmlStreamWriter::writeStartDocument() { writeStartDocument("1.0"); }

// The encoding is only named in the declaration; the writer appends text bytes as they are given.
void XmlStreamWriter::writeStartDocument(const std::string& version) {
    writeProcessingInstruction("xml", "version=\"" + version + "\" encoding=\"" + encoding + "\"");
}

void XmlStreamWriter::writeEndDocument() {
    // Needed even when no element is open: a document whose root is an empty element still lacks
    // its "/>" here.
    closePendingTag();
    while (!openElements.empty()) {
        writeEndElement();
    }
}

void XmlStreamWriter::writeStartElement(const std::string& name) { startTag(name); }

// The prefix is looked up before anything is written, so an unknown namespace throws with the
// output unchanged.
void XmlStreamWriter::writeStartElementNs(const std::string& namespaceUri, const std::string& name) {
    startTag(qualify(prefixOf(namespaceUri), name));
}

void XmlStreamWriter::writeEmptyElement(const std::string& name) {
    // emptyTag does not end the previous tag itself, so each caller has to do it first.
    closePendingTag();
    emptyTag(name);
}

void XmlStreamWriter::writeEmptyElementNs(const std::string& namespaceUri, const std::string& name) {
    closePendingTag();
    emptyTag(qualify(prefixOf(namespaceUri), name));
}

// Uses the prefix as given; the namespace argument plays no part, so no setPrefix call is needed.
void XmlStreamWriter::writeEmptyElement(const std::string& prefix, const std::string&,
                                        const std::string& name) {
    closePendingTag();
    emptyTag(qualify(prefix, name));
}

void XmlStreamWriter::writeEndElement() {
    closePendingTag();
    if (openElements.empty()) {
        throw XmlStreamWriterException(NO_OPEN_ELEMENT);
    }
    const std::string name = std::move(openElements.back());
    // Popped before the line break, so the end tag is indented like its start tag: with two
    // elements open, closing the inner one leaves one name and gives one tab.
    openElements.pop_back();
    // Breaks the line only if a child element ended since the latest start tag; an element with
    // text alone keeps its end tag on the same line, so no whitespace joins the text.
    if (afterChildElement) {
        writeLineBreak();
    }
    write("</");
    write(name);
    write(">");
    afterChildElement = true;
}

// Empty text gives the short form "<name/>", which stays open for attributes; otherwise the
// element is complete on return.
void XmlStreamWriter::writeTextElement(const std::string& name, const std::string& text) {
    if (text.empty()) {
        writeEmptyElement(name);
        return;
    }
    writeStartElement(name);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeTextElementNs(const std::string& namespaceUri, const std::string& name,
                                         const std::string& text) {
    if (text.empty()) {
        writeEmptyElementNs(namespaceUri, name);
        return;
    }
    writeStartElementNs(namespaceUri, name);
    writeCharacters(text);
    writeEndElement();
}

// Unlike writeTextElement, empty text leaves out the element altogether.
void XmlStreamWriter::writeOptionalTextElement(const std::string& name, const std::string& text) {
    if (!text.empty()) {
        writeTextElement(name, text);
    }
}

void XmlStreamWriter::writeOptionalTextElementNs(const std::string& namespaceUri, const std::string& name,
                                                 const std::string& text) {
    if (!text.empty()) {
        writeTextElementNs(namespaceUri, name, text);
    }
}

void XmlStreamWriter::writeAttribute(const std::string& name, const std::string& value) {
    // An empty tag also counts as open, so attributes may follow writeEmptyElement until the next
    // content or markup.
    if (pendingTag == NO_TAG) {
        throw XmlStreamWriterException(NO_CURRENT_ELEMENT);
    }
    write(" ");
    write(name);
    write("=\"");
    writeEscaped(value, true);
    write("\"");
}

void XmlStreamWriter::writeAttributeNs(const std::string& namespaceUri, const std::string& name,
                                       const std::string& value) {
    writeAttribute(qualify(prefixOf(namespaceUri), name), value);
}

void XmlStreamWriter::writeAttribute(const std::string& prefix, const std::string&, const std::string& name,
                                     const std::string& value) {
    writeAttribute(qualify(prefix, name), value);
}

void XmlStreamWriter::writeNamespace(const std::string& prefix, const std::string& namespaceUri) {
    writeAttribute("xmlns:" + prefix, namespaceUri);
}

void XmlStreamWriter::writeDefaultNamespace(const std::string& namespaceUri) {
    writeAttribute("xmlns", namespaceUri);
}

// Even empty text ends the pending tag, after which attributes are refused.
void XmlStreamWriter::writeCharacters(const std::string& text) {
    closePendingTag();
    writeEscaped(text, false);
}

void XmlStreamWriter::writeRaw(const std::string& text) {
    closePendingTag();
    write(text);
}

void XmlStreamWriter::writeRaw(const char* text, std::size_t length) {
    closePendingTag();
    if (text != nullptr) {
        write(text, length);
    }
}

void XmlStreamWriter::writeCData(const std::string& text) {
    static const std::string END = "]]>";
    closePendingTag();
    write("<![CDATA[");
    std::size_t position = 0;
    // For "a]]>b" the match is at 1: "a]]" is written, a new section opens, and position becomes
    // 3, leaving ">b" for the last write.
    for (std::size_t found = text.find(END); found != std::string::npos; found = text.find(END, position)) {
        // The section ends after the two brackets; the '>' opens the next one.
        write(text.data() + position, found + 2 - position);
        write("]]><![CDATA[");
        position = found + 2;
    }
    write(text.data() + position, text.size() - position);
    write(END);
}

void XmlStreamWriter::writeComment(const std::string& text) {
    closePendingTag();
    write("<!--");
    write(util::replaceAll(text, "-->", "--&gt;"));
    write("-->");
}

void XmlStreamWriter::writeDtd(const std::string& text) {
    closePendingTag();
    write("<!DOCTYPE ");
    write(text);
    write(">");
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target, const std::string& data) {
    closePendingTag();
    writeLineBreak();
    write("<?");
    write(target);
    write(" ");
    // A "?>" inside the data would end the instruction early.
    write(util::replaceAll(data, "?>", "?&gt;"));
    write("?>");
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target) {
    closePendingTag();
    writeLineBreak();
    write("<?");
    write(target);
    write("?>");
}

void XmlStreamWriter::write(const char* text, std::size_t length) {
    if (length > 0) {
        output.append(text, length);
        // Stays false for empty writes, so the first markup of this writer gets no leading line
        // break.
        hasOutput = true;
    }
}

void XmlStreamWriter::writeEscaped(const std::string& text, bool attribute) {
    const char* const special = attribute ? "&<>\"" : "&<>";
    // Text without special characters is written directly, with no second string built.
    std::size_t position = text.find_first_of(special);
    if (position == std::string::npos) {
        write(text);
        return;
    }
    std::string escaped;
    escaped.reserve(text.size() + 16);
    std::size_t start = 0;
    // For "a<b&c" the matches are at 1 and 3, giving "a&lt;b&amp;c"; start ends at 4, and the tail
    // "c" is appended after the loop.
    for (; position != std::string::npos; position = text.find_first_of(special, start)) {
        escaped.append(text, start, position - start);
        switch (text[position]) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            // Only the double quote gets here, and only for attributes, since the search set for
            // content leaves it out.
            default:
                escaped += "&quot;";
                break;
        }
        start = position + 1;
    }
    escaped.append(text, start, std::string::npos);
    write(escaped);
}

void XmlStreamWriter::closePendingTag() {
    if (pendingTag == START_TAG) {
        write(">");
    } else if (pendingTag == EMPTY_TAG) {
        write("/>");
    }
    // The reset makes repeated calls harmless, which lets public methods call this freely before
    // nested helpers do so again.
    pendingTag = NO_TAG;
}

void XmlStreamWriter::writeLineBreak() {
    if (!indent || !hasOutput) {
        return;
    }
    write("\r\n");
    output.append(openElements.size(), '\t');
}

void XmlStreamWriter::startTag(const std::string& qualifiedName) {
    closePendingTag();
    // Comes before the push, so the depth counts only the ancestors; a root element gets no tabs.
    writeLineBreak();
    write("<");
    write(qualifiedName);
    pendingTag = START_TAG;
    openElements.push_back(qualifiedName);
    declareDefaultNamespace();
    afterChildElement = false;
}

void XmlStreamWriter::emptyTag(const std::string& qualifiedName) {
    writeLineBreak();
    write("<");
    write(qualifiedName);
    declareDefaultNamespace();
    pendingTag = EMPTY_TAG;
    afterChildElement = true;
}

// Runs with every tag but acts once, at the first element. A default namespace set later is not
// declared automatically unless setDefaultNamespaceDeclared(false) is called.
void XmlStreamWriter::declareDefaultNamespace() {
    if (defaultNamespaceDeclared) {
        return;
    }
    if (!defaultNamespace.empty()) {
        const int held = pendingTag;
        // emptyTag calls this while no tag is pending, and writeAttribute would throw then; the
        // state is lifted for the one attribute and put back.
        pendingTag = START_TAG;
        writeDefaultNamespace(defaultNamespace);
        pendingTag = held;
    }
    defaultNamespaceDeclared = true;
}

const std::string& XmlStreamWriter::prefixOf(const std::string& namespaceUri) const {
    // Checked first, so the default namespace needs no setPrefix entry. With no default set, an
    // empty URI also matches and yields an unprefixed name.
    if (namespaceUri == defaultNamespace) {
        return NO_PREFIX;
    }
    const auto found = namespacePrefixes.find(namespaceUri);
    // An empty registered prefix counts as not found, since the name would otherwise lose its
    // namespace silently.
    if (found == namespacePrefixes.end() || found->second.empty()) {
        throw XmlStreamWriterException(NAMESPACE_NOT_FOUND);
    }
    return found->second;
}

std::string XmlStreamWriter::qualify(const std::string& prefix, const std::string& name) {
    return prefix.empty() ? name : prefix + ":" + name;
}

}  // namespace nubo::util::xml

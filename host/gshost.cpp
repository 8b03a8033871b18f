// Command-line stand-in for the host tax library: loads a plug-in, registers it and calls its services.
#include "nuboapi/PluginRegistry.h"
#include "nuboapi/ProgressReporter.h"
#include "nuboapi/Services.h"
#include "standin/CommandLineSettings.h"
#include "standin/DocumentInput.h"
#include "standin/Factories.h"
#include "standin/JsonText.h"
#include "standin/ReferenceData.h"
#include "standin/StandInHostContext.h"
#include "standin/StandInPluginRegistry.h"
#include "standin/StandInPrintContext.h"
#include "standin/StandInPrintEngine.h"
#include "standin/StandInResultList.h"
#include "standin/StandInTransfer.h"
#include "standin/StderrLogger.h"
#include "standin/XercesPlatform.h"
#include "util/ErrorCodeNames.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace iface = nubo::plugin2::iface;
namespace standin = nubo::standin;

namespace {

// These values are also spelled out in kUsageTail, so a change here needs the same change in that
// text.
constexpr int EXIT_HINTS = 1;
constexpr int EXIT_ERRORS = 2;
constexpr int EXIT_OTHER = 3;
constexpr int EXIT_USAGE = 4;
constexpr int EXIT_OUTPUT = 5;

// The usage text is split in two because usage() puts the table of plug-ins and forms between the
// head and the tail.
const char* const kUsageHead =
    "usage: gshost COMMAND PLUGIN [ARGUMENTS] [OPTIONS]\n"
    "\n"
    "PLUGIN is the path of a plug-in library or a deliverable name such as gswert or gsni, found as\n"
    "lib<name>.so in the lib folder beside gshost's bin folder.\n"
    "\n"
    "commands:\n"
    "  info PLUGIN                      registration, services and their property maps\n"
    "  check PLUGIN [DOCUMENT|-]        read a transfer document (stdin for - or none) and process it\n"
    "  write PLUGIN DOCUMENT            read a transfer document and write its data blocks back as XML (the "
    "change\n"
    "                                   notice with each block's PDF)\n"
    "  print PLUGIN DOCUMENT --pdf=NAME read and process a transfer document with a print request and, "
    "unless\n"
    "                                   processing ends with a hard code, print one PDF per data block\n"
    "  processing-info PLUGIN           the form's processing-information list\n"
    "  select-list PLUGIN [FIELD]       select lists of the form (of one field, by path name)\n"
    "  schema PLUGIN [FILE]             entry schema name and label, or the text of one schema file\n"
    "\n"
    "A document is read up to 1 GiB; a larger or endless input is a usage error.\n"
    "\n"
    "options:\n"
    "  --form FORM           form part of the export names; by default the form that the document's\n"
    "                        DatenArt or payload root names (a usage error when the plug-in lacks it),\n"
    "                        for a document that names none the plug-in's first form\n"
    "  --json                one JSON object instead of lines (check)\n"
    "  --errors | --hints | --both   rule kinds to run: error rules (default), hint rules, both (check)\n"
    "  --test-case           the document is a test case (check)\n"
    "  --process             process before writing (write)\n"
    "  --setting KEY=VALUE   a host setting; may be repeated\n"
    "  --print --pdf=NAME    request a print with that PDF file name (check)\n"
    "  --pdf=NAME            the PDF file name (print; with several blocks the ticket goes into it):\n"
    "                        a file, not a folder nor the document; an existing file must be a regular\n"
    "                        file or a link to one, whose target is replaced\n"
    "  --signed              the case counts as signed (print, write)\n"
    "  --mode client|server  operating mode of the print (print, write; default client)\n"
    "  --print-mode preview|live|debug   print mode (print, write; default preview)\n"
    "  --log-level N         host log lines of level N and above go to stderr (default 4)\n"
    "  --help                this text\n"
    "\n"
    "forms of the plug-ins:\n";

const char* const kUsageTail =
    "\n"
    "exit status: 0 result 0, 1 hints only, 2 errors, 3 any other result code, 4 usage or load failure,\n"
    "5 the output could not be written; for print the print's code when it is not 0\n";

// The forms each plug-in registers, declaration first.
struct PluginForms {
    // Must be at most 8 characters long: usage() pads it to 8, and a longer name would make that
    // subtraction wrap around.
    const char* plugin;
    std::vector<std::string> forms;
};

// Used for the help text and to name the owner of a foreign form in an error. What a loaded
// plug-in really offers comes from its registration, through Plugin::forms().
const std::vector<PluginForms>& pluginForms() {
    static const std::vector<PluginForms> all{
        {"gswert", {"grundsteuerwert", "grundsteueraendaz"}},
        {"gsni", {"grundsteuerni", "grundsteueraendazni"}},
        {"gshe", {"grundsteuerhe", "grundsteueraendazhe"}},
        {"gsby", {"grundsteuerby", "grundsteueraendazby"}},
        {"gshh", {"grundsteuerhh", "grundsteueraendazhh"}},
        {"gsbw", {"grundsteuerbw", "grundsteueraendazbw"}},
    };
    return all;
}

// The plug-in that has the form, or null.
const char* pluginOfForm(const std::string& form) {
    // No form stands in two rows, so the order of the search does not matter. An empty or unknown
    // name falls through to null.
    for (const PluginForms& p : pluginForms())
        for (const std::string& f : p.forms)
            if (f == form)
                return p.plugin;
    return nullptr;
}

// Puts ", " before each text once something has been written: {"a", "b"} gives "a, b", an empty
// list gives "".
std::string joined(const std::vector<std::string>& texts) {
    std::string text;
    for (const std::string& t : texts)
        text += (text.empty() ? "" : ", ") + t;
    return text;
}

std::string usage() {
    std::string text = kUsageHead;
    // The names are padded to a common column: "gswert" gets 2 spaces, "gsni" gets 4.
    for (const PluginForms& p : pluginForms())
        text += "  " + std::string(p.plugin) + std::string(8 - std::strlen(p.plugin), ' ') + joined(p.forms) +
                "\n";
    return text + kUsageTail;
}

// Stands for wrong arguments, unreadable input and load failures. run() turns it into EXIT_USAGE,
// whereas other exceptions end as EXIT_OTHER.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The parsed command line. The defaults here are the ones that kUsageHead promises, so both have
// to change together.
struct Options {
    std::string command, plugin, argument, form;
    bool json = false, testCase = false, process = false, print = false, signed_ = false;
    bool hints = false, errors = true;
    std::string pdf, mode = "client", printMode = "preview";
    int logLevel = 4;
    std::vector<std::pair<std::string, std::string>> settings;
};

// Goes through the arguments once. Options may stand anywhere; what is no option is collected and
// read afterwards as command, plug-in and argument. Checks that depend on the command come last,
// because the command may follow the options.
Options parseOptions(int argc, char** argv) {
    Options o;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves the loop index past it, so the loop does not read it
        // again. It is taken whatever it looks like: "--form --json" makes "--json" the form.
        auto value = [&](const char* name) {
            if (i + 1 >= argc)
                throw UsageError(std::string("option ") + name + " needs a value");
            return std::string(argv[++i]);
        };
        if (a == "--help" || a == "-h") {
            // Returns at once, so neither later arguments nor a missing command can turn a request
            // for help into an error.
            o.command = "help";
            return o;
        } else if (a == "--form") {
            o.form = value("--form");
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--errors") {
            // The three rule switches each set both flags, so the last one given wins.
            o.errors = true, o.hints = false;
        } else if (a == "--hints") {
            o.errors = false, o.hints = true;
        } else if (a == "--both") {
            o.errors = true, o.hints = true;
        } else if (a == "--test-case") {
            o.testCase = true;
        } else if (a == "--process") {
            o.process = true;
        } else if (a == "--print") {
            o.print = true;
        } else if (a.rfind("--pdf=", 0) == 0) {
            // 6 is the length of "--pdf=". An empty name gets through here and is refused below
            // for the commands that print.
            o.pdf = a.substr(6);
        } else if (a == "--signed") {
            o.signed_ = true;
        } else if (a == "--mode") {
            o.mode = value("--mode");
            if (o.mode != "client" && o.mode != "server")
                throw UsageError("--mode needs client or server");
        } else if (a == "--print-mode") {
            o.printMode = value("--print-mode");
            if (o.printMode != "preview" && o.printMode != "live" && o.printMode != "debug")
                throw UsageError("--print-mode needs preview, live or debug");
        } else if (a == "--setting") {
            const std::string kv = value("--setting");
            // Splits at the first equals sign: "a=b=c" gives the key "a" and the value "b=c". An
            // empty value is allowed, an empty key is not.
            const std::size_t eq = kv.find('=');
            if (eq == std::string::npos || eq == 0)
                throw UsageError("--setting needs KEY=VALUE, got '" + kv + "'");
            o.settings.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else if (a == "--log-level") {
            const std::string v = value("--log-level");
            // Accepts exactly one digit, so the subtraction below needs no number parsing; "10" is
            // refused by its length.
            if (v.size() != 1 || v[0] < '0' || v[0] > '5')
                throw UsageError("--log-level needs a level from 0 to 5");
            o.logLevel = v[0] - '0';
        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            throw UsageError("unknown option " + a);
        } else {
            // A lone "-" also arrives here, because it stands for standard input, and so does an
            // empty argument, which the checks below deal with.
            positional.push_back(a);
        }
    }
    if (positional.empty())
        throw UsageError("no command given");
    o.command = positional[0];
    // run() compares against the same names and treats what is left as "schema", so a new command
    // needs an entry here and a branch there.
    static const std::vector<std::string> commands{
        "info", "check", "write", "print", "processing-info", "select-list", "schema"};
    bool known = false;
    for (const auto& c : commands)
        known = known || c == o.command;
    if (!known)
        throw UsageError("unknown command " + o.command);
    if (positional.size() < 2)
        throw UsageError("no plug-in given");
    o.plugin = positional[1];
    if (positional.size() > 3)
        throw UsageError("too many arguments");
    if (positional.size() == 3)
        o.argument = positional[2];
    if (o.command == "info" && !o.argument.empty())
        throw UsageError("info takes no document");
    // An empty argument, for example from an unset shell variable, is not the same as a missing
    // one. readDocument takes an empty name as standard input, so without this check the program
    // would wait for input nobody meant to give.
    if ((o.command == "check" || o.command == "write" || o.command == "print") && positional.size() == 3 &&
        o.argument.empty())
        throw UsageError("the document name is empty (- reads standard input)");
    // An argument given as "" has been refused above, so here the document is missing altogether.
    if (o.command == "write" && o.argument.empty())
        throw UsageError("write needs a document");
    if (o.command == "print" && o.argument.empty())
        throw UsageError("print needs a document");
    if (o.command == "print" && o.pdf.empty())
        throw UsageError("print needs --pdf=NAME");
    if (o.command == "check" && o.print && o.pdf.empty())
        throw UsageError("check --print needs --pdf=NAME");
    // Only these two cases use the name for a print request. The checks above have made sure that
    // it is not empty, which back() below requires.
    const bool printing = o.command == "print" || (o.command == "check" && o.print);
    if (printing && (o.pdf.back() == '/' || o.pdf.back() == '\\'))
        throw UsageError("--pdf needs a file name");
    return o;
}

// Resolves the running program's own path, so that plug-ins are found whatever the working
// directory is. When the link cannot be read, the working directory takes its place.
std::string executableDirectory() {
    std::vector<char> buffer(4096);
    // readlink writes no terminating zero, so the returned length decides where the path ends.
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        return ".";
    std::string path(buffer.data(), static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// A text with a slash or ".so" in it is taken as a path as it stands. A plain name such as "gsni"
// becomes "../lib/libgsni.so", seen from the program's folder.
std::string pluginPath(const std::string& plugin) {
    if (plugin.find('/') != std::string::npos || plugin.find(".so") != std::string::npos)
        return plugin;
    return executableDirectory() + "/../lib/lib" + plugin + ".so";
}

// The loaded plug-in library with its registration.
class Plugin {
public:
    explicit Plugin(const std::string& path) : path_(path) {
        // RTLD_NOW resolves the symbols at once, so a missing one shows up here as a load failure
        // and not in the middle of a service call. RTLD_LOCAL keeps the plug-in's symbols out of
        // the lookup of libraries loaded later.
        handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_)
            throw UsageError(std::string("cannot load plug-in: ") + ::dlerror());
        using Initialize = bool (*)(iface::PluginRegistry*);
        using GetTypes = void (*)(std::vector<int>*);
        // dlsym gives an untyped pointer, so the compiler cannot check these signatures; they have
        // to match the plug-in's exports exactly.
        auto initialize = reinterpret_cast<Initialize>(symbol("nubo_plugin2_initialize"));
        auto getTypes = reinterpret_cast<GetTypes>(symbol("nubo_plugin_get_types"));
        if (!initialize || !getTypes)
            throw UsageError("not a plug-in (nubo_plugin2_initialize or nubo_plugin_get_types missing): " +
                             path);
        // Initializing comes before the types are asked for and fills registry_, from which
        // forms() and commandInfo read. A false result does not stop the load; commandInfo shows
        // it.
        initialized_ = initialize(&registry_);
        getTypes(&types_);
    }
    // A copy would close the same library handle a second time.
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;
    // Unloading removes the code of the objects the plug-in made, so services must be gone by
    // then. They are locals of the command functions, which return before the Plugin in run() is
    // destroyed.
    ~Plugin() {
        if (handle_)
            ::dlclose(handle_);
    }

    // Returns null for a name the library does not export; the callers check for that.
    void* symbol(const std::string& name) const { return ::dlsym(handle_, name.c_str()); }
    const standin::StandInPluginRegistry& registry() const { return registry_; }
    const std::vector<int>& types() const { return types_; }
    bool initialized() const { return initialized_; }

    // The form parts of the registered data-processing services, in registration order.
    std::vector<std::string> forms() const {
        // The form is what follows this prefix: an export ending in "service_grundsteuerni" gives
        // "grundsteuerni". create() puts the same name together again from prefix and form.
        static const std::string prefix = "nubo_plugin_get_dataprocessing_service_";
        std::vector<std::string> result;
        for (const auto& s : registry_.services)
            if (s.type == iface::SERVICE_DATA_PROCESSING && s.exportName.rfind(prefix, 0) == 0)
                result.push_back(s.exportName.substr(prefix.size()));
        return result;
    }

    // Looks up the factory by its export name and calls it. Service must be the type that this
    // export really returns, since the cast is unchecked. The result may be null, which the
    // callers test, and they take ownership of it.
    template <class Service>
    Service* create(const std::string& prefix, const std::string& form, iface::HostContext* context) const {
        using Factory = Service* (*)(iface::HostContext*);
        auto factory = reinterpret_cast<Factory>(symbol(prefix + form));
        if (!factory)
            throw UsageError("the plug-in has no export " + prefix + form);
        return factory(context);
    }

private:
    std::string path_;
    void* handle_ = nullptr;
    standin::StandInPluginRegistry registry_;
    std::vector<int> types_;
    bool initialized_ = false;
};

// The document of the command line (stdin for - or none), at most kDocumentLimit bytes.
standin::DocumentInput readDocument(const std::string& argument) {
    // An empty name counts as standard input here, which is how a check without a document reads
    // it.
    const bool fromStdin = argument.empty() || argument == "-";
    const int fd = fromStdin ? STDIN_FILENO : ::open(argument.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw UsageError("cannot read document " + argument + ": " + std::strerror(errno));
    // Closes the file on each way out, also when reading throws, but leaves standard input open.
    struct Closer {
        int fd;
        ~Closer() {
            if (fd != STDIN_FILENO)
                ::close(fd);
        }
    } closer{fd};
    standin::DocumentInput input;
    try {
        input = standin::readBoundedDocument(
            fd, fromStdin ? std::string("the document on standard input") : "document " + argument);
    } catch (const standin::DocumentInputError& e) {
        // Turned into a UsageError so that a document that cannot be read, or is too large, ends
        // with the usage status and not as a failed plug-in call.
        throw UsageError(e.what());
    }
    // Still handed to the plug-in, which refuses it as unreadable.
    if (input.text.empty())
        std::cerr << "gshost: the document " << (fromStdin ? std::string("on standard input") : argument)
                  << " is empty\n";
    return input;
}

// Where each name first stands after the marker character, followed by '>' or ' ' (npos: nowhere).
std::vector<std::size_t> firstPlacesAfter(const std::string& doc, char marker,
                                          const std::vector<std::string>& names) {
    // Jumps from marker to marker with memchr and compares names only there, which keeps the
    // search fast on large documents. It ends early once each name has its place.
    std::vector<std::size_t> first(names.size(), std::string::npos);
    std::size_t open = names.size();
    // Marks the first characters of the names, so that a marker followed by another character is
    // dismissed without comparing a single name.
    bool starts[256] = {};
    for (const std::string& name : names)
        if (!name.empty())
            starts[static_cast<unsigned char>(name[0])] = true;
    const char* const begin = doc.data();
    const char* const end = begin + doc.size();
    // The next search starts one byte behind the marker. When the marker is the last byte, the
    // remaining length is 0 and memchr returns null, which ends the loop.
    for (const char* p = static_cast<const char*>(std::memchr(begin, marker, doc.size()));
         p != nullptr && open > 0;
         p = static_cast<const char*>(std::memchr(p + 1, marker, static_cast<std::size_t>(end - p - 1)))) {
        const std::size_t at = static_cast<std::size_t>(p - begin) + 1;
        // A marker at the very end has no character behind it; the size test must come first,
        // before that position is read.
        if (at == doc.size() || !starts[static_cast<unsigned char>(doc[at])])
            continue;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The character behind the name has to end it, so "Vorgang" is found in "<Vorgang>"
            // but not in "<VorgangX>". The bounds test guards the read of that character.
            const std::size_t after = at + names[i].size();
            if (first[i] == std::string::npos && after < doc.size() &&
                (doc[after] == '>' || doc[after] == ' ') && doc.compare(at, names[i].size(), names[i]) == 0) {
                first[i] = at;
                --open;
            }
        }
    }
    return first;
}

// The texts of the first elements of the given names (any prefix), or nothing for a name without element: an
// element is a name after '<' or ':' and before '>' or ' '; its text runs from the next '>' to the next '<'.
// Two passes over the document, one per marker, find all names (none of them overlaps itself, so the first
// such place is the first match).
std::vector<std::optional<std::string>> elementTexts(const std::string& doc,
                                                     const std::vector<std::string>& names) {
    // The two passes cover names without a prefix, as in "<DatenArt>", and with one, as in
    // "<x:DatenArt>".
    const std::vector<std::size_t> afterOpen = firstPlacesAfter(doc, '<', names);
    const std::vector<std::size_t> afterColon = firstPlacesAfter(doc, ':', names);
    std::vector<std::optional<std::string>> texts(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // npos is the largest value of its type, so the minimum picks the place that was found,
        // and the earlier one if both were.
        const std::size_t at = std::min(afterOpen[i], afterColon[i]);
        if (at == std::string::npos)
            continue;
        // Searching for '>' from behind the name steps over attributes: in <Vorgang
        // a="1">x</Vorgang> the text is "x". It is the raw text, with entities left unresolved.
        const std::size_t start = doc.find('>', at + names[i].size());
        // A missing '>' is passed on as npos, so the single test below covers both searches.
        const std::size_t end = start == std::string::npos ? start : doc.find('<', start);
        if (end != std::string::npos)
            texts[i] = doc.substr(start + 1, end - start - 1);
    }
    return texts;
}

// The transfer header's texts that gshost hands on, looked up once.
struct HeaderTexts {
    std::optional<std::string> verfahren, datenArt, vorgang, transferTicket, herstellerId, datenLieferant;
};

HeaderTexts headerTexts(const std::string& doc) {
    // The return statement below takes the results by position, so this order must be that of the
    // HeaderTexts members.
    static const std::vector<std::string> names{"Verfahren",      "DatenArt",     "Vorgang",
                                                "TransferTicket", "HerstellerID", "DatenLieferant"};
    std::vector<std::optional<std::string>> t = elementTexts(doc, names);
    return {std::move(t[0]), std::move(t[1]), std::move(t[2]),
            std::move(t[3]), std::move(t[4]), std::move(t[5])};
}

// The name of the payload root: the first element inside "Nutzdaten".
std::string payloadRoot(const std::string& doc) {
    // Searching for the name with its '>' but without a '<' also finds it behind a namespace
    // prefix.
    std::size_t pos = doc.find("Nutzdaten>");
    if (pos == std::string::npos)
        return {};
    pos = doc.find('<', pos);
    // Steps over comments, CDATA sections and processing instructions, which begin with "<!" or
    // "<?", by going on to the next '<'.
    while (pos != std::string::npos && pos + 1 < doc.size() && (doc[pos + 1] == '!' || doc[pos + 1] == '?'))
        pos = doc.find('<', pos + 1);
    if (pos == std::string::npos)
        return {};
    // The name ends at white space, '>' or '/'. For an empty payload the next tag is the closing
    // one, whose '/' follows the '<' directly, so the result is an empty name.
    std::size_t end = pos + 1;
    while (end < doc.size() && !std::isspace(static_cast<unsigned char>(doc[end])) && doc[end] != '>' &&
           doc[end] != '/')
        ++end;
    std::string name = doc.substr(pos + 1, end - pos - 1);
    const std::size_t colon = name.find(':');
    // Drops a namespace prefix: "e:E88" gives "E88".
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

std::string lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 can be in a plain char.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Decides in a fixed order: the form from the options, then DatenArt, then the payload root, and
// at last the plug-in's first form. A name that belongs to another plug-in is an error and not a
// reason to take the first form.
std::string chooseForm(const Plugin& plugin, const Options& options, const std::string& doc,
                       const std::optional<std::string>& datenArt) {
    const std::vector<std::string> forms = plugin.forms();
    if (forms.empty())
        throw UsageError("the plug-in registers no data-processing service");
    // A form given by the user is final: it is either registered or refused, and the document is
    // not asked.
    if (!options.form.empty()) {
        for (const auto& f : forms)
            if (f == options.form)
                return f;
        throw UsageError("the plug-in has no form " + options.form + "; its forms: " + joined(forms));
    }
    struct Candidate {
        std::string form, source;
    };
    std::vector<Candidate> candidates;
    // Form names are lower case, so the document's spelling is lowered before comparing:
    // "GrundsteuerNI" matches "grundsteuerni". The original spelling is kept in source for the
    // error message.
    if (datenArt)
        candidates.push_back({lower(*datenArt), "DatenArt \"" + *datenArt + "\""});
    // Commands without a document pass an empty text. Then the root is empty too, matches nothing
    // in either loop, and the first form is taken.
    const std::string root = payloadRoot(doc);
    candidates.push_back({lower(root), "payload root \"" + root + "\""});
    // The candidates form the outer loop, so a matching DatenArt wins over the payload root
    // whatever the order of registration.
    for (const auto& c : candidates)
        for (const auto& f : forms)
            if (!c.form.empty() && f == c.form)
                return f;
    // A form of another plug-in would read the document as what it is not.
    for (const auto& c : candidates)
        if (const char* owner = pluginOfForm(c.form))
            throw UsageError("the document names the form " + c.form + " (" + c.source + ", a form of " +
                             owner + "), which the plug-in lacks; its forms: " + joined(forms));
    // A payload root that names no form (as "E88") belongs to the declaration, the first form.
    return forms.front();
}

std::string codeLine(int code) { return std::to_string(code) + " " + nubo::util::getErrorCodeName(code); }

// Standard output gathered into pieces of some kilobytes, each written with one call.
class Output {
public:
    // The buffer is below kPiece before each append, so the extra 4096 bytes take the append that
    // crosses the limit; texts up to that size cause no reallocation.
    Output() { buffer_.reserve(kPiece + 4096); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    // Writes what is left. printFindings relies on this, since it returns from the middle of the
    // function without flushing.
    ~Output() { flush(); }

    Output& operator<<(std::string_view text) {
        buffer_.append(text);
        return spill();
    }
    Output& operator<<(char c) {
        buffer_ += c;
        return spill();
    }
    // An int argument would be ambiguous between the char and the long long overload, so callers
    // cast to long long.
    Output& operator<<(long long number) {
        // The longest value, the smallest long long, takes 20 characters with its sign, so
        // to_chars cannot run out of room.
        char digits[24];
        const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        buffer_.append(digits, static_cast<std::size_t>(end - digits));
        return spill();
    }
    // The text as a JSON string, quotes included.
    Output& quoted(std::string_view text) {
        standin::appendJsonString(buffer_, text);
        return spill();
    }
    void flush() {
        // std::cout has the CheckedStdout buffer of main() behind it, so a failed write is noticed
        // there.
        std::cout.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

private:
    static constexpr std::size_t kPiece = 1 << 16;

    // Called after each append; it compares the size only then, so a piece may be somewhat longer
    // than kPiece but is not cut.
    Output& spill() {
        if (buffer_.size() >= kPiece)
            flush();
        return *this;
    }

    std::string buffer_;
};

// Maps a result code to the process status. Only the codes for hints and errors have a status of
// their own; another non-zero code gives EXIT_OTHER.
int exitStatus(int code) {
    if (code == 0)
        return 0;
    if (code == 610001003)
        return EXIT_HINTS;
    if (code == 610001002)
        return EXIT_ERRORS;
    return EXIT_OTHER;
}

// Shows the plug-in's progress on stderr for documents of many data blocks.
class StderrProgress : public iface::ProgressReporter {
public:
    void reportProgress(uint32_t phase, uint32_t index, uint32_t count) override {
        // Documents with fewer than 10 blocks report nothing. A phase other than 10 or 20 is shown
        // as processing.
        if (count >= 10)
            std::cerr << "gshost: "
                      << (phase == 10   ? "reading"
                          : phase == 20 ? "writing"
                                        : "processing")
                      << " block " << index << " of " << count << "\n";
    }
};

// Registered through a cast in Host's constructor, so the compiler does not check that its
// signature is the one the registry expects.
iface::ProgressReporter* makeStderrProgress(iface::HostContext*) { return new StderrProgress(); }

// The host setting that names a print template of the caller's (inline XML or a file path).
const char* const kDruckvorlageSetting = "nubo.druck.druckvorlage";

// What one service call needs of the host.
struct Host {
    // Contexts made by newContext() keep a pointer to these settings, so the Host must outlive the
    // service. The commands ensure that by declaring the Host before the service.
    standin::CommandLineSettings settings;
    standin::ReferenceData defdaten;
    standin::StandInResultList results;
    // Stays null until startDataProcessing creates it; the commands without a document do not use
    // it.
    std::unique_ptr<standin::StandInHostData> data;
    // The file the document was read from (device, inode).
    std::pair<dev_t, ino_t> document{};

    explicit Host(const Options& options) {
        // The print template setting is known and empty unless given: the plug-in prints with its own.
        settings.set(kDruckvorlageSetting, "");
        // Runs after the default above, so that a --setting with the same key can replace it.
        for (const auto& [k, v] : options.settings)
            settings.set(k, v);
        // Goes into a registry outside this object, and before a service is created, so the
        // plug-in finds the reporter from its first call on.
        standin::setFactoryFunc(iface::FACTORY_PROGRESS_REPORTER,
                                reinterpret_cast<iface::FactoryFunc>(&makeStderrProgress));
    }
    // A new context for a service; the service owns it.
    iface::HostContext* newContext() { return new standin::StandInHostContext(&settings); }
};

// An element the document lacks becomes an empty text, so from here on missing and empty look the
// same to the plug-in.
void fillTransferHeader(standin::StandInTransferOptions& options, const HeaderTexts& header) {
    options.header.verfahren = header.verfahren.value_or(std::string());
    options.header.datenArt = header.datenArt.value_or(std::string());
    options.header.vorgang = header.vorgang.value_or(std::string());
    options.header.transferTicket = header.transferTicket.value_or(std::string());
    options.header.herstellerId = header.herstellerId.value_or(std::string());
    options.header.datenLieferant = header.datenLieferant.value_or(std::string());
    // The options hold these two a second time beside the header. They are copied from it, so the
    // header must be filled first.
    options.verfahren = options.header.verfahren;
    options.datenArt = options.header.datenArt;
}

// Prints only what loading has gathered, so it creates no service and needs no Host.
int commandInfo(const Plugin& plugin) {
    const auto& r = plugin.registry();
    std::cout << "initialize: " << (plugin.initialized() ? "true" : "false") << "\n";
    for (const auto& p : r.plugins)
        std::cout << "plugin: product version \"" << p.productVersion << "\", file version \""
                  << p.fileVersion << "\", required version \"" << p.requiredVersion << "\"\n";
    std::cout << "types:";
    for (int t : plugin.types())
        std::cout << " " << t;
    std::cout << "\n";
    for (const auto& s : r.services) {
        std::cout << "service " << s.type << " " << s.pluginName << " " << s.exportName << "\n";
        for (const auto& [k, v] : s.properties)
            std::cout << "  " << k << " = " << v << "\n";
    }
    return 0;
}

// Asks the service for a fixed set of keys and prints those it knows, in this order; a key it does
// not know gives no line.
int commandProcessingInfo(const Plugin& plugin, const Options& options) {
    Host host(options);
    const std::string form = chooseForm(plugin, options, "", std::nullopt);
    std::unique_ptr<iface::IProcessingInfoService> service(plugin.create<iface::IProcessingInfoService>(
        "nubo_plugin_get_processinginformation_service_", form, host.newContext()));
    if (!service)
        throw UsageError("the plug-in gave no processing-information service");
    static const std::vector<std::string> keys{"isBetaVersion",
                                               "verfahren",
                                               "datenArt",
                                               "allowNonAuthenticatedTransmission",
                                               "allowAuthenticatedTransmission",
                                               "allowPrinting",
                                               "transformNutzdaten",
                                               "allowTransportSchluessel",
                                               "validateXmlFull",
                                               "allowMultipleData",
                                               "maxCompressedSize",
                                               "maxInputSize"};
    for (const auto& key : keys) {
        std::string value;
        if (service->getValue(key, value))
            std::cout << key << " = " << value << "\n";
    }
    return 0;
}

// The list goes to standard output and the result line to standard error, so the list can be piped
// on as it is.
int commandSelectList(const Plugin& plugin, const Options& options) {
    Host host(options);
    const std::string form = chooseForm(plugin, options, "", std::nullopt);
    std::unique_ptr<iface::ISelectListService> service(plugin.create<iface::ISelectListService>(
        "nubo_plugin_get_selectlistservice_", form, host.newContext()));
    if (!service)
        throw UsageError("the plug-in gave no select-list service");
    std::string output;
    const int code = service->getSelectList(options.argument, output);
    std::cout << output;
    // Ends the output with a line break unless the plug-in has done so, and adds none to an empty
    // list.
    if (!output.empty() && output.back() != '\n')
        std::cout << "\n";
    std::cerr << "result: " << codeLine(code) << "\n";
    // Does not go through exitStatus(): whatever non-zero code comes back here gives EXIT_OTHER.
    return code == 0 ? 0 : EXIT_OTHER;
}

int commandSchema(const Plugin& plugin, const Options& options) {
    Host host(options);
    const std::string form = chooseForm(plugin, options, "", std::nullopt);
    std::unique_ptr<iface::ISchemaResolverService> service(plugin.create<iface::ISchemaResolverService>(
        "nubo_plugin_get_schema_resolver_service_", form, host.newContext()));
    if (!service)
        throw UsageError("the plug-in gave no schema resolver service");
    if (options.argument.empty()) {
        std::string name;
        // The name is read only after the call has returned true; otherwise "(none)" is shown.
        std::cout << "main schema: " << (service->getMainSchemaName(name) ? name : std::string("(none)"))
                  << "\n";
        // Cleared so that the main schema's name cannot still be there when the second is asked
        // for.
        name.clear();
        std::cout << "second schema: " << (service->getSecondSchemaName(name) ? name : std::string("(none)"))
                  << "\n";
        std::cout << "label: " << service->getSchemaLabel() << "\n";
        return 0;
    }
    // The service sets this to its own compressed data. It is not freed here and is used only
    // while the service lives.
    const unsigned char* bytes = nullptr;
    uint64_t size = 0, compressed = 0;
    if (!service->resolveSchema(options.argument, bytes, size, compressed)) {
        std::cerr << "gshost: the plug-in holds no schema " << options.argument << "\n";
        return EXIT_OTHER;
    }
    std::string text(size, '\0');
    // uncompress reads this as the room in the buffer and overwrites it with the number of bytes
    // produced.
    uLongf length = static_cast<uLongf>(size);
    // Both tests are needed: data longer than the recorded size fails in uncompress, while shorter
    // data returns Z_OK and shows only in the length.
    if (::uncompress(reinterpret_cast<Bytef*>(text.data()), &length, bytes, static_cast<uLong>(compressed)) !=
            Z_OK ||
        length != size) {
        std::cerr << "gshost: schema " << options.argument << " does not inflate to its recorded size\n";
        return EXIT_OTHER;
    }
    std::cout << text;
    return 0;
}

// What a print made: its code and the PDF files written.
struct PrintOutcome {
    int code = 0;
    std::vector<std::string> files;
};

// Writes the outcome of a run as one JSON object or as lines of text. readFailed only changes how
// the stage is named; printed is null when no print took place, and then its part is left out.
void printFindings(const Options& options, int code, const standin::StandInResultList& results,
                   const std::string& form, bool readFailed, const PrintOutcome* printed = nullptr) {
    Output out;
    if (options.json) {
        out << "{\"code\":" << static_cast<long long>(code) << ",\"codeName\":";
        out.quoted(nubo::util::getErrorCodeName(code)) << ",\"form\":";
        out.quoted(form) << ",\"stage\":";
        out.quoted(readFailed ? "read" : "process") << ",\"findings\":[";
        // Controls the commas. It is true before the first element of an array and is set again
        // for each of the next arrays.
        bool first = true;
        auto finding = [&](std::string_view kind, const standin::StandInResultEntry& e) {
            out << (first ? "{\"kind\":" : ",{\"kind\":");
            out.quoted(kind) << ",\"ruleId\":";
            out.quoted(e.getRegelId()) << ",\"ruleName\":";
            out.quoted(e.getRegelName()) << ",\"field\":";
            out.quoted(e.getFeld()) << ",\"message\":";
            out.quoted(e.getNachricht()) << ",\"ticket\":";
            out.quoted(e.getTicket()) << '}';
            first = false;
        };
        for (const auto& e : results.errors)
            finding("error", e);
        for (const auto& e : results.hints)
            finding("hint", e);
        out << "],\"messages\":[";
        first = true;
        // The pairs here are ticket and number, while those in teleNummern below are number and
        // ticket; swapping them would still look plausible in the output.
        for (const auto& [ticket, number] : results.meldungen) {
            out << (first ? "{\"number\":" : ",{\"number\":") << static_cast<long long>(number)
                << ",\"ticket\":";
            out.quoted(ticket) << '}';
            first = false;
        }
        out << "],\"teleNummern\":[";
        first = true;
        for (const auto& [nummer, ticket] : results.teleNummern) {
            out << (first ? "{\"teleNummer\":" : ",{\"teleNummer\":");
            out.quoted(nummer) << ",\"ticket\":";
            out.quoted(ticket) << '}';
            first = false;
        }
        out << ']';
        // The keys of the print appear only for a print, so their absence tells a reader of the
        // JSON that none was tried.
        if (printed) {
            out << ",\"printCode\":" << static_cast<long long>(printed->code) << ",\"printCodeName\":";
            out.quoted(nubo::util::getErrorCodeName(printed->code)) << ",\"pdfs\":[";
            for (std::size_t i = 0; i < printed->files.size(); ++i) {
                if (i)
                    out << ',';
                out.quoted(printed->files[i]);
            }
            out << ']';
        }
        out << "}\n";
        return;
    }
    out << "form: " << form << '\n';
    auto line = [&out](std::string_view kind, const standin::StandInResultEntry& e) {
        const std::string& feld = e.getFeld();
        // An empty field is shown as "-", which keeps the place of the field in the line filled.
        // The view refers to the entry's own text, held by the reference above, and copies
        // nothing.
        out << kind << ' ' << e.getRegelId() << ' ' << (feld.empty() ? std::string_view("-") : feld) << ": "
            << e.getNachricht() << '\n';
    };
    for (const auto& e : results.errors)
        line("error", e);
    for (const auto& e : results.hints)
        line("hint", e);
    for (const auto& [ticket, number] : results.meldungen)
        out << "message " << static_cast<long long>(number) << " ticket " << ticket << '\n';
    for (const auto& [nummer, ticket] : results.teleNummern)
        out << "TeleNummer " << nummer << " ticket " << ticket << '\n';
    out << (readFailed ? "read result: " : "result: ") << codeLine(code) << '\n';
    if (printed) {
        for (const std::string& file : printed->files)
            out << "pdf: " << file << '\n';
        out << "print result: " << codeLine(printed->code) << '\n';
    }
}

// Refuses a PDF name that is an existing folder or the document being read, whatever path or link leads to
// it.
void checkPdfName(std::string pdf, const standin::DocumentInput& input) {
    // Backslashes count as folder separators, as in the check of the option, so the name is turned
    // into a usable path before the file system is asked.
    std::replace(pdf.begin(), pdf.end(), '\\', '/');
    struct stat status {};
    // A name that cannot be looked up is normally a file still to be created, so it is let
    // through.
    if (::stat(pdf.c_str(), &status) != 0)
        return;
    if (S_ISDIR(status.st_mode))
        throw UsageError("--pdf needs a file name");
    // stat follows links, and device and inode together identify a file, so the document is
    // recognized under another path or through a link, where comparing names would fail.
    if (status.st_dev == input.device && status.st_ino == input.inode)
        throw UsageError("--pdf names the document being read: " + pdf);
}

// Reads the document, chooses its form and prepares the host data and the form's data-processing service.
std::unique_ptr<iface::IQuarinDataProcessingService> startDataProcessing(const Plugin& plugin,
                                                                         const Options& options, Host& host,
                                                                         std::string& form) {
    standin::DocumentInput input = readDocument(options.argument);
    // Done before a service exists, so a bad name ends the command before the plug-in has touched
    // a file.
    if (options.command == "print" || (options.command == "check" && options.print))
        checkPdfName(options.pdf, input);
    // makeEngine() passes this on, so that the print engine keeps the document from being
    // replaced.
    host.document = {input.device, input.inode};
    std::string doc = std::move(input.text);
    // Header and form are taken from the text before it is moved into the host data below; the
    // header holds copies, so they stay valid afterwards.
    const HeaderTexts header = headerTexts(doc);
    form = chooseForm(plugin, options, doc, header.datenArt);
    host.defdaten = standin::ReferenceData::fromFile(standin::ReferenceData::defaultFixturePath());
    std::unique_ptr<iface::IQuarinDataProcessingService> service(
        plugin.create<iface::IQuarinDataProcessingService>("nubo_plugin_get_dataprocessing_service_", form,
                                                           host.newContext()));
    if (!service)
        throw UsageError("the plug-in gave no data-processing service for " + form);
    host.data = std::make_unique<standin::StandInHostData>(std::move(doc));
    fillTransferHeader(host.data->options, header);
    return service;
}

// Reads and processes the document with the check's options; readFailed tells which stage the code is from.
int readAndProcess(iface::IQuarinDataProcessingService& service, Host& host, const Options& options,
                   bool print, bool& readFailed) {
    // The switches must be set before read() is called, because the plug-in gets the same options
    // object in both stages.
    auto& o = host.data->options;
    o.hinweisPruefung = options.hints;
    o.fehlerPruefung = options.errors;
    o.testfall = options.testCase;
    // Comes from the parameter and not from the options, since the print command requests a print
    // without the --print switch.
    o.druck = print;
    o.pdfDateiName = options.pdf;
    int code = service.read(host.data.get());
    // A code other than 0 from reading ends the run, and processing is skipped. The flag lets the
    // output name the right stage, as the code alone does not tell.
    readFailed = code != 0;
    if (!readFailed)
        code = service.process(host.data.get(), &host.defdaten, &host.results);
    return code;
}

int commandCheck(const Plugin& plugin, const Options& options) {
    // Declared before the service, so it is destroyed after it; the service's context points into
    // the Host.
    Host host(options);
    std::string form;
    const auto service = startDataProcessing(plugin, options, host, form);
    bool readFailed = false;
    const int code = readAndProcess(*service, host, options, options.print, readFailed);
    // Nothing prints in a check: the probe's files stay only where they were there before.
    if (auto* context = dynamic_cast<standin::StandInHostContext*>(service->getHostContext()))
        context->removeEmptyCreatedFiles();
    printFindings(options, code, host.results, form, readFailed);
    return exitStatus(code);
}

// The print engine of the command's options: operating mode and print mode as global variables; it never
// replaces the document being read.
standin::StandInPrintEngine makeEngine(const Options& options, const Host& host) {
    standin::StandInPrintEngine::Settings settings;
    settings.keptFiles.push_back(host.document);
    // parseOptions has already limited both modes to known words, so the last alternative stands
    // for exactly one of them: client gives "2", preview gives 1.
    settings.betriebsmodus = options.mode == "server" ? "1" : "2";
    settings.druckmodus = options.printMode == "live" ? 2 : options.printMode == "debug" ? 3 : 1;
    return standin::StandInPrintEngine(settings);
}

// The tax case and the print options of a print or a write with PDFs.
void setPrintOptions(standin::StandInTransferOptions& o, const Options& options) {
    // The header must have been filled before this runs, since ticket and manufacturer of the tax
    // case are copied from it. startDataProcessing does that, so the callers run it first.
    o.signiert = options.signed_;
    o.preview = options.printMode == "preview" ? 1 : 0;
    o.steuerfall.signiert = options.signed_;
    o.steuerfall.versandart = options.signed_ ? "signiert" : "unsigniert";
    o.steuerfall.kennung = o.header.transferTicket;
    o.steuerfall.hersteller = o.header.herstellerId;
    o.steuerfall.testmerker = options.testCase ? "700000004" : "";
}

int commandPrint(const Plugin& plugin, const Options& options) {
    Host host(options);
    std::string form;
    const auto service = startDataProcessing(plugin, options, host, form);
    // Comes after startDataProcessing, which creates the host data and its header, and before
    // reading, so that the plug-in sees the options from the start.
    setPrintOptions(host.data->options, options);
    bool readFailed = false;
    const int code = readAndProcess(*service, host, options, true, readFailed);
    // A print that does not come about leaves none of the empty files behind that the probe created.
    auto* context = dynamic_cast<standin::StandInHostContext*>(service->getHostContext());
    // Errors and hints do not keep the print from happening; another non-zero code, or a failed
    // read, ends the command here.
    if (readFailed || (code != 0 && code != 610001002 && code != 610001003)) {
        if (context)
            context->removeEmptyCreatedFiles();
        printFindings(options, code, host.results, form, readFailed);
        return exitStatus(code);
    }
    standin::StandInPrintEngine engine = makeEngine(options, host);
    standin::StandInPrintContext printContext(host.defdaten);
    PrintOutcome printed;
    printed.code = service->print(host.data.get(), &printContext, &engine);
    if (printed.code != 0 && context)
        context->removeEmptyCreatedFiles();
    // Asked for even when the print failed, so the output also lists files that were written
    // before the failure.
    printed.files = engine.writtenFiles();
    printFindings(options, code, host.results, form, false, &printed);
    // A failed print decides the status. Otherwise the processing result does: print code 0 with
    // 610001003 from processing ends with EXIT_HINTS.
    return exitStatus(printed.code != 0 ? printed.code : code);
}

int commandWrite(const Plugin& plugin, const Options& options) {
    Host host(options);
    std::string form;
    const auto service = startDataProcessing(plugin, options, host, form);
    setPrintOptions(host.data->options, options);
    // Calls the stages itself and not through readAndProcess, because here processing is optional
    // and the check's switches do not apply.
    int code = service->read(host.data.get());
    if (code == 0 && options.process) {
        code = service->process(host.data.get(), &host.defdaten, &host.results);
        // Rule findings do not stop the writing. The code is reset to 0, so the status then
        // depends on write() alone; another code still prevents it.
        if (code == 610001002 || code == 610001003)
            code = 0;
    }
    standin::StandInPrintEngine engine = makeEngine(options, host);
    standin::StandInPrintContext printContext(host.defdaten);
    if (code == 0)
        code = service->write(host.data.get(), &printContext, &engine);
    // Only a complete result goes to standard output, and the result line goes to standard error,
    // so a redirected output holds nothing but the XML.
    if (code == 0)
        std::cout << host.data->outputXml << "\n";
    std::cerr << "result: " << codeLine(code) << "\n";
    return exitStatus(code);
}

// Standard output written with write(2) from a buffer of its own; remembers the first failure, after which
// nothing more is written.
class CheckedStdout : public std::streambuf {
public:
    // Offers the whole buffer to the stream. No slot is kept back for overflow(), because that
    // empties the buffer before it stores its character.
    CheckedStdout() { setp(buffer_, buffer_ + sizeof buffer_); }
    CheckedStdout(const CheckedStdout&) = delete;
    CheckedStdout& operator=(const CheckedStdout&) = delete;

    // The errno of the first failed write, 0 while none failed.
    int error() const { return error_; }

protected:
    // Called when the buffer is full. After draining there is room for the character that did not
    // fit. An end-of-file argument means there is none to store, and not_eof then gives a value
    // that still counts as success.
    int overflow(int c) override {
        if (!drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    // Writes out the buffer and reports whether no write has failed so far. Once error_ is set the
    // loop is skipped, and the stream sees a failure each time.
    bool drain() {
        const char* p = pbase();
        std::size_t left = static_cast<std::size_t>(pptr() - pbase());
        while (left > 0 && error_ == 0) {
            const ssize_t n = ::write(STDOUT_FILENO, p, left);
            // A signal interrupted the call before it wrote something, so the same bytes are tried
            // again.
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A return of 0 sets no errno, so EIO stands in for it; error_ has to be non-zero
                // for the failure to be seen.
                error_ = n < 0 ? errno : EIO;
                break;
            }
            // A pipe may take only part of the data, so the loop goes on with the rest.
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        // Empties the buffer after a failure as well; the bytes are dropped, and the remembered
        // error is what main() reports.
        setp(buffer_, buffer_ + sizeof buffer_);
        return error_ == 0;
    }

    char buffer_[1 << 16];
    int error_ = 0;
};

// Carries out one command and turns exceptions into a status, so that main() can still flush the
// output and check it.
int run(int argc, char** argv) {
    Options options;
    try {
        options = parseOptions(argc, argv);
    } catch (const UsageError& e) {
        // Only mistakes in the command line itself get the long usage text; later usage errors
        // print just their message.
        std::cerr << "gshost: " << e.what() << "\n" << usage();
        return EXIT_USAGE;
    }
    if (options.command == "help") {
        std::cout << usage();
        return 0;
    }
    // Locals are destroyed in reverse order, so the print caches declared next are released while
    // Xerces is still running.
    standin::XercesPlatform xerces;
    struct PrintCaches {
        ~PrintCaches() { standin::StandInPrintEngine::releaseCaches(); }
    } printCaches;
    standin::StderrLogger logger(options.logLevel);
    // The host keeps a pointer to this local. It is declared outside the try block, so it outlives
    // the plug-in that logs through it.
    standin::setHostLogger(&logger);
    try {
        // Lives inside the try block, so the library is unloaded before the logger, the caches and
        // Xerces are gone.
        Plugin plugin(pluginPath(options.plugin));
        if (options.command == "info")
            return commandInfo(plugin);
        if (options.command == "check")
            return commandCheck(plugin, options);
        if (options.command == "write")
            return commandWrite(plugin, options);
        if (options.command == "print")
            return commandPrint(plugin, options);
        if (options.command == "processing-info")
            return commandProcessingInfo(plugin, options);
        if (options.command == "select-list")
            return commandSelectList(plugin, options);
        // parseOptions lets no unknown command through, so only "schema" is left here.
        return commandSchema(plugin, options);
    } catch (const UsageError& e) {
        // Caught ahead of std::exception, its base class; in the other order a usage error would
        // be reported as a failed plug-in call.
        std::cerr << "gshost: " << e.what() << "\n";
        return EXIT_USAGE;
    } catch (const std::exception& e) {
        std::cerr << "gshost: the plug-in call failed: " << e.what() << "\n";
        return EXIT_OTHER;
    }
}

}  // namespace

// Runs the command; a failed write to standard output is reported and ends with its own status.
int main(int argc, char** argv) {
    CheckedStdout out;
    std::streambuf* const original = std::cout.rdbuf(&out);
    int status = run(argc, argv);
    // Up to a whole buffer may still be waiting, and its write can fail too, so the flush must
    // come before the error is looked at.
    std::cout.flush();
    // std::cout outlives this function while its buffer is a local, so the original one has to be
    // put back.
    std::cout.rdbuf(original);
    if (out.error() != 0) {
        std::cerr << "gshost: cannot write the output: " << std::strerror(out.error()) << "\n";
        // Replaces the command's own status, since a result that did not reach its reader must not
        // look like a success.
        status = EXIT_OUTPUT;
    }
    return status;
}

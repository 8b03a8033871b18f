#pragma once

// A plug-in library loaded into the test process as the host loads it, and the names it exports.

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace nubo::testsupport {

class PluginLibrary {
public:
    explicit PluginLibrary(const std::string& path) {
        handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_)
            throw std::runtime_error(::dlerror());
    }
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;
    ~PluginLibrary() { ::dlclose(handle_); }

    // The export of that name as a function pointer of type F, or null.
    template <class F>
    F get(const char* name) const {
        return reinterpret_cast<F>(::dlsym(handle_, name));
    }

private:
    void* handle_;
};

// The demangled names of the symbols the library defines and exports ("nm -D --defined-only").
inline std::vector<std::string> exportedNames(const std::string& path) {
    const std::string command = "nm -D --defined-only " + path + " | c++filt";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::vector<std::string> names;
    if (!pipe)
        return names;
    std::array<char, 4096> line{};
    while (std::fgets(line.data(), line.size(), pipe.get()) != nullptr) {
        std::string text(line.data());
        text.erase(text.find_last_not_of('\n') + 1);
        const std::size_t name = text.find(' ', text.find(' ') + 1);
        if (name != std::string::npos)
            names.push_back(text.substr(name + 1));
    }
    return names;
}

}  // namespace nubo::testsupport

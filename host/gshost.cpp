// Command-line stand-in for the host tax library.
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        std::cout << "usage: gshost [--version]\n";
        return 0;
    }
    std::cout << "gshost: framework version " << NUBO_FRAMEWORK_VERSION << "\n";
    return 0;
}

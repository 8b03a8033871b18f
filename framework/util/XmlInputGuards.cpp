#include "util/XmlInputGuards.h"

namespace nubo::util::xml {

bool prologHasDoctype(std::string_view text) {
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string_view::npos) {
        const std::string_view rest = text.substr(i);
        if (rest.substr(0, 2) == "<?") {
            const std::size_t close = text.find("?>", i + 2);
            if (close == std::string_view::npos)
                return false;
            i = close + 2;
        } else if (rest.substr(0, 4) == "<!--") {
            const std::size_t close = text.find("-->", i + 4);
            if (close == std::string_view::npos)
                return false;
            i = close + 3;
        } else {
            return rest.substr(0, 9) == "<!DOCTYPE";
        }
    }
    return false;
}

}  // namespace nubo::util::xml

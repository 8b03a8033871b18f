#pragma once

#include "nuboapi/INutzdaten.h"
#include "plugin/datablocks/JUXDaten.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace nubo::jux2 {

// The data blocks of a transfer in document order; owns them. Handed to the host after reading.
class JUXNutzdatenListe : public nubo::plugin2::iface::INutzdaten {
public:
    JUXNutzdatenListe() = default;
    JUXNutzdatenListe(const JUXNutzdatenListe&) = delete;
    JUXNutzdatenListe& operator=(const JUXNutzdatenListe&) = delete;
    ~JUXNutzdatenListe() override;

    void logContents() const override;

    // Takes ownership; the block is deleted when the append fails.
    void add(JUXDaten* block);
    std::size_t size() const { return blocks_.size(); }
    // Throws std::out_of_range "invalid vector subscript" for i not below the size.
    JUXDaten& at(std::size_t i) const;

private:
    std::vector<std::unique_ptr<JUXDaten>> blocks_;
};

}  // namespace nubo::jux2

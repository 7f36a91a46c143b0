#pragma once

#include "EbmlElement.h"
#include "MatroskaModel.h"
#include "ReadLimits.h"

#include <cstdint>
#include <vector>

class TFileReader;

// The stack of open (parent) elements over a file, and the EBML header. The stack
// holds copies of element headers, so callers reuse their own scratch element.
class TEbmlReader
{
public:
    explicit TEbmlReader(TFileReader& fileReader);

    // Reads the EBML header at the current position into Header. Raises TReadError
    // when it is malformed; leaves the stack as it found it.
    bool ReaderHeader();

    void Push(const TEbmlElement& element);
    // Closes the innermost open element; nothing when none is open.
    void Pop();
    // Closes elements until the innermost open one has the ID, or none is open.
    void UnwindTo(std::uint32_t id);
    // Whether the position lies before the end of the innermost open element.
    bool InsideParent() const;
    // Reads the header of a child of the innermost open element (any element when
    // none is open); false when none could be read or the child reaches beyond its
    // parent's end. A child of unknown size is made to end with its parent.
    bool ReadChildHeader(TEbmlElement& child);
    // After ReadChildHeader failed: whether the innermost open element simply ended
    // there, being of unknown size and the child's place the end of the file.
    bool EndsAtFileEnd(const TEbmlElement& child) const;
    int Depth() const { return static_cast<int>(Stack.size()); }

    TFileReader& FileReader() const { return File; }

    TEbmlHeader Header;
    TReadBudget Budget;
    // Whether ReadChildHeader refuses a child of unknown size instead of making it end
    // with its parent: for a pass that takes no damage.
    bool RefusesUnknownSizes = false;

private:
    TFileReader& File;
    std::vector<TEbmlElement> Stack;
};

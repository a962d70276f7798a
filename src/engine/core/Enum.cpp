/*
 * Rebuilds an enum's names and values from the text of its member list, numbering as the compiler
 * does.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

namespace gb {

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration) {
    std::vector<EnumMember> members;
    int value = 0;
    for (const std::string_view member : Words(declaration, ",")) {
        const std::vector<std::string_view> nameAndValue = Words(member, " =");
        if (nameAndValue.empty()) continue;
        // A written value restarts the count: "A, B = 5, C" gives 0, 5 and 6.
        if (nameAndValue.size() > 1) value = std::stoi(std::string(nameAndValue[1]));
        members.push_back({nameAndValue[0], value++});
    }
    return members;
}

}  // namespace gb

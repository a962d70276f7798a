#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/copy/CopyEnum.h"

namespace gb {

GB_ENUM(LangSupport, EN, ID, None);

/// Every text the player reads, in the current language (docs/content.md).
class CopyManager {
public:
    /// Loads English. Throws std::runtime_error when the table is missing or lacks rows.
    void Init();
    /// The same from a table in hand, which may be short.
    void InitFromTable(std::string_view table);
    void ChangeLanguage(LangSupport language);

    /// Appends that language's texts from the shipped table. Throws std::runtime_error when it is missing.
    static void LoadLanguageData(std::vector<std::string>& texts, LangSupport language);
    /// One language's column, with "\n" turned into line breaks.
    static std::vector<std::string> ReadColumn(std::string_view table, LangSupport language);

    bool HasCopy(CopyEnum key) const { return static_cast<size_t>(key) < copyDatas.size(); }
    /// Throws std::runtime_error when the table has no such row.
    std::string GetCopy(CopyEnum key) const;
    std::string GetCurrentLanguageString() const { return EnumName(currentLanguage); }

    LangSupport currentLanguage = LangSupport::EN;

private:
    std::vector<std::string> copyDatas;
};

}  // namespace gb

/*
 * Loads one language's column from a tab-separated table and serves its texts by CopyEnum value. A
 * draft file in the content folder wins over the table in the resources. ReadColumn finds the
 * column by the header and keeps the rows in order, so the position of a row is its key: the first
 * one below the header belongs to enum value 0.
 */
#include "app/copy/CopyManager.h"

#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace gb {

namespace {

constexpr char TABLE[] = "Copy/contentCopy";

std::string ReadTable() {
    // Lets a translator try a table without a build.
    const auto draft = ContentFolder() / "Game/Resources" / (std::string(TABLE) + ".txt");
    if (std::filesystem::exists(draft)) return ReadFile(draft);
    if (std::optional<std::string> table = Resources::FindText(TABLE)) return std::move(*table);
    throw std::runtime_error(fmt::format("the table of texts, {}, is missing", TABLE));
}

// The header cell is looked for inside the enum name, not the reverse: "en" matches EN, but
// "English" does not. If several cells match, the last one wins.
std::optional<size_t> FindColumn(const std::vector<std::string_view>& header, LangSupport language) {
    std::optional<size_t> column;
    for (size_t i = 0; i < header.size(); ++i) {
        if (EnumName(language).find(ToUpper(header[i])) != std::string::npos) column = i;
    }
    return column;
}

}  // namespace

void CopyManager::Init() {
    InitFromTable(ReadTable());
    constexpr auto NEEDED = static_cast<size_t>(CopyEnum::CopyEnum_Count);
    // Rows are found by position, so a short table would leave the last keys without text. Failing
    // here shows that at start-up, not when a screen first asks for one.
    if (copyDatas.size() < NEEDED) {
        throw std::runtime_error(fmt::format("{} holds {} of the {} texts", TABLE, copyDatas.size(), NEEDED));
    }
}

void CopyManager::InitFromTable(std::string_view table) {
    currentLanguage = LangSupport::EN;
    copyDatas = ReadColumn(table, currentLanguage);
}

void CopyManager::ChangeLanguage(LangSupport language) {
    if (language == currentLanguage) return;
    // The table is read again because only one column is kept. The language is set after the read,
    // so a throw leaves both the texts and the language as they were.
    copyDatas = ReadColumn(ReadTable(), language);
    currentLanguage = language;
}

void CopyManager::LoadLanguageData(std::vector<std::string>& texts, LangSupport language) {
    // ReadColumn returns strings of its own, so the temporary table may be gone before the loop
    // starts.
    for (std::string& text : ReadColumn(ReadTable(), language)) texts.push_back(std::move(text));
}

std::vector<std::string> CopyManager::ReadColumn(std::string_view table, LangSupport language) {
    const std::vector<std::string_view> lines = Split(table, '\n');
    // Relies on Split giving at least one piece, even for an empty table.
    const std::vector<std::string_view> header = Split(lines.front(), '\t');
    const std::optional<size_t> column = FindColumn(header, language);
    if (header.size() < 2 || !column) return {};

    std::vector<std::string> texts;
    for (size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string_view> cells = Split(lines[line], '\t');
        // A row with fewer cells than the header, such as a blank last line, is skipped and takes
        // no index, so the rows after it move up by one key.
        if (cells.size() >= header.size()) texts.push_back(ReplaceAll(cells[*column], "\\n", "\n"));
    }
    return texts;
}

std::string CopyManager::GetCopy(CopyEnum key) const {
    if (!HasCopy(key)) throw std::runtime_error(fmt::format("{} has no row for {}", TABLE, EnumName(key)));
    return copyDatas[static_cast<size_t>(key)];
}

}  // namespace gb

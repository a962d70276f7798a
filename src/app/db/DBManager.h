#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/db/DBRecords.h"

namespace gb {

class CopyManager;
struct SkillConfig;

/// The design data: parts, arena objects and the blueprint pool. Its records never change or move after Init, so
/// callers may keep pointers to them.
class DBManager {
public:
    explicit DBManager(const CopyManager& copy) : copy(copy) {}
    DBManager(const DBManager&) = delete;

    /// The text's source, as its errors name it: db.json in the bundle db.
    static constexpr std::string_view FILE = "db/db.json";

    /// Throws std::runtime_error, naming the file and line, when the document is malformed or names an id twice.
    void Init(std::string_view json);

    /// Throws std::runtime_error for an id that the database lacks.
    const PartsDB& GetPartsDb(const std::string& id) const;
    /// Null for such an id.
    const PartsDB* FindPartsDb(const std::string& id) const;
    const std::vector<PartsDB>& GetAllPartsDb() const { return dbWrapper.partsDbs; }
    /// Null when the body has no built-in part.
    const FixedPartDB* GetFixedPartDb(const std::string& bodyId) const;
    /// Throws std::runtime_error for a type that the database lacks.
    const StageObjectDB& GetStageObjectDB(ObjectType type) const;
    const std::vector<BlueprintPoolDB>& GetBlueprintPoolDb() const { return dbWrapper.blueprintPoolDbs; }

    /// Texts in the current language. Where the copy table has none, a part's name is its `partsName` and the
    /// others are empty.
    std::string GetPartsCopy(const PartsDB& part) const;
    std::string GetSkillDescCopy(SkillType skill, const SkillConfig& config) const;
    std::string GetRarityCopy(const PartsDB& part) const;
    std::string GetRoleCopy(const PartsDB& part) const;
    std::string GetTabSlotCopy(const PartsDB& part) const;
    std::string GetItemSlotCopy(const PartsDB& part) const;

private:
    std::string CopyOr(const std::string& key, const std::string& fallback = "") const;

    const CopyManager& copy;
    DBWrapper dbWrapper;
    std::unordered_map<std::string, const PartsDB*> partsDictionary;
    std::unordered_map<std::string, const FixedPartDB*> fixedPartsDictionary;
};

}  // namespace gb

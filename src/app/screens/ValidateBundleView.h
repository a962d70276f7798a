#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/bundles/BundleRecords.h"
#include "app/bundles/DownloadHandles.h"
#include "app/ui/OrvelUI.h"
#include "engine/core/Color.h"
#include "engine/flow/Task.h"

namespace gb {

class Button;
class Dropdown;
class InputField;
class ScrollView;
class Template;

/// For QA: replaces the bundle folder by a whole set from the asset server, loads each bundle, and lists the outcome.
class ValidateBundleView : public OrvelUI {
public:
    GB_DERIVED_FIELDS(OrvelUI, settingRoot, resultRoot, scrollViewContent, scrollRect, checkButton, closeResultButton,
                      projectInput, versionInput, groupInput, environmentDropdown, progressText, row, downloadedColor,
                      validColor, invalidColor);

    void Init() override;
    Routine Enter(StateChangePayload payload) override;
    Routine Exit() override;

    void ShowSetting(bool show);
    /// Does nothing while one runs.
    Task<> DownloadAndCheck();

    Handle<Text> progressText;
    bool downloading = false;
    /// The names of the files that did not arrive or did not load, each followed by a line feed.
    std::string invalidAssets;

private:
    /// Alerts the player when it is not.
    bool IsFormComplete() const;
    void Alert(const std::string& message) const;
    std::string ManifestAddress() const;
    Task<> CheckBundles(HeaderData header);
    Task<> CheckFile(DownloadRef download);
    void OnProgress(const DownloadRef& download, int64_t received, int64_t expected);
    void UnloadChecked();

    Handle<SceneObject> settingRoot, resultRoot, scrollViewContent;
    Handle<ScrollView> scrollRect;
    Handle<Button> checkButton, closeResultButton;
    Handle<InputField> projectInput, versionInput, groupInput;
    Handle<Dropdown> environmentDropdown;
    std::shared_ptr<Template> row;
    Color downloadedColor, validColor, invalidColor;

    std::vector<DownloadRef> downloadHandles;
    std::map<DownloadRef, Handle<Text>> progressMap;
    /// The bytes that each download last reported.
    std::map<DownloadRef, int64_t> speedMap;
    int64_t totalSizeToDownload = 0;
    int64_t downloaded = 0;
};

}  // namespace gb

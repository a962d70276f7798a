#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/flow/Task.h"
#include "engine/scene/Component.h"

namespace gb {

class Button;
class ScrollView;
class Template;
class Text;
struct WebPage;

/// A full-screen panel with a page's text and links. A link to "gearbout://PATH" is a message from the page.
class WebView : public Component {
public:
    using PageFinished = std::function<void(int statusCode, const std::string& url)>;
    using MessageReceived = std::function<void(const std::string& path)>;

    GB_FIELDS(title, pageText, links, linkButton, scroll, closeButton);

    /// An http or https address. The status is 0 when there is no answer.
    Task<> Load(std::string url);

    PageFinished onPageFinished;
    MessageReceived onMessageReceived;
    /// Asked when the player wants it closed; it closes on true.
    std::function<bool(WebView*)> onShouldClose;

    /// What the close button and the device's back button do.
    void RequestClose();

private:
    void OnCreate() override;
    void Show(const WebPage& page);
    void Follow(const std::string& address);

    Handle<Text> title;
    Handle<Text> pageText;
    Handle<SceneObject> links;
    std::shared_ptr<Template> linkButton;
    Handle<ScrollView> scroll;
    Handle<Button> closeButton;
    int loads = 0;
};

}  // namespace gb

/*
 * Shows a page as plain text with a button for each link found. A click goes to Follow, which
 * either loads the next page into the same panel or hands a message to the owner. Load calls Show
 * twice, first with a placeholder and then with the result.
 */
#include "online/webview/WebView.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "online/webview/WebPage.h"
#include "transport/Http.h"

namespace gb {

GB_COMPONENT(WebView);

constexpr std::string_view MESSAGE_SCHEME = "gearbout://";

void WebView::OnCreate() {
    closeButton->onClick.Listen(this, [this] { RequestClose(); });
}

void WebView::RequestClose() {
    if (!onShouldClose || onShouldClose(this)) Object()->Destroy();
}

Task<> WebView::Load(std::string url) {
    const int load = ++loads;
    Show({.text = "Loading..."});
    HttpResponse response;
    try {
        response = co_await SendHttp({.url = url, .timeout = std::chrono::seconds(30)});
    } catch (const std::exception& error) {
        Log::Warning("A web page did not load: {}", error.what());
    }
    // A newer Load has raised the counter meanwhile: if load 1 answers after load 2 began, 1 is
    // not 2 and its page is dropped, without a callback.
    if (load != loads) co_return;
    Show(response.Ok() ? WebPage::Read(response.body, url) : WebPage{.text = "This page could not be loaded."});
    if (onPageFinished) onPageFinished(response.status, url);
}

void WebView::Show(const WebPage& page) {
    title->text = Text::Escape(page.title);
    pageText->text = Text::Escape(page.text);
    for (const Handle<SceneObject>& link : links->Children()) link->Destroy();
    for (const WebPage::Link& link : page.links) {
        Button* button = linkButton->Instantiate<Button>(links);
        button->Object()->GetInChildren<Text>()->text = Text::Escape(link.label);
        // The address is copied, since the page is gone by the time of a click.
        button->onClick.Listen(this, [this, address = link.address] { Follow(address); });
    }
    scroll->SetNormalizedPosition(1);
}

void WebView::Follow(const std::string& address) {
    if (!address.starts_with(MESSAGE_SCHEME)) {
        Load(address);
    } else if (onMessageReceived) {
        // Drops the scheme and any query: "shop?id=3" after the scheme gives "shop".
        onMessageReceived(address.substr(MESSAGE_SCHEME.size(), address.find('?') - MESSAGE_SCHEME.size()));
    }
}

}  // namespace gb

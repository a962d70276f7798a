/*
 * Looks up a parameter in the query part of a request's target and decodes its percent escapes.
 * The first parameter of that name wins.
 */
#include "localserver/core/WebRequest.h"

#include <charconv>

namespace gb::server {
namespace {

std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char code = 0;
        const char* digits = text.data() + i + 1;
        // "%41" becomes "A". An incomplete or invalid escape, such as "%4" at the end or "%zz", is
        // kept as it stands.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2) {
            plain += static_cast<char>(code);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace

std::string WebRequest::Query(const std::string& name) const {
    const std::string prefix = name + "=";
    for (size_t mark = target.find('?'); mark != target.npos; mark = target.find('&', mark + 1)) {
        const std::string_view rest = std::string_view(target).substr(mark + 1);
        // The value is cut at "&" before it is unescaped, so an escaped "%26" stays part of it.
        if (rest.starts_with(prefix)) return Unescape(rest.substr(0, rest.find('&')).substr(prefix.size()));
    }
    return {};
}

}  // namespace gb::server

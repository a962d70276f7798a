/*
 * Turns a parsed file into finished elements by walking it recursively. ExpandFile sets up what
 * the file can see, and Expand handles one element: it tests the condition, fills in variables and
 * styles, then unrolls a loop, empties a slot, follows an include back into ExpandFile, or keeps
 * the element. The source tree is only read, and results are appended to an output list. One
 * Expander serves one whole read, so its scope and element counters run across all the nested
 * includes.
 */
#include "engine/assets/Expander.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Expression.h"
#include "engine/assets/StyleSheet.h"
#include "engine/assets/XmlFile.h"

namespace gb {
namespace {

// Stops a file that includes itself before the recursion exhausts the stack.
constexpr int MAX_INCLUDE_DEPTH = 24;
// Counts elements visited over the whole read, loops and those dropped by their condition
// included.
constexpr int MAX_ELEMENTS = 200'000;

/// What an element can see from where it is written.
struct Context {
    std::map<std::string, std::string, std::less<>> variables;
    /// The children of the <Include>, until a <Slot> takes them.
    std::vector<Element>* handedIn = nullptr;
    int scope = 0;
    int depth = 0;
};

// Taking an attribute off the call marks it as used; what stays is later laid over the root of the
// included file.
std::string Take(Element& element, std::string_view name) {
    std::string value = element.Require<std::string>(name);
    std::erase_if(element.attributes, [&](const auto& attribute) { return attribute.name == name; });
    return value;
}

void MoveAll(std::vector<Element>& from, std::vector<Element>& to) {
    std::ranges::move(from, std::back_inserter(to));
    // The moved elements are empty shells, so they are cleared; a second slot then gets nothing.
    from.clear();
}

class Expander {
public:
    explicit Expander(AssetLibrary& library) : library(library), sheet(library.Load<StyleSheet>("Styles")) {}

    /// `call` is the <Include>, or an empty element for a file read on its own.
    std::vector<Element> ExpandFile(const std::string& path, Element call, int depth) {
        const std::shared_ptr<XmlFile> file = library.Load<XmlFile>(path);
        // The context points into this method's own copy of the call, which lives until the file
        // is expanded. Each inclusion gets a fresh scope, even of the same file.
        Context context{.handedIn = &call.children, .scope = ++scopes, .depth = depth};
        std::vector<Element> roots;
        if (file->root.tag == "Template") {
            for (const auto& [name, fallback] : file->root.attributes) {
                // The attributes of a Template are its parameters with their fallbacks. They are
                // filled in written order, so a fallback may use a parameter declared before it.
                context.variables[name] = call.Find(name) ? Take(call, name) : Fill(file->root, fallback, context);
            }
            ExpandChildren(file->root, context, roots);
        } else {
            Expand(file->root, context, roots);
        }
        // Attributes that are no parameters, and children no slot took, need a single root to go
        // to.
        if (roots.size() != 1 && !(call.attributes.empty() && call.children.empty())) {
            call.Fail("can change only a file with one root");
        }
        for (Element& root : roots) Override(root, call);
        return roots;
    }

private:
    static void Override(Element& root, Element& call) {
        for (const auto& [name, value] : call.attributes) {
            const std::string* own = root.Find(name);
            // The call's value replaces the root's, but ids are joined: a call with id "left" on a
            // root with id "button" gives "left button".
            root.Set(name, name == "id" && own ? value + " " + *own : value);
        }
        MoveAll(call.children, root.children);
        root.outerScope = call.scope;
    }

    void Expand(const Element& source, const Context& context, std::vector<Element>& out) {
        if (++elements > MAX_ELEMENTS) source.Fail("makes too many elements");
        if (const std::string* condition = source.Find("if")) {
            // Tested before the other attributes are filled, so an element that is switched off
            // may use variables that do not exist. A comparison fits here: $(n>2) with n = 1 gives
            // "0".
            const std::string value = Fill(source, *condition, context);
            if (value.empty() || value == "0" || value == "false") return;
        }
        Element element = Filled(source, context);
        // Loops leave before the children are expanded below, as those need the loop's variables.
        if (source.tag == "Repeat" || source.tag == "Each") return ExpandLoop(source, element, context, out);
        if (source.tag == "Slot") return MoveAll(*context.handedIn, out);
        // Children of an Include are expanded here, before the call, so they see the variables of
        // the file they are written in and not those of the included one.
        ExpandChildren(source, context, element.children);
        if (source.tag == "Include") return ExpandInclude(std::move(element), context, out);
        out.push_back(std::move(element));
    }

    void ExpandChildren(const Element& source, const Context& context, std::vector<Element>& out) {
        for (const Element& child : source.children) Expand(child, context, out);
    }

    void ExpandInclude(Element call, const Context& context, std::vector<Element>& out) {
        if (context.depth > MAX_INCLUDE_DEPTH) call.Fail("includes itself");
        const std::string path = Take(call, "src");
        // Checked first so that the error points at the Include.
        if (!library.Find<XmlFile>(path)) call.Fail("names the missing file " + path + ".xml");
        std::vector<Element> roots = ExpandFile(path, std::move(call), context.depth + 1);
        MoveAll(roots, out);
    }

    // The context is a copy, so loop variables end with the loop and may hide outer ones. The
    // handed-in children are still shared through the pointer, so a slot inside a loop is filled
    // in the first round only.
    void ExpandLoop(const Element& source, const Element& loop, Context context, std::vector<Element>& out) {
        std::map<std::string, std::vector<std::string>> columns;
        if (loop.tag == "Repeat") {
            loop.AllowOnly({"count", "as"});
            auto& counter = columns[loop.Get<std::string>("as", "i")];
            // Capped before the list is built, or a huge count would use up memory before Expand
            // could object. A count of 0 or less gives no rounds.
            const int count = std::min(loop.Require<int>("count"), MAX_ELEMENTS);
            for (int i = 0; i < count; ++i) counter.push_back(std::to_string(i));
        } else {
            // Each attribute of an Each is a list that names a variable; the lists advance
            // together, one value of each per round.
            for (const auto& attribute : loop.attributes) ParseInto(attribute.value, columns[attribute.name]);
        }
        const size_t rows = columns.empty() ? 0 : columns.begin()->second.size();
        for (const auto& [name, values] : columns) {
            if (values.size() != rows) loop.Fail("has lists of different lengths");
        }
        for (size_t row = 0; row < rows; ++row) {
            for (const auto& [name, values] : columns) context.variables[name] = values[row];
            ExpandChildren(source, context, out);
        }
    }

    /// The element without its children, its variables and styles worked in.
    Element Filled(const Element& source, const Context& context) const {
        Element element;
        element.tag = source.tag;
        element.file = source.file;
        element.line = source.line;
        element.scope = element.outerScope = context.scope;
        for (const auto& [name, value] : source.attributes) {
            if (name != "if") element.attributes.push_back({name, Fill(source, value, context)});
        }
        // Comes after the variables are filled, so the sheet is applied to final values.
        sheet->Apply(element);
        return element;
    }

    std::string Fill(const Element& where, const std::string& text, const Context& context) const {
        if (text.find('$') == text.npos) return text;
        const auto lookup = [&](std::string_view name) {
            // The file's own variables hide the sheet's constants of the same name.
            if (const auto own = context.variables.find(name); own != context.variables.end()) return own->second;
            if (const auto shared = sheet->constants.find(name); shared != sheet->constants.end())
                return shared->second;
            where.Fail("uses the unknown variable " + std::string(name));
        };
        std::string filled;
        where.Blame(text, [&] { filled = Substitute(text, lookup); });
        return filled;
    }

    AssetLibrary& library;
    std::shared_ptr<const StyleSheet> sheet;
    int scopes = 0;
    int elements = 0;
};

}  // namespace

Element ReadContentFile(AssetLibrary& library, const std::string& path) {
    std::vector<Element> roots = Expander(library).ExpandFile(path, {}, 0);
    // Zero roots happen too, when a condition on the root is not met. The file is already loaded,
    // so this only fetches it to name its root in the error.
    if (roots.size() != 1) library.Load<XmlFile>(path)->root.Fail("needs exactly one element inside it");
    return std::move(roots[0]);
}

}  // namespace gb

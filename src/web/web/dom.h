#pragma once

// Small helpers for the page's document, reached through emscripten::val.

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace web {

using emscripten::val;

inline val document()
{
    return val::global("document");
}

inline val byId(std::string_view id)
{
    return document().call<val>("getElementById", std::string(id));
}

inline void setStyle(val element, const char *property, const std::string &value)
{
    element["style"].set(property, value);
}

/// A text as a document holds it: UTF-8 here, UTF-16 there.
inline void setText(val element, std::string_view text)
{
    element.set("textContent", std::string(text));
}

inline void setAttribute(val element, const char *name, std::string_view value)
{
    element.call<void>("setAttribute", std::string(name), std::string(value));
}

/// Puts the content of the page's template into its place: the help, which
/// the first frame does without (instantiate.js). Nothing once it is in.
inline void insertLater()
{
    val::global("adderSimInsertLater")();
}

} // namespace web
